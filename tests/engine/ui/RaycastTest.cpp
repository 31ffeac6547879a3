/*
 * Checks which object lies topmost under a point, given overlapping panels on one or more
 * canvases. The tests build a small scene, ask the event system for the hit, then change one
 * property and ask again. Between them they cover draw order, sorting order, switched-off objects,
 * canvas groups, masks, tags and scale. Most scenes keep a larger panel underneath, so a point
 * that passes through the upper one has something definite to land on.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestSupport.h"

using engine::Canvas;
using engine::EventSystem;
using engine::GameObject;

namespace {

class RaycastTest : public uitest::UiTest {
protected:
    // Gives the frontmost hit, or null when nothing lies under the point. Tests that use the
    // result directly with an arrow rely on a hit being there.
    GameObject* Top(engine::Vector2 p) { return EventSystem::Current().Raycast(p); }
};

}  // namespace

TEST_F(RaycastTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
    Canvas* back = Canvas::CreateRoot("Back", 0);
    Canvas* front = Canvas::CreateRoot("Front", 5);
    auto* low = uitest::Panel("Low", back->GetGameObject(), {0, 0}, {400, 400});
    auto* a = uitest::Panel("A", back->GetGameObject(), {100, 100}, {100, 100});
    auto* b = uitest::Panel("B", back->GetGameObject(), {150, 150}, {100, 100});
    auto* over = uitest::Panel("Over", front->GetGameObject(), {300, 300}, {100, 100});

    // The point lies inside Low, A and B together, so sibling order alone decides.
    EXPECT_EQ(Top({175, 175}), b->GetGameObject());   // B was added after A
    EXPECT_EQ(Top({120, 120}), a->GetGameObject());
    EXPECT_EQ(Top({10, 10}), low->GetGameObject());
    EXPECT_EQ(Top({350, 350}), over->GetGameObject());  // the higher canvas
    EXPECT_EQ(Top({500, 500}), nullptr);

    b->GetTransform()->SetAsFirstSibling();  // now drawn first, under everything of its canvas
    EXPECT_EQ(Top({175, 175}), a->GetGameObject());
    // {230, 230} is outside A but inside both B and Low. B now loses even to Low, the first panel
    // created.
    EXPECT_EQ(Top({230, 230}), low->GetGameObject());

    // Sorting order, not creation order, decides between canvases.
    front->SetSortingOrder(-1);
    // Order -1 is below the back canvas's 0, so Over is now covered by Low at this point.
    EXPECT_EQ(Top({350, 350}), low->GetGameObject());

    // The list runs from front to back. B starts at 150 and Over at 300, so neither holds {120,
    // 120} and two hits remain.
    const auto all = EventSystem::Current().RaycastAll({120, 120});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, a->GetGameObject());
    EXPECT_EQ(all[1].object, low->GetGameObject());
    EXPECT_EQ(all[1].canvas, back);
}

TEST_F(RaycastTest, EqualSortingOrdersStackInEnableOrder) {
    Canvas* first = Canvas::CreateRoot("First", 2);
    Canvas* second = Canvas::CreateRoot("Second", 2);
    uitest::Panel("P1", first->GetGameObject(), {0, 0}, {100, 100});
    auto* p2 = uitest::Panel("P2", second->GetGameObject(), {0, 0}, {100, 100});
    EXPECT_EQ(Top({50, 50}), p2->GetGameObject());
    // Re-enabling the first canvas puts it on top of its equals.
    first->SetEnabled(false);
    // Switching the canvas off and on counts as a new enabling, so it now comes after the second
    // one although it was created first.
    first->SetEnabled(true);
    EXPECT_EQ(Top({50, 50})->Name(), "P1");
}

TEST_F(RaycastTest, SkipsWhatCannotBeHit) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    auto* low = uitest::Panel("Low", canvas->GetGameObject(), {0, 0}, {400, 400});
    auto* top = uitest::Panel("Top", canvas->GetGameObject(), {0, 0}, {400, 400});
    const engine::Vector2 p{50, 50};
    ASSERT_EQ(Top(p), top->GetGameObject());

    // Each switch is turned back before the next is tried, so a miss can be put down to a single
    // cause.
    top->SetRaycastTarget(false);
    EXPECT_EQ(Top(p), low->GetGameObject());
    top->SetRaycastTarget(true);

    top->GetGameObject()->SetActive(false);
    EXPECT_EQ(Top(p), low->GetGameObject());
    top->GetGameObject()->SetActive(true);

    top->SetEnabled(false);
    EXPECT_EQ(Top(p), low->GetGameObject());
    top->SetEnabled(true);

    // An invisible graphic still catches the pointer (full-screen click blockers).
    top->SetAlpha(0.0f);
    EXPECT_EQ(Top(p), top->GetGameObject());

    // Both panels belong to this canvas, so nothing is left to hit, although their own objects are
    // still active.
    canvas->SetEnabled(false);
    EXPECT_EQ(Top(p), nullptr);
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetThePointerThrough) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    auto* low = uitest::Panel("Low", canvas->GetGameObject(), {0, 0}, {400, 400});
    auto* group = uitest::Panel("Group", canvas->GetGameObject(), {0, 0}, {400, 400});
    auto* inner = uitest::Panel("Inner", group->GetGameObject(), {0, 0}, {100, 100});
    // The group component sits on the panel's own object and so governs that panel as well as
    // Inner below it.
    auto* cg = group->GetGameObject()->AddComponent<engine::CanvasGroup>();
    ASSERT_EQ(Top({50, 50}), inner->GetGameObject());

    cg->SetBlocksRaycasts(false);
    EXPECT_EQ(Top({50, 50}), low->GetGameObject());  // the whole subtree passes through
    EXPECT_EQ(Top({300, 300}), low->GetGameObject());

    // A group below that ignores its parents blocks again.
    auto* innerGroup = inner->GetGameObject()->AddComponent<engine::CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(Top({50, 50}), inner->GetGameObject());
    // The exception reaches no further than Inner: the Group panel itself still lets the pointer
    // through where Inner does not cover it.
    EXPECT_EQ(Top({300, 300}), low->GetGameObject());
}

TEST_F(RaycastTest, MasksClipHitsOutsideTheViewport) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    auto* back = uitest::Panel("Back", canvas->GetGameObject(), {0, 0}, {1000, 1000});
    auto* viewport = uitest::Panel("Viewport", canvas->GetGameObject(), {100, 100}, {200, 200});
    // The viewport's own graphic is taken out of the hits, so a clipped point falls through to
    // Back. Its mask goes on clipping all the same.
    viewport->SetRaycastTarget(false);
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    // Content runs far past the viewport's top.
    auto* row = uitest::Panel("Row", viewport->GetGameObject(), {0, 150}, {200, 300});

    EXPECT_EQ(Top({150, 280}), row->GetGameObject());   // inside both
    // The viewport ends at y 300, while the row runs from 250 to 550. Height 400 is therefore
    // within the row but outside the mask.
    EXPECT_EQ(Top({150, 400}), back->GetGameObject());  // the row is there but clipped

    // Masks nest: an inner mask cannot widen the outer one.
    auto* innerMask = uitest::Panel("InnerMask", viewport->GetGameObject(), {0, 0}, {500, 500});
    innerMask->SetRaycastTarget(false);
    innerMask->GetGameObject()->AddComponent<engine::RectMask>();
    auto* cell = uitest::Panel("Cell", innerMask->GetGameObject(), {0, 0}, {500, 500});
    EXPECT_EQ(Top({250, 250}), cell->GetGameObject());
    // The inner mask spans 100..600 and would allow this point, but the outer one stops at 300. A
    // hit has to lie inside both.
    EXPECT_EQ(Top({450, 450}), back->GetGameObject());
}

TEST_F(RaycastTest, HitObjectCarriesItsTag) {
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    auto* map = uitest::Panel("Map", canvas->GetGameObject(), {0, 0}, {1920, 1080});
    map->GetGameObject()->SetTag("map_part");
    // The window carries no tag and covers part of the map, so the tag found at a point is that of
    // the topmost object, not of one beneath it.
    auto* window = uitest::Panel("Window", canvas->GetGameObject(), {500, 500}, {200, 200});

    EXPECT_TRUE(Top({100, 100})->CompareTag("map_part"));
    ASSERT_EQ(Top({600, 600}), window->GetGameObject());
    EXPECT_FALSE(Top({600, 600})->CompareTag("map_part"));
}

TEST_F(RaycastTest, AGraphicScaledToNothingTakesNoPointer) {
    Canvas* back = Canvas::CreateRoot("Back", 0);
    Canvas* front = Canvas::CreateRoot("Front", 5);
    auto* low = uitest::Panel("Low", back->GetGameObject(), {0, 0}, {400, 400});
    auto* badge = uitest::Panel("Badge", front->GetGameObject(), {300, 300}, {34, 34});
    // A zero scale squeezes the panel into a single point and cannot be inverted, so positions
    // inside it have no meaning. That is why a far point is tried as well as the centre, 300 + 34
    // / 2 = 317.
    badge->GetTransform()->SetLocalScale({0.f, 0.f, 0.f});
    // Far from the badge and on its very centre, the pointer reaches what lies below.
    EXPECT_EQ(Top({20, 20}), low->GetGameObject());
    EXPECT_EQ(Top({317, 317}), low->GetGameObject());
    badge->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    // The same point hits the badge again at full scale, which shows that the misses above came
    // from the scale and not from the placement.
    EXPECT_EQ(Top({317, 317}), badge->GetGameObject());
}
