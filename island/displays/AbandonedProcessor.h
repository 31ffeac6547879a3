#pragma once
// A town building the shipwrecked crew left behind: a house, trade post or ship shop whose record
// is abandoned shows its empty look and nobody stands about it; once the town is lived in again
// a refresh brings the normal look back.
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BuildingInteractionIcon;
class IslandTileStruct;
class StaticMobSpawner;

class AbandonedProcessor : public engine::Component {
public:
    // Whether a record of this kind shows the abandoned look.
    static bool ShowsAbandoned(const IslandTileStruct& record);
    void Refresh();

    engine::SpritePtr abandonedSprite;
    engine::SpritePtr normalSprite;
    BuildingInteractionIcon* targetLookupIcon = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    StaticMobSpawner* sms = nullptr;

protected:
    void Start() override;
};

}  // namespace velmora
