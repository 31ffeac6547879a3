#pragma once
// The character dialogue box: portrait, header and a typewriter text that pauses briefly after
// '.', ',' and '!'. Confirm speeds the typing up; once the whole text stands, the close button
// (or YSpecial) slides the box out and the close callback runs. The typewriter runs on game
// time, the slides on real time.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/MenuManager.h"

namespace engine {
class GameObject;
class Label;
}

namespace velmora {

class CharacterPortraitView;
class GamepadMultiRowMenu;

class IntroDialogMenu : public engine::Component {
public:
    static constexpr engine::Vector2 HiddenPos{0.0f, -1024.0f};
    static constexpr engine::Vector2 ShownPos{-60.0f, 140.0f};
    static constexpr const char* HIDDEN_ALPHA_TAG = "<alpha=#00>";

    void Show(const std::string& charKey, const std::string& headerMsg, const std::string& bodyMsg,
              const std::string& buttonMsg, MenuManager::OnActionCallback onClose);
    void Close();
    void SpeedUp();

    bool TextComplete() const;
    bool IsClosing() const { return actionTaken; }
    int ShownCharacters() const { return activeSymbol; }
    float CharDelay() const { return charDelay; }
    // The message as laid out: the shown part, then the rest made transparent.
    static std::string RevealText(const std::string& text, int shownCharacters);

    engine::Handle<GamepadMultiRowMenu> choiceMenu;
    engine::Handle<engine::Label> header;
    engine::Handle<engine::Label> message;
    engine::Handle<engine::Label> buttonMessage;
    engine::Handle<engine::GameObject> closeButton;
    CharacterPortraitView* charPortrait = nullptr;  // lives in the same scene as the box
    MenuManager::OnActionCallback onClose;
    float defaultCharDelay = 0.03f;

protected:
    void Update() override;

private:
    void Type();
    void FinishTyping();
    void ShrinkFrame(bool shrink);
    void Redraw();

    std::string plannedText;
    int textLength = 0;
    int activeSymbol = 0;
    float charDelay = 0.03f;
    float lastCharPostedTime = 0.0f;
    bool actionTaken = false;
    bool typingDone = true;
};

}  // namespace velmora
