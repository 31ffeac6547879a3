#pragma once
// The system back key: each frame the key goes down, the most recently enabled back button that
// still lives runs its action. Android's back key arrives as the keyboard's Escape on desktop and
// as the application-back key from the phone. Escape is also the "Cancel" button that stacked
// menus read themselves, so a menu closes on one or the other, never both: give a back button only
// to screens that do not already close on Cancel, or the press closes two screens at once.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace velmora {

class AndroidBackButton;

class AndroidBackButtonManager : public engine::Component {
public:
    static constexpr const char* BACK_METHOD_LOG = "AndroidBakcButtonManager.PopAndroidBackButton - Back Method : ";
    static constexpr const char* EMPTY_LOG = "AndroidBakcButtonManager.PopAndroidBackButton - No buttons in the queue";

    ~AndroidBackButtonManager() override;

    static AndroidBackButtonManager* Instance() { return instance; }

    // To the front; a button already queued moves to the front rather than answering twice.
    void RegisterAndroidBackButton(AndroidBackButton* button);
    void UnregisterAndroidBackButton(AndroidBackButton* button);
    void PopAndroidBackButton();

    // The most recently enabled first.
    std::vector<engine::Handle<AndroidBackButton>> ButtonsQueue;

    // The system back key went down this frame.
    static bool BackKeyDown();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline AndroidBackButtonManager* instance = nullptr;
};

}  // namespace velmora
