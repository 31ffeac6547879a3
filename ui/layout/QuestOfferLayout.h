#pragma once
// The look of the quest offer window: a parchment sheet with the quest's texts and rewards and
// the accept and decline buttons with their filling choice bars.
namespace engine {
class GameObject;
}

namespace velmora {

class QuestOfferWindow;

class QuestOfferLayout {
public:
    // Builds "QuestOffer" (overlay and window) on the canvas root, hidden below the screen.
    static QuestOfferWindow* Build(engine::GameObject* canvasRoot);
};

}  // namespace velmora
