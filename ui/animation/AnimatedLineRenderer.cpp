/*
 * Builds a line out of pooled objects, laying one strip between each two neighbouring points and,
 * if a marker template is set, a marker on each point. Changes to `points` or `color` show only
 * after Refresh, which returns the old objects and builds new ones; ChangePointIndex is the
 * cheaper way to move a single point. The two object lists hold plain pointers to objects parented
 * under this transform.
 */
#include "ui/animation/AnimatedLineRenderer.h"

#include <cmath>

#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

void AnimatedLineRenderer::Refresh() {
    // The lists point at these children, so they are emptied together with the return to the pool.
    Util::ReturnAllChildren(GetTransform());
    pointObjectList.clear();
    lineObjectList.clear();
    // Written as i + 1 because size() - 1 would wrap around for an empty list. Four points give
    // three segments, and a single point gives none.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        engine::GameObject* line = VelmoraPoolManager::Create(segmentTemplate, engine::Vector3(), 0.0f);
        if (!line) continue;
        line->GetTransform()->SetParent(GetTransform(), false);
        RefreshLine(line, static_cast<int32_t>(i));
        lineObjectList.push_back(line);
    }
    if (!pointTemplate) return;
    for (const engine::Vector2& point : points) {
        engine::GameObject* marker = VelmoraPoolManager::CreateAndRescale(*pointTemplate, engine::Vector3(), 0.0f);
        if (!marker) continue;
        marker->GetTransform()->SetParent(GetTransform(), false);
        // ChangePointIndex gives markers other scales, so the starting scale is set here and not
        // left to the pooled object.
        marker->GetTransform()->SetLocalScale(engine::Vector3::One());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(marker->GetTransform())) rect->SetAnchoredPosition(point);
        if (auto* image = marker->GetComponent<engine::Image>()) image->SetColor(color);
        pointObjectList.push_back(marker);
    }
}

void AnimatedLineRenderer::RefreshLine(engine::GameObject* line, int32_t i) {
    // The last point starts no segment, so its index is turned away here too.
    if (!line || i < 0 || static_cast<size_t>(i) + 1 >= points.size()) return;
    const engine::Vector2 from = points[static_cast<size_t>(i)];
    const engine::Vector2 to = points[static_cast<size_t>(i) + 1];
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(line->GetTransform())) {
        rect->SetAnchoredPosition(from);
        rect->SetSizeDelta(engine::Vector2(distance, rect->SizeDelta().y));
    }
    // From (0, 0) to (30, 40) the strip is 50 long and turned by about 53 degrees.
    line->GetTransform()->SetLocalRotation(std::atan2(dy, dx) * kRadiansToDegrees);
    if (auto* raw = line->GetComponent<engine::RawImage>()) {
        if (raw->GetTexture() && raw->GetTexture()->Width() > 0) {
            engine::RectF uv = raw->UvRect();
            // Ties the repeats to the length so the pattern is not stretched: a texture 64 wide on
            // a strip of 256 repeats 256 / 128 = 2 times. The width check above keeps this from
            // dividing by zero.
            uv.w = distance / (static_cast<float>(raw->GetTexture()->Width()) * 2.0f);
            raw->SetUvRect(uv);
        }
        raw->SetColor(color);
    }
    line->GetTransform()->SetLocalScale(engine::Vector3::One());
}

void AnimatedLineRenderer::ChangePointIndex(int32_t idx, float x, float y, float scale) {
    // A marker is needed as well as a point: without pointTemplate the marker list is empty and
    // the call changes nothing.
    if (idx < 0 || static_cast<size_t>(idx) >= pointObjectList.size() || static_cast<size_t>(idx) >= points.size()) return;
    points[static_cast<size_t>(idx)] = engine::Vector2(x, y);
    engine::GameObject* marker = pointObjectList[static_cast<size_t>(idx)];
    if (auto* rect = dynamic_cast<engine::RectTransform*>(marker->GetTransform())) {
        rect->SetAnchoredPosition(engine::Vector2(x, y));
    }
    marker->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Only the segment that starts at idx is laid again; the one that ends there keeps its old
    // shape until Refresh.
    if (static_cast<size_t>(idx) < lineObjectList.size()) RefreshLine(lineObjectList[static_cast<size_t>(idx)], idx);
}

}  // namespace velmora
