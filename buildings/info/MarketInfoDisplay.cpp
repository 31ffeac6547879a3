#include "buildings/info/MarketInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "world/records/MarketTileStruct.h"

namespace velmora {

void MarketInfoDisplay::Init(const MarketTileStruct& tile) {
    InfoCardParts::Write(header, TranslationHandler::Translate("velmora_bazaar"));
    for (size_t i = 0; i < tile.peopleIndicator.size() && i < days.size(); ++i) {
        const int32_t value = tile.peopleIndicator[i];
        // A record read from a damaged save may hold a level outside 1..5; such a day stays blank
        // rather than reading past the table.
        if (value < 1 || value > static_cast<int32_t>(peopleIndicatorAmounts.size())) {
            engine::Log::Warning("MarketInfoDisplay.Init: crowd level " + std::to_string(value) + " out of range");
            InfoCardParts::Write(InfoCardParts::FirstLabel(days[i]), "");
            continue;
        }
        InfoCardParts::Write(InfoCardParts::FirstLabel(days[i]),
                             TranslationHandler::Translate(peopleIndicatorAmounts[value - 1]));
    }
}

}  // namespace velmora
