#pragma once
// The credits, opened from the settings: a long label that scrolls up on real time once the panel
// has slid in, and starts again from below when it has gone by.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
class RectTransform;
}

namespace velmora {

class GamepadMultiRowMenu;

class CreditsMenu : public engine::Component {
public:
    static constexpr float SCROLL_SPEED = 30.0f;  // canvas units per second of real time
    static constexpr engine::Vector2 HIDDEN_POS{0.0f, -1500.0f};
    static constexpr engine::Vector2 START_POS{0.0f, -100.0f};

    void Open();
    void Close();

    engine::Handle<GamepadMultiRowMenu> creditMenu;
    engine::Handle<engine::Label> creditsText;
    bool isOpen = false;  // scrolling on

protected:
    void Update() override;

private:
    engine::RectTransform* TextRect() const;
};

}  // namespace velmora
