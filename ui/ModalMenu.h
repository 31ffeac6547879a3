#pragma once
// The one yes/no dialog of a scene. It takes confirm and cancel only 0.4 s after it comes up
// (also while the game is paused), so a press meant for the window below cannot answer it.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "ui/MenuManager.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}

namespace velmora {

class ModalMenu : public engine::Component, public MenuManager::Menu {
public:
    using OnButtonPress = std::function<void()>;

    static constexpr float INPUT_LOCKOUT = 0.4f;

    // The scene's dialog.
    static ModalMenu* currentMenu();

    explicit ModalMenu(bool setAsCurrent = true) : setAsCurrent(setAsCurrent) {}

    void Show(const std::string& _text, const std::string& _yesBtnText, const std::string& _noBtnText,
              OnButtonPress yesBtn, OnButtonPress noBtn, bool showNoBtn);
    void Confirm();
    void Cancel();

    std::string GetId() override { return Name(); }
    void MenuEnable(bool reopening) override;
    void MenuDisable(bool minimizing) override;
    void SetInteractable(bool isInteractable) override { interactable = isInteractable; }

    bool IsAvailable() const { return available; }

    const bool setAsCurrent;
    engine::Handle<engine::Label> desc;
    engine::Handle<engine::Label> yesText;
    engine::Handle<engine::Label> noText;
    engine::Handle<engine::Button> yesButton;
    engine::Handle<engine::Button> noButton;
    engine::Handle<engine::RectTransform> dialogMenu;
    OnButtonPress yesBtnPressed;
    OnButtonPress noBtnPressed;
    bool interactable = true;
    // The pad's or keyboard's cancel picks the first button instead of the second, for questions
    // whose safe answer is the first one. Cleared by every Show.
    bool cancelTakesFirst = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Answer(bool yes);
    void StartLockout();

    static inline engine::Handle<ModalMenu> current_;
    bool available = false;
    engine::Sequence lockout_;
};

}  // namespace velmora
