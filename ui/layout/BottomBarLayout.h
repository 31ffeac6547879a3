#pragma once
// The look of the bottom action bar: a row of wooden buttons at the bottom centre of the screen
// that closes up around the buttons a screen hides.
namespace engine {
class GameObject;
}

namespace velmora {

class BottomActionMenu;

class BottomBarLayout {
public:
    static BottomActionMenu* Build(engine::GameObject* canvasRoot);
};

}  // namespace velmora
