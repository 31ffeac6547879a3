#pragma once
// The look of the building icons of the island scene: the glow template (a white silhouette of
// the icon, a little larger and drawn behind it) and the icon object a drawn building carries.
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BuildingInteractionIcon;

class BuildingIconLayout {
public:
    static constexpr const char* GLOW_TEMPLATE = "buildings/icon_glow";
    static constexpr const char* ICON_SPRITE = "buildings/icon_sign";
    static constexpr const char* ICON_PRESSED_SPRITE = "buildings/icon_sign_pressed";
    static constexpr float GLOW_SCALE = 1.3f;
    // How far above the building's base the icon hangs, in world units.
    static constexpr float ICON_HEIGHT = 1.7f;

    // Registered on first use.
    static engine::Prefab GlowTemplate();
    // The icon child ("Icon") of a drawn building: sign picture, tap area and the icon component,
    // not yet initialised with its record.
    static BuildingInteractionIcon* AddIcon(engine::GameObject* building, int sortingOrder);
};

}  // namespace velmora
