#pragma once
// The sea map's route line: one stretched, repeating texture strip per pair of points, and an
// optional marker on each point, all from the pool.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class AnimatedLineRenderer : public engine::Component {
public:
    // Empties the points; the objects stay until Refresh.
    void ClearPoints() { points.clear(); }
    // Rebuilds every segment and point object from the points.
    void Refresh();
    // Moves point idx and its marker, and lays out segment idx again (the ship's end of the line).
    void ChangePointIndex(int32_t idx, float x, float y, float scale);
    // Lays a segment from point i to point i + 1.
    void RefreshLine(engine::GameObject* line, int32_t i);
    // The sea map fills points directly.
    void AddPoint(float, float) {}

    std::vector<engine::Vector2> points;
    engine::Prefab segmentTemplate;
    std::optional<engine::Prefab> pointTemplate;
    engine::Color color = engine::Color::White();
    std::vector<engine::GameObject*> pointObjectList;
    std::vector<engine::GameObject*> lineObjectList;
};

}  // namespace velmora
