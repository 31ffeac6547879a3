#pragma once
// A backend with no window and no SDL video: events come only from a queue that tests (or the
// headless host) fill.
#include <deque>

#include "engine/app/AppBackend.h"

namespace engine {

class NullBackend final : public AppBackend {
public:
    bool Initialize() override { return true; }
    bool PollEvent(SDL_Event& event) override {
        if (queue_.empty()) return false;
        event = queue_.front();
        queue_.pop_front();
        return true;
    }
    // Delivered in the next frame's event stage, in order.
    void PushEvent(const SDL_Event& event) { queue_.push_back(event); }

private:
    std::deque<SDL_Event> queue_;
};

}  // namespace engine
