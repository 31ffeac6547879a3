#pragma once
// The language list window, shared by the loading scene and the main menu: one button a language
// the game has texts for, each showing the language's own name. Paths below the canvas:
//   LanguageChoiceMenu/Panel/{Title,<code>}
namespace engine {
class Canvas;
}

namespace velmora {

class LanguageChoiceMenu;

class LanguageListLayout {
public:
    static LanguageChoiceMenu* Build(engine::Canvas* canvas);
};

}  // namespace velmora
