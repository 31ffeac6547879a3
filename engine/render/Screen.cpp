/*
 * Answers display questions from SDL when its video part is running and falls back on the render
 * device or fixed values otherwise. The window and the reported safe area are function-local
 * statics that start empty. Until SetWindow supplies a window, the calls that change full screen
 * or size return false, and display queries use display 0.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Graphics.h"

namespace engine {

namespace {

SDL_Window*& TheWindow() {
    static SDL_Window* window = nullptr;
    return window;
}

int DisplayIndex() {
    if (TheWindow()) {
        const int index = SDL_GetWindowDisplayIndex(TheWindow());
        // SDL reports failure as a negative index; display 0 stands in then.
        if (index >= 0) return index;
    }
    return 0;
}

std::optional<RectF>& ReportedSafeArea() {
    static std::optional<RectF> area;
    return area;
}

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

int Screen::Width() { return Graphics::Device().OutputSize().width; }
int Screen::Height() { return Graphics::Device().OutputSize().height; }

SizeI Screen::DisplaySize() {
    SDL_DisplayMode mode;
    if (HasVideo() && SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) return {mode.w, mode.h};
    return Graphics::Device().OutputSize();
}

int Screen::DisplayCount() {
    if (!HasVideo()) return 1;
    // A failure comes back as a negative count, so the result is raised to at least 1.
    return std::max(1, SDL_GetNumVideoDisplays());
}

std::vector<SizeI> Screen::SupportedResolutions() {
    std::vector<SizeI> sizes;
    if (HasVideo()) {
        const int display = DisplayIndex();
        const int count = SDL_GetNumDisplayModes(display);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode;
            if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
            const SizeI size{mode.w, mode.h};
            // Modes that differ just in refresh rate share a size: 1920x1080 at 60 and at 144 Hz
            // gives one entry.
            if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
        }
    }
    // Without video or a readable mode the caller still gets one size.
    if (sizes.empty()) sizes.push_back(DisplaySize());
    std::sort(sizes.begin(), sizes.end(), [](SizeI a, SizeI b) {
        return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
    return sizes;
}

bool Screen::IsFullScreen() {
    if (!TheWindow()) return false;
    return (SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Screen::SetFullScreen(bool fullScreen) {
    if (!TheWindow()) return false;
    return SDL_SetWindowFullscreen(TheWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool Screen::SetResolution(int width, int height, bool fullScreen) {
    if (!TheWindow() || width <= 0 || height <= 0) return false;
    // Desktop full screen takes the display's size, so width and height are not used here.
    if (fullScreen) return SetFullScreen(true);
    // Full screen has to end first, because SDL_SetWindowSize sets the size of the windowed state.
    if (!SetFullScreen(false)) return false;
    SDL_SetWindowSize(TheWindow(), width, height);
    return true;
}

RectF Screen::SafeArea() {
    const SizeI out = Graphics::Device().OutputSize();
    const RectF whole{0.0f, 0.0f, static_cast<float>(out.width), static_cast<float>(out.height)};
    if (!ReportedSafeArea()) return whole;
    // A report from before a resize may reach past the new output; only the part on screen counts.
    return RectF::Intersect(*ReportedSafeArea(), whole);
}

void Screen::SetSafeArea(std::optional<RectF> area) { ReportedSafeArea() = area; }

ScreenOrientation Screen::Orientation() {
    // A square output counts as landscape.
    return Width() >= Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    float ddpi = 0.0f;
    // A failed or zero reading gives way to 96, the customary desktop value.
    if (HasVideo() && SDL_GetDisplayDPI(DisplayIndex(), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) return ddpi;
    return 96.0f;
}

void Screen::SetWindow(SDL_Window* window) { TheWindow() = window; }
SDL_Window* Screen::Window() { return TheWindow(); }

}  // namespace engine
