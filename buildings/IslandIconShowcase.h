#pragma once
// A scene of a small island whose building icons glow for what waits there, with the
// quick-navigation list open beside it, for screenshot runs:
//   velmora --screenshot icons.png --scene buildings_icons --frames 60
namespace velmora {

class IslandIconShowcase {
public:
    static void Register();
};

}  // namespace velmora
