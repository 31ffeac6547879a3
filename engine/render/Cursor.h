#pragma once
// The mouse cursor: the system cursor shown or hidden, kept inside the window or locked, or a
// drawn sprite that follows the mouse (the system cursor is hidden while one is set).
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

struct SDL_Window;

namespace engine {

class RenderDevice;

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static void SetVisible(bool visible);
    static bool IsVisible();
    static void SetLockMode(CursorLockMode mode);
    static CursorLockMode LockMode();
    // A sprite drawn at the mouse with `hotspot` (layout pixels from its top-left) on the
    // pointer; nothing goes back to the system cursor.
    static void SetSprite(SpritePtr sprite, Vector2 hotspot = {0.0f, 0.0f});
    static const SpritePtr& GetSprite();
    // The window whose grab the lock mode changes (given by the application's backend).
    static void SetWindow(SDL_Window* window);
    // Draws the cursor sprite, if any, when visible (the render stage calls it last).
    static void Draw(RenderDevice& device);
};

}  // namespace engine
