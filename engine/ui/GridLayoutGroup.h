#pragma once
// Children in a grid of equal cells, filled row by row from the upper left. The number of
// columns follows the width (flexible), or is fixed, or follows from a fixed number of rows.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    // Cells sit in the vertical pass, once the width is known.
    void SetLayout(int axis) override;
    float LayoutMinSize(int axis) override;
    float LayoutPreferredSize(int axis) override;
    float LayoutFlexibleSize(int axis) override { return 0.0f; }

private:
    int ColumnsFor(int count) const;
    float Span(int axis, int cells) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
