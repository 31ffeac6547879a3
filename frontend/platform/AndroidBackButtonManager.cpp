/*
 * Keeps a queue of handles to enabled back buttons, newest first, and on a back key press runs the
 * action of the first one still alive. Buttons enter and leave through the register calls, while
 * entries whose button has died are dropped when they reach the front.
 */
#include "frontend/platform/AndroidBackButtonManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "frontend/platform/AndroidBackButton.h"
#include "frontend/platform/PersistentSingle.h"

namespace velmora {

namespace {

// A button waiting to be destroyed still resolves through its handle, so it is checked for
// separately and does not get the press.
bool Gone(const engine::Handle<AndroidBackButton>& entry) {
    const AndroidBackButton* button = entry.Get();
    return !button || button->IsDestroyPending();
}

}  // namespace

AndroidBackButtonManager::~AndroidBackButtonManager() { ReleasePersistentInstance(instance, this); }

void AndroidBackButtonManager::Awake() { ClaimPersistentInstance(instance, this, true); }

void AndroidBackButtonManager::OnDestroy() { ReleasePersistentInstance(instance, this); }

bool AndroidBackButtonManager::BackKeyDown() {
    return engine::Input::GetKeyDown(SDL_SCANCODE_ESCAPE) || engine::Input::GetKeyDown(SDL_SCANCODE_AC_BACK);
}

void AndroidBackButtonManager::Update() {
    // A second manager that is not the claimed instance ignores the key, so one press is not
    // handled twice.
    if (instance == this && BackKeyDown()) PopAndroidBackButton();
}

void AndroidBackButtonManager::RegisterAndroidBackButton(AndroidBackButton* button) {
    if (!button) return;
    UnregisterAndroidBackButton(button);
    ButtonsQueue.insert(ButtonsQueue.begin(), engine::Handle<AndroidBackButton>(button));
}

void AndroidBackButtonManager::UnregisterAndroidBackButton(AndroidBackButton* button) {
    std::erase_if(ButtonsQueue, [button](const engine::Handle<AndroidBackButton>& entry) {
        return entry.Get() == button;
    });
}

void AndroidBackButtonManager::PopAndroidBackButton() {
    // A queue empty from the start returns silently; the log below is for one that held only dead
    // buttons.
    if (ButtonsQueue.empty()) return;
    while (!ButtonsQueue.empty() && Gone(ButtonsQueue.front())) ButtonsQueue.erase(ButtonsQueue.begin());
    if (ButtonsQueue.empty()) {
        engine::Log::Info(EMPTY_LOG);
        return;
    }
    engine::Handle<AndroidBackButton> front = ButtonsQueue.front();
    AndroidBackButton* button = front.Get();
    engine::Log::Info(BACK_METHOD_LOG + button->GetGameObject()->Name());
    // Taken off before its action runs: the action may close its screen, which unregisters it,
    // or open another one whose button goes in front.
    if (button->RemoveOnUsed) UnregisterAndroidBackButton(button);
    button->OnBackButtonBehaviour();
}

}  // namespace velmora
