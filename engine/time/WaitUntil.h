#pragma once
// co_await WaitUntil{predicate}: resume in the first routine stage, from the next frame on, in
// which the predicate holds.
#include <functional>

namespace engine {

struct WaitUntil {
    std::function<bool()> predicate;
};

}  // namespace engine
