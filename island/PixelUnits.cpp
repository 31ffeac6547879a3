/*
 * Swaps the scale shared by all sprites and later restores it.
 */
#include "island/PixelUnits.h"

#include "engine/assets/SpriteRegistry.h"

namespace velmora {

void PixelUnits::Apply() {
    // Only the first call saves the scale; a repeat would save 1.
    if (!applied) previous = engine::SpriteRegistry::PixelsPerUnit();
    applied = true;
    engine::SpriteRegistry::SetPixelsPerUnit(1.0f);
}

void PixelUnits::OnDestroy() {
    if (applied) engine::SpriteRegistry::SetPixelsPerUnit(previous);
}

}  // namespace velmora
