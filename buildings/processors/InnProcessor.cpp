/*
 * Lets the player stock an inn with bread and juice from the ship's hold, and shows how far the
 * inn trusts the captain. The listing goes through a small table of supplies, and each one that
 * still has room becomes either a provide row or a label asking for the goods. Pressing a provide
 * row lets the tile record do the transfer, then rebuilds the list so amounts and trust are
 * current.
 */
#include "buildings/processors/InnProcessor.h"

#include <algorithm>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/InnInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{"velmora_inn"}, BuildingProcessorFactory::Make<InnProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

// Looked up anew for each use instead of being stored, so a change of ship is picked up; nullptr
// when there is no ship.
ResourceContainer* Hold() {
    ShipData* ship = Rows::PlayerShip();
    return ship ? &ship->mainShipContainer : nullptr;
}

}  // namespace

InfoCardTemplate InnProcessor::cardTemplate{InfoCardLayouts::INN};

// innTile is null if the record is not an inn; the methods test it before reading stock or trust.
InnProcessor::InnProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), innTile(dynamic_cast<InnTileStruct*>(record)) {
    cardTemplate.Load();
}

// The rating is clamped to the table before it becomes an index: -2 reads the first level, and a
// rating past the end reads the last. The table must not be empty, or the upper limit would fall
// below the lower one.
std::string InnProcessor::TrustText() const {
    const int32_t rating = std::clamp(innTile ? innTile->trustRating : 0, 0, static_cast<int32_t>(TRUST_LEVELS.size()) - 1);
    return Rows::Text("trust_level", {TranslationHandler::Translate(TRUST_LEVELS[static_cast<size_t>(rating)])});
}

BuildingProcessor::BuildingOptionList InnProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("velmora_inn"), tile);
    const ResourceContainer* hold = Hold();
    if (!innTile || !hold) return list;
    // Holds what differs between the two goods, so one loop can build both rows. The member
    // pointers name the methods to call on press and for the hint.
    struct Supply {
        int32_t stored;
        int32_t most;
        const char* good;
        const char* bringKey;
        const char* provideKey;
        Icon icon;
        void (InnProcessor::*provide)();
        void (InnProcessor::*explain)();
    };
    const Supply supplies[] = {
        {innTile->breadStored, InnTileStruct::MAX_BREAD, "res_bread", "bring_bread_to_the_inn", "provide_bread",
         Icon::STORE, &InnProcessor::ProvideBread, &InnProcessor::ExplainBread},
        {innTile->juiceStored, InnTileStruct::MAX_JUICE, "res_apple_juice", "bring_juice_to_the_inn", "provide_juice",
         Icon::LIQUIDS, &InnProcessor::ProvideJuice, &InnProcessor::ExplainJuice},
    };
    for (const Supply& s : supplies) {
        // A full store gets no row at all, not even a label.
        if (s.stored >= s.most) continue;
        const int32_t aboard = hold->CountAmount(s.good);
        if (aboard <= 0) {
            list.options.push_back(Rows::Label(Rows::Text(s.bringKey)));
            continue;
        }
        // Limited by both the hold and the room left: with 8 aboard and 15 stored of at most 20,
        // the row offers 5.
        const int32_t amount = std::min(aboard, s.most - s.stored);
        // Copied out of the table because it is local to this call, while the row's callbacks run
        // after it has returned.
        auto provide = s.provide;
        auto explain = s.explain;
        list.options.push_back(Rows::Button(s.icon, Rows::Text(s.provideKey, {std::to_string(amount)}),
                                            [this, provide] { (this->*provide)(); },
                                            [this, explain] { (this->*explain)(); }));
    }
    list.options.push_back(Rows::Label(TrustText()));
    return list;
}

// The amount on the row is not passed along; the record works from the hold as it is at the press.
// The panel is rebuilt even if nothing could be moved.
void InnProcessor::ProvideBread() {
    if (ResourceContainer* hold = Hold(); hold && innTile) innTile->ProvideBread(*hold);
    Rows::Refresh(getBuildingOptions());
}

void InnProcessor::ProvideJuice() {
    if (ResourceContainer* hold = Hold(); hold && innTile) innTile->ProvideJuice(*hold);
    Rows::Refresh(getBuildingOptions());
}

void InnProcessor::ExplainBread() {
    ExplainAction(TranslationHandler::Translate("provide_bread_tip"),
                  TranslationHandler::Translate("provide_bread_explanation"));
}

void InnProcessor::ExplainJuice() {
    ExplainAction(TranslationHandler::Translate("provide_juice_tip"),
                  TranslationHandler::Translate("provide_juice_explanation"));
}

// A record that is not an inn yields no card. Otherwise the card is filled from the current stock
// and uses the same trust text as the panel.
engine::GameObject* InnProcessor::getDescriptor() {
    if (!innTile) return nullptr;
    return cardTemplate.Fill<InnInfoDisplay>([&](InnInfoDisplay& card) {
        card.Init(TranslationHandler::Translate("velmora_inn"), innTile->juiceStored, innTile->breadStored, TrustText());
    });
}

}  // namespace velmora
