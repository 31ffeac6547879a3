/*
 * Builds small trees of rectangles with layout groups, runs LayoutRebuilder on them and checks
 * where the children end up and how large fitted parents become. Column placement is driven by a
 * table of cases, while rows, grids, size fitters and nesting have tests of their own. Positions
 * are compared after conversion to top-left coordinates, which makes the expected numbers read
 * like the layout itself. A test that changes children or settings has to rebuild again before it
 * reads any geometry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::UiAlignment;
using engine::UiRect;
using engine::Vector2;

namespace {

// A child's rectangle measured from its parent's upper-left corner, y downwards: x, y (top),
// width, height.
UiRect FromTopLeft(const RectTransform& child) {
    // World rectangles have y up, so the distance from the top is the difference of the two upper
    // edges. With a parent top of 300 and a child top of 290, y is 10. The child must have a
    // parent rectangle, as it is dereferenced unchecked.
    const UiRect parent = child.ParentRect()->WorldRect();
    const UiRect own = child.WorldRect();
    return {own.x - parent.x, parent.YMax() - own.YMax(), own.width, own.height};
}

// The cases fill this by position: size, minimum, preferred, flexible. {{50, 20}, -1, 60, 1} has
// no minimum, prefers a height of 60 and takes one share of spare height.
struct Child {
    Vector2 size;          // its own size (used when the group does not control it)
    float minHeight = -1;  // LayoutElement values, -1 unset
    float preferredHeight = -1;
    float flexibleHeight = -1;
};

// One row of the table. The expected list needs an entry for each child, in the same order,
// because the test indexes it with the child's number.
struct VerticalCase {
    const char* name;
    float groupHeight;
    // The order is left, right, top, bottom: {5, 5, 10, 0} in a group 200 wide and 200 high leaves
    // an inner area of 190 x 190 that starts at x 5, y 10.
    engine::LayoutGroup::Padding padding;
    float spacing;
    UiAlignment alignment;
    bool controlWidth, controlHeight, expandWidth;
    std::vector<Child> children;
    std::vector<UiRect> expected;
};

// Children of 30 and 20 with a spacing of 4 use 54 of the inner height of 190, leaving 136. Upper
// alignment starts at y 10, middle at 10 + 68 = 78 and lower at 10 + 136 = 146; the second child
// follows 34 further down. Across, a centred child 100 wide starts at 5 + (190 - 100) / 2 = 50,
// and a right-aligned one at 95.
const VerticalCase kVerticalCases[] = {
    {"own_sizes_upper_left", 200, {5, 5, 10, 0}, 4, UiAlignment::UpperLeft, false, false, false,
     {{{100, 30}}, {{50, 20}}},
     {{5, 10, 100, 30}, {5, 44, 50, 20}}},
    {"own_sizes_upper_center", 200, {5, 5, 10, 0}, 4, UiAlignment::UpperCenter, false, false, false,
     {{{100, 30}}, {{50, 20}}},
     {{50, 10, 100, 30}, {75, 44, 50, 20}}},
    {"middle_center_spreads_the_surplus", 200, {5, 5, 10, 0}, 4, UiAlignment::MiddleCenter, false, false, false,
     {{{100, 30}}, {{50, 20}}},
     {{50, 78, 100, 30}, {75, 112, 50, 20}}},
    {"lower_right", 200, {5, 5, 10, 0}, 4, UiAlignment::LowerRight, false, false, false,
     {{{100, 30}}, {{50, 20}}},
     {{95, 146, 100, 30}, {145, 180, 50, 20}}},
    {"controlled_width_expands", 200, {5, 5, 10, 0}, 4, UiAlignment::UpperLeft, true, false, true,
     {{{100, 30}}, {{50, 20}}},
     {{5, 10, 190, 30}, {5, 44, 190, 20}}},
    {"flexible_child_takes_the_rest", 200, {5, 5, 10, 0}, 4, UiAlignment::UpperLeft, false, true, false,
     {{{100, 30}, -1, 40}, {{50, 20}, -1, 60, 1}},
     {{5, 10, 100, 40}, {5, 54, 50, 146}}},
    {"short_of_room_shrinks_toward_min", 60, {5, 5, 10, 0}, 4, UiAlignment::UpperLeft, false, true, false,
     {{{100, 30}, 10, 40}, {{50, 20}, 10, 40}},
     {{5, 10, 100, 23}, {5, 37, 50, 23}}},
};

// Builds on the plain UI fixture, so the test body makes its own canvas.
class VerticalLayoutTest : public uitest::UiTest, public ::testing::WithParamInterface<VerticalCase> {};

TEST_P(VerticalLayoutTest, PlacesChildren) {
    const VerticalCase& c = GetParam();
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    // The group sits at {100, 100} rather than at the origin, so a mix-up of world and parent
    // coordinates would show in the results.
    RectTransform* group = uitest::Rect("Group", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, c.groupHeight});
    auto* layout = group->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding(c.padding);
    layout->SetSpacing(c.spacing);
    layout->SetChildAlignment(c.alignment);
    // With height controlled, the preferred heights 40 and 60 leave 190 - 4 - 100 = 86 for the
    // flexible child, which becomes 146. In the group 60 high, 46 units must serve a preferred
    // total of 80 and a minimum total of 20. The 26 units above the minimums cover 26/60 of the
    // wish, so both children get 10 + 30 * 26/60 = 23.
    layout->SetControlChildSize(c.controlWidth, c.controlHeight);
    layout->SetForceExpand(c.expandWidth, false);
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < c.children.size(); ++i) {
        const Child& wanted = c.children[i];
        // The children start stacked on the group's centre, so the expected places can come only
        // from the layout.
        RectTransform* child = uitest::Rect("C" + std::to_string(i), group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, wanted.size);
        auto* element = child->GetGameObject()->AddComponent<LayoutElement>();
        element->SetMinHeight(wanted.minHeight);
        element->SetPreferredHeight(wanted.preferredHeight);
        element->SetFlexibleHeight(wanted.flexibleHeight);
        children.push_back(child);
    }
    // An inactive child and an ignoring child take no room.
    uitest::Rect("Hidden", group, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 500})->GetGameObject()->SetActive(false);
    // At 500 high, this child or the hidden one would push the others far out of place if it were
    // counted. Neither is added to the children list, which keeps its indices in step with the
    // expected rectangles.
    RectTransform* floating = uitest::Rect("Floating", group, {0, 0}, {0, 0}, {0, 0}, {3, 4}, {10, 500});
    floating->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    LayoutRebuilder::Rebuild(*group);
    for (size_t i = 0; i < children.size(); ++i) {
        const UiRect got = FromTopLeft(*children[i]);
        const UiRect& want = c.expected[i];
        EXPECT_NEAR(got.x, want.x, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.y, want.y, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.width, want.width, 0.01f) << c.name << " child " << i;
        EXPECT_NEAR(got.height, want.height, 0.01f) << c.name << " child " << i;
    }
    // Ignoring the layout works both ways: the group must not move this child either.
    EXPECT_EQ(floating->AnchoredPosition(), (Vector2{3, 4}));
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VerticalLayoutTest, ::testing::ValuesIn(kVerticalCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutTest : public uitest::CanvasTest {};

}  // namespace

TEST_F(LayoutTest, HorizontalRowSharesSurplusByFlexibleWidth) {
    RectTransform* row = uitest::Rect("Row", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 50});
    auto* layout = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(20);
    layout->SetControlChildSize(true, true);
    layout->SetChildAlignment(UiAlignment::MiddleLeft);
    std::vector<RectTransform*> cells;
    // The shares add up to 4, so one share of the 160 spare units is 40. A cell with 0 stays at
    // its preferred width.
    const float flexible[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i) {
        // The cells' own size of 1 x 1 is a throwaway value: with both axes controlled, the
        // LayoutElement numbers decide.
        RectTransform* cell = uitest::Rect("Cell" + std::to_string(i), row, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1});
        auto* e = cell->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(60);
        e->SetFlexibleWidth(flexible[i]);
        e->SetPreferredHeight(20);
        cells.push_back(cell);
    }
    LayoutRebuilder::Rebuild(*row);
    // 400 - 20 padding - 40 spacing - 180 preferred = 160 spare: 40 to the second, 120 to the third.
    EXPECT_EQ(FromTopLeft(*cells[0]), (UiRect{10, 15, 60, 20}));
    // x is 10 + 60 + 20 = 90 and the width 60 + 40 = 100. Vertically the cell keeps its preferred
    // 20 and is centred in the inner height of 40, which gives 5 + 10 = 15.
    EXPECT_EQ(FromTopLeft(*cells[1]), (UiRect{90, 15, 100, 20}));
    EXPECT_EQ(FromTopLeft(*cells[2]), (UiRect{210, 15, 180, 20}));
    // Axis 0 is horizontal and 1 vertical. The width is the sum of cells, gaps and padding, 180 +
    // 40 + 20; the height is the tallest cell plus padding, 20 + 10.
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredSize(*row, 0), 240);
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredSize(*row, 1), 30);
    EXPECT_FLOAT_EQ(LayoutRebuilder::FlexibleSize(*row, 0), 4);
}

TEST_F(LayoutTest, GridFillsRowsWithFixedOrFlexibleColumns) {
    RectTransform* grid = uitest::Rect("Grid", canvas->GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 300});
    auto* layout = grid->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({50, 40});
    layout->SetSpacing({10, 5});
    layout->SetPadding({3, 0, 7, 0});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(uitest::Rect("S" + std::to_string(i), grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    LayoutRebuilder::Rebuild(*grid);
    // Columns step by 50 + 10 = 60 from x 3, and rows by 40 + 5 = 45 from y 7. Five cells in two
    // columns leave the third row half full.
    const UiRect expected[5] = {{3, 7, 50, 40}, {63, 7, 50, 40}, {3, 52, 50, 40}, {63, 52, 50, 40}, {3, 97, 50, 40}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(FromTopLeft(*cells[i]), expected[i]) << i;
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredSize(*grid, 0), 3 + 50 * 2 + 10);
    // A partly filled row counts in full, so the preferred height covers three rows and the two
    // gaps between them.
    EXPECT_FLOAT_EQ(LayoutRebuilder::PreferredSize(*grid, 1), 7 + 40 * 3 + 5 * 2);

    // Flexible: as many 60-unit steps as fit in 200 - 3 + 10 spacing -> 3 columns.
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::Flexible);
    // The count of 2 set above is still stored but no longer limits the columns. (200 - 3 + 10) /
    // 60 is 3.45, so three fit and the fourth cell starts the second row.
    LayoutRebuilder::Rebuild(*grid);
    EXPECT_EQ(FromTopLeft(*cells[2]), (UiRect{123, 7, 50, 40}));
    EXPECT_EQ(FromTopLeft(*cells[3]), (UiRect{3, 52, 50, 40}));

    // Centred block: 3 columns use 170 of the 197 inner width.
    layout->SetChildAlignment(UiAlignment::UpperCenter);
    LayoutRebuilder::Rebuild(*grid);
    // Half of the 27 spare units goes to the left of the block, which moves the first cell from 3
    // to 16.5.
    EXPECT_NEAR(FromTopLeft(*cells[0]).x, 3 + 13.5f, 0.01f);
}

TEST_F(LayoutTest, SizeFitterGrowsAListWithItsEntries) {
    // Anchor and pivot are both the upper-left corner, so a change of height moves the lower edge
    // and leaves the top in place. The height starts at 0 and has to come from the fitter.
    RectTransform* list = uitest::Rect("List", canvas->GetGameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 0});
    auto* layout = list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 10, 10});
    layout->SetSpacing(5);
    auto* fitter = list->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) uitest::Rect("E" + std::to_string(i), list, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40});
    LayoutRebuilder::Rebuild(*list);
    EXPECT_FLOAT_EQ(list->Size().y, 10 + 40 * 3 + 5 * 2 + 10);
    EXPECT_FLOAT_EQ(list->WorldRect().YMax(), 1080);  // pinned at the top, it grows downwards

    // The new entry adds its own 40 and one more gap of 5, taking the height from 150 to 195 once
    // the list is rebuilt.
    uitest::Rect("E3", list, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 40});
    LayoutRebuilder::Rebuild(*list);
    EXPECT_FLOAT_EQ(list->Size().y, 10 + 40 * 4 + 5 * 3 + 10);
    EXPECT_FLOAT_EQ(list->Size().x, 300);  // the unfitted axis is left alone
}

TEST_F(LayoutTest, NestedGroupsMeasureTheirChildren) {
    // A column of two rows; each row holds fixed-size cells; the column fits its content.
    RectTransform* column = uitest::Rect("Column", canvas->GetGameObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    auto* v = column->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The rows are created with size 0 x 0, so the column has to size them from what their own
    // groups measure.
    v->SetControlChildSize(true, true);
    v->SetSpacing(10);
    auto* fit = column->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = uitest::Rect("Row" + std::to_string(r), column, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
        auto* h = row->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        h->SetSpacing(4);
        // Row r gets r + 2 cells, each 20 + 10 * r high: two cells of 20 in the first row and
        // three of 30 in the second.
        for (int i = 0; i <= r + 1; ++i) uitest::Rect("Cell", row, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {30, 20.0f + 10.0f * static_cast<float>(r)});
    }
    LayoutRebuilder::Rebuild(*column);
    // Rows: 2 cells (64 x 20) and 3 cells (98 x 30); the column is 98 x 60.
    EXPECT_FLOAT_EQ(column->Size().x, 98);
    // The two row heights plus the column's gap: 20 + 10 + 30. The width is that of the wider row,
    // 3 * 30 + 2 * 4 = 98.
    EXPECT_FLOAT_EQ(column->Size().y, 60);
    auto* row1 = static_cast<RectTransform*>(column->GetChild(1));
    EXPECT_EQ(FromTopLeft(*row1), (UiRect{0, 30, 98, 30}));
    // The third cell comes after two cells and two gaps, 2 * (30 + 4) = 68. This shows the inner
    // row was arranged too, not just measured.
    EXPECT_EQ(FromTopLeft(*static_cast<RectTransform*>(row1->GetChild(2))), (UiRect{68, 0, 30, 30}));
}

TEST_F(LayoutTest, ListsDeepBelowObjectsWithoutLayoutAreFittedAndOneSwitchedOnLaterFromTheNextRebuild) {
    // Frame and Inner stretch over their parents and carry no layout component, so a rebuild from
    // the canvas has to pass through them to find the lists.
    RectTransform* frame = uitest::Rect("Frame", canvas->GetGameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* inner = uitest::Rect("Inner", frame, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    uitest::Rect("Picture", inner, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
    // Two entries of 40 with a gap of 5 fit to a height of 85. The list starts at height 0, so an
    // untouched list is easy to tell from a fitted one.
    auto makeList = [&](const std::string& name) {
        RectTransform* list = uitest::Rect(name, inner, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 0});
        list->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(5);
        auto* fitter = list->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 2; ++i) uitest::Rect("E" + std::to_string(i), list, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 40});
        return list;
    };
    RectTransform* shown = makeList("Shown");
    RectTransform* later = makeList("Later");
    later->GetGameObject()->SetActive(false);
    LayoutRebuilder::Rebuild(*canvas->GetRectTransform());
    EXPECT_FLOAT_EQ(shown->Size().y, 85);
    EXPECT_FLOAT_EQ(later->Size().y, 0);  // switched off, left as it was

    later->GetGameObject()->SetActive(true);
    // Added after the list is switched on, so the next rebuild has to fit three entries: 3 * 40 +
    // 2 * 5 = 130.
    uitest::Rect("E2", later, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 40});
    LayoutRebuilder::Rebuild(*canvas->GetRectTransform());
    EXPECT_FLOAT_EQ(later->Size().y, 130);
    EXPECT_EQ(FromTopLeft(*static_cast<RectTransform*>(later->GetChild(2))), (UiRect{0, 90, 100, 40}));
}
