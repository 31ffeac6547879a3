#pragma once
// The panel of coloured note buttons the music games share: the tune game at the story sites, the
// singing carrot and the octopus battle. It slides up from the bottom of the screen, hands every
// press to the game that opened it, and sits lower while that game is not listening.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class CarrotMinigameMenu : public engine::Component {
public:
    // What a game implements to hear the panel. A game that is destroyed is never called again.
    class ButtonPressRegisterer {
    public:
        // A note button was pressed; 0 is the first button.
        virtual void RegisterInput(int32_t num) = 0;
        // The player gave up the game.
        virtual void CancelInput() = 0;

        std::weak_ptr<const void> RegistererLifetime() const { return alive_; }

    protected:
        ButtonPressRegisterer() = default;
        ButtonPressRegisterer(const ButtonPressRegisterer&) : ButtonPressRegisterer() {}
        ButtonPressRegisterer& operator=(const ButtonPressRegisterer&) { return *this; }
        virtual ~ButtonPressRegisterer() = default;

    private:
        std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
    };

    // The slide between listening and waiting.
    static constexpr float INPUT_SLIDE_TIME = 0.4f;
    static constexpr float HIDE_TIME = 0.33f;

    // The panel woken last (each scene with music games has one); nullptr when there is none.
    static CarrotMinigameMenu* carrotMenu();

    // Opens the panel for a game, its buttons in these colours. A height other than -1 becomes
    // the listening height for this and later showings.
    void Show(const std::vector<engine::Color>& colors, ButtonPressRegisterer* receiver, float baseDudukPosY);
    // Slides up to listen, or down while the game plays to the player.
    void EnableInput();
    void DisableInput();
    void Hide();

    // The note buttons and the cancel control. Presses count only while the panel stands open
    // and takes input, so a press during a slide, or a second press on cancel as the panel
    // leaves, reaches no game.
    void ButtonPress(int32_t num);
    void CancelInput();

    // From Show until Hide.
    bool IsShown() const { return shown_; }
    ButtonPressRegisterer* Receiver() const;
    engine::RectTransform* ChoiceRect() const;

    std::vector<engine::Handle<engine::Image>> noteSprites;
    std::vector<engine::Handle<engine::Button>> buttons;
    engine::Handle<GamepadMultiRowMenu> choiceMenu;
    // Heights of the sliding part's top edge above the bottom of the screen: listening,
    // waiting, and out of sight.
    float activeYPos = 220.0f;
    float disabledYPos = 120.0f;
    float hiddenYPos = -160.0f;
    ButtonPressRegisterer* buttonRegister = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Slide(float y, engine::Ease ease);
    bool TakesInput() const;

    std::weak_ptr<const void> registerLifetime_;
    engine::Tween slide_;
    bool shown_ = false;
    static inline engine::Handle<CarrotMinigameMenu> current_;
};

}  // namespace velmora
