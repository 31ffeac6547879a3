/*
 * Keeps one registered indicator that static calls reach through a handle; without one, Show and
 * Hide do nothing. Awake() registers it and installs the profile's saving hook, ShowNow() sets the
 * countdown, and Update() moves the icon and counts down. HideNow() hides only once no time is
 * left, so early requests wait for Update().
 */
#include "ui/LoadingIndicator.h"

#include <cmath>

#include "core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

LoadingIndicator* LoadingIndicator::instance() {
    LoadingIndicator* indicator = instance_.Get();
    // One already marked for destruction counts as gone, so a replacement can register in its
    // Awake().
    return indicator && !indicator->IsDestroyPending() ? indicator : nullptr;
}

void LoadingIndicator::Awake() {
    if (instance()) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    if (!loadingIcon) loadingIcon = GetGameObject();
    // Saving the profile shows the indicator through this hook.
    Profile::showSavingIndicator = [](const std::string& text, float seconds) { LoadingIndicator::Show(text, seconds); };
    GetGameObject()->SetActive(false);
}

void LoadingIndicator::OnDestroy() {
    // Compares the handle directly, because instance() returns null for an object being destroyed.
    // A rejected duplicate fails the test and leaves the live indicator's hook in place.
    if (instance_.Get() == this) Profile::showSavingIndicator = nullptr;
}

void LoadingIndicator::Show(const std::string& text, float limitedShowTime) {
    if (LoadingIndicator* indicator = instance()) indicator->ShowNow(text, limitedShowTime);
}

void LoadingIndicator::Hide() {
    if (LoadingIndicator* indicator = instance()) indicator->HideNow();
}

bool LoadingIndicator::IsShowing() const {
    engine::GameObject* icon = loadingIcon.Get();
    return icon && icon->IsActiveInHierarchy();
}

void LoadingIndicator::SetVisible(bool visible) {
    if (engine::GameObject* icon = loadingIcon.Get()) icon->SetActive(visible);
    if (engine::Label* label = loadingText.Get()) label->GetGameObject()->SetActive(visible);
}

void LoadingIndicator::ShowNow(const std::string& text, float limitedShowTime) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    // The resting position is taken once, before any bobbing, so later shows do not start from a
    // shifted place.
    if (!posSet && rect) {
        basePos = rect->AnchoredPosition();
        posSet = true;
    }
    engine::Canvas* canvas = parentCanvas.Get();
    if (canvas) canvas->SetEnabled(false);
    SetVisible(true);
    if (engine::Label* label = loadingText.Get()) label->SetText(text);
    // Zero hides on the next Update(); a negative time leaves a countdown already running as it
    // is.
    if (limitedShowTime >= 0.0f) {
        showTime = limitedShowTime;
        shouldHide = true;
    }
    if (canvas) canvas->SetEnabled(true);
}

void LoadingIndicator::HideNow() {
    // After a 2 second show, a Hide at 0.5 seconds takes the other branch, and the icon stays for
    // the remaining 1.5.
    if (showTime <= 0.0f) {
        SetVisible(false);
    } else {
        shouldHide = true;
    }
}

void LoadingIndicator::Update() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()); rect && posSet) {
        // The absolute sine lifts the icon between 0 and 100 units above its base, touching down
        // about every 2.5 seconds.
        const auto bob = static_cast<float>(std::fabs(std::sin(1.25 * engine::Time::RealtimeSinceStartup())) * 100.0);
        rect->SetAnchoredPosition({basePos.x, basePos.y + bob});
    }
    if (!shouldHide) return;
    showTime -= unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (showTime <= 0.0f) {
        shouldHide = false;
        // The time is now zero or below, so this call does hide.
        HideNow();
    }
}

}  // namespace velmora
