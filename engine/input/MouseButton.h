/*
 * Numbers the mouse buttons from 0 so they can index arrays.
 */
#pragma once

namespace engine {

enum class MouseButton { Left, Right, Middle, X1, X2 };
// Must match the number of enumerators, because it sizes ScriptedInput's button table.
inline constexpr int kMouseButtonCount = 5;

}  // namespace engine
