#pragma once
// The look of the item and letter popups: a glow and a falling item, a parchment letter; each
// with one button that closes it.
namespace engine {
class GameObject;
}

namespace velmora {

class ItemGainedMenu;
class LetterDisplay;

class PopupLayout {
public:
    static ItemGainedMenu* BuildItemGained(engine::GameObject* canvasRoot);
    static LetterDisplay* BuildLetter(engine::GameObject* canvasRoot);
};

}  // namespace velmora
