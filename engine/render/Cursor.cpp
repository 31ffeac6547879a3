/*
 * Keeps the cursor settings in one function-local state. Each setter stores its value and then
 * pushes the combined result to SDL, while Draw reads the same state to paint the sprite at the
 * mouse.
 */
#include "engine/render/Cursor.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

struct State {
    bool visible = true;
    CursorLockMode lock = CursorLockMode::None;
    SpritePtr sprite;
    Vector2 hotspot;
    SDL_Window* window = nullptr;
};

State& GetState() {
    static State state;
    return state;
}

// Only touch SDL's cursor when video is up; headless runs just keep the state.
void ApplySystemCursor() {
    const State& s = GetState();
    // Settings made before video starts are kept and reach SDL with the first setter call after
    // that, such as SetWindow.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    // The system cursor shows only when visible, not locked and not replaced by a sprite.
    SDL_ShowCursor(s.visible && !s.sprite && s.lock != CursorLockMode::Locked ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(s.lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    // Both Locked and Confined grab the window; only Locked also turns on relative mouse mode.
    if (s.window) SDL_SetWindowGrab(s.window, s.lock == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
}

}  // namespace

void Cursor::SetVisible(bool visible) {
    GetState().visible = visible;
    ApplySystemCursor();
}

bool Cursor::IsVisible() { return GetState().visible; }

void Cursor::SetLockMode(CursorLockMode mode) {
    GetState().lock = mode;
    ApplySystemCursor();
}

CursorLockMode Cursor::LockMode() { return GetState().lock; }

void Cursor::SetSprite(SpritePtr sprite, Vector2 hotspot) {
    State& s = GetState();
    s.sprite = std::move(sprite);
    s.hotspot = hotspot;
    ApplySystemCursor();
}

const SpritePtr& Cursor::GetSprite() { return GetState().sprite; }

void Cursor::SetWindow(SDL_Window* window) {
    GetState().window = window;
    ApplySystemCursor();
}

void Cursor::Draw(RenderDevice& device) {
    const State& s = GetState();
    if (!s.sprite || !s.visible || s.lock == CursorLockMode::Locked || !s.sprite->GetTexture()) return;
    const auto mouse = Input::MousePosition();
    Quad q;
    q.texture = s.sprite->GetTexture().get();
    // Shifted back by the hotspot: with the mouse at (100, 50) and a hotspot of (4, 2), the
    // top-left corner is (96, 48).
    q.corners = RenderDevice::RectCorners({mouse.x - s.hotspot.x, mouse.y - s.hotspot.y, s.sprite->Width(), s.sprite->Height()});
    q.uv = s.sprite->UvRect();
    device.DrawQuad(q);
}

}  // namespace engine
