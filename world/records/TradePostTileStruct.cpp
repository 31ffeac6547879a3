/*
 * Deals a few goods to a new post, prices them, and renews stock, cash and price levels as days
 * and months pass. Construction runs Init, which draws goods through DealSlot from a deck shared
 * by all posts, and then Refresh, which stocks what was dealt. Each good has two levels: a base in
 * priceIndexTable and a current one in tradeableItems. The price methods read the current level,
 * while NewMonth redraws it around the base. Save and Load must keep the same field order, with
 * Load filling in what older versions did not write.
 */
#include "world/records/TradePostTileStruct.h"

#include <algorithm>
#include <cmath>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

constexpr const char* WOOD = "res_wood";
// The ratio table has five entries, so valid levels run from 0 to 4.
constexpr int32_t MAX_PRICE_INDEX = static_cast<int32_t>(TradePostTileStruct::POSSIBLE_PRICE_RATIOS.size()) - 1;
// The least a sale record takes in a file: an empty key and its index.
constexpr size_t MIN_SALE_RECORD = 1 + 4;

// Goods that are always cheap in their home region, whatever the distance to their origin.
bool IsRegionalGood(int32_t region, const std::string& key) {
    return (region == GameMap::BIOME_RED && key == "res_wheat") || (region == GameMap::BIOME_YELLOW && key == "res_tea") ||
           (region == GameMap::BIOME_LIGHTBLUE && key == "res_spices");
}

int32_t ClampIndex(int32_t index) { return std::clamp(index, 0, MAX_PRICE_INDEX); }

}  // namespace

const std::vector<std::string> TradePostTileStruct::possible_resource_ids = {
    "res_wood", "res_apple", "res_gem", "res_stone", "res_iron", "res_sand", "res_dyes", "res_spices", "res_tea", "res_wheat"};

// Starts empty and is filled by the first DealSlot call. Save does not write it, so it lasts only
// as long as the run.
std::vector<std::string> TradePostTileStruct::remainingItemsToSell;

TradePostTileStruct::TradePostTileStruct() = default;

TradePostTileStruct::TradePostTileStruct(std::string key, int32_t level, int32_t island, ResourceContainer stock,
                                         int32_t restockDay, const OriginTable& origins, int32_t x, int32_t y,
                                         int32_t region, bool capital, bool isAbandoned)
    : IslandTileStruct(std::move(key), level, island, 0),
      tileItems(std::move(stock)),
      refreshDay(restockDay),
      abandoned(isAbandoned) {
    // The order matters: DealSlot reads biome to spot regional goods, and Refresh walks the goods
    // Init has dealt. Refresh also clears the stock passed in, so its contents do not survive
    // construction.
    biome = region;
    Init(capital, origins, x, y);
    Refresh(0.f, capital);
}

void TradePostTileStruct::Init(bool capital, const OriginTable& origins, int32_t x, int32_t y) {
    priceIndexTable.clear();
    // The upper bound of Range is exclusive, hence the + 1: a post gets 3, 4 or 5 slots. The tax
    // below has no + 1 and falls between 15 and 24.
    tradeableItems.assign(static_cast<size_t>(engine::Random::Range(MIN_ITEMS_FOR_TRADE, MAX_ITEMS_FOR_TRADE + 1)),
                          ItemSaleRecord{});
    incomeTax = engine::Random::Range(MIN_POSSIBLE_TAX, MAX_POSSIBLE_TAX);
    // The capital always deals wood first.
    if (capital) remainingItemsToSell.assign(1, WOOD);
    // In a capital the deck now holds wood alone, so slot 0 must draw it. That empties the deck,
    // slot 1 refills it with all ten goods, and the check for earlier slots keeps wood from being
    // dealt twice.
    for (size_t slot = 0; slot < tradeableItems.size(); ++slot) {
        if (!DealSlot(slot, capital, origins, x, y)) {
            engine::Log::Error("TradePostTileStruct.Init - No good left to deal for slot " + std::to_string(slot));
            // Slots from this one on still hold empty records; cutting them off leaves only goods
            // that were really dealt.
            tradeableItems.resize(slot);
            return;
        }
    }
}

bool TradePostTileStruct::DealSlot(size_t slot, bool capital, const OriginTable& origins, int32_t x, int32_t y) {
    if (remainingItemsToSell.empty()) remainingItemsToSell = possible_resource_ids;
    // Looks only at the slots before this one, since later ones are still blank.
    auto takenEarlier = [&](const std::string& key) {
        return std::any_of(tradeableItems.begin(), tradeableItems.begin() + static_cast<std::ptrdiff_t>(slot),
                           [&](const ItemSaleRecord& r) { return r.key == key; });
    };
    // The redraw below must have something to find, or it would never end.
    if (std::all_of(remainingItemsToSell.begin(), remainingItemsToSell.end(), takenEarlier)) return false;
    const auto deckSize = static_cast<int32_t>(remainingItemsToSell.size());
    int32_t position = engine::Random::Range(0, deckSize);
    while (takenEarlier(remainingItemsToSell[static_cast<size_t>(position)])) position = engine::Random::Range(0, deckSize);
    const std::string key = remainingItemsToSell[static_cast<size_t>(position)];

    int32_t baseIndex = 0;
    if (IsRegionalGood(biome, key)) {
        // Draws level 0 or 1, a ratio of 0.5 or 0.75, without looking at the good's origin.
        baseIndex = engine::Random::Range(0, 2);
    } else if (const engine::Vector2* origin = origins.Find(key)) {
        baseIndex = calculateBasePriceIndex(DistanceRatio(x, y, static_cast<int32_t>(std::nearbyint(origin->x)),
                                                          static_cast<int32_t>(std::nearbyint(origin->y))));
    } else {
        // Every tradeable good has an origin on a generated map; a missing one gets the middle price.
        engine::Log::Error("TradePostTileStruct.Init - No origin for " + key);
        baseIndex = 2;
    }
    // The base is stored before the adjustments below, so those change only the opening price.
    // Capital wood with base 3 opens at level 0, yet the monthly redraw picks from 2 to 4.
    priceIndexTable.Set(key, baseIndex);

    int32_t current = baseIndex;
    if (capital && slot == 0) current = 0;
    else if (key == WOOD) current = std::max(1, baseIndex);
    tradeableItems[slot] = {key, current};
    // Removes the good for later posts too, until the deck is empty and refilled.
    remainingItemsToSell.erase(remainingItemsToSell.begin() + position);
    return true;
}

// Replaces the stock instead of topping it up, then sets new cash. Goods must be dealt beforehand,
// as each amount depends on the good's current price level as well as on the post's level.
void TradePostTileStruct::Refresh(float extra, bool capital) {
    tileItems.Clear();
    const float level = static_cast<float>(tradePostLevel);
    for (const ItemSaleRecord& item : tradeableItems) {
        const int32_t stack = ResourceLoader::GetMaxStackSize(item.key);
        const float limit = static_cast<float>(stack);
        const float ratio = GetPriceMultiplier(item.priceIndex);
        int32_t low = static_cast<int32_t>(std::nearbyint((0.1f * level + 0.15f) * limit));
        if (low < 3) low = 2;
        // A higher price ratio raises the upper bound. At level 1 with a stack of 20, ratio 1 and
        // no extra, low is 5 and high is 7, so the draw gives 5 or 6.
        const int32_t high = static_cast<int32_t>(std::nearbyint((extra + 1.f) * ratio * (0.1f * level + 0.25f) * limit));
        const int32_t drawn = engine::Random::Range(low, high);
        // A capital stocks only wood here. The draw above has already happened, so skipped goods
        // still use up a random number.
        if (capital && item.key != WOOD) continue;
        // The draw is capped at one stack before the capital's 3 extra units are added.
        const int32_t amount = std::min(drawn, stack) + (capital ? 3 : 0);
        if (amount > 0) tileItems.Add(item.key, amount, stack);
    }
    // Cash varies by a tenth around 500 per level: a level 2 post gets about 900 to 1100. Whatever
    // was left before is overwritten.
    moneyleft = static_cast<int32_t>(
        std::nearbyint(engine::Random::Range(0.9f, 1.1f) * static_cast<float>(MONEY_LEFT_PER_LEVEL * tradePostLevel)));
}

int32_t TradePostTileStruct::DistanceRatio(int32_t baseX, int32_t baseY, int32_t targetX, int32_t targetY) {
    const float dx = static_cast<float>(targetX - baseX);
    const float dy = static_cast<float>(targetY - baseY);
    return static_cast<int32_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
}

int32_t TradePostTileStruct::calculateBasePriceIndex(int32_t distance) {
    // Distances 0 to 4 give themselves. From 5 to 9 the level climbs from 0 to 4, from 10 to 14 it
    // falls from 4 to 0, and the pattern repeats: 7 gives 2, 12 gives 2 and 19 gives 4. The result
    // stays within the ratio table.
    const int32_t d = std::max(0, distance);
    if (d < 5) return d;
    return d % 10 < 5 ? 4 - d % 5 : d % 5;
}

int32_t TradePostTileStruct::GetPriceIndex(const std::string& key) const {
    for (const ItemSaleRecord& item : tradeableItems)
        if (item.key == key) return item.priceIndex;
    return -1;
}

float TradePostTileStruct::GetPriceMultiplier(int32_t index) {
    return POSSIBLE_PRICE_RATIOS[static_cast<size_t>(ClampIndex(index))];
}

float TradePostTileStruct::GetPriceRatio(const std::string& key) const {
    const int32_t index = GetPriceIndex(key);
    // The test must come before the multiplier, which clamps its index and would turn -1 into the
    // cheapest ratio, 0.5.
    return index < 0 ? -1.f : GetPriceMultiplier(index);
}

int32_t TradePostTileStruct::getPrice(const std::string& key) const {
    const float ratio = GetPriceRatio(key);
    if (!(ratio > 0.f)) return -1;
    const ResourceLoader* catalogue = ResourceLoader::activeLoader;
    // A missing catalogue is handled like an unknown good: both log an error and return -1.
    const ResourceLoader::Resource* good = catalogue ? catalogue->GetResource(key) : nullptr;
    if (!good) {
        engine::Log::Error("TradePostTileStruct.getPrice - " + key + " is not in the goods catalogue");
        return -1;
    }
    // Halves round to even in the default rounding mode: a base price of 10 at ratio 1.25 is 12.5
    // and becomes 12.
    return static_cast<int32_t>(std::nearbyint(ratio * static_cast<float>(good->basePriceBronzeCoins)));
}

float TradePostTileStruct::getTaxRatio(const GameSession& session) const {
    const float optimisation = session.captain.gameSkills.GetSkillEffect(GameSkills::OPTIMIZATION_SKILL_ID);
    // The skill effect and the discount are added together and then cut the tax. A tax of 20 with
    // discount level 2 and no skill effect gives 0.2 x (1 - 0.3) = 0.14.
    return static_cast<float>(incomeTax) / 100.f *
           (1.f - optimisation - static_cast<float>(DISCOUNT_PERCENTAGE) / 100.f * static_cast<float>(discountLevel));
}

int32_t TradePostTileStruct::BaseIndexOf(const std::string& key) const {
    const int32_t* base = priceIndexTable.Find(key);
    return base ? *base : -1;
}

bool TradePostTileStruct::StablePrices() {
    const GameSession* session = ActiveSession::Get();
    // Without an active session prices count as not stable.
    return session && session->sessionSettings.stablePrices;
}

int32_t TradePostTileStruct::GetMinPriceIndex(const std::string& key) const {
    const int32_t base = BaseIndexOf(key);
    // A missing base must leave here as -1. The clamp below would make it 0, and NewMonth could no
    // longer tell that the good has no base.
    if (base < 0 || StablePrices()) return base;
    // At the ends the range narrows: base 0 allows levels 0 and 1, base 4 allows 3 and 4.
    return std::max(0, base - 1);
}

int32_t TradePostTileStruct::GetMaxPriceIndex(const std::string& key) const {
    const int32_t base = BaseIndexOf(key);
    if (base < 0 || StablePrices()) return base;
    return std::min(MAX_PRICE_INDEX, base + 1);
}

bool TradePostTileStruct::AddMoneySpent(int32_t sum) {
    const int32_t needed = GetMoneyToNextLevel();
    tradeMoneySpent += sum;
    // The sum must pass the threshold, not just reach it: at level 1 a total of 1000 is not
    // enough, 1001 is. The count then restarts at 0 without carrying the surplus, so one call
    // lifts the post by at most one level.
    if (tradeMoneySpent <= needed) return false;
    tradeMoneySpent = 0;
    ++tradePostLevel;
    return true;
}

void TradePostTileStruct::NewDay(int32_t dayNum) {
    if (dayNum != refreshDay) return;
    // Extra is at least 1 when the skill effect is not negative, which doubles the upper stock
    // bound compared with construction. Passing false for capital means all the post's goods are
    // restocked, not wood alone.
    Refresh(SkillEffect(GameSkills::UPGRADE_EFFICIENCY_SKILL_ID) + 1.f, false);
    AnnounceNewStock(*this);
}

void TradePostTileStruct::AnnounceNewStock(const IslandTileStruct& shop) {
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = map ? map->GetIslandWithId(shop.islandId) : nullptr;
    // Without a map, a matching island or a visit by the player, no message is sent.
    if (island && island->visited) shop.SendMapMessage(TranslationHandler::Translate(NEW_STOCK_MESSAGE));
}

void TradePostTileStruct::NewMonth(int32_t) {
    // Leaving early keeps current levels untouched. Redrawing from a range of one level would
    // instead move capital wood from its opening level to its base.
    if (StablePrices()) return;
    for (ItemSaleRecord& item : tradeableItems) {
        const int32_t low = GetMinPriceIndex(item.key);
        const int32_t high = GetMaxPriceIndex(item.key);
        // A good without a base level here (only from a damaged file) keeps its level.
        if (low < 0) continue;
        // Drawn from the base's range, not stepped from the current level: base 2 gives 1, 2 or 3
        // whatever last month's level was.
        item.priceIndex = engine::Random::Range(low, high + 1);
    }
}

void TradePostTileStruct::Save(engine::BinaryWriter& writer) const {
    // Always writes the newest layout, each list preceded by its count. A new field needs a
    // version check in Load at the same position.
    IslandTileStruct::Save(writer);
    tileItems.Save(writer);
    writer.WriteInt32(refreshDay);
    writer.WriteInt32(incomeTax);
    writer.WriteInt32(static_cast<int32_t>(tradeableItems.size()));
    for (const ItemSaleRecord& item : tradeableItems) {
        writer.WriteString(item.key);
        writer.WriteInt32(item.priceIndex);
    }
    writer.WriteInt32(discountLevel);
    writer.WriteInt32(static_cast<int32_t>(priceIndexTable.size()));
    for (const auto& [key, index] : priceIndexTable) {
        writer.WriteString(key);
        writer.WriteInt32(index);
    }
    writer.WriteInt32(tradePostLevel);
    writer.WriteInt32(moneyleft);
    writer.WriteInt32(tradeMoneySpent);
    writer.WriteBool(abandoned);
}

void TradePostTileStruct::Load(engine::BinaryReader& reader, int32_t saveVer) {
    IslandTileStruct::Load(reader, saveVer);
    tileItems = ResourceContainer(reader, saveVer);
    refreshDay = reader.ReadInt32();
    incomeTax = reader.ReadInt32();
    const int32_t count = reader.ReadCount(MIN_SALE_RECORD);
    tradeableItems.clear();
    for (int32_t i = 0; i < count; ++i) {
        ItemSaleRecord item;
        item.key = reader.ReadString();
        // Levels outside the ratio table can only come from a damaged file; keep them usable.
        item.priceIndex = ClampIndex(reader.ReadInt32());
        tradeableItems.push_back(std::move(item));
    }
    discountLevel = saveVer >= VERSION_DISCOUNT ? reader.ReadInt32() : 0;
    priceIndexTable.clear();
    if (saveVer >= VERSION_LEVELS) {
        const int32_t entries = reader.ReadCount(MIN_SALE_RECORD);
        for (int32_t i = 0; i < entries; ++i) {
            // The key is read in its own statement because C++ does not fix the order in which
            // call arguments are evaluated, and the key comes first in the file.
            std::string key = reader.ReadString();
            priceIndexTable.Set(key, ClampIndex(reader.ReadInt32()));
        }
        tradePostLevel = reader.ReadInt32();
        moneyleft = reader.ReadInt32();
        tradeMoneySpent = reader.ReadInt32();
    } else {
        // Older posts had no base levels: their current levels become the base.
        for (const ItemSaleRecord& item : tradeableItems) priceIndexTable.Set(item.key, item.priceIndex);
        tradePostLevel = 1;
        // The same span that Refresh gives a level 1 post.
        moneyleft = static_cast<int32_t>(std::nearbyint(engine::Random::Range(450.f, 550.f)));
        engine::Log::Info("Money left? " + std::to_string(moneyleft));
        tradeMoneySpent = 0;
    }
    abandoned = saveVer >= VERSION_ABANDONED ? reader.ReadBool() : false;
}

}  // namespace velmora
