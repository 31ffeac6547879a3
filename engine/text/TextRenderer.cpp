/*
 * Places a mesh on screen by transforming each batch into a scratch buffer and submitting it with
 * one DrawQuads call, in batch order and without changing the mesh.
 */
#include "engine/text/TextRenderer.h"

#include <cmath>
#include <vector>

namespace engine {

void TextRenderer::Draw(RenderDevice& device, const TextMesh& mesh, PointF origin, float scale, const Color& tint,
                        float rotationDegrees) {
    if (tint.a <= 0.0f) return;
    // Kept between calls to reuse its capacity, so calls share it and must not overlap.
    static std::vector<Vertex> placed;
    const float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    // Scale is folded into both factors: at 90 degrees and scale 2, the point (1, 0) lands at
    // origin + (0, 2).
    const float cs = std::cos(rad) * scale;
    const float sn = std::sin(rad) * scale;
    const bool plainTint = tint == Color::White();
    for (const TextMesh::Batch& batch : mesh.batches) {
        placed.resize(batch.vertices.size());
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            const Vertex& v = batch.vertices[i];
            placed[i].position = {origin.x + v.position.x * cs - v.position.y * sn,
                                  origin.y + v.position.x * sn + v.position.y * cs};
            placed[i].uv = v.uv;
            placed[i].color = plainTint ? v.color : v.color * tint;
        }
        device.DrawQuads(batch.texture, placed);
    }
}

}  // namespace engine
