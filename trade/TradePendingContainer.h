#pragma once
// The pending balance of a trade, kept on an exchange window: every good the player takes or
// gives is booked here at its unit price, and only the confirm button pays the balance.
//
// val is the balance before tax: positive while the player owes, negative while the player is
// owed. A balance in the player's favour is taxed; one the player pays never is. The label shows
// -sum, so a negative number is what the player pays and a positive one what the player gets.
#include <cstdint>
#include <string>

#include "core/Economy.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class TradePendingContainer : public engine::Component {
public:
    // Purchasing books what the player takes from the other side; otherwise what the player gives.
    void Add(const std::string& key, int32_t amount, int32_t pricePerOne, bool isPurchasing);
    // Takes a booking back. The table keeps the good's average price; only its amount drops.
    void Remove(const std::string& key, int32_t amount, int32_t pricePerOne, bool fromPurchasing);
    void Clear();
    // Shows a number of the caller's (the post's cash on the stock window); the balance stays.
    void SetValDisplay(int32_t amnt);
    void SetIncomeTax(float newTax) { tax = newTax; }

    // The balance after tax: val when the player owes, else (1 - tax) x val in single precision,
    // rounded half to even.
    int32_t sum() const;

    engine::Label* display = nullptr;
    int32_t val = 0;
    Economy::PricingTable itemsSoldByAI;
    Economy::PricingTable itemsSoldByPlayer;
    float tax = 0.f;

private:
    void ShowBalance();
};

}  // namespace velmora
