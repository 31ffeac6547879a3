#pragma once
// The game in a real SDL window (the desktop backend and SDL's renderer), as the executable runs
// it, but with a manual clock so frames last what the road says; and hands that reach the game
// only through SDL's own event queue: keys and the mouse pushed as SDL events, a pad attached
// as an SDL virtual joystick so its presses come through SDL's game-controller mapping like a
// real pad's. Needs a display (the CI runs it under Xvfb).
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/time/ManualClock.h"
#include "tests/playthrough/Playthrough.h"

namespace engine {
class SdlWindowBackend;
}

namespace playthrough {

class WindowHost {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    explicit WindowHost(float frameTime);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // False when no window or renderer could be made (the reason is logged).
    bool Ready() const { return ready_; }
    SDL_Window* Window() const;
    void Step(int frames);
    // The pixels of the next frame drawn, read before it is presented (RGBA, row by row).
    bool CaptureFrame(std::vector<uint8_t>& rgba, engine::SizeI& size);

private:
    std::shared_ptr<engine::ManualClock> clock_;
    engine::SdlWindowBackend* backend_ = nullptr;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::SdlRenderDevice> device_;
    float frameTime_;
    bool ready_ = false;
    bool capture_ = false;
    bool captured_ = false;
    std::vector<uint8_t> pixels_;
    engine::SizeI pixelSize_{};
};

class SdlQueueHands final : public Hands {
public:
    explicit SdlQueueHands(SDL_Window* window);
    ~SdlQueueHands() override;
    void MoveMouse(engine::Vector2 window) override;
    void MouseButton(bool down) override;
    void Wheel(float notchesUp) override;
    void Key(SDL_Scancode key, bool down) override;
    void PadButton(SDL_GameControllerButton button, bool down) override;

    // The virtual pad's device index; -1 when SDL could not attach it.
    int PadDeviceIndex() const { return padIndex_; }

private:
    uint32_t windowId_;
    int x_ = 0;
    int y_ = 0;
    bool buttonDown_ = false;
    int padIndex_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

}  // namespace playthrough
