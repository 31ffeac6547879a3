#pragma once
// The mansion building's scene object: the body's two ends and part templates, the five layer
// containers, the grid frame's anchor and the plain-piece template, all drawn from art/mansion.
// The display's origin is the left end of the body at the height of the body's middle; the
// design grid starts 12 units to the right and sits on the body's top edge.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class MansionDisplay;

class MansionDisplayLayout {
public:
    static constexpr int PART_TEMPLATES = 4;

    // A plain drawn piece: one sprite renderer whose picture the display sets.
    static engine::Prefab DrawnPiece();
    // A one-pixel line piece (grid frame and marks).
    static engine::Prefab Pixel();
    // The middle parts of the body, in template order.
    static const std::vector<engine::Prefab>& Parts();

    // The whole object under parent at a world position; its set-up runs once it is complete,
    // so the display finds the record of the island being visited then.
    static MansionDisplay* Build(engine::GameObject::ParentRef parent, engine::Vector3 position);
};

}  // namespace velmora
