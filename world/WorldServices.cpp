/*
 * Connects the session interface to the world code by passing each request on to the map
 * generator, the map's reading constructor, the quest reader or the ship generator. The object
 * holds no data of its own.
 */
#include "world/WorldServices.h"

#include "world/GameMap.h"
#include "world/MapGenerator.h"
#include "world/ShipGenerator.h"
#include "world/TradeRecordRegistry.h"
#include "world/quests/QuestReader.h"

namespace velmora {

std::unique_ptr<SessionMap> WorldServices::GenerateDefaultMap() {
    return MapGenerator::Generate(DEFAULT_MAP_SIZE, DEFAULT_MAP_SIZE, GameMap::MapSettings{});
}

std::unique_ptr<SessionMap> WorldServices::ReadMap(engine::BinaryReader& reader, int32_t version) {
    return std::make_unique<GameMap>(reader, version);
}

std::unique_ptr<SessionQuest> WorldServices::ReadQuest(int32_t questType, engine::BinaryReader& reader,
                                                       int32_t version) {
    // The namespace must be spelled out: the bare name would find this member first and call
    // itself without end.
    return velmora::ReadQuest(questType, reader, version);
}

std::unique_ptr<ShipData> WorldServices::GenerateShip(ShipData::SHIP_TYPE shipType) {
    return ShipGenerator::GenerateShipPtr(shipType);
}

void WorldServices::Install() {
    // Saved trade posts and sages must read into their own classes before any session loads.
    TradeRecordRegistry::Install();
    // Ownership of the services object passes to SessionWorld here.
    SessionWorld::Install(std::make_unique<WorldServices>());
}

}  // namespace velmora
