#pragma once
// Draws a laid-out TextMesh through the render device, placed by its rectangle's top-left
// corner on screen, scaled and turned about that corner, its colours multiplied by a tint.
#include "engine/render/RenderDevice.h"
#include "engine/text/TextMesh.h"

namespace engine {

class TextRenderer {
public:
    static void Draw(RenderDevice& device, const TextMesh& mesh, PointF origin, float scale = 1.0f,
                     const Color& tint = Color::White(), float rotationDegrees = 0.0f);
};

}  // namespace engine
