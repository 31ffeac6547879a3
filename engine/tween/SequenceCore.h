#pragma once
// The timeline behind a Sequence handle.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool done = false;
    };

    float TotalLength() const override;
    bool RenderAt(float t, bool callbacks) override;
    bool Alive() const override;
    bool HasTarget(const void* target) const override;

    void Add(Item item);

    std::vector<Item> items;  // kept in order of start time
    float end = 0.0f;         // where the next Append goes
    float lastStart = 0.0f;   // where the last appended tween started, for Join
    float rendered = -1.0f;   // the timeline time last rendered

private:
    void RenderLocal(float local, bool callbacks);
};

}  // namespace engine
