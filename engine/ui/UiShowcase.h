#pragma once
// A scene with one of every UI piece (panels, buttons in their states, labels, a toggle, a
// slider, fill bars and a radial fill, a scroll view with a grid, a faded group), for screenshot
// runs that let people check the toolkit by eye.
namespace engine {

class UiShowcase {
public:
    static constexpr const char* kSceneName = "ui_showcase";
    static void Register();
    static void Build();
};

}  // namespace engine
