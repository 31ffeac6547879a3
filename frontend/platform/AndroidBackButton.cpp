/*
 * Ties a back button's place in the manager's queue to its being enabled, and runs its bound
 * actions when the manager picks it.
 */
#include "frontend/platform/AndroidBackButton.h"

#include "engine/scene/GameObject.h"
#include "frontend/platform/AndroidBackButtonManager.h"

namespace velmora {

void AndroidBackButton::OnBackButtonBehaviour() { BackButtonMethod.Invoke(); }

AndroidBackButton* AndroidBackButton::AddTo(engine::GameObject* go, std::function<void()> action,
                                            bool removeOnUsed) {
    auto* button = go->AddComponent<AndroidBackButton>();
    // Setting this after the component is added is early enough, since the manager reads it only
    // at a press.
    button->RemoveOnUsed = removeOnUsed;
    if (action) button->BackButtonMethod.AddListener(std::move(action));
    return button;
}

void AndroidBackButton::OnEnable() {
    // Without a manager the button is not queued, and the next try is the next enabling.
    if (AndroidBackButtonManager* manager = AndroidBackButtonManager::Instance()) {
        manager->RegisterAndroidBackButton(this);
    }
}

void AndroidBackButton::OnDisable() {
    if (AndroidBackButtonManager* manager = AndroidBackButtonManager::Instance()) {
        manager->UnregisterAndroidBackButton(this);
    }
}

}  // namespace velmora
