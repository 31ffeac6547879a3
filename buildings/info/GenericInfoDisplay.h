#pragma once
// A holder that shows one info card at a place of the scene's choosing and gives the card back to
// the object pool when hidden.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace velmora {

class GenericInfoDisplay : public engine::Component {
public:
    // Takes the card, sizes the holder to it and centres the card in it.
    void Show(engine::GameObject* info, engine::Vector2 anchoredPos);
    // Gives the card back to the pool and hides the holder.
    void Hide();

    engine::Handle<engine::GameObject> shownInfo;

private:
    // Detaches the holder's children and returns the shown card to the pool.
    void ReleaseCard();
};

}  // namespace velmora
