#pragma once
// One line of the production and cost panels: an icon and a label, from the pool.
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class CostLineItem : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Label* label = nullptr;
};

}  // namespace velmora
