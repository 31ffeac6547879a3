// The draws with which the trade guilds and the post office pick their quests' targets.
#include <algorithm>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/GameMap.h"
#include "world/quests/Quest.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

using QuestPtr = QuestGenerator::QuestPtr;
using COMPLEXITY = QuestGenerator::COMPLEXITY;

constexpr const char* GUILD = IslandTileStruct::GUILD_IDENTIFICATOR;
// Largest distance from the player at which a level 0 letter from a central guild looks for
// unvisited guild islands. Higher levels do not use it.
constexpr float CENTRAL_LETTER_RANGE = 990.f;
// The tutorial letter searches a smaller circle than a central guild's letter, so its first choice
// of islands lies closer to the player.
constexpr float TUTORIAL_LETTER_RANGE = 594.f;
constexpr const char* NO_UNVISITED_LOG = " No relevant unvisited islands found ";

// The first tile speaks for the whole island. An island without tiles yields -1, because calling
// front() on an empty vector would be undefined behaviour.
int32_t RegionOf(const IslandMapStruct& island) { return island.tiles.empty() ? -1 : island.tiles.front()->biome; }

// Filters the list in place and keeps the order of what stays. The callers search with BIOME_ANY
// and then use this to narrow the result to the region of the guild or post office that gives the
// quest.
void KeepRegion(std::vector<IslandMapStruct*>& islands, int32_t region) {
    std::erase_if(islands, [&](const IslandMapStruct* island) { return RegionOf(*island) != region; });
}

// The record id of the island's first guild, 0 when it has none (the candidates all hold one).
int32_t FirstGuildRecord(const IslandMapStruct& island) {
    // Passing false leaves abandoned guilds out of the lookup.
    const IslandTileStruct* guild = island.GetFirstTileWithType(GUILD, false);
    return guild ? guild->tileId : 0;
}

// Centre of the searches for unvisited islands. Without a player ship the search is centred on the
// island that gives the quest, so the callers need no null check of their own.
engine::Vector2 PlayerPosition(GameSession& session, const IslandMapStruct& fallback) {
    const ShipData* ship = session.getPlayerShip();
    return ship ? ship->mapPosition : fallback.mapPos;
}

// Distinct entries of a list in draw order, each drawn uniformly among those not yet taken.
std::vector<size_t> DrawDistinct(size_t listSize, int32_t count) {
    // Holds the indexes not yet taken. With four entries and two draws it starts as 0, 1, 2, 3; a
    // first draw at position 1 takes index 1 and leaves 0, 2, 3, and a second draw at position 1
    // then takes index 2. No index can come up twice.
    std::vector<size_t> unused(listSize);
    for (size_t i = 0; i < listSize; ++i) unused[i] = i;
    std::vector<size_t> drawn;
    // The second condition ends the loop when the list runs out, so asking for more than the list
    // holds returns every index once. A count of zero or less returns an empty result.
    for (int32_t i = 0; i < count && !unused.empty(); ++i) {
        // Range excludes its upper bound, so the size of the list can be passed as it is and the
        // result is a valid position.
        const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(unused.size())));
        drawn.push_back(unused[at]);
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return drawn;
}

// One good a central guild may ask for. The amount is a draw from 1 to maxDraw - 1 times the
// multiplier, so res_wood with 4 and 5 gives 5, 10 or 15 before it is split among the goods of the
// order.
struct FetchEntry {
    const char* good;
    int32_t maxDraw;     // amounts are drawn below this
    int32_t multiplier;
};

// The tables are static, so the returned reference stays valid after the call. Indexes drawn for
// one table must only be used on that same table, since their lengths differ: advanced has two
// entries, the others four.
const std::vector<FetchEntry>& CentralTable(COMPLEXITY complexity) {
    static const std::vector<FetchEntry> basic = {
        {"res_wood", 4, 5}, {"res_apple", 4, 8}, {"res_stone", 4, 4}, {"res_sand", 4, 10}};
    static const std::vector<FetchEntry> intermediate = {
        {"res_brick", 5, 5}, {"res_iron_ingot", 4, 2}, {"res_glass", 5, 6}, {"res_flour", 4, 5}};
    static const std::vector<FetchEntry> advanced = {{"res_bottle", 4, 10}, {"res_gear", 5, 5}};
    switch (complexity) {
        case COMPLEXITY::BASIC:
            return basic;
        case COMPLEXITY::MEDIUM:
            return intermediate;
        default:
            return advanced;
    }
}

// The goods are a pool to draw from, not the order itself: GenerateDeliveryQuest takes one or two
// of them. The complexity travels along because it sets the reward later.
struct RegionalOrder {
    std::vector<std::string> goods;
    COMPLEXITY complexity;
};

// What the guilds of the outer regions ask for, by region and faction level.
RegionalOrder RegionalGoods(int32_t region, int32_t level) {
    // Each region has exactly three rows. Clamping keeps the index inside them: level 5 uses row 2
    // and a negative level uses row 0.
    const int32_t row = std::clamp(level, 0, 2);
    switch (region) {
        case GameMap::BIOME_RED: {
            static const RegionalOrder red[] = {
                {{"res_spices", "res_tea", "res_iron"}, COMPLEXITY::BASIC},
                {{"res_spices", "res_tea", "res_dyes", "res_iron_ingot"}, COMPLEXITY::MEDIUM},
                {{"res_dyes", "res_iron_ingot"}, COMPLEXITY::MEDIUM}};
            return red[row];
        }
        case GameMap::BIOME_YELLOW: {
            static const RegionalOrder yellow[] = {
                {{"res_wheat", "res_spices"}, COMPLEXITY::BASIC},
                {{"res_spices", "res_wheat", "res_gem", "res_dyes"}, COMPLEXITY::MEDIUM},
                {{"res_medicine", "res_gear"}, COMPLEXITY::ADVANCED}};
            return yellow[row];
        }
        // Serves BIOME_LIGHTBLUE, the one remaining region that GenerateGuildTask sends to
        // RegionalGuildTask.
        default: {
            static const RegionalOrder blue[] = {
                {{"res_wheat", "res_tea"}, COMPLEXITY::BASIC},
                {{"res_wheat", "res_flour"}, COMPLEXITY::MEDIUM},
                {{"res_flour", "res_glass", "res_medicine"}, COMPLEXITY::ADVANCED}};
            return blue[row];
        }
    }
}

// Level 0 gives a letter to another guild, and higher levels a fetch quest whose complexity rises
// with the level. The candidate list is replaced step by step, from unvisited islands to every
// guild island, until it offers a choice.
QuestPtr CentralGuildTask(GameMap& map, IslandMapStruct& guildIsland, const IslandTileStruct& guild, int32_t level,
                          GameSession& session) {
    const engine::Vector2 player = PlayerPosition(session, guildIsland);
    std::vector<IslandMapStruct*> candidates;
    if (level == 0) {
        candidates = map.getUnvisitedIslandsWithBuilding(GUILD, player, CENTRAL_LETTER_RANGE, GameMap::BIOME_ANY);
        KeepRegion(candidates, guild.biome);
    } else {
        candidates = map.getUnvisitedIslandsWithBuilding(GUILD, player, -1.f, GameMap::BIOME_ANY);
    }
    const ShipData* ship = session.getPlayerShip();
    // A beginner ship overrides the search above at every level: all guild islands of the guild's
    // own region count, visited or not.
    if (ship && ship->isBeginnerShip()) candidates = map.getIslandsWithBuilding(GUILD, guild.biome);
    // One candidate is not enough, because it may be the guild's own island, which DrawOtherIsland
    // takes out. The search then widens to guild islands of all regions.
    if (candidates.size() <= 1) {
        engine::Log::Info(NO_UNVISITED_LOG);
        candidates = map.getIslandsWithBuilding(GUILD, GameMap::BIOME_ANY);
    }
    IslandMapStruct* target = QuestGenerator::DrawOtherIsland(candidates, guildIsland.islandId);
    if (!target) return nullptr;
    const int32_t targetTile = FirstGuildRecord(*target);

    // Letters leave here, before the coin toss below, so a letter goes to the drawn island and
    // never back to the guild that issued it.
    if (level == 0)
        return QuestGenerator::GenerateLetterQuest(guildIsland.islandId, guild.tileId, target->islandId, targetTile);
    // Range(0, 2) gives 0 or 1, so about half of the fetch quests ask for the goods to be brought
    // to this same guild and half to the drawn one.
    const bool toThisGuild = engine::Random::Range(0, 2) == 0;
    const COMPLEXITY complexity =
        level == 1 ? COMPLEXITY::BASIC : level == 2 ? COMPLEXITY::MEDIUM : COMPLEXITY::ADVANCED;
    return QuestGenerator::GenerateCentralFetchQuest(guildIsland.islandId, guild.tileId,
                                                     toThisGuild ? guildIsland.islandId : target->islandId,
                                                     toThisGuild ? guild.tileId : targetTile, complexity);
}

// Guilds outside the central region hand out deliveries at every level, with goods and complexity
// taken from RegionalGoods.
QuestPtr RegionalGuildTask(GameMap& map, IslandMapStruct& guildIsland, const IslandTileStruct& guild, int32_t level,
                           GameSession& session) {
    std::vector<IslandMapStruct*> candidates =
        map.getUnvisitedIslandsWithBuilding(GUILD, PlayerPosition(session, guildIsland), -1.f, guild.biome);
    // Each fallback replaces the list and runs only while it has at most one island: first all
    // guild islands of the region, then those of the whole map.
    if (candidates.size() <= 1) candidates = map.getIslandsWithBuilding(GUILD, guild.biome);
    if (candidates.size() <= 1) candidates = map.getIslandsWithBuilding(GUILD, GameMap::BIOME_ANY);
    if (candidates.empty()) {
        engine::Log::Error("QuestGenerator.GenerateGuildTask - No guild island to deliver to");
        return nullptr;
    }
    IslandMapStruct* target =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    const RegionalOrder order = RegionalGoods(guild.biome, level);
    return QuestGenerator::GenerateDeliveryQuest(guildIsland.islandId, guild.tileId, target->islandId,
                                                 FirstGuildRecord(*target), order.goods, order.complexity);
}

}  // namespace

IslandMapStruct* QuestGenerator::DrawOtherIsland(const std::vector<IslandMapStruct*>& candidates,
                                                 int32_t excludedIslandId) {
    // The excluded island is removed before the draw instead of drawing again on a hit, so one
    // draw is enough and the rest stay equally likely. The result is nullptr when nothing remains,
    // which callers must check.
    std::vector<IslandMapStruct*> others;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(others),
                 [&](const IslandMapStruct* island) { return island->islandId != excludedIslandId; });
    if (others.empty()) {
        engine::Log::Error("QuestGenerator.DrawOtherIsland - No candidate island besides island " +
                           std::to_string(excludedIslandId));
        return nullptr;
    }
    return others[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(others.size())))];
}

QuestPtr QuestGenerator::GenerateGuildTask(int32_t guildIsland, int32_t guildTile, GameSession& session) {
    // The cast yields nullptr when the session has no map or one of another kind. The next two
    // lines pass that on, so the single test of guild covers a missing map, island and record, and
    // map and island can be dereferenced after it.
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    IslandMapStruct* island = map ? map->GetIslandWithId(guildIsland) : nullptr;
    const IslandTileStruct* guild = island ? island->GetTile(guildTile) : nullptr;
    if (!guild) {
        engine::Log::Error("QuestGenerator.GenerateGuildTask - No guild at island " + std::to_string(guildIsland) +
                           " record " + std::to_string(guildTile));
        return nullptr;
    }
    const FactionRelationship::Faction* faction = map->factions.GetFaction(guild->getFactionKey());
    // A faction that is not found counts as level 0, which means a letter in the central region
    // and the first row of goods elsewhere.
    const int32_t level = faction ? faction->relationshipLevel : 0;
    switch (guild->biome) {
        case GameMap::BIOME_CENTRAL:
            return CentralGuildTask(*map, *island, *guild, level, session);
        case GameMap::BIOME_RED:
        case GameMap::BIOME_YELLOW:
        case GameMap::BIOME_LIGHTBLUE:
            return RegionalGuildTask(*map, *island, *guild, level, session);
        default:
            return nullptr;
    }
}

QuestPtr QuestGenerator::GenerateDeliveryQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                               int32_t targetTile, const std::vector<std::string>& goods,
                                               COMPLEXITY complexity) {
    // Must come before the draw: with no goods the range below would be Range(1, 1), which holds
    // no value.
    if (goods.empty()) return nullptr;
    // Draws one or two goods, but no more than the list has. A list of three gives Range(1, 3), so
    // 1 or 2, and a list of one gives Range(1, 2), so 1.
    const int32_t count = engine::Random::Range(1, std::min(static_cast<int32_t>(goods.size()), 2) + 1);
    std::vector<ResourceContainer::StoredItem> items;
    for (size_t index : DrawDistinct(goods.size(), count)) {
        const int32_t stack = ResourceLoader::GetMaxStackSize(goods[index]);
        // Asks for between half a stack and a full one, both included. A stack size of 20 gives 10
        // to 20.
        items.emplace_back(goods[index], engine::Random::Range(stack / 2, stack + 1));
    }
    return GenerateFetchQuest(fromIsland, fromTile, targetIsland, targetTile, complexity, items);
}

QuestPtr QuestGenerator::GenerateCentralFetchQuest(int32_t fromIsland, int32_t fromTile, int32_t targetIsland,
                                                   int32_t targetTile, COMPLEXITY complexity) {
    const std::vector<FetchEntry>& table = CentralTable(complexity);
    // Advanced orders name a single good, the others one or two.
    const int32_t n = complexity == COMPLEXITY::ADVANCED ? 1 : engine::Random::Range(1, 3);
    std::vector<ResourceContainer::StoredItem> items;
    for (size_t index : DrawDistinct(table.size(), n)) {
        const FetchEntry& entry = table[index];
        // Dividing by n splits the load when two goods are asked for, and it comes last so that
        // integer division loses little. A draw of 3 for res_wood gives 3 * 5 / 2 = 7 with two
        // goods and 15 with one. The smallest multiplier is 2 and n is at most 2, so the amount
        // never falls to 0.
        int32_t amount = engine::Random::Range(1, entry.maxDraw) * entry.multiplier / n;
        const int32_t stack = ResourceLoader::GetMaxStackSize(entry.good);
        // Caps each good at one stack. A size of 0 or less sets no cap, otherwise the amount would
        // drop to it.
        if (stack > 0 && amount > stack) amount = stack;
        items.emplace_back(entry.good, amount);
    }
    return GenerateFetchQuest(fromIsland, fromTile, targetIsland, targetTile, complexity, items);
}

QuestPtr QuestGenerator::GeneratePostOfficeLetterQuest(int32_t postIsland, int32_t postTile) {
    GameMap* map = ActiveMap();
    IslandMapStruct* island = map ? map->GetIslandWithId(postIsland) : nullptr;
    const IslandTileStruct* office = island ? island->GetTile(postTile) : nullptr;
    if (!office) return nullptr;
    const std::vector<IslandMapStruct*> guilds = map->getIslandsWithBuilding(GUILD, office->biome);
    if (guilds.empty()) {
        engine::Log::Warning("QuestGenerator.GeneratePostOfficeLetterQuest - No guild island in the region");
        return nullptr;
    }
    IslandMapStruct* target = guilds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(guilds.size())))];
    return GenerateLetterQuest(postIsland, postTile, target->islandId, FirstGuildRecord(*target));
}

QuestPtr QuestGenerator::GenerateTutorialLetterQuest(int32_t postIsland, int32_t postTile, GameSession& session) {
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    IslandMapStruct* island = map ? map->GetIslandWithId(postIsland) : nullptr;
    const IslandTileStruct* office = island ? island->GetTile(postTile) : nullptr;
    if (!office) {
        engine::Log::Error("QuestGenerator.GenerateTutorialLetterQuest - No post office at island " +
                           std::to_string(postIsland) + " record " + std::to_string(postTile));
        return nullptr;
    }
    std::vector<IslandMapStruct*> candidates = map->getUnvisitedIslandsWithBuilding(
        GUILD, PlayerPosition(session, *island), TUTORIAL_LETTER_RANGE, GameMap::BIOME_ANY);
    // The search above covers all regions within range, so islands outside the post office's
    // region are dropped here.
    KeepRegion(candidates, office->biome);
    // Widens in two steps while there is no real choice: all guild islands of the region, visited
    // or not, then those of every region.
    if (candidates.size() <= 1) candidates = map->getIslandsWithBuilding(GUILD, office->biome);
    if (candidates.size() <= 1) {
        engine::Log::Info(NO_UNVISITED_LOG);
        candidates = map->getIslandsWithBuilding(GUILD, GameMap::BIOME_ANY);
    }

    // Passing true also accepts abandoned trade posts. The result is nullptr when the island has
    // no post or the record is not a TradePostTileStruct.
    auto tradePostOf = [](IslandMapStruct& candidate) {
        return dynamic_cast<TradePostTileStruct*>(
            candidate.GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, true));
    };
    IslandMapStruct* target = nullptr;
    for (IslandMapStruct* candidate : candidates) {
        if (candidate->islandId == postIsland) continue;
        const TradePostTileStruct* post = tradePostOf(*candidate);
        if (!post) continue;
        const bool dealsInWood = std::any_of(post->tradeableItems.begin(), post->tradeableItems.end(),
                                             [](const auto& item) { return item.key == "res_wood"; });
        if (dealsInWood) target = candidate;  // the last match wins
    }
    // With no post dealing in wood, one is made to: another island with a trade post is drawn and
    // wood is added to its goods. This changes the map itself, not only the quest.
    if (!target) {
        engine::Log::Warning("ISLAND WITH NECESSARY CRITERIA NOT FOUND");
        std::vector<IslandMapStruct*> withPost;
        std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(withPost),
                     [&](IslandMapStruct* candidate) { return tradePostOf(*candidate) != nullptr; });
        target = DrawOtherIsland(withPost, postIsland);
        if (!target) return nullptr;
        // The pointer cannot be null here, because withPost only holds islands for which
        // tradePostOf found a post.
        tradePostOf(*target)->tradeableItems.push_back({"res_wood", 2});
    }
    return GenerateLetterQuest(postIsland, postTile, target->islandId, FirstGuildRecord(*target));
}

}  // namespace velmora
