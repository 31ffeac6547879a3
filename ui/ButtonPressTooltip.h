#pragma once
// A hint showing which button does something, drawn for the device in use: a key letter on mouse
// and keyboard, the pad's own glyph on an Xbox or Switch pad.
#include <string>

#include "core/ObserverEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Label;
}

namespace velmora {

class ButtonPressTooltip : public engine::Component, public ObserverEngine::ObserverListener {
public:
    int pNum = 0;
    engine::Handle<engine::Image> img;
    engine::Handle<engine::Label> textHint;
    std::string letterHint;
    engine::SpritePtr NormalTooltip;
    engine::SpritePtr XBoxTooltip;
    engine::SpritePtr SwitchTooltip;

    void Receive(const ObserverEngine::ObserverMessage& message) override;
    void Refresh();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowSprite(const engine::SpritePtr& sprite, bool withText);
};

}  // namespace velmora
