#pragma once
// One button row of the building option panel: caption, icon, and the row's callbacks for press,
// selection (pointer over it or pad focus) and leaving the selection.
#include <functional>
#include <string>
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class Label;
}

namespace velmora {

class BuildingOptionUI : public engine::Button {
public:
    using Callback = std::function<void()>;
    using ICON_TYPE = BuildingProcessor::BuildingOption::ICON_TYPE;

    struct IconRecord {
        ICON_TYPE iconType = ICON_TYPE::QUEST;
        engine::SpritePtr sprite;
    };

    void Init(ICON_TYPE icon, const std::string& _text, Callback _callback, Callback _hoverCallback,
              Callback _hoverEndCallback);
    void Click();
    void OnSelect() override;
    void OnDeselect() override;

    engine::Handle<engine::Label> caption;
    engine::Handle<engine::Image> iconImage;
    std::vector<IconRecord> possibleIcons;
    Callback clickCallback;
    Callback hoverCallback;
    Callback hoverEndCallback;

protected:
    void Awake() override;
};

}  // namespace velmora
