#pragma once
// Fades of dimming backgrounds behind windows. They run on unscaled time, so a paused game's
// windows still dim and clear.
#include <functional>

namespace engine {
class GameObject;
}

namespace velmora {

class FadeUtil {
public:
    using BasicCallback = std::function<void()>;

    // Sets the object's UI image to baseFade alpha and fades it to fadeValue over duration; the
    // callback runs when the fade ends. An object without a UI image is left alone and the
    // callback does not run.
    static void FadeOutBg(engine::GameObject* fader, float duration, float fadeValue, float baseFade,
                          BasicCallback callback);
};

}  // namespace velmora
