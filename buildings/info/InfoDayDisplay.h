#pragma once
// One good's line on a card or a cost panel: its icon, a price picture, and a mark shown while
// the player has not fully seen the good's price here.
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace velmora {

class InfoDayDisplay : public engine::Component {
public:
    void Set(engine::SpritePtr icon);

    // A line from the template out of the object pool, parented to the card at scale 1 and
    // anchored at `at`; with rescaleChildren its direct children get scale 1 too. nullptr when
    // the pool gives nothing or the template has no line component.
    static InfoDayDisplay* TakeLine(const engine::Prefab& lineTemplate, engine::Transform* card, engine::Vector2 at,
                                    bool rescaleChildren);

    engine::Image* resourceImage = nullptr;
    engine::Image* additionalPriceImage = nullptr;
    engine::GameObject* unknownPriceIndicator = nullptr;
};

}  // namespace velmora
