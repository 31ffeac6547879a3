#pragma once
// The desktop backend: initialises SDL (video, events, game controllers) and owns the game's
// resizable window. Render devices draw into Window().
#include <string>

#include "engine/app/AppBackend.h"

struct SDL_Window;

namespace engine {

class SdlWindowBackend final : public AppBackend {
public:
    SdlWindowBackend(std::string title, int width, int height);
    ~SdlWindowBackend() override;

    bool Initialize() override;
    bool PollEvent(SDL_Event& event) override;
    void Shutdown() override;

    SDL_Window* Window() const { return window_; }

private:
    std::string title_;
    int width_;
    int height_;
    SDL_Window* window_ = nullptr;
    bool initialized_ = false;
};

}  // namespace engine
