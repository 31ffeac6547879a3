/*
 * Brings SDL and one centred, resizable window up and down together and passes on SDL's queued
 * events one at a time, with a single flag recording whether both are ready.
 */
#include "engine/app/SdlWindowBackend.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

SdlWindowBackend::SdlWindowBackend(std::string title, int width, int height)
    : title_(std::move(title)), width_(width), height_(height) {}

SdlWindowBackend::~SdlWindowBackend() { Shutdown(); }

bool SdlWindowBackend::Initialize() {
    if (initialized_) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        // Pads are optional; a machine without a joystick subsystem still plays with keys.
        Log::Warning(std::string("SdlWindowBackend.Initialize: no game controllers: ") + SDL_GetError());
        // The second attempt leaves out the controller flag; only its failure ends initialisation.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("SdlWindowBackend.Initialize: SDL_Init failed: ") + SDL_GetError());
            return false;
        }
    }
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error(std::string("SdlWindowBackend.Initialize: no window: ") + SDL_GetError());
        // The flag is still false here, so Shutdown would return early and leave SDL open.
        SDL_Quit();
        return false;
    }
    initialized_ = true;
    return true;
}

bool SdlWindowBackend::PollEvent(SDL_Event& event) { return initialized_ && SDL_PollEvent(&event) != 0; }

void SdlWindowBackend::Shutdown() {
    if (!initialized_) return;
    // The window must go before SDL_Quit closes the video subsystem it belongs to. Clearing the
    // flag makes the destructor's later call harmless.
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_Quit();
    initialized_ = false;
}

}  // namespace engine
