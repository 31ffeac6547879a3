#pragma once
// co_await WaitUntil{predicate}: resume in the first routine stage, from the next frame on, in
// which the predicate holds.
//
// GCC 12 may destroy a temporary of a co_await expression twice, once as a bitwise copy. So the
// awaitable itself is trivially destructible: it only carries a pointer to the predicate it made,
// and the routine adopts that pointer exactly once. A predicate passed as a temporary must be
// trivially destructible as well (a lambda capturing pointers or plain values); one that owns
// something, such as a lambda capturing a std::shared_ptr, is named first and passed as an lvalue:
//   auto loaded = [texture] { return texture->IsReady(); };
//   co_await engine::WaitUntil{loaded};
// The awaitable copies it, so the routine's frame keeps its own copy alive meanwhile. A WaitUntil
// that is never awaited leaks its predicate; build it only inside the co_await expression.
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct WaitUntil {
    template <class F>
        requires std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>
    WaitUntil(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {}

    // Owned by whoever awaits it (the routine's await_transform deletes it).
    std::function<bool()>* predicate;
};
static_assert(std::is_trivially_destructible_v<WaitUntil>);

}  // namespace engine
