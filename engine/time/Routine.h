#pragma once
// A routine: a coroutine that runs over several frames, owned by a component.
//   engine::Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) { ...; co_await engine::WaitForSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(3));
// It runs at once up to its first co_await, then resumes in the frame's routine stage. It can
// wait for scaled or real seconds, the next frame, a condition, or another routine
// (co_await Other() runs Other to its end first).
// A routine keeps its parameters (copied into its frame) but not a lambda's captures: the lambda
// object is gone after the call, so write routines as functions or capture-less lambdas taking
// what they need as parameters, and hold objects by Handle when they may die meanwhile.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/time/NextFrame.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/time/WaitForSecondsRealtime.h"
#include "engine/time/WaitUntil.h"

namespace engine {

class Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    enum class Wait { None, ScaledTime, RealTime, Frame, Condition, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        int64_t frame = 0;
        std::function<bool()> condition;
        Coroutine child;
        Coroutine parent;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);

        struct ChildAwaiter {
            Coroutine child;
            bool await_ready() const noexcept { return !child; }
            bool await_suspend(Coroutine parent);
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child) { return ChildAwaiter{child.Release()}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (coroutine_) coroutine_.destroy();
            coroutine_ = std::exchange(other.coroutine_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool IsValid() const { return static_cast<bool>(coroutine_); }
    // Hands the coroutine over to whoever runs it.
    Coroutine Release() { return std::exchange(coroutine_, {}); }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
    Coroutine coroutine_;
};

}  // namespace engine
