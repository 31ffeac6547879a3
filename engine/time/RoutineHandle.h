#pragma once
// Names a running routine so it can be asked about or stopped; an empty handle names nothing.
#include <cstdint>

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}

    // True until the routine finishes or is stopped.
    bool IsRunning() const;
    void Stop() const;
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
