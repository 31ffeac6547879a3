/*
 * Picks the sprite for the active session's ship and sizes the image to it; an empty list or
 * sprite leaves the image unchanged.
 */
#include "seamap/display/ShipIcon.h"

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "world/ActiveSession.h"

namespace velmora {

void ShipIcon::Refresh() {
    if (!image || spriteVariations.empty()) return;
    GameSession* session = ActiveSession::Get();
    const ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // Without a session or ship, type 0 is used. With three pictures, type 4 wraps to index 1.
    const auto type = ship ? static_cast<size_t>(static_cast<int32_t>(ship->shipType)) : 0u;
    const engine::SpritePtr& sprite = spriteVariations[type % spriteVariations.size()];
    if (!sprite) return;
    image->SetSprite(sprite);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform()))
        rect->SetSizeDelta(sprite->Size() * sizeFactor);
}

}  // namespace velmora
