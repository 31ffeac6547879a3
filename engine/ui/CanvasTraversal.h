#pragma once
// Walks a canvas tree in drawing order (an object before its children, children in sibling
// order) and hands every drawable graphic to a visitor together with what the objects above it
// decide: the canvas groups' alpha and raycast blocking, and the clip of the rect masks.
// Drawing and pointer raycasts share it, so what is hit is exactly what is drawn on top.
#include <functional>
#include <optional>

#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;

class CanvasTraversal {
public:
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<UiRect> clip;  // UI screen space; nothing when not clipped
    };
    using Visitor = std::function<void(Graphic& graphic, const State& state)>;

    // Skips inactive objects and disabled graphics; a disabled canvas visits nothing.
    static void Visit(const Canvas& canvas, const Visitor& visitor);

private:
    static void VisitNode(const Transform& node, State state, const Visitor& visitor);
};

}  // namespace engine
