/*
 * Stores the amount carried by each caravan amount message and redraws the badge from it. There is
 * no draw at start, so the badge keeps the scale and text it was built with until then.
 */
#include "ui/hud/UnusedCaravanDisplay.h"

#include <string>

#include "core/ShipData.h"
#include "engine/platform/Log.h"
#include "ui/hud/HudMarker.h"

namespace velmora {

void UnusedCaravanDisplay::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(ShipData::CARAVAN_CHANNEL, this);
}

void UnusedCaravanDisplay::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key != ShipData::CARAVAN_AMOUNT_CHANGE) return;
    caravanAmount = message.Get<int32_t>(ShipData::CARAVAN_AMOUNT_KEY);
    engine::Log::Info("Spare caravan amount updated: " + std::to_string(caravanAmount));
    Refresh();
}

void UnusedCaravanDisplay::Refresh() { HudMarker::Show(*GetTransform(), displayText, caravanAmount); }

}  // namespace velmora
