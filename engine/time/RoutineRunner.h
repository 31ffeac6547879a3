#pragma once
// Runs the routines of all components: starts them, resumes them in the frame's routine stage
// when what they wait for has come, and stops them with their owner.
#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    static RoutineRunner& Get();

    // Runs the routine up to its first wait. An owner that is not active in the hierarchy
    // cannot run routines: the routine is dropped (logged) and the handle is empty.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;

    // The frame's routine stage. Routines started during it wait for the next frame's.
    void Step();
    // Stops everything (between tests).
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Coroutine root;
        bool running = false;
        bool stopped = false;
        bool dead = false;
    };

    RoutineRunner() = default;
    static bool IsReady(const Routine::promise_type& p);
    void Advance(size_t index);
    void Finish(size_t index);
    void Compact();
    template <typename Match>
    void StopWhere(Match match);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int busy_ = 0;
};

}  // namespace engine
