/*
 * Runs the giant hands in two phases, told apart by the session flag HR. Before it is set, the
 * menu offers a spell to play if the flag AD is present, and otherwise just a label. RestoreHands,
 * handed to the scene together with that spell, sets HR and has the arms rebuilt. From then on the
 * hands give batteries, and daysLeft on the record holds the wait between two gifts.
 */
#include "buildings/processors/GiantHandProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "world/records/GiantHandsTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::GIANT_HAND_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<GiantHandProcessor>};

using Icon = StoryPanel::Icon;

}  // namespace

InfoCardTemplate GiantHandProcessor::cardTemplate{InfoCardLayouts::HANDS};

// hands_ is null for a record of another class; the phase before HR works without it, the gift
// phase does not.
GiantHandProcessor::GiantHandProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), hands_(dynamic_cast<GiantHandsTileStruct*>(record)) {
    cardTemplate.Load();
}

BuildingProcessor::BuildingOptionList GiantHandProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::GIANT_HAND_IDENTIFICATOR), tile);
    GameSession* session = StoryPanel::Session();
    if (!session) return list;
    auto& rows = list.options;
    if (!session->hasFlag("HR")) {
        if (session->hasFlag("AD"))
            rows.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("play_duduk"), [] {
                StoryPanel::AfterClosing([] {
                    // RestoreHands can be passed without an object because it is static, so the
                    // spell does not depend on this processor staying alive.
                    if (StorySceneActions* scene = StorySceneActions::Active())
                        scene->StartSpellPlay(StorySceneActions::HANDS, RestoreHands);
                });
            }));
        else
            rows.push_back(StoryPanel::Label(Icon::QUEST, TranslationHandler::Translate("hands_look_abandoned")));
        return list;
    }
    if (!hands_) return list;
    if (hands_->daysLeft != 0) {
        rows.push_back(StoryPanel::ComeBackIn(Icon::TRADE, hands_->daysLeft));
        return list;
    }
    const ShipData* ship = StoryPanel::Ship();
    // The hold must have room for the whole gift, not just part of it. Having no ship leads to the
    // same label as a full hold.
    if (ship && ship->mainShipContainer.CanAddItem(ShipData::SHIP_BATTERY, BATTERY_GIFT,
                                                   ResourceLoader::GetMaxStackSize(ShipData::SHIP_BATTERY)))
        rows.push_back(StoryPanel::Button(Icon::TRADE, TranslationHandler::Translate("start_battery_giveout"),
                                          [this] { GiveBatteries(); }));
    else
        rows.push_back(StoryPanel::Label(Icon::QUEST, TranslationHandler::Translate("storage_full")));
    return list;
}

void GiantHandProcessor::GiveBatteries() {
    // Copies the record pointer so the callback does not reach through this processor after the
    // panel has closed; the record must still exist by then.
    GiantHandsTileStruct* hands = hands_;
    StoryPanel::AfterClosing([hands] {
        // Once per reload, however often a stale panel's row is pressed.
        if (!hands || hands->daysLeft != 0) return;
        hands->daysLeft = GiantHandsTileStruct::RELOAD_TIME;
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->LoadBatteries();
    });
}

void GiantHandProcessor::RestoreHands() {
    GameSession* session = StoryPanel::Session();
    if (!session) return;
    // The flag is set before the scene is looked up, so the hands count as restored even when no
    // scene is active to show it.
    session->AddFlag("HR");
    if (StorySceneActions* scene = StorySceneActions::Active()) {
        scene->PlaySound("hand_restored");
        scene->RebuildGiantArms();
    }
}

engine::GameObject* GiantHandProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::GIANT_HAND_IDENTIFICATOR);
}

}  // namespace velmora
