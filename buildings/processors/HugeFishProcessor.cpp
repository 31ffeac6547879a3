/*
 * Offers to feed the ship's water to the fish and hands the feeding over to the scene. The listing
 * checks only that there is water aboard; the amount is worked out by FeedingAmount once the panel
 * has closed. No water is taken and no goal is advanced here, as the scene receives just the tile
 * id and the amount. One session flag switches the title, the feeding row and the card label to
 * the fish's name.
 */
#include "buildings/processors/HugeFishProcessor.h"

#include <algorithm>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/StoryPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/goals/Wincondition.h"

namespace velmora {

namespace {

const BuildingProcessorFactory::Registration registration{{IslandTileStruct::HUGE_FISH_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<HugeFishProcessor>};

using Icon = StoryPanel::Icon;

}  // namespace

InfoCardTemplate HugeFishProcessor::cardTemplate{InfoCardLayouts::HUGE_FISH};

HugeFishProcessor::HugeFishProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// A missing session counts as a fish without a name, so callers may pass the pointer unchecked.
bool HugeFishProcessor::NameRevealed(const GameSession* session) { return session && session->hasFlag("16"); }

// With 12 water and 5 still wanted the result is 5; with 3 water and 20 wanted it is 3. A goal
// already met leaves 0, which is raised to 1, and without the goal the answer is 1 whatever the
// ship holds.
int32_t HugeFishProcessor::FeedingAmount(GameSession& session) {
    const Wincondition* goal = session.GetMajorGoal(Wincondition::FEED_THE_MONSTER);
    if (!goal) return 1;
    const ShipData* ship = session.getPlayerShip();
    const int32_t water = ship ? ship->waterStored : 0;
    const int32_t amount = std::min(water, goal->getRemainingProgress());
    return amount < 2 ? 1 : amount;
}

BuildingProcessor::BuildingOptionList HugeFishProcessor::getBuildingOptions() {
    GameSession* session = StoryPanel::Session();
    const bool named = NameRevealed(session);
    BuildingOptionList list(TranslationHandler::Translate(named ? "sam_name" : IslandTileStruct::HUGE_FISH_IDENTIFICATOR),
                            tile);
    const ShipData* ship = StoryPanel::Ship();
    // No ship and an empty tank are treated alike: the player is asked to bring water and gets no
    // feeding row.
    if (!ship || ship->waterStored <= 0) {
        list.options.push_back(StoryPanel::Label(Icon::TRADE, TranslationHandler::Translate("bring_water")));
        return list;
    }
    list.options.push_back(StoryPanel::Button(
        Icon::TRADE, TranslationHandler::Translate(named ? "start_feeding_fish_sam" : "start_feeding_fish_new"),
        [this] { StartFeeding(); }, [] { StoryPanel::Character("sam", "fish_more_water"); }));
    return list;
}

// Only the tile id goes into the callback, so it does not depend on this processor still existing.
// Session and scene are fetched when it runs, and both are needed.
void HugeFishProcessor::StartFeeding() {
    const int32_t tileId = tile->tileId;
    StoryPanel::AfterClosing([tileId] {
        GameSession* session = StoryPanel::Session();
        StorySceneActions* scene = StorySceneActions::Active();
        if (session && scene) scene->StartFeeding(tileId, FeedingAmount(*session));
    });
}

engine::GameObject* HugeFishProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(NameRevealed(ActiveSession::Get()) ? "sam_name" : IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
}

}  // namespace velmora
