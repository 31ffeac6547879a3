#pragma once
// Building tests of the quest-giving processors: the quest world with a fake option panel and
// island scene, and helpers to read and press rows by caption.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "buildings/BuildingProcessorFactory.h"
#include "tests/buildings/BuildingsFixture.h"
#include "world/GameMap.h"
#include "world/goals/MultipleConditions.h"

namespace velmora::testing {

class ProcessorTest : public QuestTest {
protected:
    using List = BuildingProcessor::BuildingOptionList;
    using Option = BuildingProcessor::BuildingOption;
    using Icon = Option::ICON_TYPE;

    static std::vector<std::string> Captions(const List& list) {
        std::vector<std::string> captions;
        for (const auto& row : list.options) captions.push_back(row.name);
        return captions;
    }
    static const Option* Row(const List& list, const std::string& caption) {
        for (const auto& row : list.options)
            if (row.name == caption) return &row;
        return nullptr;
    }
    // The row, or a test failure (never a crash) when it is missing.
    static const Option& Must(const List& list, const std::string& caption) {
        const Option* row = Row(list, caption);
        if (!row) throw std::runtime_error("no row " + caption);
        return *row;
    }
    static List Rows(IslandTileStruct& record) {
        auto processor = BuildingProcessorFactory::GetTileProcessor(&record);
        EXPECT_NE(processor, nullptr) << record.buildingType;
        return processor ? processor->getBuildingOptions() : List{};
    }
    // Presses a button row and lets the panel slide away.
    void Press(const List& list, const std::string& caption) {
        const Option* row = Row(list, caption);
        ASSERT_NE(row, nullptr) << caption;
        ASSERT_FALSE(row->blankText) << caption;
        ASSERT_TRUE(row->clickCallback) << caption;
        row->clickCallback();
        panel.FinishClosing();
    }
    void Campaign() { map->gamemodeSettings.wincondition = std::make_shared<MultipleConditions>(4); }
    FactionRelationship::Faction& Faction(const std::string& key, int32_t level) {
        if (!map->factions.GetFaction(key))
            map->factions.AddFaction({key, "Faction " + key, FactionRelationship::TradeGuildTiers()});
        FactionRelationship::Faction& faction = *map->factions.GetFaction(key);
        faction.relationshipLevel = level;
        return faction;
    }
    // Fills the quest list to its limit with quests from nowhere in particular.
    void FillQuestList() {
        while (session.CanAddQuest()) session.AddQuest(Quest(Steps(Visit(99, 99))));
    }
    static int32_t Amount(const ResourceContainer& goods, const std::string& key) {
        int32_t total = 0;
        for (const auto& slot : goods.getRawItems())
            if (slot && slot->key == key) total += slot->amount;
        return total;
    }

    FakePanel panel;
    FakeIslandScene scene;
};

}  // namespace velmora::testing
