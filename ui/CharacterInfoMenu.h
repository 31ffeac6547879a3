#pragma once
// The captain panel: the captain's level and experience toward the next level, and a way into
// the skill window. YSpecial closes it while it is open.
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Label;
}

namespace velmora {

class GamepadMultiRowMenu;

class CharacterInfoMenu : public engine::Component {
public:
    static constexpr engine::Vector2 HiddenPos{0.0f, -1024.0f};

    void Show();
    void Close();
    // Opens the skill window without a visit to the giants, so without levelling.
    void ShowSkillWindow();

    bool ActionTaken() const { return actionTaken; }

    engine::Handle<GamepadMultiRowMenu> characterMenu;
    engine::Handle<engine::Label> expTextExplanation;
    engine::Handle<engine::Label> levelIndicatorText;
    // The skill window's Show(false), set by whoever owns that window.
    std::function<void()> showSkillWindow;

protected:
    void Update() override;

private:
    bool actionTaken = true;
};

}  // namespace velmora
