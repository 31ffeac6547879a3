#pragma once
// The shipwreck island's card: the nest while it waits for wheat, an egg or the chick to grow,
// then the grown chicken with its eggs and the wheat left to feed it.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class ShipWreckChickenTileStruct;

class ChickenInfoDisplay : public engine::Component {
public:
    // The wheat asked for before the nest can take an egg.
    static constexpr int WHEAT_FOR_EGG_PREP = 100;

    void Init(const ShipWreckChickenTileStruct& tile);

    engine::Label* header = nullptr;
    engine::Image* wheatIcon = nullptr;
    engine::Label* wheatLeft = nullptr;
    engine::GameObject* statusBar = nullptr;
    engine::Image* barFill = nullptr;
    engine::Label* barStatus = nullptr;

private:
    void ShowBar(bool shown);
};

}  // namespace velmora
