/*
 * Drives each started routine as an entry whose root links to the chain of inner routines it
 * awaits. The await_transform overloads record what a routine waits for and in which frame it
 * began waiting. Step asks IsReady about the innermost routine of each entry, and Advance resumes
 * it and climbs to its callers as inner ones end. Routine code may start or stop routines while
 * this runs, so ended entries are first marked dead by Finish and erased later by Compact.
 */
#include "engine/time/RoutineRunner.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

constexpr double kTimeSlack = Time::kDueSlack;

void DestroyChain(Routine::Coroutine root) {
    // Leaf first: a parent frame only refers to its child, never owns it.
    std::vector<Routine::Coroutine> chain;
    for (auto h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

// The innermost routine holds the wait that matters; the ones above it are all at Wait::Child.
Routine::Coroutine Leaf(Routine::Coroutine root) {
    auto h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

}  // namespace

// Logs the exception and lets it go no further, so the coroutine moves on to its final suspend and
// counts as done. A routine awaiting it continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine: stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine: stopped by an exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::ScaledTime;
    // The due time is fixed here, when the wait begins. The frame is stored too, so even a wait of
    // 0 seconds lasts until a later frame.
    until = Time::TimeSinceStart() + static_cast<double>(w.seconds);
    frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealTime;
    until = Time::UnscaledTimeSinceStart() + static_cast<double>(w.seconds);
    frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    frame = Time::FrameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Condition;
    // Adopt the predicate once; any copy of the awaitable the compiler made is trivial.
    std::unique_ptr<std::function<bool()>> owned(w.predicate);
    // A null predicate becomes an empty function, which IsReady treats as a condition that holds.
    condition = owned ? std::move(*owned) : std::function<bool()>();
    frame = Time::FrameCount();
    return {};
}

// Returning false lets the parent go on at once, so an inner routine that ends without waiting
// costs no frame. Returning true leaves the parent suspended until Advance finds the child done.
bool Routine::promise_type::ChildAwaiter::await_suspend(Coroutine parent) {
    auto& p = parent.promise();
    p.wait = Wait::Child;
    p.child = child;
    child.promise().parent = parent;
    // The inner routine's first part runs now, as if called directly.
    child.resume();
    if (!child.done()) return true;
    // Unlinked before the child is destroyed, so that Leaf and DestroyChain cannot follow the link
    // to a freed frame.
    p.child = {};
    p.wait = Wait::None;
    DestroyChain(child);
    return false;
}

RoutineRunner& RoutineRunner::Get() {
    static RoutineRunner runner;
    return runner;
}

bool RoutineRunner::IsReady(const Routine::promise_type& p) {
    const int64_t frame = Time::FrameCount();
    switch (p.wait) {
        case Routine::Wait::None: return true;
        case Routine::Wait::ScaledTime: return frame > p.frame && Time::TimeSinceStart() + kTimeSlack >= p.until;
        case Routine::Wait::RealTime:
            return frame > p.frame && Time::UnscaledTimeSinceStart() + kTimeSlack >= p.until;
        case Routine::Wait::Frame: return frame > p.frame;
        // The frame test comes first, so the predicate is not called in the frame the wait began:
        // begun in frame 5, it is first asked in frame 6.
        case Routine::Wait::Condition: return frame > p.frame && (!p.condition || p.condition());
        case Routine::Wait::Child: return false;
    }
    return false;
}

// Resumes the innermost routine of an entry; when an inner routine ends, its caller goes on in
// the same stage.
void RoutineRunner::Advance(size_t index) {
    ++busy_;
    // The entry is looked up by index each time, because a resumed routine may start others and
    // the push_back may move the array.
    entries_[index].running = true;
    auto h = Leaf(entries_[index].root);
    h.promise().wait = Routine::Wait::None;
    h.resume();
    // When the routine is stopped during a resume, the climb ends here and Finish destroys
    // whatever is left of the chain.
    while (!entries_[index].stopped && h.done() && h.promise().parent) {
        auto parent = h.promise().parent;
        parent.promise().child = {};
        parent.promise().wait = Routine::Wait::None;
        h.destroy();
        h = parent;
        h.resume();
    }
    entries_[index].running = false;
    if (entries_[index].stopped || entries_[index].root.done()) Finish(index);
    --busy_;
}

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Coroutine h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->GetGameObject() || !owner->GetGameObject()->IsActiveInHierarchy() ||
        owner->IsDestroyPending()) {
        Log::Warning("Component.StartRoutine: " + (owner ? owner->Name() : std::string("(none)")) +
                     " is not active; the routine does not run");
        h.destroy();
        return {};
    }
    // Ids start at 1, since 0 marks an empty handle.
    const uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, h});
    // Counted before the first resume: a routine that ends without waiting is finished inside
    // Advance, which already lowers the count again.
    owner->routineCount_ += 1;
    Advance(entries_.size() - 1);
    Compact();
    return RoutineHandle(id);
}

// A second call for the same entry does nothing, so the frames are destroyed and the owner's count
// lowered only once.
void RoutineRunner::Finish(size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
    e.dead = true;
    if (e.root) DestroyChain(e.root);
    e.root = {};
    if (e.owner) e.owner->routineCount_ -= 1;
    e.owner = nullptr;
}

template <typename Match>
void RoutineRunner::StopWhere(Match match) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead || !match(e)) continue;
        // From here IsRunning and RunningCount leave the entry out, even while its frames still
        // exist.
        e.stopped = true;
        // A routine that stops itself is torn down once it is back at a wait.
        if (!e.running) Finish(i);
    }
    Compact();
}

void RoutineRunner::Stop(uint64_t id) {
    StopWhere([id](const Entry& e) { return e.id == id; });
}

void RoutineRunner::StopOwnedBy(const Component* owner) {
    StopWhere([owner](const Entry& e) { return e.owner == owner; });
}

bool RoutineRunner::IsRunning(uint64_t id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return !e.dead && !e.stopped;
    }
    // An id whose entry has been erased ends up here, so old handles simply report not running.
    return false;
}

size_t RoutineRunner::RunningCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += (!e.dead && !e.stopped) ? 1 : 0;
    return n;
}

void RoutineRunner::Step() {
    ++busy_;
    // Routines started during the loop are appended beyond this count; they have already run their
    // first part in Start.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].stopped) continue;
        // An owner on its way out is stopped with it at the end of the frame.
        if (entries_[i].owner->IsDestroyPending()) continue;
        if (!IsReady(Leaf(entries_[i].root).promise())) continue;
        Advance(i);
    }
    --busy_;
    Compact();
}

void RoutineRunner::Clear() {
    StopWhere([](const Entry&) { return true; });
}

void RoutineRunner::Compact() {
    // Erasing shifts later entries, so it waits until no Step or Advance still relies on an index.
    if (busy_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineRunner::Get().IsRunning(id_); }

void RoutineHandle::Stop() const {
    if (id_ != 0) RoutineRunner::Get().Stop(id_);
}

}  // namespace engine
