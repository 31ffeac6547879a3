#pragma once
// Laid-out text ready to draw: quads grouped by texture (atlas pages, inline sprites, solid
// strike-through bars) in the label's own space, origin at the rectangle's top-left.
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct TextMesh {
    struct Batch {
        const Texture* texture = nullptr;  // nothing: solid quads (strike-through)
        std::vector<Vertex> vertices;
    };
    struct Line {
        float x = 0.0f;         // left edge after alignment
        float top = 0.0f;
        float baseline = 0.0f;
        float width = 0.0f;     // without trailing spaces
        int firstElement = 0;   // index into the parsed elements
        int elementCount = 0;
    };
    struct SpritePlacement {
        std::string name;
        RectF rect;
        Color color;
    };

    std::vector<Batch> batches;
    std::vector<Line> lines;
    std::vector<SpritePlacement> sprites;
    float preferredWidth = 0.0f;   // widest line
    float preferredHeight = 0.0f;  // all lines
    int fontSize = 0;              // the size used (differs from the settings under auto size)
    bool fontMissing = false;

    int QuadCount() const {
        int n = 0;
        for (const Batch& b : batches) n += static_cast<int>(b.vertices.size() / 4);
        return n;
    }
};

}  // namespace engine
