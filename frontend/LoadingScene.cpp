/*
 * Takes the game from its first scene to the main menu. Awake lays out the background and settles
 * the language if one is already known, and Start loads the menu with its activation held back.
 * Update then moves through the stages in order: load progress, profile, button panel, language,
 * final fade. The language list leaves this path by loading the scene again, and the fade's
 * callback is what finally lets the menu appear.
 */
#include "frontend/LoadingScene.h"

#include <exception>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/input/MouseButton.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/ProfileWait.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/animation/ParallaxBackground.h"

namespace velmora {

void LoadingScene::Awake() {
    // The layers span the screen's width in pixels and the camera's height.
    const int halfWidth = engine::Screen::Width() / 2;
    const engine::Camera* camera = engine::Camera::Main();
    const float h = camera ? camera->EffectiveOrthographicSize() : 0.0f;
    // A screen 1920 pixels wide gives a left edge of -960 and a right edge of 1110, overhang
    // included.
    const float left = static_cast<float>(-halfWidth);
    const float right = static_cast<float>(halfWidth) + BAND_OVERHANG;
    for (auto& layer : backgrounds) {
        if (ParallaxBackground* band = layer.Get()) band->Init({left, h}, {right, -h}, false, engine::Color::White(), 0.0f);
    }
    // The clouds sit at the height of a marker in the interface, converted from interface to
    // window to world coordinates. Without a marker or a camera they stay at height 0.
    float cloudY = 0.0f;
    if (const engine::RectTransform* marker = referencePixel.Get(); marker && camera) {
        const engine::Vector2 screen = engine::EventSystem::UiToWindow(marker->WorldRect().Center());
        cloudY = camera->ScreenToWorldPoint(screen).y;
    }
    for (auto& layer : cloudLayers) {
        if (ParallaxBackground* band = layer.Get()) {
            band->Init({left, cloudY}, {right, cloudY}, false, engine::Color::White(), 0.0f);
        }
    }

    // A language chosen earlier in this run goes before the one in the save file. This is how a
    // choice from the list survives the reload of this scene.
    if (!Profile::preliminaryLanguage.empty()) {
        preselectedLanguage = Profile::preliminaryLanguage;
        engine::Log::Info("Preliminary language selected: " + preselectedLanguage);
    } else {
        preselectedLanguage = Profile::PreloadLanguage();
    }
    if (!preselectedLanguage.empty()) TranslationHandler::getInstance().SetLanguage(preselectedLanguage);
}

void LoadingScene::Start() {
    asyncLoad = engine::SceneManager::LoadSceneAsync(MAIN_MENU_BUILD_INDEX);
    // Without this the menu could replace the scene as soon as it is loaded, before the profile,
    // the button press and the language are dealt with.
    asyncLoad->SetAllowSceneActivation(false);
}

void LoadingScene::OnDestroy() { LoadingIndicator::Hide(); }

bool LoadingScene::IsAnyButtonPanelShowing() const {
    const engine::RectTransform* panel = anyButtonPanel.Get();
    return panel && panel->GetGameObject()->IsActiveInHierarchy();
}

// Either source is enough. While both are empty, Update cannot start the final fade.
bool LoadingScene::LanguageSettled() const { return !preselectedLanguage.empty() || !Profile::preliminaryLanguage.empty(); }

bool LoadingScene::AnyButtonDown() {
    // Held, or pressed and let go again within this frame.
    if (engine::Input::AnyButtonHeld() || engine::Input::AnyKeyOrMouseButtonHeld() || engine::Input::AnyKeyPressed()) {
        return true;
    }
    for (int button = 0; button < engine::kMouseButtonCount; ++button) {
        if (engine::Input::GetMouseButtonDown(static_cast<engine::MouseButton>(button))) return true;
    }
    for (const int pad : engine::Input::JoystickIds()) {
        if (engine::Input::JoystickAnyButtonHeld(pad)) return true;
    }
    return false;
}

void LoadingScene::Update() {
    // Only a press while the panel asks for one counts, but a button still held then counts too.
    if (IsAnyButtonPanelShowing() && AnyButtonDown()) buttonPressed = true;
    if (!asyncLoad) return;
    const float progress = asyncLoad->Progress();
    // Scaled so that the bar is full at 0.9: a progress of 0.45 fills half of it.
    if (engine::Image* bar = progressBarFront.Get()) bar->SetFillAmount(progress / FILL_AMOUNT_DONE);
    if (progress < FILL_AMOUNT_DONE) return;
    // The profile is first asked for here, so it may be made now.
    profileWait += engine::Time::UnscaledDeltaTime();
    // Everything below waits for the profile, so the panel cannot ask for a button before then.
    if (!ProfileWait::Ready(profileWait)) return;

    engine::RectTransform* panel = anyButtonPanel.Get();
    if (engine::Image* bar = progressBarFront.Get(); bar && bar->GetTransform()->Parent()) {
        engine::GameObject* barObject = bar->GetTransform()->Parent()->GetGameObject();
        // The bar's active state doubles as a one-time switch: hiding it keeps later frames from
        // opening the panel again.
        if (barObject->IsActiveSelf()) {
            barObject->SetActive(false);
            if (panel) {
                panel->GetGameObject()->SetActive(true);
                engine::UiTween::AnchorPos(*panel, ANY_BUTTON_POS, ANY_BUTTON_SLIDE_TIME).SetEase(engine::Ease::OutSine);
            }
        }
    }
    if (IsAnyButtonPanelShowing() && buttonPressed) {
        panel->GetGameObject()->SetActive(false);
        // With the language known, the hidden panel is enough: the next Update takes the other
        // branch and begins the fade.
        if (LanguageSettled()) return;
        SettleSystemLanguage();
        LanguageChoiceMenu* list = languageChoiceMenu.Get();
        // Reached only when the system gave an empty code. The fade stays blocked while the list
        // is open, and choosing a language reloads the scene.
        if (!LanguageSettled() && list && !list->IsShowing()) list->Show(nullptr);
    } else if (!IsAnyButtonPanelShowing() && LanguageSettled() && !loadInProgress) {
        BeginFinalFade();
    }
}

void LoadingScene::SettleSystemLanguage() {
    std::string code;
    // A failing lookup must not stop the start-up, so an exception is logged and English is used.
    try {
        code = systemLanguage ? systemLanguage() : engine::SystemLanguage::Code();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadingScene.SettleSystemLanguage - ") + e.what());
        code = "en";
    }
    engine::Log::Info("System language: " + code);
    Profile::preliminaryLanguage = code;
    TranslationHandler::getInstance().SetLanguage(code);
}

void LoadingScene::BeginFinalFade() {
    LoadingIndicator::Show("", -1.0f);
    // Update runs on during the fade, and this flag keeps it from starting another one each frame.
    loadInProgress = true;
    Fader* fader = Fader::Get();
    // The callback holds its own share of the load operation, so it does not depend on this
    // component still existing when the fade ends.
    std::shared_ptr<engine::AsyncOperation> load = asyncLoad;
    auto activate = [load] {
        if (load) load->SetAllowSceneActivation(true);
    };
    engine::Canvas* canvas = mainCanvas.Get();
    // With nothing to fade on, the menu is activated at once, or the game would stay on this
    // scene.
    if (!fader || !canvas) {
        activate();
        return;
    }
    fader->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
    fader->FadeNormalCallback(canvas->GetRectTransform(), 0.0f, 1.0f, FADE_TIME, true, activate);
}

}  // namespace velmora
