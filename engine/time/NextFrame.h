#pragma once
// co_await NextFrame{}: resume in the next frame's routine stage.

namespace engine {

struct NextFrame {};

}  // namespace engine
