#pragma once
// One button of the build menu: a building of the build table with its picture, and why it can
// or cannot be built here. Pressing an open one asks for confirmation and hands the key back.
#include <functional>
#include <string>

#include "buildings/BuildingRequirements.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace velmora {

class MultirowMenuButton;

class BuildTileButton : public engine::Component {
public:
    using OnBuildRequest = std::function<void(const std::string& buildingKey)>;

    void Init(const std::string& key, const BuildingRequirements::CheckResult& checkResult, OnBuildRequest buildRequest,
              engine::SpritePtr buttonSprite);
    // The hint beside the button: the price and what the building does, or why it cannot be built.
    void OnSelect();
    void OnPress();

    MultirowMenuButton* button = nullptr;
    bool activeButton = false;
    std::string building_key;
    engine::Image* buttonImage = nullptr;
    BuildingRequirements::CheckResult reason;
    OnBuildRequest onBuildRequest;
};

}  // namespace velmora
