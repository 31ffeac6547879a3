#pragma once
// A place that reacts to the system back key (Escape on a keyboard): a menu's close, the scene's
// pause, the main menu's quit. It joins the front of the back-key manager's queue each time it is
// enabled and leaves it when disabled, so the most recently opened screen answers the key first.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/UiAction.h"

namespace engine {
class GameObject;
}

namespace velmora {

// The actions a back press runs.
using BackButtonMethod = engine::UiAction<>;

class AndroidBackButton : public engine::Component {
public:
    // What a back press runs; layouts bind it, other screens clear and re-bind it.
    velmora::BackButtonMethod BackButtonMethod;
    // Whether one press uses the button up (it joins the queue again when next enabled).
    bool RemoveOnUsed = true;

    void OnBackButtonBehaviour();

    // A back button on the object running the action.
    static AndroidBackButton* AddTo(engine::GameObject* go, std::function<void()> action, bool removeOnUsed);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
