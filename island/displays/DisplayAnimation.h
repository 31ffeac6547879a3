#pragma once
// Frame animations of the building displays are switched on and off whole: on starts them from
// their first frame, off freezes the picture on whatever frame it showed last.
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora::display {

inline void SwitchOn(BasicAnimation* animation) {
    if (!animation) return;
    animation->GetGameObject()->SetActive(true);
    // Off first, so an animation already running starts over.
    animation->SetEnabled(false);
    animation->SetEnabled(true);
}

inline void SwitchOff(BasicAnimation* animation) {
    if (animation) animation->SetEnabled(false);
}

inline bool IsOn(const BasicAnimation* animation) {
    return animation && animation->IsEnabled() && animation->GetGameObject()->IsActiveInHierarchy();
}

// Calls back at the end of each run of the animation (looping ones never end), for as long as
// the component asking lives.
template <class Owner>
void OnEnd(BasicAnimation* animation, Owner* owner, void (Owner::*callback)()) {
    if (!animation || !owner) return;
    engine::Handle<Owner> self(owner);
    animation->onAnimationDone.AddListener([self, callback] {
        if (Owner* alive = self.Get()) (alive->*callback)();
    });
}

}  // namespace velmora::display
