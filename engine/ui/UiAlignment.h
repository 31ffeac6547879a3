#pragma once
// Where content sits inside a larger box: children of a layout group, text inside a label.
#include "engine/math/Vector2.h"

namespace engine {

enum class UiAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AlignmentFraction(UiAlignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;  // 0 upper, 2 lower
    return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace engine
