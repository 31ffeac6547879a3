#pragma once
// The look of the journal: a parchment book with five tabs, the list on the left and the detail
// panels on the right; its rows are pooled templates.
namespace engine {
class GameObject;
}

namespace velmora {

class QuestList;

class JournalLayout {
public:
    static void RegisterTemplates();
    // Builds "Journal" (overlay and book) on the canvas root, closed below the screen.
    static QuestList* Build(engine::GameObject* canvasRoot);
};

}  // namespace velmora
