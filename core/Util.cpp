/*
 * Implements helpers for text hashing, random picks, timed animations, scroll views and handing
 * children back to the pool. Most animations go through RunEased: a prepare function captures the
 * end points and returns a setter, which is then applied once per frame. Rescale and ExpandText
 * run their own loops with the same easing. Objects are held through an engine::Handle that is
 * asked again after a wait, because an object can be destroyed between two frames.
 */
#include "core/Util.h"

#include <algorithm>

#include "core/VelmoraPoolManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

namespace velmora {
namespace {

float FrameTime(bool unscaled) { return unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime(); }

}  // namespace

std::u16string Util::ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    // Where char is signed, a byte such as 0xC3 would be negative and pass the ASCII test below;
    // the cast prevents that.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t b0 = byte(i);
        uint32_t cp = 0;
        size_t len = 0;
        uint32_t minimum = 0;
        if (b0 < 0x80) {
            cp = b0, len = 1;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1Fu, len = 2, minimum = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0Fu, len = 3, minimum = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07u, len = 4, minimum = 0x10000;
        }
        // len is still 0 for a byte that cannot start a sequence, such as a stray 0x80. The second
        // test keeps a sequence cut off by the end of the text from being read past it.
        bool valid = len > 0 && i + len <= s.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const uint8_t b = byte(i + k);
            if ((b & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        // The minimum refuses overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogate
        // values and anything above 0x10FFFF are not valid in UTF-8 either.
        if (valid && len > 1 && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            // One replacement character per bad lead byte; resynchronise on the next byte.
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give
            // 0xD83D and whose lower ten bits give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

int32_t Util::GetStableHashCode(std::string_view utf8) {
    const std::u16string units = ToUtf16(utf8);
    // Unsigned arithmetic: the hash relies on 32-bit wrap-around.
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    const size_t length = units.size();
    size_t i = 0;
    // Units at even positions go into h1 and those at odd positions into h2. A zero unit ends the
    // hash, so text behind it has no effect. For "a", h1 becomes 177573 ^ 97 = 177604 and h2 keeps
    // its starting value.
    while (i < length) {
        if (units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i];
        if (i == length - 1) break;
        ++i;
        if (units[i] == 0) break;
        h2 = (h2 * 33u) ^ units[i];
        ++i;
    }
    // For the empty text this is 371857150, the same as the starting values give.
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::vector<int32_t> Util::FillIndexList(int32_t n) {
    std::vector<int32_t> list;
    if (n < 1) return list;
    list.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) list.push_back(i);
    return list;
}

std::vector<int32_t> Util::RandomEvenDistribution(int32_t amount, int32_t maxNotIncluded) {
    std::vector<int32_t> values;
    if (amount <= 0) return values;
    if (maxNotIncluded <= 0) {
        // There is no value in an empty range; the modulo below would divide by zero.
        engine::Log::Warning("Util.RandomEvenDistribution - Empty range, max " + std::to_string(maxNotIncluded));
        return values;
    }
    values.reserve(static_cast<size_t>(amount));
    const int64_t max = maxNotIncluded;
    // The division truncates, so a remainder is left uncovered. For 4 values below 10 the step is
    // 2; starting at 9 the windows are 9 to 10, 1 to 2, 3 to 4 and 5 to 6, and a drawn 10 is
    // stored as 0.
    const int64_t step = max / amount;
    // 64 bits: start + step can pass the int32 range when max is near it.
    int64_t start = engine::Random::Range(0, maxNotIncluded);
    for (int32_t n = 0; n < amount; ++n) {
        const int64_t end = start + step;
        // The same draw as a range [start, end), written so end never has to fit in an int32.
        const int64_t v = start + engine::Random::Range(0, static_cast<int32_t>(step));
        values.push_back(static_cast<int32_t>(v % max));
        start = end >= max ? end % max : end;
    }
    return values;
}

int32_t Util::PickWeightIndex(const std::vector<DistanceWeight>& weights) {
    if (weights.empty()) return -1;
    float total = 0.0f;
    for (const DistanceWeight& w : weights) total += w.weight;
    // The weights need not add up to 1. With 1, 3 and 6 the total is 10, and a draw of 3.5 passes
    // the sum 1 and stops at 4, giving index 1. Summing in the same order as above lets a draw
    // equal to the total still find an entry.
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i].weight;
        if (!(sum < r)) return static_cast<int32_t>(i);
    }
    // Only reachable with weights that are not numbers; the last ring is as good as any.
    return static_cast<int32_t>(weights.size()) - 1;
}

int32_t Util::RandomSign() { return engine::Random::Value() < 0.5f ? 1 : -1; }

float Util::RandomAngle() { return static_cast<float>(engine::Random::Range(0, 360)); }

// The result is side times the square root of 2, the diagonal of a square: a side of 3 gives about
// 4.24.
float Util::SqrtEvenSidedTriangle(float side) { return std::sqrt(side * side * 2.0f); }

void Util::SortTwo(int32_t& a, int32_t& b) {
    if (b < a) std::swap(a, b);
}

float Util::SmoothStep01(float progress) {
    // Animation loops overshoot on their last step, and the clamp turns that into exactly 1.
    // Within the range, 0.25 gives 0.15625 and 0.5 gives 0.5.
    const float f = std::clamp(progress, 0.0f, 1.0f);
    return 3.0f * f * f - 2.0f * f * f * f;
}

namespace {

// Runs an eased animation on a component: prepare reads the starting values when the routine
// starts and returns what sets the values for an eased progress s. The routine ends quietly when
// the component dies; a duration of 0 or less jumps to the end.
template <class T>
using Applier = std::function<void(T&, float s)>;

// The parameters are taken by value because a coroutine keeps them in its frame; a reference to a
// caller's temporary would dangle after the first wait.
template <class T>
engine::Routine RunEased(engine::Handle<T> target, float duration, bool unscaled,
                         std::function<Applier<T>(T&)> prepare, Util::PostExpandCall callback) {
    T* t = target.Get();
    if (!t) co_return;
    // Called once, so each frame blends between the same end points instead of starting from the
    // value set last.
    const Applier<T> apply = prepare(*t);
    // The negated test also catches a duration that is not a number, and it keeps zero out of the
    // division below.
    if (!(duration > 0.0f)) {
        apply(*t, 1.0f);
        if (callback) callback();
        co_return;
    }
    float elapsed = 0.0f;
    // The step that passes the duration is still applied, with s clamped to 1. For a duration of 1
    // and frames of 0.4 the steps are at 0.4, 0.8 and 1.2, and the callback follows when the
    // routine resumes after the last one.
    while (!(elapsed / duration > 1.0f)) {
        elapsed += FrameTime(unscaled);
        t = target.Get();
        if (!t) co_return;
        apply(*t, Util::SmoothStep01(elapsed / duration));
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

Applier<engine::Transform> ScaleAndMove(engine::Vector3 fromScale, engine::Vector3 toScale, engine::Vector3 from,
                                        engine::Vector3 to) {
    // The setter outlives this call, so it has to copy the four vectors instead of referring to
    // them.
    return [=](engine::Transform& target, float s) {
        target.SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, s));
        target.SetPosition(engine::Vector3::Lerp(from, to, s));
    };
}

// The look ExpandText starts from and comes back to.
struct ExpandLook {
    engine::Color color;
    engine::Vector3 scale;
};

}  // namespace

engine::Routine Util::IncreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                bool unscaled, PostExpandCall callback) {
    return RunEased<engine::Transform>(object, duration, unscaled, [origin](engine::Transform& t) {
        // The object's own position is the destination, so it has to be read here, before the
        // first step moves the object toward origin.
        return ScaleAndMove({0.0f, 0.0f, 0.0f}, engine::Vector3::One(), origin, t.Position());
    }, std::move(callback));
}

engine::Routine Util::DecreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                PostExpandCall callback) {
    return RunEased<engine::Transform>(object, duration, false, [origin](engine::Transform& t) {
        // The object is left at origin with scale zero; nothing here restores either, so showing
        // it again means setting both.
        return ScaleAndMove(engine::Vector3::One(), {0.0f, 0.0f, 0.0f}, t.Position(), origin);
    }, std::move(callback));
}

engine::Routine Util::MoveOverTime(engine::Transform* object, float duration, engine::Vector3 target,
                                   PostExpandCall callback) {
    return RunEased<engine::Transform>(object, duration, false, [target](engine::Transform& t) -> Applier<engine::Transform> {
        const engine::Vector3 start = t.Position();
        return [target, start](engine::Transform& moved, float s) { moved.SetPosition(engine::Vector3::Lerp(start, target, s)); };
    }, std::move(callback));
}

engine::Routine Util::FadeColor(engine::Graphic* graphic, float duration, engine::Color startColor,
                                engine::Color endColor, bool unscaled, PostExpandCall callback) {
    return RunEased<engine::Graphic>(graphic, duration, unscaled, [startColor, endColor](engine::Graphic&) -> Applier<engine::Graphic> {
        // The graphic's present colour is not read; the first step already replaces it with a
        // blend of the two given colours.
        return [startColor, endColor](engine::Graphic& g, float s) { g.SetColor(engine::Color::Lerp(startColor, endColor, s)); };
    }, std::move(callback));
}

engine::Routine Util::Rescale(engine::Transform* object, engine::Vector3 finalScale, float duration) {
    const engine::Handle<engine::Transform> handle(object);
    engine::Transform* t = handle.Get();
    if (!t) co_return;
    const engine::Vector3 start = t->LocalScale();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        t = handle.Get();
        if (!t) co_return;
        t->SetLocalScale(engine::Vector3::Lerp(start, finalScale, SmoothStep01(elapsed / duration)));
        co_await engine::NextFrame{};
    }
    // With a duration of 0 or less the loop never runs and this is the only step. The handle is
    // asked again because the object may have gone during the last wait.
    if ((t = handle.Get())) t->SetLocalScale(finalScale);
}

engine::Routine Util::ExpandText(engine::Label* text, engine::Color targetColor, engine::Vector3 targetScale,
                                 float expandTime, float shrinkTime, bool unscaled) {
    const engine::Handle<engine::Label> handle(text);
    engine::Label* label = handle.Get();
    if (!label) co_return;
    const ExpandLook initial{label->GetColor(), label->GetTransform()->LocalScale()};
    // Capturing by reference works across the waits because initial and the parameters live in the
    // coroutine's frame.
    const auto show = [&](engine::Label& l, float s) {
        l.SetColor(engine::Color::Lerp(initial.color, targetColor, s));
        l.GetTransform()->SetLocalScale(engine::Vector3::Lerp(initial.scale, targetScale, s));
    };
    // Out to the target look, then back again with the easing reversed.
    float elapsed = 0.0f;
    while (elapsed < expandTime) {
        elapsed += FrameTime(unscaled);
        if (!(label = handle.Get())) co_return;
        show(*label, SmoothStep01(elapsed / expandTime));
        co_await engine::NextFrame{};
    }
    // Starting again from zero drops whatever the first loop overshot, so the way back takes its
    // full shrinkTime.
    elapsed = 0.0f;
    while (elapsed < shrinkTime) {
        elapsed += FrameTime(unscaled);
        if (!(label = handle.Get())) co_return;
        // s runs from 1 back to 0, so half of shrinkTime gives 0.5, midway between the two looks.
        show(*label, 1.0f - SmoothStep01(elapsed / shrinkTime));
        co_await engine::NextFrame{};
    }
    // Needed when shrinkTime is 0 or less: the second loop is skipped then, and the label would
    // otherwise keep the target look.
    if ((label = handle.Get())) show(*label, 0.0f);
}

void Util::ScrollGamepad(engine::ScrollRect* view, float direction, float speed) {
    if (!view) return;
    // A positive direction moves toward the bottom: from 0.5, with speed 2, direction 1 and a
    // frame of 0.1 seconds, the position becomes 0.3.
    const float y = view->VerticalNormalizedPosition() - engine::Time::DeltaTime() * speed * direction;
    view->SetNormalizedPosition({0.0f, std::clamp(y, 0.0f, 1.0f)});
}

void Util::ScrollDown(engine::ScrollRect* view, float amount) {
    if (!view) return;
    // Only the lower end is limited, which is enough as long as amount is not negative; ScrollUp
    // mirrors this at the upper end.
    view->SetNormalizedPosition({0.0f, std::max(view->VerticalNormalizedPosition() - amount, 0.0f)});
}

void Util::ScrollUp(engine::ScrollRect* view, float amount) {
    if (!view) return;
    view->SetNormalizedPosition({0.0f, std::min(view->VerticalNormalizedPosition() + amount, 1.0f)});
}

void Util::AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTrigger::Type type,
                                   VoidCallback callback) {
    if (!trigger || !callback) return;
    // The listener owns the callback it was given and drops the event data, so callers can pass a
    // function without parameters.
    trigger->Add(type, [callback = std::move(callback)](engine::PointerEventData&) { callback(); });
}

void Util::ReturnAllChildren(engine::Transform* parent) {
    ReturnChildrenWhere(parent, [](engine::GameObject&) { return true; });
}

void Util::ReturnChildrenWhere(engine::Transform* parent, const std::function<bool(engine::GameObject&)>& match) {
    if (!parent) return;
    // Last to first: each detach shortens the list behind us.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child || !match(*child->GetGameObject())) continue;
        child->SetParent(nullptr);
        VelmoraPoolManager::Return(child->GetGameObject());
    }
}

}  // namespace velmora
