/*
 * Lays children out row by row in cells of one fixed size. The column count comes first, from the
 * constraint or the rectangle's width, and the rows follow from it, so the width must be settled
 * before the height is asked for or the children are placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

float GridLayoutGroup::Span(int axis, int cells) const {
    // Without this, zero cells would subtract one spacing.
    if (cells <= 0) return PaddingAlong(axis);
    return PaddingAlong(axis) + AxisValue(cellSize_, axis) * cells + AxisValue(spacing_, axis) * (cells - 1);
}

int GridLayoutGroup::ColumnsFor(int count) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount: return constraintCount_;
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(count, constraintCount_));
        case Constraint::Flexible: break;
    }
    const RectTransform* rect = Rect();
    const float width = rect ? rect->Rect().width : 0.0f;
    const float step = cellSize_.x + spacing_.x;
    if (step <= 0.0f) return std::max(1, count);
    // The small allowance keeps a width that fits exactly from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing_.x + 0.001f) / step)));
}

float GridLayoutGroup::LayoutMinSize(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        const int columns = constraint_ == Constraint::Flexible ? 1 : ColumnsFor(count);
        return Span(0, std::min(columns, std::max(count, 1)));
    }
    return Span(1, count == 0 ? 0 : CeilDiv(count, ColumnsFor(count)));
}

float GridLayoutGroup::LayoutPreferredSize(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    if (axis == 0) {
        // Aims for a roughly square grid: 10 children give 4 columns.
        const int columns = constraint_ == Constraint::Flexible
                                ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                                : ColumnsFor(count);
        return Span(0, columns);
    }
    return LayoutMinSize(1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed in the vertical pass, since a child's row depends on the column count.
    if (axis != 1) return;
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = ColumnsFor(count);
    // Aligns the block actually filled: 2 children in a 5-column grid are positioned as 2 columns.
    const int usedColumns = std::min(columns, count);
    const int rows = CeilDiv(count, columns);
    const float startX = StartOffset(0, Span(0, usedColumns) - PaddingAlong(0));
    const float startY = StartOffset(1, Span(1, rows) - PaddingAlong(1));
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace engine
