#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

struct TweenList {
    std::vector<std::shared_ptr<TweenCore>> active;
    std::vector<std::shared_ptr<TweenCore>> pending;  // made since the last Update began
    bool updating = false;
};

TweenList& List() {
    static TweenList list;
    return list;
}

bool Ended(const std::shared_ptr<TweenCore>& c) { return c->Over() || c->nested; }

// Runs f on every top-level tween that is still going, including ones made this frame.
template <typename F>
int ForEachRunning(F f) {
    TweenList& l = List();
    int count = 0;
    // Copy first: a completion callback may add tweens to either list.
    std::vector<std::shared_ptr<TweenCore>> all = l.active;
    all.insert(all.end(), l.pending.begin(), l.pending.end());
    for (const auto& c : all) {
        if (!Ended(c) && f(*c)) ++count;
    }
    return count;
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> core) { List().pending.push_back(std::move(core)); }

Sequence TweenManager::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Add(core);
    return Sequence(std::move(core));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    TweenList& l = List();
    if (l.updating) return;  // a callback calling Update would run tweens twice in one frame
    l.updating = true;
    l.active.insert(l.active.end(), std::make_move_iterator(l.pending.begin()),
                    std::make_move_iterator(l.pending.end()));
    l.pending.clear();
    // Index loop over a fixed count: new tweens go to pending, so active does not grow meanwhile.
    const size_t count = l.active.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> c = l.active[i];  // keep alive through its callbacks
        if (Ended(c)) continue;
        if (!c->Alive()) {
            c->killed = true;
            continue;
        }
        c->Step(c->unscaled ? unscaledDt : scaledDt);
    }
    std::erase_if(l.active, Ended);
    l.updating = false;
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    return ForEachRunning([&](TweenCore& c) {
        if (!c.HasTarget(target)) return false;
        if (complete) c.Finish(true);
        c.killed = true;
        return true;
    });
}

int TweenManager::Complete(const void* target, bool withCallbacks) {
    if (!target) return 0;
    return ForEachRunning([&](TweenCore& c) {
        if (!c.HasTarget(target)) return false;
        c.Finish(withCallbacks);
        return true;
    });
}

bool TweenManager::IsTweening(const void* target) {
    if (!target) return false;
    return ForEachRunning([&](TweenCore& c) { return c.Alive() && c.HasTarget(target); }) > 0;
}

void TweenManager::KillAll() {
    ForEachRunning([](TweenCore& c) {
        c.killed = true;
        return true;
    });
}

void TweenManager::Clear() {
    KillAll();
    TweenList& l = List();
    l.pending.clear();
    if (!l.updating) l.active.clear();  // inside Update the loop still walks the list; it erases them itself
}

int TweenManager::ActiveCount() {
    return ForEachRunning([](TweenCore& c) { return c.Alive(); });
}

}  // namespace engine
