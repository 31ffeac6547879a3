#pragma once
// The root of "LoadingScene", the first scene the game shows. It settles the language for this
// start (the one chosen earlier in the run, else the save file's, else the system's, else the
// player's choice from the language list), loads the main menu in the background, and lets it
// appear only once the load has reached 90 %, the profile reports set up and a button has been
// pressed on the "press any button" panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}

namespace velmora {

class LanguageChoiceMenu;
class ParallaxBackground;

class LoadingScene : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "LoadingScene";
    // The main menu's number in the build list.
    static constexpr int MAIN_MENU_BUILD_INDEX = 1;
    static constexpr float FILL_AMOUNT_DONE = 0.9f;
    static constexpr engine::Vector2 ANY_BUTTON_POS{-204.0f, 155.0f};
    static constexpr float ANY_BUTTON_SLIDE_TIME = 0.35f;
    static constexpr float FADE_TIME = 1.0f;
    // The band of cloud and wave layers runs this far past the right edge, so nothing pops in.
    static constexpr float BAND_OVERHANG = 150.0f;

    // The system's two-letter language code; the locale's by default. Tests put in their own,
    // including one that throws.
    static inline std::function<std::string()> systemLanguage;

    // Whether the "press any button" panel is up (the bar has gone).
    bool IsAnyButtonPanelShowing() const;

    std::shared_ptr<engine::AsyncOperation> asyncLoad;
    engine::Handle<engine::Image> progressBarFront;
    engine::Handle<engine::RectTransform> anyButtonPanel;
    engine::Handle<engine::Canvas> mainCanvas;
    engine::Handle<engine::RectTransform> referencePixel;
    std::string preselectedLanguage;
    engine::Handle<LanguageChoiceMenu> languageChoiceMenu;
    std::vector<engine::Handle<ParallaxBackground>> backgrounds;
    std::vector<engine::Handle<ParallaxBackground>> cloudLayers;
    bool buttonPressed = false;
    bool loadInProgress = false;
    // Real seconds the loaded menu has waited for the profile.
    float profileWait = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool LanguageSettled() const;
    static bool AnyButtonDown();
    void SettleSystemLanguage();
    void BeginFinalFade();
};

}  // namespace velmora
