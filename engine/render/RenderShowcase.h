#pragma once
// A scene that exercises every kind of drawing (sprites with pivots, flips and one-colour
// strength, particles, lines, a nine-slice panel, rich-text labels with an inline sprite), for
// screenshot runs that let people check the renderer by eye.
namespace engine {

class RenderShowcase {
public:
    static constexpr const char* kSceneName = "render_showcase";
    // Registers the scene under kSceneName.
    static void Register();
    // Builds it into the active scene (what the registered builder does).
    static void Build();
};

}  // namespace engine
