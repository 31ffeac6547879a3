#pragma once
// Screen and display queries: the size drawn to, the display's size and modes, full screen,
// the safe area and orientation. Without a window (headless runs, tests) the render output
// stands in for the display and full screen is off.
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

struct SDL_Window;

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

class Screen {
public:
    // The render device's output in pixels.
    static int Width();
    static int Height();
    // The desktop size of the display the window is on.
    static SizeI DisplaySize();
    static int DisplayCount();
    // Distinct full-screen sizes of that display, largest first.
    static std::vector<SizeI> SupportedResolutions();
    static bool IsFullScreen();
    // Desktop full screen (no mode change); false when there is no window or SDL refuses.
    static bool SetFullScreen(bool fullScreen);
    // A windowed size (or full screen at the desktop size).
    static bool SetResolution(int width, int height, bool fullScreen);
    // The part of the output free of notches, rounded corners and system bars, in output pixels
    // (origin top-left, y down): all of it on desktops, else what the platform reported, kept
    // inside the output.
    static RectF SafeArea();
    // Set by platform code that knows the display's cut-outs (a phone's window insets) and by
    // tests; nothing gives back the whole output.
    static void SetSafeArea(std::optional<RectF> area);
    static ScreenOrientation Orientation();
    static float Dpi();

    // The window these act on (given by the application's backend; nothing when headless).
    static void SetWindow(SDL_Window* window);
    static SDL_Window* Window();
};

}  // namespace engine
