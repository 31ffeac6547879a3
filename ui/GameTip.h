#pragma once
// The island tip: a panel that slides in when the island scene starts and when the ship docks.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
}

namespace velmora {

class GamepadMultiRowMenu;

class GameTip : public engine::Component {
public:
    void Show();
    void Hide();

    bool IsOpen() const { return open_; }

    engine::Handle<GamepadMultiRowMenu> hintMenu;
    // Each showing picks one of these tips at random for the label.
    engine::Handle<engine::Label> tipText;
    std::vector<std::string> tipKeys;

private:
    bool open_ = false;
};

}  // namespace velmora
