/*
 * Runs a resource site in two phases: while canScout() holds, the menu offers goods rolled
 * beforehand, and afterwards it offers gathering with a ship's tool. The constructor rolls the
 * goods and getBuildingOptions shows them, rolling again if none are stored. In the second phase
 * the menu checks the tools first, then Gather picks one, wears it and passes the result to the
 * island scene. Everything specific to a site comes from the Site reference, which must outlive
 * the processor.
 */
#include "buildings/processors/ResourceSiteProcessor.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/IslandSceneActions.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {
using Icon = BuildingProcessor::BuildingOption::ICON_TYPE;

// Without an active session the level counts as 0, so goods can still be rolled.
int32_t GathererLevel() {
    const GameSession* session = ActiveSession::Get();
    return session ? session->captain.gameSkills.GetSkillLevel(GameSkills::GATHERER_SKILL_ID) : 0;
}
}  // namespace

ResourceSiteProcessor::ResourceSiteProcessor(IslandTileStruct* buildingTile, const Site& site)
    : BuildingProcessor(buildingTile), site_(site) {
    // A site may have no card; getDescriptor then returns null.
    if (site_.card) site_.card->Load();
    if (canScout()) GenerateScoutedItems();
}

engine::GameObject* ResourceSiteProcessor::getDescriptor() {
    return site_.card ? site_.card->TakeLabelled(tile->buildingType) : nullptr;
}

// The gatherer level acts differently in the two branches: for a single good it is added to the
// amount, while for apples and wood it adds that many extra portions.
void ResourceSiteProcessor::GenerateScoutedItems() {
    const int32_t level = GathererLevel();
    if (!site_.applesAndWood) {
        ResourceContainer goods(1);
        // The + 1 lets the draw reach mostScouted. For the sand pit's 2 to 5, level 0 brings 2 to
        // 5 and level 2 brings 4 to 7.
        const int32_t amount = engine::Random::Range(site_.leastScouted, site_.mostScouted + 1) + level;
        goods.Add(site_.good, amount, ResourceLoader::GetMaxStackSize(site_.good));
        scoutedItemContainer = std::move(goods);
        return;
    }
    ResourceContainer goods(2);
    const int32_t appleStack = ResourceLoader::GetMaxStackSize("res_apple");
    const int32_t woodStack = ResourceLoader::GetMaxStackSize("res_wood");
    goods.Add("res_apple", 1, appleStack);
    goods.Add("res_wood", 1, woodStack);
    // A fresh bound on every round, so the number of extra portions is itself a draw.
    for (int32_t i = 0;; ++i) {
        const int32_t bound = engine::Random::Range(2, 4);
        // The bound is 2 or 3. At level 0, rounds 0 and 1 run for either bound, round 2 runs only
        // on a 3, and round 3 stops for either, giving two or three extra portions; level 1 gives
        // three or four.
        if (i >= bound + level) break;
        // An even draw adds two apples or one wood to the starting one of each. Three apple
        // portions thus make 7 apples and 1 wood, three wood portions 1 apple and 4 wood.
        if (engine::Random::Range(0, 2) == 0)
            goods.Add("res_apple", 2, appleStack);
        else
            goods.Add("res_wood", 1, woodStack);
    }
    scoutedItemContainer = std::move(goods);
}

BuildingProcessor::BuildingOptionList ResourceSiteProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(site_.headerKey), tile);
    if (canScout()) {
        // A processor made for a scouted record that lost its flag since still has goods to offer.
        if (!scoutedItemContainer) GenerateScoutedItems();
        if (scoutingValidityPassed(list.options, *scoutedItemContainer)) {
            list.options.emplace_back(Icon::TRADE, TranslationHandler::Translate("scout_gather_resources"),
                                      [this] { StartExplorationGathering(*scoutedItemContainer); }, nullptr, false,
                                      false);
        }
        // Returning here keeps the gathering row out of the menu until the site has been scouted.
        return list;
    }
    std::vector<ShipData::SHIP_ADDON> kinds;
    for (const Tool& tool : site_.tools) kinds.push_back(tool.kind);
    // A site with one tool kind uses the single-module check; otherwise the whole list is checked,
    // in the order of site_.tools. kinds.front() is reached only when there is exactly one entry.
    const bool passed = kinds.size() == 1 ? craftingValidityPassed(list.options, site_.good, kinds.front())
                                          : gatheringValiditypassed(list.options, site_.good, kinds);
    if (passed) {
        list.options.emplace_back(Icon::TRADE, TranslationHandler::Translate(site_.actionKey), [this] { Gather(); },
                                  nullptr, false, false);
    }
    return list;
}

void ResourceSiteProcessor::Gather() {
    // Copies only: the processor may be gone when the panel has slid away.
    const Site& site = site_;
    const int32_t tileId = tile->tileId;
    // Capturing site by reference binds to the Site object itself, not to this processor, so the
    // callback stays valid as long as that object lives.
    auto gather = [&site, tileId] {
        GameSession* session = ActiveSession::Get();
        // Tested again here because the callback may run well after the menu was built. Leaving
        // before the loop means no tool is worn when the day's action is already used.
        if (!session || session->dailyActionTaken) return;
        ShipData* ship = session->getPlayerShip();
        if (!ship) return;
        const float skill = session->captain.gameSkills.GetSkillEffect(GameSkills::TOOL_DURABILITY_SKILL_ID);
        for (const Tool& tool : site.tools) {
            // The skill is a fraction taken off the wear: with 0.17 and a skill of 0.5, one use
            // costs 0.085.
            const ShipData::ModuleUseResponse use = ship->takeModuleDurability(tool.kind, tool.wear * (1.0f - skill));
            // A kind that is not found passes the turn to the next tool. The first one found is
            // the only one worn, since the loop returns after it.
            if (!use.modulefound) continue;
            if (IslandSceneActions* scene = IslandSceneActions::Active())
                scene->GatherResources(tileId, 0, site.good, site.trips, site.leastPerTrip, site.mostPerTrip, use);
            return;
        }
        // Every tool wore out since the menu was shown: nothing to gather with.
    };
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->CloseMenu(gather);
    else
        gather();
}

}  // namespace velmora
