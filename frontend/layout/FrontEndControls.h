#pragma once
// Pieces the front end's windows share: binding a control's event to a member of the window that
// owns it (through a weak handle, so a late event after the window is gone does nothing) and the
// on/off switch.
#include <initializer_list>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/GamepadMultiRowMenu.h"

namespace engine {
class Canvas;
class GameObject;
}

namespace velmora {

class FrontEndControls {
public:
    template <class Window>
    static void OnClick(engine::Button* button, engine::Handle<Window> window, void (Window::*action)()) {
        button->OnClick().AddListener([window, action] {
            if (Window* w = window.Get()) (w->*action)();
        });
    }
    template <class Window>
    static void OnChange(engine::Slider* slider, engine::Handle<Window> window, void (Window::*action)()) {
        slider->OnValueChanged().AddListener([window, action](float) {
            if (Window* w = window.Get()) (w->*action)();
        });
    }
    template <class Window>
    static void OnChange(engine::Toggle* toggle, engine::Handle<Window> window, void (Window::*action)()) {
        toggle->OnValueChanged().AddListener([window, action](bool) {
            if (Window* w = window.Get()) (w->*action)();
        });
    }
    template <class Window>
    static void OnCancel(GamepadMultiRowMenu* grid, engine::Handle<Window> window, void (Window::*action)()) {
        grid->onCancelButton = [window, action] {
            if (Window* w = window.Get()) (w->*action)();
        };
    }

    // A framed box with a green check, ready for a grid menu.
    static engine::Toggle* MakeToggle(const std::string& name, engine::GameObject* panel, engine::Vector2 position);
    // Moves windows of the canvas below its yes/no dialog (and what shows above the dialog), in
    // the order given, so questions asked from a window show over it.
    static void BelowDialog(engine::Canvas* canvas, std::initializer_list<engine::GameObject*> windows);
    // The warm look of the control under the pad's cursor or the pointer.
    static engine::Selectable::ColorBlock HighlightColors();
};

}  // namespace velmora
