/*
 * Builds a timeline of tweens and callbacks sorted by start time, and plays it. The Sequence
 * methods add to it through Timeline, which yields nothing once the sequence has started or ended,
 * so late additions have no effect. RenderAt works out which starts and ends were passed since the
 * last render, and RenderLocal renders the due items at each of them, marking ended ones done so
 * that later passes skip them.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

float SequenceCore::TotalLength() const {
    float length = 0.0f;
    for (const Item& item : items) {
        length = std::max(length, item.start + (item.tween ? item.tween->TotalLength() : 0.0f));
    }
    // A trailing interval has no item and shows only in end, so the later of the two counts.
    return delay + std::max(length, end);
}

bool SequenceCore::RenderAt(float t, bool callbacks) {
    if (!Reached(t, delay)) return false;
    started = true;
    const float local = std::max(t - delay, 0.0f);
    // A long frame may pass several starts and ends: stop at each in turn, so parts end and
    // callbacks fire in the order of the timeline, not the order the parts were added in.
    std::vector<float> stops;
    for (const Item& item : items) {
        for (float at : {item.start, item.start + (item.tween ? item.tween->TotalLength() : 0.0f)}) {
            // Going from 0.2 to 1.0, items spanning 0 to 0.5 and 0.5 to 0.8 give the stops 0.5,
            // 0.5 and 0.8; 1.0 itself is rendered after the loop.
            if (at > rendered && at < local) stops.push_back(at);
        }
    }
    std::sort(stops.begin(), stops.end());
    for (float at : stops) {
        // A callback fired at an earlier stop may have killed the sequence.
        if (killed) break;
        RenderLocal(at, callbacks);
    }
    if (!killed) RenderLocal(local, callbacks);
    rendered = local;
    // TotalLength includes the delay and local does not, so the delay is taken off again.
    return Reached(local, TotalLength() - delay);
}

void SequenceCore::RenderLocal(float local, bool callbacks) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& item = items[i];
        if (item.done || !Reached(local, item.start)) continue;
        if (item.tween) {
            const bool ended = item.tween->RenderAt(local - item.start, callbacks);
            if (ended) {
                item.done = true;
                item.tween->finished = true;
                // The pass in which a tween ends fires onComplete and not onUpdate.
                if (callbacks && item.tween->onComplete) item.tween->onComplete();
            } else if (callbacks && item.tween->onUpdate) {
                item.tween->onUpdate();
            }
        } else {
            item.done = true;
            if (callbacks && item.callback) item.callback();
        }
    }
}

// A single tween that is no longer alive makes the whole sequence not alive.
bool SequenceCore::Alive() const {
    if (!TweenCore::Alive()) return false;
    return std::all_of(items.begin(), items.end(), [](const Item& i) { return !i.tween || i.tween->Alive(); });
}

bool SequenceCore::HasTarget(const void* t) const {
    if (TweenCore::HasTarget(t)) return true;
    return std::any_of(items.begin(), items.end(), [t](const Item& i) { return i.tween && i.tween->HasTarget(t); });
}

void SequenceCore::Add(Item item) {
    // Stable: items at the same time keep the order they were added in.
    const auto at = std::upper_bound(items.begin(), items.end(), item.start,
                                     [](float s, const Item& other) { return s < other.start; });
    items.insert(at, std::move(item));
}

namespace {

// Null when the core is empty, is not a sequence, or has started or ended; callers then add
// nothing.
SequenceCore* Timeline(const std::shared_ptr<TweenCore>& core) {
    auto* s = dynamic_cast<SequenceCore*>(core.get());
    return s && !s->started && !s->Over() ? s : nullptr;
}

bool Adoptable(const std::shared_ptr<TweenCore>& core, const std::shared_ptr<TweenCore>& sequence) {
    if (!core || core == sequence || core->nested || core->started || core->Over() || core->loops < 0) {
        Log::Warning("Sequence: a tween that is nested, started, ended or endless cannot join a sequence");
        return false;
    }
    return true;
}

// Puts a tween on the timeline at a time; false when the tween may not join.
bool PlaceAt(const std::shared_ptr<TweenCore>& sequence, const std::shared_ptr<TweenCore>& tween, float at) {
    SequenceCore* s = Timeline(sequence);
    if (!s || !Adoptable(tween, sequence)) return false;
    // Adoptable refuses nested tweens, so this flag keeps a tween from being placed a second time.
    tween->nested = true;
    s->Add({at, tween, {}, false});
    // The end only moves later: joining 3 s to an appended 2 s tween at 0 gives 3, where the next
    // Append starts.
    s->end = std::max(s->end, at + tween->TotalLength());
    return true;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    SequenceCore* s = Timeline(core_);
    const float at = s ? s->end : 0.0f;
    // Join and Insert leave lastStart alone, so several Joins in a row all start together with the
    // tween appended last.
    if (PlaceAt(core_, tween.core_, at)) s->lastStart = at;
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = Timeline(core_)) PlaceAt(core_, tween.core_, s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    PlaceAt(core_, tween.core_, std::max(atSeconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Timeline(core_)) s->end += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback takes no time, so end stays put and a tween appended next starts at the same
    // moment, behind the callback in order.
    if (SequenceCore* s = Timeline(core_)) s->Add({s->end, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    // A callback placed beyond end lengthens the sequence but does not move end, so a later Append
    // still starts at the old end.
    if (SequenceCore* s = Timeline(core_)) s->Add({std::max(atSeconds, 0.0f), nullptr, std::move(callback), false});
    return *this;
}

float Sequence::TimelineLength() const { return core_ ? core_->TotalLength() - core_->delay : 0.0f; }

}  // namespace engine
