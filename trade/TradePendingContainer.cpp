/*
 * Keeps a running balance and two tables of booked goods in step: Add and Remove change the
 * matching table and val together, then ShowBalance writes the taxed result with its sign turned.
 */
#include "trade/TradePendingContainer.h"

#include <cmath>
#include <string>

#include "engine/ui/Label.h"

namespace velmora {

void TradePendingContainer::Add(const std::string& key, int32_t amount, int32_t pricePerOne, bool isPurchasing) {
    const int32_t total = amount * pricePerOne;
    if (isPurchasing) {
        Economy::AddPurchasedItem(itemsSoldByAI, key, amount, static_cast<float>(total));
        val += total;
    } else {
        val -= total;
        Economy::AddPurchasedItem(itemsSoldByPlayer, key, amount, static_cast<float>(total));
    }
    ShowBalance();
}

// The price has to be the one booked with, or val drifts: 6 taken at 10 make 60, and returning 2
// at 10 leaves 40.
void TradePendingContainer::Remove(const std::string& key, int32_t amount, int32_t pricePerOne,
                                   bool fromPurchasing) {
    if (fromPurchasing) {
        Economy::ReduceItemAmount(itemsSoldByAI, key, amount);
        val -= amount * pricePerOne;
    } else {
        Economy::ReduceItemAmount(itemsSoldByPlayer, key, amount);
        val += amount * pricePerOne;
    }
    ShowBalance();
}

// The tax rate is kept for the next trade.
void TradePendingContainer::Clear() {
    val = 0;
    itemsSoldByAI.clear();
    itemsSoldByPlayer.clear();
    if (display) display->SetText("0");
}

void TradePendingContainer::SetValDisplay(int32_t amnt) {
    if (display) display->SetText(std::to_string(amnt));
}

int32_t TradePendingContainer::sum() const {
    if (val >= 0) return val;
    // With a tax of 0.2, a val of -100 becomes -80 and the label shows 80.
    return static_cast<int32_t>(std::nearbyint((1.f - tax) * static_cast<float>(val)));
}

void TradePendingContainer::ShowBalance() {
    if (display) display->SetText(std::to_string(-sum()));
}

}  // namespace velmora
