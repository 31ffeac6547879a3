#pragma once
// A production-limit row of the building option panel: a slider in whole stacks of one good,
// its top end meaning "no limit", with the limit written beside it.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Label;
class Slider;
}

namespace velmora {

class ProductionTileStruct;

class LimitSliderUI : public engine::Component {
public:
    // maxStack is read from the catalogue; the argument is not used.
    void Init(const std::string& _resource, int32_t _maxStack, ProductionTileStruct* _prodTile);
    void OnValueChanged();
    void RefreshLimitText();

    engine::Handle<engine::Slider> limitSlider;
    engine::Handle<engine::Image> limitIcon;
    engine::Handle<engine::Label> limitTextValue;
    int32_t maxStack = 0;
    ProductionTileStruct* prodTile = nullptr;
    std::string resource;

protected:
    void Awake() override;

private:
    bool initialising_ = false;
};

}  // namespace velmora
