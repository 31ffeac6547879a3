/*
 * Swaps in the built sprite, at Start if the icon's island tile is a workshop record marked built,
 * or when MarkAsBuilt is called.
 */
#include "island/displays/OraWorkshop.h"

#include "buildings/BuildingInteractionIcon.h"
#include "engine/render/SpriteRenderer.h"
#include "world/records/OrasWorkshopTileStruct.h"

namespace velmora {

void OraWorkshop::Start() {
    const auto* record = icon ? dynamic_cast<const OrasWorkshopTileStruct*>(icon->islandTile()) : nullptr;
    if (record && record->isBuilt) MarkAsBuilt();
}

void OraWorkshop::MarkAsBuilt() {
    if (sr) sr->SetSprite(builtWorkshopSprite);
}

// With no built sprite set this is false, even if the renderer has none either.
bool OraWorkshop::IsShownBuilt() const { return sr && builtWorkshopSprite && sr->GetSprite() == builtWorkshopSprite; }

}  // namespace velmora
