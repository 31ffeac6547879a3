#pragma once
// A phone screen with a notch on the left and a system bar at the bottom, for screenshot runs:
// the notch and the bar are drawn where the safe-area manager reports them, the parchment panel
// fills the safe area, the wooden buttons step aside from the notch and the badge stays square.
//   velmora --screenshot safe_area.png --scene frontend_safe_area --size 2400x1080 --frames 30
namespace velmora {

class SafeAreaShowcase {
public:
    static constexpr const char* SCENE_NAME = "frontend_safe_area";
    // The made-up cut-outs, as parts of the screen's width and height.
    static constexpr float NOTCH_SHARE = 0.04f;
    static constexpr float BAR_SHARE = 0.04f;
    static constexpr int BUTTON_COUNT = 3;

    static void Register();
};

}  // namespace velmora
