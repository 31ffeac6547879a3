#pragma once
// Marks the object that holds the drawn island in the island scene's data.
#include "engine/scene/Component.h"

namespace velmora {

class MapRenderer : public engine::Component {};

}  // namespace velmora
