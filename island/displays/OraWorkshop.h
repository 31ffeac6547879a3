#pragma once
// Ora's workshop on the island she was brought home to: a ruin until the player builds it, then
// the workshop with its chimney.
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class BuildingInteractionIcon;

class OraWorkshop : public engine::Component {
public:
    void MarkAsBuilt();
    bool IsShownBuilt() const;

    engine::SpriteRenderer* sr = nullptr;
    BuildingInteractionIcon* icon = nullptr;
    engine::SpritePtr builtWorkshopSprite;

protected:
    void Start() override;
};

}  // namespace velmora
