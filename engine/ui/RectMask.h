#pragma once
// Clips the drawing and the pointer hits of its object's subtree to the object's rectangle
// (scroll view viewports). Masks nest: a clipped subtree inside another is clipped by both.
#include "engine/scene/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
