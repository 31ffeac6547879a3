#include "core/Util.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace velmora {

std::u16string Util::ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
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
        bool valid = len > 0 && i + len <= s.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const uint8_t b = byte(i + k);
            if ((b & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (b & 0x3Fu);
        }
        if (valid && len > 1 && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            // One replacement character per bad lead byte; resynchronise on the next byte.
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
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

float Util::SqrtEvenSidedTriangle(float side) { return std::sqrt(side * side * 2.0f); }

void Util::SortTwo(int32_t& a, int32_t& b) {
    if (b < a) std::swap(a, b);
}

float Util::SmoothStep01(float progress) {
    const float f = std::clamp(progress, 0.0f, 1.0f);
    return 3.0f * f * f - 2.0f * f * f * f;
}

engine::Routine Util::RunEased(engine::Handle<engine::Transform> object, float duration, bool unscaled,
                               Preparer prepare, PostExpandCall callback) {
    engine::Transform* t = object.Get();
    if (!t) co_return;
    const Applier apply = prepare(*t);
    if (!(duration > 0.0f)) {
        apply(*t, 1.0f);
        if (callback) callback();
        co_return;
    }
    float elapsed = 0.0f;
    while (!(elapsed / duration > 1.0f)) {
        elapsed += unscaled ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        t = object.Get();
        if (!t) co_return;
        apply(*t, SmoothStep01(elapsed / duration));
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

Util::Applier Util::ScaleAndMove(engine::Vector3 fromScale, engine::Vector3 toScale, engine::Vector3 from,
                                 engine::Vector3 to) {
    return [=](engine::Transform& target, float s) {
        target.SetLocalScale(engine::Vector3::Lerp(fromScale, toScale, s));
        target.SetPosition(engine::Vector3::Lerp(from, to, s));
    };
}

engine::Routine Util::IncreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                bool unscaled, PostExpandCall callback) {
    return RunEased(object, duration, unscaled, [origin](engine::Transform& t) {
        return ScaleAndMove({0.0f, 0.0f, 0.0f}, engine::Vector3::One(), origin, t.Position());
    }, std::move(callback));
}

engine::Routine Util::DecreaseOverTimeFromPoint(engine::Transform* object, float duration, engine::Vector3 origin,
                                                PostExpandCall callback) {
    return RunEased(object, duration, false, [origin](engine::Transform& t) {
        return ScaleAndMove(engine::Vector3::One(), {0.0f, 0.0f, 0.0f}, t.Position(), origin);
    }, std::move(callback));
}

engine::Routine Util::MoveOverTime(engine::Transform* object, float duration, engine::Vector3 target,
                                   PostExpandCall callback) {
    return RunEased(object, duration, false, [target](engine::Transform& t) -> Applier {
        const engine::Vector3 start = t.Position();
        return [target, start](engine::Transform& moved, float s) { moved.SetPosition(engine::Vector3::Lerp(start, target, s)); };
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
    if ((t = handle.Get())) t->SetLocalScale(finalScale);
}

}  // namespace velmora
