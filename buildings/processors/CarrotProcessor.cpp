/*
 * Builds the carrot's menu and carries out its two rows, a one-time seed award and a song that
 * comes back after a wait. getBuildingOptions only reads the session and the record; the changes
 * are made in GiveFriendshipAward and StartSong, inside callbacks handed to
 * StoryPanel::AfterClosing. Time can pass between building a row and running its callback, so each
 * callback tests its condition again before changing anything. The award is remembered as a
 * session flag, the wait as daysLeft on the tile's record.
 */
#include "buildings/processors/CarrotProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/records/CarrotTileStruct.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::CARROT_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<CarrotProcessor>};

using Icon = StoryPanel::Icon;
constexpr const char* SEED_FLAG = "S4";

}  // namespace

InfoCardTemplate CarrotProcessor::cardTemplate{InfoCardLayouts::CARROT};

// The cast yields null for a record of another class; the menu then treats the wait as over and
// StartSong skips the countdown.
CarrotProcessor::CarrotProcessor(IslandTileStruct* record)
    : BuildingProcessor(record), carrot_(dynamic_cast<CarrotTileStruct*>(record)) {
    cardTemplate.Load();
}

bool CarrotProcessor::FriendshipComplete() {
    GameMap* map = ActiveSession::Map();
    const FactionRelationship::Faction* faction =
        map ? map->factions.GetFaction(IslandTileStruct::CARROT_IDENTIFICATOR) : nullptr;
    // The level has to reach the number of tiers: with four tiers, level 3 fails and level 4
    // passes. The cast keeps the comparison signed, so a negative level cannot turn into a huge
    // unsigned one and pass.
    return faction && faction->relationshipLevel >= static_cast<int32_t>(faction->relationshipTiers.size());
}

BuildingProcessor::BuildingOptionList CarrotProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::CARROT_IDENTIFICATOR), tile);
    GameSession* session = StoryPanel::Session();
    if (!session) return list;
    auto& rows = list.options;
    if (session->isCampaign() && !session->hasFlag(SEED_FLAG) && FriendshipComplete())
        rows.push_back(StoryPanel::Button(Icon::QUEST, TranslationHandler::Translate("friendship_award"),
                                          [this] { GiveFriendshipAward(); },
                                          [] { StoryPanel::Character("carrot", "carrot_something_for_you"); }));
    const int32_t daysLeft = carrot_ ? carrot_->daysLeft : 0;
    if (daysLeft != 0)
        rows.push_back(StoryPanel::ComeBackIn(Icon::TRADE, daysLeft));
    else
        rows.push_back(StoryPanel::Button(Icon::TRADE, TranslationHandler::Translate("start_carrot_song"),
                                          [this] { StartSong(); },
                                          [] { StoryPanel::Character("carrot", "carrot_let_me_sing"); }));
    return list;
}

void CarrotProcessor::GiveFriendshipAward() {
    StoryPanel::AfterClosing([] {
        GameSession* session = StoryPanel::Session();
        // The seed is given once, however often the row was pressed.
        if (!session || !session->AddFlag(SEED_FLAG)) return;
        // The flag is already set here, so without an active scene the award still counts as given
        // and just the dialogue is left out.
        if (StorySceneActions* scene = StorySceneActions::Active())
            scene->ShowDialogue("carrot", IslandTileStruct::CARROT_IDENTIFICATOR, "carrot_seed_award",
                                "button_thank_you_generic", [] {
                                    if (StorySceneActions* current = StorySceneActions::Active())
                                        current->ShowItemGained("seed_4", nullptr);
                                });
    });
}

void CarrotProcessor::StartSong() {
    // The record pointer and tile id are copied so that the callback does not need this processor
    // to exist once the panel has closed. The record itself must still be alive then.
    CarrotTileStruct* carrot = carrot_;
    const int32_t tileId = tile->tileId;
    StoryPanel::AfterClosing([carrot, tileId] {
        if (carrot) {
            if (carrot->daysLeft != 0) return;
            // Set before the song starts: a second press finds 3 here and returns at the check
            // above.
            carrot->daysLeft = SONG_RELOAD_DAYS;
        }
        if (StorySceneActions* scene = StorySceneActions::Active()) scene->StartCarrotSong(tileId);
    });
}

engine::GameObject* CarrotProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::CARROT_IDENTIFICATOR);
}

}  // namespace velmora
