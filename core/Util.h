#pragma once
// Small helpers every subsystem calls: the stable string hash that saved data is keyed by,
// shuffles and random placement on the global random source, and a few numeric odds and ends.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

#include "engine/render/Color.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class GameObject;
class Graphic;
class Label;
class ScrollRect;
class Transform;
}

namespace velmora {

class Util {
public:
    using VoidCallback = std::function<void()>;
    using VoidIndexedCallback = std::function<void(int32_t)>;
    using PostExpandCall = std::function<void()>;

    static constexpr engine::Color TRANSPARENT{0.0f, 0.0f, 0.0f, 0.0f};

    // A ring around a centre and how likely placement in it is.
    struct DistanceWeight {
        float distanceMax = 0.0f;
        float distanceMin = 0.0f;
        float weight = 0.0f;
        DistanceWeight() = default;
        DistanceWeight(float max, float min, float w) : distanceMax(max), distanceMin(min), weight(w) {}
    };

    // 32-bit hash over the UTF-16 code units of a UTF-8 text, the same in every run and on every
    // platform: skill ids and tile catalogues in save files depend on it never changing.
    static int32_t GetStableHashCode(std::string_view utf8);
    // UTF-8 to UTF-16 code units; malformed sequences become U+FFFD.
    static std::u16string ToUtf16(std::string_view utf8);

    // Fisher-Yates on the global random source.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int32_t count = static_cast<int32_t>(list.size());
        for (int32_t i = 0; i < count; ++i) {
            const int32_t j = engine::Random::Range(i, count);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

    // 0, 1, ..., n - 1; empty for n below 1.
    static std::vector<int32_t> FillIndexList(int32_t n);

    // amount values spread over [0, maxNotIncluded) in consecutive windows of width
    // maxNotIncluded / amount, starting at a random offset and wrapping around.
    static std::vector<int32_t> RandomEvenDistribution(int32_t amount, int32_t maxNotIncluded);

    // Picks a ring by weight, then a random point of the list whose distance from the centre
    // falls in that ring; any random point when none does. Shuffles pointList in place.
    // P is any 2D point type with x and y.
    template <class P>
    static P RandomWeightedCoordinateDistributionAmongPoints(std::vector<P>& pointList,
                                                            const std::vector<DistanceWeight>& distanceWeights,
                                                            const P& centerPoint) {
        if (pointList.empty()) {
            engine::Log::Warning("Util.RandomWeightedCoordinateDistributionAmongPoints - No points given");
            return centerPoint;
        }
        const int32_t picked = PickWeightIndex(distanceWeights);
        ShuffleList(pointList);
        if (picked >= 0) {
            const DistanceWeight& ring = distanceWeights[static_cast<size_t>(picked)];
            for (const P& p : pointList) {
                const float dx = static_cast<float>(p.x - centerPoint.x);
                const float dy = static_cast<float>(p.y - centerPoint.y);
                const float distance = std::sqrt(dx * dx + dy * dy);
                if (distance >= ring.distanceMin && distance <= ring.distanceMax) return p;
            }
        }
        return pointList[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pointList.size())))];
    }

    // 1 or -1 with equal chance.
    static int32_t RandomSign();
    // A whole number of degrees about z, 0 to 359.
    static float RandomAngle();
    static float SqrtEvenSidedTriangle(float side);
    // Leaves the smaller value in a.
    static void SortTwo(int32_t& a, int32_t& b);

    // Kept so call sites can stay in place; they log nothing.
    static void DebugLog(std::string_view) {}
    static void DebugWarning(std::string_view) {}
    static void DebugError(std::string_view) {}

    // Smoothstep of the progress clamped to [0, 1]: how every hand-written fade eases.
    static float SmoothStep01(float progress);

    // Timed animations, run with a component's StartRoutine. Each frame the elapsed time grows
    // by the frame time and values move by the smoothstep of elapsed / duration. A routine whose
    // object is destroyed stops without calling back; a duration of 0 or less jumps to the end.
    //
    // Grows from nothing at origin to full size at the object's position when the routine starts.
    static engine::Routine IncreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                     bool unscaled = false, PostExpandCall callback = {});
    // Shrinks to nothing while moving to origin; scaled time.
    static engine::Routine DecreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                     PostExpandCall callback = {});
    // Moves the world position to target; scaled time.
    static engine::Routine MoveOverTime(engine::Transform* object, float duration, engine::Vector3 target,
                                        PostExpandCall callback = {});
    // Local scale to finalScale, set exactly at the end; scaled time, no callback.
    static engine::Routine Rescale(engine::Transform* object, engine::Vector3 finalScale, float duration);

    // Colour from start to end; the callback when done.
    static engine::Routine FadeColor(engine::Graphic* graphic, float duration, engine::Color startColor,
                                     engine::Color endColor, bool unscaled = false, PostExpandCall callback = {});
    // Grows a label toward a colour and scale over expandTime, then back to how it was over
    // shrinkTime; no callback.
    static engine::Routine ExpandText(engine::Label* text, engine::Color targetColor, engine::Vector3 targetScale,
                                      float expandTime, float shrinkTime, bool unscaled = false);

    // Scroll views: vertical position 0 (bottom) to 1 (top); the horizontal one is reset to 0.
    // ScrollGamepad moves by frame time x speed x direction.
    static void ScrollGamepad(engine::ScrollRect* view, float direction, float speed);
    static void ScrollDown(engine::ScrollRect* view, float amount);
    static void ScrollUp(engine::ScrollRect* view, float amount);

    // A trigger entry for the event type that calls the callback; nothing without a callback.
    static void AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTrigger::Type type,
                                        VoidCallback callback);

    // Detaches every child (last first) and gives it back to the object pool; children the pool
    // did not make stay detached and active.
    static void ReturnAllChildren(engine::Transform* parent);
    // The same for children that carry a component of type T.
    template <class T>
    static void ReturnAllChildrenOfType(engine::Transform* parent) {
        ReturnChildrenWhere(parent, [](engine::GameObject& child) { return child.GetComponent<T>() != nullptr; });
    }

private:
    // Draws r in [0, total] and returns the first entry whose running sum reaches it;
    // -1 for an empty list.
    static int32_t PickWeightIndex(const std::vector<DistanceWeight>& weights);
    static void ReturnChildrenWhere(engine::Transform* parent, const std::function<bool(engine::GameObject&)>& match);
};

}  // namespace velmora
