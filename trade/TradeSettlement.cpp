/*
 * Moves the goods and gold of a confirmed deal between the player and a trade post or a seller. A
 * trade-post deal is tried out on copies of both containers, and only then are the real ones
 * changed, together with the average purchase prices, the captain's experience, the post's volume
 * and the tutorial step. Both settlements rest on the same two helpers, one that takes goods out
 * completely or not at all and one that adds them stack by stack. A refusal comes back as a key
 * and leaves containers and gold as they were.
 */
#include "trade/TradeSettlement.h"

#include <cmath>
#include <map>
#include <string>

#include "core/GameSession.h"
#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t HalfEven(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

bool TradeSettlement::RemoveAll(ResourceContainer& from, const ResourceContainer& goods) {
    // Amounts are summed per good because one good can fill several stacks: two stacks of 30 must
    // fail against a holding of 40, though each alone would pass.
    std::map<std::string, int32_t> needed;
    for (const ResourceContainer::Slot& slot : goods.getRawItems())
        if (slot && slot->amount > 0) needed[slot->key] += slot->amount;
    for (const auto& [key, amount] : needed)
        if (!from.hasAmount(key, amount)) return false;
    for (const auto& [key, amount] : needed) from.RemoveItem(key, amount, true);
    return true;
}

void TradeSettlement::AddAll(ResourceContainer& into, const ResourceContainer& goods) {
    for (const ResourceContainer::Slot& slot : goods.getRawItems())
        if (slot && slot->amount > 0) into.Add(slot->key, slot->amount, ResourceLoader::GetMaxStackSize(slot->key));
}

TradeSettlement::Result TradeSettlement::SettleTradePost(ResourceContainer& hold, ResourceContainer& stock,
                                                         const ResourceContainer& selling,
                                                         const ResourceContainer& buying, const Balance& balance,
                                                         TradePostTileStruct& post, GameSession& session) {
    Result result;
    result.sum = balance.sum;
    // Every check runs on copies, so a refusal changes nothing.
    ResourceContainer holdAfter(hold);
    ResourceContainer stockAfter(stock);
    if (!RemoveAll(holdAfter, selling) || !RemoveAll(stockAfter, buying)) {
        engine::Log::Error("TradeSettlement.SettleTradePost - the hold or the stock no longer holds the goods traded");
        result.refusal = GOODS_CHANGED;
        return result;
    }
    // Room is tested after the sold goods have left the copy, so the space they free counts for
    // the bought ones.
    if (!holdAfter.CanMoveAllItemsFrom(buying)) {
        result.refusal = "dont_have_enough_storage_space";
        return result;
    }
    const int32_t s = balance.sum;
    // A negative balance is what the post pays: at -50 a post with 40 left refuses.
    if (post.moneyleft < -s) {
        result.refusal = "trade_post_does_not_have_enough_money";
        return result;
    }
    if (session.resources.GetValue(ResourceHolder::GOLD) < s) {
        result.refusal = "cant_afford_to_buy_items";
        return result;
    }

    result.wash = ResourceContainer::AreEqual(selling, buying);

    // The sold goods go to the post (what its stock cannot take is the post's loss).
    RemoveAll(hold, selling);
    // The results go unchecked because the same removals have just succeeded on the copies. Taking
    // the bought goods out first also frees stock room for the sold ones.
    RemoveAll(stock, buying);
    AddAll(stock, selling);
    Economy::PricingTable& averages = session.economy.averagePricingTablePlayer;
    if (balance.itemsSoldByPlayer) {
        for (const auto& [key, entry] : *balance.itemsSoldByPlayer) {
            const float a = static_cast<float>(entry.amount);
            const float p = entry.averagePrice;
            result.revenue += HalfEven(p * a);
            const Economy::AveragePricingTableEntry* bought = Economy::GetAveragePurchasePrice(averages, key);
            // Three goods sold at 12.5 and bought at 10 give a revenue of 38 (from 37.5) and a
            // profit of 8 (from 7.5). Without a purchase record the whole price counts as profit.
            // The average is read before the table entry is reduced.
            result.profit += bought ? HalfEven((p - bought->averagePrice) * a) : HalfEven(p * a);
            Economy::ReduceItemAmount(averages, key, entry.amount);
        }
    }
    if (result.profit >= PROFIT_PER_EXPERIENCE && !result.wash) {
        // Integer division drops the rest: a profit of 59 gives 2 points.
        result.experience = result.profit / PROFIT_PER_EXPERIENCE;
        session.captain.captainExp.GainExp(static_cast<double>(result.experience));
    }

    AddAll(hold, buying);
    if (balance.itemsSoldByAI) {
        for (const auto& [key, entry] : *balance.itemsSoldByAI) {
            const int32_t total = HalfEven(entry.averagePrice * static_cast<float>(entry.amount));
            result.volume += total;
            Economy::AddPurchasedItem(averages, key, entry.amount, static_cast<float>(total));
        }
    }

    const int32_t tradeVolume = result.revenue + result.volume;
    if (tradeVolume != 0 && !result.wash) {
        result.volumeRecorded = true;
        result.volumeBefore = post.tradeMoneySpent;
        result.volumeNeeded = post.GetMoneyToNextLevel();
        result.levelUp = post.AddMoneySpent(tradeVolume);
        // On a level-up the volume shown ends at the old goal, which was read before the post was
        // changed.
        result.volumeAfter = result.levelUp ? result.volumeNeeded : post.tradeMoneySpent;
    }

    if (s > 0 && session.tutorialStep == GameSession::VISIT_MARKET) session.SetStep(GameSession::COMPLETE_QUEST, true);
    post.moneyleft += s;
    if (s != 0) session.resources.ChangeMoneyBy(-s);
    // The hold already contains the bought goods here, so wood bought in this deal keeps the step
    // waiting.
    if (session.tutorialStep == GameSession::TASK_SELL_WAITING && !hold.hasItem("res_wood"))
        session.SetStep(GameSession::TASK_SELL_DONE, true);
    return result;
}

std::string TradeSettlement::SettlePurchase(ResourceContainer& hold, ResourceContainer& seller,
                                            const ResourceContainer& basket, int32_t sum, GameSession& session) {
    if (!hold.CanMoveAllItemsFrom(basket)) return "dont_have_enough_storage_space";
    if (session.resources.GetValue(ResourceHolder::GOLD) < sum) return "cant_afford_to_buy_items";
    if (sum == 0) return {};
    // The seller needs no trial copy, since a failed removal leaves it untouched and nothing else
    // has changed yet.
    if (!RemoveAll(seller, basket)) {
        engine::Log::Error("TradeSettlement.SettlePurchase - the seller no longer holds the goods bought");
        return GOODS_CHANGED;
    }
    AddAll(hold, basket);
    session.resources.ChangeMoneyBy(-sum);
    return {};
}

}  // namespace velmora
