#pragma once
// Where the frame loop gets its events from: an SDL window, or nothing at all (tests, servers).
#include <SDL_events.h>

namespace engine {

class AppBackend {
public:
    virtual ~AppBackend() = default;
    // Brings the backend up; false (logged) when it cannot run.
    virtual bool Initialize() = 0;
    // The next pending event, if any.
    virtual bool PollEvent(SDL_Event& event) = 0;
    virtual void Shutdown() {}
};

}  // namespace engine
