/*
 * Lists what a house offers and carries out the row the player presses. Building the list works
 * out price, gold and free berths, then adds either the two hire rows or one label telling why
 * nobody can be hired. Ian's story takes precedence over the tourist, who is looked up only when
 * Ian has nothing to offer. The hire methods work out their figures again when pressed, so the
 * numbers printed on an older row never decide what is paid.
 */
#include "buildings/processors/HouseProcessor.h"

#include <string>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/EverydayRows.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

// Constructing this object at static initialisation gives the factory the type key and the
// function that makes the processor, so nothing here has to be called by name.
const BuildingProcessorFactory::Registration registration{{"velmora_house"},
                                                          BuildingProcessorFactory::Make<HouseProcessor>};

using Rows = EverydayRows;
using Icon = Rows::Icon;

}  // namespace

InfoCardTemplate HouseProcessor::cardTemplate{InfoCardLayouts::HOUSE};

HouseProcessor::HouseProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// A function-local static is built on first use and then lives on, so the offer survives the
// processors that come and go with the panel.
QuestOfferSlot& HouseProcessor::Offers() {
    static QuestOfferSlot slot;
    return slot;
}

// The skill's effect is a fraction taken off the house's own price. With costToHire 50 and an
// effect of 0.25 the result is 0.75 * 50 = 37.5, cut to 37. Without the skill the full price
// stands.
int32_t HouseProcessor::HirePrice() const {
    const HouseTileStruct* record = house();
    const GameSession* session = ActiveSession::Get();
    if (!record || !session) return 0;
    const UnlockableSkill* skill = session->captain.gameSkills.GetSkillById(GameSkills::RECRUITER_SKILL_ID);
    const float r = skill ? skill->getPercentageBasedOnLevelEffects() : 0.f;
    return static_cast<int32_t>((1.f - r) * static_cast<float>(record->costToHire));
}

// Can be zero or, if the crew exceeds the maximum, negative, so callers compare with zero instead
// of testing for equality. No ship counts as no berths.
int32_t HouseProcessor::FreeBerths() {
    const ShipData* ship = Rows::PlayerShip();
    return ship ? ship->maxCrew - ship->crew : 0;
}

// All the conditions must hold together, including room for one more quest, so a full quest list
// hides Ian's row and lets the tourist branch run instead.
bool HouseProcessor::IanQuestAvailable(const IslandTileStruct& record) {
    const GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    return session && ship && session->isCampaign() && record.biome != 0 &&
           ship->shipType != ShipData::SHIP_TYPE::STARTER && !session->hasFlag("13") && session->CanAddQuest();
}

BuildingProcessor::BuildingOptionList HouseProcessor::getBuildingOptions() {
    const HouseTileStruct* record = house();
    // An abandoned house shows a single label and returns before anything is priced or any quest
    // is generated.
    if (record && record->abandoned) {
        BuildingOptionList list(TranslationHandler::Translate("abandoned_house"), tile);
        list.options.push_back(Rows::Label(Rows::Text("building_abandoned")));
        return list;
    }
    BuildingOptionList list(TranslationHandler::Translate("house_welcome_header"), tile);
    GameSession* session = ActiveSession::Get();
    if (!session || !record) return list;

    const bool ian = IanQuestAvailable(*tile);
    if (ian)
        list.options.push_back(Rows::Button(Icon::RECRUIT, Rows::Text("quest_11_name"),
                                            [this] {
                                                // The ids are copied out while the processor is
                                                // still here; the inner callback then needs neither
                                                // it nor the tile, and fetches the session again
                                                // when it runs.
                                                const int32_t islandId = tile->islandId;
                                                const int32_t tileId = tile->tileId;
                                                Rows::CloseThen([islandId, tileId] {
                                                    if (GameSession* s = ActiveSession::Get())
                                                        ProcessorRows::OfferNew(
                                                            QuestGenerator::GenerateIanQuest(islandId, tileId, *s));
                                                });
                                            },
                                            [this] { IanQuestIntro(); }));

    const int32_t price = HirePrice();
    const int32_t free = FreeBerths();
    const int32_t gold = Rows::Gold(*session);
    // When both gold and berths are lacking, the label names the gold, because the price is tested
    // first inside the row.
    if (free <= 0 || gold < price) {
        list.options.push_back(Rows::Label(Rows::Text(gold < price ? "no_gold" : "no_place_for_crew")));
    } else {
        // The integer division gives how many the gold can cover. With 100 gold, a price of 30 and
        // 5 free berths, all five would cost 150, so the row offers 100 / 30 = 3 for 90. A price
        // of 0 takes the first branch and never reaches the division.
        const int32_t count = gold >= free * price ? free : gold / price;
        list.options.push_back(Rows::Button(
            Icon::RECRUIT, Rows::Text("action_hire_all", {std::to_string(count), std::to_string(count * price)}),
            [this] { HireAllYouCan(); }, [this] { ExplainHumans(); }));
        list.options.push_back(Rows::Button(Icon::RECRUIT, Rows::Text("action_hire_one", {std::to_string(price)}),
                                            [this] { Hire(); }, [this] { ExplainHumans(); }));
    }

    if (!ian) {
        // The offer is requested before the quest limit is checked, because the label below needs
        // to know whether there is a tourist at all.
        const QuestGenerator::Quest* offer = Offers().Offer(*tile, *session, [](IslandTileStruct& r, GameSession& s) {
            return QuestGenerator::GenerateTravelQuest(r.islandId, r.tileId, s);
        });
        // A tourist already aboard from here still asks the player to finish that trip first.
        const bool fromHere = session->HasQuest(tile->islandId, tile->tileId);
        // A trip already begun from this house always gets the label. A full quest list gets it
        // only if a tourist is waiting; otherwise no row is added.
        if (fromHere || !session->CanAddQuest()) {
            if (offer || fromHere) list.options.push_back(Rows::Label(Rows::Text("complete_quest_first")));
        } else if (offer) {
            list.options.push_back(
                Rows::Button(Icon::TRADE, Rows::Text("take_tourist_onboard"), [] { OfferQuest(); }));
        }
    }
    return list;
}

void HouseProcessor::OfferQuest() {
    Rows::CloseThen([] { ProcessorRows::OfferFromSlot(Offers()); });
}

// Buys one crew member and keeps the panel open for another purchase.
void HouseProcessor::Hire() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    if (!session || !ship) return;
    const int32_t price = HirePrice();
    // The panel may show this row after the last berth filled or the gold ran short elsewhere;
    // paying then would buy nobody.
    if (FreeBerths() > 0 && Rows::Gold(*session) >= price) {
        Rows::PlayPurchaseSound();
        session->resources.ChangeMoneyBy(-price);
        ship->AddCrew(1);
        SendToShip(1);
    }
    // Rebuilt even when nothing was bought, so a row that no longer applies gives way to the
    // current ones.
    Rows::Refresh(getBuildingOptions());
}

// Fills the free berths, or as many as the gold covers, and closes the panel afterwards, unlike
// Hire.
void HouseProcessor::HireAllYouCan() {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = Rows::PlayerShip();
    if (!session || !ship) return;
    const int32_t price = HirePrice();
    int32_t count = FreeBerths();
    const int32_t gold = Rows::Gold(*session);
    int32_t cost = count * price;
    // Cost is worked out again after the count is lowered, so only whole crew members are paid
    // for: 100 gold at 30 each buys 3 for 90 and leaves 10.
    if (gold < cost) {
        count = gold / price;
        cost = count * price;
    }
    // Also stops a zero or negative berth count, which would otherwise turn the payment into a
    // gain.
    if (count > 0) {
        session->resources.ChangeMoneyBy(-cost);
        ship->AddCrew(count);
        SendToShip(count);
        Rows::PlayPurchaseSound();
    }
    Rows::CloseNoCallback();
}

// Both callers have added the crew to the ship before this, so without an active scene only the
// walk is missing.
void HouseProcessor::SendToShip(int32_t hired) const {
    if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->SendWalkersToShip(tile->tileId, hired);
}

void HouseProcessor::ExplainHumans() {
    ExplainAction(TranslationHandler::Translate("crew_hint_header"), TranslationHandler::Translate("crew_hint_desc"));
}

void HouseProcessor::IanQuestIntro() {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->ShowCharacter("ian", TranslationHandler::Translate("quest_11_intro_menu"));
}

engine::GameObject* HouseProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(tile->IsAbandoned() ? "abandoned_house" : "velmora_house");
}

}  // namespace velmora
