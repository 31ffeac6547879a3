/*
 * Turns two ships' figures into the text of the comparison panel. Set reads each stat from both
 * ships, Compared wraps the offered value in a colour tag, Line puts it into the translated format
 * with the other ship's value behind it, and Write hands the result to the label. Without a ship
 * to compare with, the offered one is compared with itself, which yields plain values. The price
 * takes its own path through PriceText. Nothing is kept between calls apart from the label
 * pointers.
 */
#include "trade/ShipStatsDisplay.h"

#include <cmath>
#include <string>

#include "core/Resource.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "ui/UiText.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// A label that was not assigned is skipped, so a layout may leave out some of the lines.
void Write(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// One stat line: the format with the coloured value, and the compared ship's value after it.
std::string Line(const char* formatKey, const std::string& coloured, const ShipData* compareWith,
                 const std::string& theirs) {
    std::string text = UiText::Format(Tr(formatKey), {coloured});
    // The bracket is added after formatting, outside the colour tag, so a faster ship reads as a
    // green 36 followed by a plain (30).
    if (compareWith) text += " (" + theirs + ")";
    return text;
}

}  // namespace

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives
// 4.
int32_t ShipStatsDisplay::Whole(float value) { return static_cast<int32_t>(std::nearbyint(value)); }

std::string ShipStatsDisplay::TwoDecimals(float value) {
    const float rounded = std::nearbyint(value * 100.f) / 100.f;
    return Resource::FormatTwoDecimals(static_cast<double>(rounded));
}

// Equal values come back without a tag. The function knows only lower and higher, so a caller for
// whom less is better swaps the two numbers.
std::string ShipStatsDisplay::Compared(const std::string& value, int64_t oldValue, int64_t newValue) {
    if (newValue < oldValue) return std::string(WORSE_COLOR) + value + "</color>";
    if (newValue > oldValue) return std::string(BETTER_COLOR) + value + "</color>";
    return value;
}

std::string ShipStatsDisplay::PriceText(int32_t shipPrice, int32_t adjustedPrice) {
    // -1 marks that no adjusted price exists, so it is handled before any arithmetic and the bare
    // number is returned without a translated format.
    if (adjustedPrice == -1) return std::to_string(shipPrice);
    // A ship given away has no share of its price to show.
    if (shipPrice == 0) return UiText::Format(Tr("price_normal"), {std::to_string(adjustedPrice)});
    // For a price of 3000 adjusted to 2550 the share is 85, so the line names 2550 and 15 percent
    // off. At 1000 adjusted to 999 the difference of 0.1 rounds to 0 and the normal price line is
    // used.
    const float share = static_cast<float>(adjustedPrice) / static_cast<float>(shipPrice) * 100.f;
    const int32_t percent = Whole(100.f - share);
    if (percent != 0)
        return UiText::Format(Tr("price_x_off"), {std::to_string(adjustedPrice), std::to_string(percent)});
    return UiText::Format(Tr("price_normal"), {std::to_string(adjustedPrice)});
}

void ShipStatsDisplay::Set(const ShipData& offered, const ShipData* compareWith, int32_t adjustedPrice) {
    // Standing in for a missing ship, the offered one makes every comparison equal, so no colour
    // appears, and Line leaves out the bracket because it still receives the null pointer.
    const ShipData& p = compareWith ? *compareWith : offered;
    Write(shipSize, Tr(ShipData::ShipTypeToSizeString(offered.shipType)));
    // The colour is decided on the rounded figures that are printed: 40.4 against 40.2 are both 40
    // and stay uncoloured.
    Write(maxShipFuel, Line("ship_max_fuel",
                            Compared(std::to_string(Whole(offered.maxFuel)), Whole(p.maxFuel), Whole(offered.maxFuel)),
                            compareWith, TwoDecimals(p.maxFuel)));
    // Burning less is better, so the comparison runs the other way.
    Write(fuelConsumption,
          Line("ship_fuel_per_second",
               Compared(TwoDecimals(offered.consumptionPerSecond), Whole(offered.consumptionPerSecond),
                        Whole(p.consumptionPerSecond)),
               compareWith, TwoDecimals(p.consumptionPerSecond)));
    const int32_t slots = offered.mainShipContainer.storageCapacity;
    const int32_t theirSlots = p.mainShipContainer.storageCapacity;
    Write(storageSize, Line("ship_storage_size", Compared(std::to_string(slots), theirSlots, slots), compareWith,
                            std::to_string(theirSlots)));
    Write(necessaryCrewSize,
          Line("ship_necessary_people_size",
               Compared(std::to_string(offered.optimalCrew), p.optimalCrew, offered.optimalCrew), compareWith,
               std::to_string(p.optimalCrew)));
    Write(maxCrewSize, Line("ship_max_people_size", Compared(std::to_string(offered.maxCrew), p.maxCrew, offered.maxCrew),
                            compareWith, std::to_string(p.maxCrew)));
    Write(maxUpgradeSlots,
          Line("ship_max_module_slots",
               Compared(std::to_string(offered.addonSlotAmount), p.addonSlotAmount, offered.addonSlotAmount),
               compareWith, std::to_string(p.addonSlotAmount)));
    Write(maxSpeed, Line("ship_max_speed",
                         Compared(std::to_string(Whole(offered.shipSpeed)), Whole(p.shipSpeed), Whole(offered.shipSpeed)),
                         compareWith, std::to_string(Whole(p.shipSpeed))));
    // Uses the offered ship's own price as the base; the compared ship has no part in it.
    Write(goldCost, PriceText(offered.shipPrice, adjustedPrice));
}

}  // namespace velmora
