/*
 * Gives each weekday a lasting crowd level and turns it into a head count on request. The levels
 * are shuffled once at construction and then travel with the save.
 */
#include "world/records/MarketTileStruct.h"

#include <vector>

#include "core/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace velmora {

MarketTileStruct::MarketTileStruct(std::string key, int32_t level, int32_t island)
    : IslandTileStruct(std::move(key), level, island, 0) {
    Init();
}

void MarketTileStruct::Init() {
    std::vector<int32_t> levels{1, 2, 3, 4, 5};
    // Shuffling a fixed list gives each level to exactly one day, which separate draws would not.
    Util::ShuffleList(levels);
    for (size_t i = 0; i < peopleIndicator.size(); ++i) peopleIndicator[i] = levels[i];
}

int32_t MarketTileStruct::GetPeopleAmountAt(int32_t day) const {
    if (day < 0 || day >= static_cast<int32_t>(peopleIndicator.size())) {
        engine::Log::Warning("MarketTileStruct.GetPeopleAmountAt - No weekday " + std::to_string(day));
        return 0;
    }
    // Level 3 gives 30 less 3 to 5, so 25 to 27 people. The draw is made on each call, so two
    // calls for one day can differ.
    return peopleIndicator[static_cast<size_t>(day)] * PEOPLE_PER_INDEX - engine::Random::Range(3, 6);
}

void MarketTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    // No count is stored; the array's size fixes how many numbers are read.
    for (int32_t& level : peopleIndicator) level = reader.ReadInt32();
}

void MarketTileStruct::Save(engine::BinaryWriter& writer) const {
    IslandTileStruct::Save(writer);
    for (int32_t level : peopleIndicator) writer.WriteInt32(level);
}

}  // namespace velmora
