#pragma once
// The stages of a frame, in the order they run.

namespace engine {

enum class FrameStage {
    Events,       // SDL events to the registered handlers
    Input,        // input state for the frame is settled
    Update,       // Start of new components, then Update
    Routines,     // routines whose wait is over resume
    Tweens,       // tweens advance
    Triggers,     // trigger colliders' enter and exit
    LateUpdate,
    Destruction,  // destroyed objects go, then due scene switches happen
    Render,
    Present,
};

}  // namespace engine
