/*
 * Sets up the state a quest test starts from: one ship in the session, a small texts file written
 * to disk and loaded, and helpers that add islands and records to the shared map. The destructor
 * loads the regular English file again, because the translation handler is a singleton that
 * outlives each fixture. Island comes first, since the record helpers take the island it returns.
 * On the quest side, the step helpers feed Steps, whose list Quest takes over.
 */
#pragma once
// A small world for quest tests: the world fixture plus a player ship, a known set of texts with
// placeholders, and helpers to put islands with chosen buildings on the map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "tests/world/WorldFixture.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora::testing {

class QuestTest : public WorldTest {
protected:
    using MLQ = QuestGenerator::MultiLayerQuest;
    using Step = MLQ::INTERMEDIATE_STEP;
    using STEP_TYPE = MLQ::STEP_TYPE;
    using Status = QuestGenerator::Quest::COMPLETION_STATUS;

    QuestTest() {
        // type, hold, crew, optimal, maximum, upkeep, fuel, max fuel, use, slots, price, speed
        session.ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::STARTER, 6, 1, 3, 5, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
        UseTexts();
    }
    ~QuestTest() override {
        TranslationHandler::getInstance().SetLanguage(
            "en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    }

    // Texts of our own, so the tests follow the formatting rules rather than the game's wording.
    static void UseTexts() {
        // Needs VELMORA_DATA_DIR in the environment, as getenv returns null for an unset variable
        // and a path cannot be built from null.
        const auto file = std::filesystem::path(std::getenv("VELMORA_DATA_DIR")) / "quest-texts.xml";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before SetLanguage reads the file.
        std::ofstream(file) << "<lang>"
                               "<line key=\"visit_island_generic\">Visit {0}</line>"
                               "<line key=\"letter_delivery_quest_name\">Letter for {0}</line>"
                               "<line key=\"letter_delivery_quest_text\">Deliver to {0}</line>"
                               "<line key=\"resource_delivery_quest_name\">Goods for {0}</line>"
                               "<line key=\"resource_delivery_quest_text\">Bring{0} to the {2} on {1}</line>"
                               "<line key=\"multilayer_quest_return_to\">Return to {0}</line>"
                               "<line key=\"mailboxes_installed\">{0}/{1}</line>"
                               "<line key=\"mailbox_redcloud\">Red mailboxes</line>"
                               "<line key=\"build_building_quest_step_name\">Build a {0}</line>"
                               "<line key=\"buy_island_quest_name\">Buy a {0} island</line>"
                               "<line key=\"velmora_forge\">Forge</line>"
                               "<line key=\"velmora_sandpit\">Sand Pit</line>"
                               "<line key=\"velmora_tradeguild\">Guild</line>"
                               "<line key=\"plain_name\">A plain quest</line>"
                               "</lang>";
        TranslationHandler::getInstance().SetLanguage("en", file);
    }

    // With the defaults an island lies at the origin and can be bought. Tests that depend on a
    // distance or an owner pass them.
    IslandMapStruct& Island(const char* name, engine::Vector2 pos = {0.f, 0.f},
                            IslandMapStruct::Ownership owner = IslandMapStruct::Ownership::Purchasable) {
        IslandMapStruct& island = AddIsland(owner, IslandMapStruct::IslandType::None, pos);
        island.name = name;
        return island;
    }

    // Tests count on records being numbered from 0 in the order they are added to an island, so
    // moving one of these calls changes the expected tile numbers.
    IslandTileStruct& Building(IslandMapStruct& island, const char* key, int32_t biome = 0) {
        IslandTileStruct& record = AddRecord<IslandTileStruct>(island, key, 0, 0);
        record.biome = biome;
        return record;
    }

    TradeGuildTileStruct& Guild(IslandMapStruct& island, int32_t biome) {
        return AddRecord<TradeGuildTileStruct>(island, IslandTileStruct::GUILD_IDENTIFICATOR, 0, biome);
    }

    HouseTileStruct& House(IslandMapStruct& island, bool abandoned) {
        return AddRecord<HouseTileStruct>(island, IslandTileStruct::HOUSE_IDENTIFICATOR, 0, uint8_t{5}, 0, abandoned);
    }

    ShipVendorTileStruct& ShipShop(IslandMapStruct& island, bool abandoned) {
        return AddRecord<ShipVendorTileStruct>(island, IslandTileStruct::SHIP_SHOP_IDENTIFICATOR, 0,
                                               std::vector<ShipData>{}, abandoned);
    }

    ResourceContainer& Hold() { return session.getPlayerShip()->mainShipContainer; }

    static std::unique_ptr<Step> Visit(int32_t island, int32_t tile, const char* charName = "",
                                       const char* charLine = "") {
        return std::make_unique<Step>("visit_island_generic", island, tile, STEP_TYPE::VISIT, charName, charLine);
    }

    static std::unique_ptr<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY> Delivery(
        int32_t island, int32_t tile, std::vector<ResourceContainer::StoredItem> goods) {
        // One slot for each entry in goods. The generator's own deliveries are expected to have
        // two slots per good, so the capacities differ.
        ResourceContainer items(static_cast<int32_t>(goods.size()));
        for (const auto& good : goods) items.Add(good.key, good.amount, 20);
        return std::make_unique<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY>("resource_delivery_quest_name", island,
                                                                         tile, std::move(items), "", "");
    }

    static std::unique_ptr<MLQ> Quest(MLQ::StepList steps, int32_t targetIsland = 0, int32_t targetTile = 0,
                                      const char* special = "") {
        return std::make_unique<MLQ>("plain_name", 0, 0, targetIsland, targetTile, 300, 40, 2, STEP_TYPE::VISIT,
                                     std::move(steps), special);
    }

    // Step pointers can only be moved, and an initializer list would have to copy them, so the
    // list is filled one push at a time. The fold keeps the argument order: Steps(Visit(1, 0),
    // Visit(2, 0)) puts the step for island 1 first.
    template <class... S>
    static MLQ::StepList Steps(S... steps) {
        MLQ::StepList list;
        (list.push_back(std::move(steps)), ...);
        return list;
    }

    // As a member it is constructed before the constructor body runs and stays until the test is
    // over.
    BusRecorder quests{QuestGenerator::QUEST_CHANNEL};
};

}  // namespace velmora::testing
