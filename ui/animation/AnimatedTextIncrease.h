#pragma once
// A number on a label that counts to its new value over a short time (the currency displays),
// easing out so big jumps stay readable.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class AnimatedTextIncrease : public engine::Component {
public:
    using OnDoneCallback = std::function<void()>;

    // Shows the value at once.
    void SetValue(int32_t val);
    // The same; the callback runs when the next count ends.
    void SetValue(int32_t val, OnDoneCallback onDoneCb);
    // Counts from what is shown now to the final value plus val.
    void AddValue(int32_t val);
    // A format with a {0} placeholder for the number ("" shows the bare number); unscaled counts
    // run while the game is paused.
    void SetPrefix(const std::string& _prefix, bool _unscaledTime);
    void RefreshText();

    engine::Label* text = nullptr;
    std::string prefix;
    bool unscaledTime = false;
    int32_t currentVal = 0;
    int32_t initialVal = 0;
    int32_t finalVal = 0;
    float fillTime = 0.25f;
    float lastTime = 0.0f;
    OnDoneCallback cb;

protected:
    void Update() override;
};

}  // namespace velmora
