#pragma once
// One row of the module fitting list: the module's icon and name. The first press on a row only
// shows what the module costs; a second press on the same row asks for it.
#include <functional>

#include "core/ShipData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class MultirowMenuButton;

class UpgradePartButton : public engine::Component {
public:
    using OnUpgradeRequest = std::function<void(ShipData::SHIP_ADDON)>;

    // The cost lines the hint shows for a kind: none while the session's free-module flag is set.
    static std::vector<ResourceCostHint::ResourceCostRecord> ShownCosts(ShipData::SHIP_ADDON kind);

    void Init(ShipData::SHIP_ADDON kind, OnUpgradeRequest request, engine::SpritePtr sprite);
    void OnPress();
    void OnSelect();

    MultirowMenuButton* button = nullptr;
    // The row pressed last; empty at start and after a second press.
    static inline engine::Handle<UpgradePartButton> activeButton;
    ShipData::SHIP_ADDON upgrade_key = ShipData::SHIP_ADDON::NONE;
    engine::Label* upgradeName = nullptr;
    engine::Image* upgradeImage = nullptr;
    OnUpgradeRequest onUpgradeRequest;
};

}  // namespace velmora
