#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "frontend/layout/SafeAreaLayout.h"
#include "frontend/mobile/PositionFromUnsafeScreen.h"
#include "frontend/mobile/ResolutionManager.h"
#include "frontend/mobile/SizeFromUnsafeScreen.h"
#include "frontend/mobile/SizeFromUnsafeScreenLayoutElement.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

using Side = UnsafeScreenFollower::SafeScreenSide;

// A 2400 x 1080 phone at 2 pixels per unit: bands of 40 left, 20 right, 30 top and 10 bottom.
class UnsafeScreenComponentsTest : public layouttest::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        engine::Screen::SetSafeArea(engine::RectF{80, 60, 2280, 1000});
    }
    ResolutionManager* BuildManager() {
        ResolutionManager* manager = SafeAreaLayout::Build().resolution;
        UseTwoPixelsPerUnit(manager->Canvas.Get());
        return manager;
    }
    // Enough frames for the manager's start and its first application.
    void Settle() { host->Step(4); }

    template <typename T>
    T* Follower(engine::RectTransform* rect, Side side) {
        T* component = rect->GetGameObject()->AddComponent<T>();
        component->Side = side;
        return component;
    }
};

TEST_F(UnsafeScreenComponentsTest, PositionMovesFromItsStartByTheBandAndOffset) {
    struct Case {
        Side side;
        bool positive;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        {Side::Left, true, {10 + 40 + 5, 20}},
        {Side::Right, true, {10 + 20 + 5, 20}},
        {Side::Right, false, {10 - 20 + 5, 20}},
        {Side::Top, false, {10, 20 - 30 + 7}},
        {Side::Bottom, true, {10, 20 + 10 + 7}},
    };
    BuildManager();
    for (const Case& c : cases) {
        engine::RectTransform* rect = Rect("Moved", {50, 50}, {10, 20});
        auto* follower = Follower<PositionFromUnsafeScreen>(rect, c.side);
        follower->PositivePosition = c.positive;
        follower->Offset = {5, 7};
        Settle();
        SCOPED_TRACE(static_cast<int>(c.side));
        layouttest::ExpectNear(rect->AnchoredPosition(), c.expected);
        // Re-applying starts again from the recorded start, it does not add up.
        ResolutionManager::Instance()->ApplySafeArea();
        layouttest::ExpectNear(rect->AnchoredPosition(), c.expected);
    }
}

// A follower started before there is a manager waits for it, then follows every later change.
TEST_F(UnsafeScreenComponentsTest, WaitsForTheManagerAndFollowsLaterChanges) {
    engine::RectTransform* rect = Rect("Moved", {50, 50}, {10, 20});
    Follower<PositionFromUnsafeScreen>(rect, Side::Left);
    host->Step(5);
    layouttest::ExpectNear(rect->AnchoredPosition(), engine::Vector2{10, 20});

    BuildManager();
    Settle();
    layouttest::ExpectNear(rect->AnchoredPosition(), engine::Vector2{50, 20});

    engine::Screen::SetSafeArea(engine::RectF{120, 0, 2280, 1080});
    SetScreen(2400, 1000);  // a new size makes the manager apply the safe area again
    host->Step(2);
    layouttest::ExpectNear(rect->AnchoredPosition(), engine::Vector2{10 + 60, 20});
}

TEST_F(UnsafeScreenComponentsTest, DestroyedFollowerStopsListening) {
    ResolutionManager* manager = BuildManager();
    Settle();
    const int before = manager->SafeAreaChanged.ListenerCount();
    engine::RectTransform* rect = Rect("Moved", {50, 50});
    Follower<SizeFromUnsafeScreen>(rect, Side::Left);
    Settle();
    EXPECT_EQ(manager->SafeAreaChanged.ListenerCount(), before + 1);
    engine::Object::Destroy(rect->GetGameObject());
    host->Step(1);
    EXPECT_EQ(manager->SafeAreaChanged.ListenerCount(), before);
    manager->ApplySafeArea();  // nothing left to reach a destroyed element
}

// With offsets a vertical side lowers both edges (the lower by the bottom band, the upper by the
// top band); a horizontal side pulls both edges in. Without offsets the size shrinks by both
// bands of the axis; without SizeMinusSafeArea the size becomes the side's band.
TEST_F(UnsafeScreenComponentsTest, SizeFollowsTheBandsOfItsAxis) {
    BuildManager();
    Settle();

    engine::RectTransform* lowered = Rect("Lowered", {0, 0});
    lowered->StretchToParent();
    auto* down = Follower<SizeFromUnsafeScreen>(lowered, Side::Top);
    down->UseOffset = true;

    engine::RectTransform* inset = Rect("Inset", {0, 0});
    inset->StretchToParent();
    Follower<SizeFromUnsafeScreen>(inset, Side::Right)->UseOffset = true;

    engine::RectTransform* shorter = Rect("Shorter", {300, 200});
    Follower<SizeFromUnsafeScreen>(shorter, Side::Bottom);
    engine::RectTransform* narrower = Rect("Narrower", {300, 200});
    Follower<SizeFromUnsafeScreen>(narrower, Side::Left);

    engine::RectTransform* band = Rect("Band", {300, 200});
    Follower<SizeFromUnsafeScreen>(band, Side::Left)->SizeMinusSafeArea = false;
    engine::RectTransform* topBand = Rect("TopBand", {300, 200});
    Follower<SizeFromUnsafeScreen>(topBand, Side::Top)->SizeMinusSafeArea = false;
    Settle();
    // Every turn of the device applies the safe area again; nothing shrinks twice.
    ResolutionManager::Instance()->ApplySafeArea();
    ResolutionManager::Instance()->ApplySafeArea();

    layouttest::ExpectNear(lowered->OffsetMin(), engine::Vector2{0, -10});
    layouttest::ExpectNear(lowered->OffsetMax(), engine::Vector2{0, -30});
    layouttest::ExpectNear(inset->OffsetMin(), engine::Vector2{40, 0});
    layouttest::ExpectNear(inset->OffsetMax(), engine::Vector2{-20, 0});
    layouttest::ExpectNear(shorter->Size(), engine::Vector2{300, 160});
    layouttest::ExpectNear(narrower->Size(), engine::Vector2{240, 200});
    layouttest::ExpectNear(band->Size(), engine::Vector2{40, 200});
    layouttest::ExpectNear(topBand->Size(), engine::Vector2{300, 30});
}

// Without a notch every band is 0; elements that asked for it keep a margin of their own.
TEST_F(UnsafeScreenComponentsTest, NoNotchUsesTheSizeForZeroBands) {
    engine::Screen::SetSafeArea(std::nullopt);
    BuildManager();
    Settle();

    engine::RectTransform* moved = Rect("Moved", {50, 50}, {10, 20});
    auto* position = Follower<PositionFromUnsafeScreen>(moved, Side::Left);
    position->UseSizeIfUnsafeZero = true;
    position->SizeIfUnsafeIsZero = 12;

    engine::RectTransform* plain = Rect("Plain", {50, 50}, {10, 20});
    Follower<PositionFromUnsafeScreen>(plain, Side::Left);

    engine::RectTransform* shorter = Rect("Shorter", {300, 200});
    auto* size = Follower<SizeFromUnsafeScreen>(shorter, Side::Top);
    size->UseSizeIfUnsafeZero = true;
    size->SizeIfUnsafeIsZero = 25;  // stands for the sum of top and bottom
    Settle();

    layouttest::ExpectNear(moved->AnchoredPosition(), engine::Vector2{22, 20});
    layouttest::ExpectNear(plain->AnchoredPosition(), engine::Vector2{10, 20});
    layouttest::ExpectNear(shorter->Size(), engine::Vector2{300, 175});
}

// Only the flagged sizes are written; the element is found on the same object.
TEST_F(UnsafeScreenComponentsTest, LayoutElementGetsTheFlaggedSizes) {
    BuildManager();
    Settle();

    engine::RectTransform* column = Rect("Column", {300, 200});
    auto* columnElement = column->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* tall = Follower<SizeFromUnsafeScreenLayoutElement>(column, Side::Top);
    tall->MinHeight = true;
    tall->PrefHeight = true;
    tall->MinWidth = true;  // not on this axis: left alone

    engine::RectTransform* gutter = Rect("Gutter", {300, 200});
    auto* gutterElement = gutter->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* band = Follower<SizeFromUnsafeScreenLayoutElement>(gutter, Side::Left);
    band->SizeMinusSafeArea = false;
    band->PrefWidth = true;
    Settle();
    // A layout group sizes the column from its element: the next application starts from the
    // size the column began with, not from the shrunk one.
    column->SetSizeDelta({300, 160});
    ResolutionManager::Instance()->ApplySafeArea();

    EXPECT_NEAR(columnElement->MinHeight(), 160.f, 1e-3f);
    EXPECT_NEAR(columnElement->PreferredHeight(), 160.f, 1e-3f);
    EXPECT_EQ(columnElement->MinWidth(), -1.f);
    EXPECT_NEAR(gutterElement->PreferredWidth(), 40.f, 1e-3f);
    EXPECT_EQ(gutterElement->MinWidth(), -1.f);
    layouttest::ExpectNear(gutter->Size(), engine::Vector2{300, 200});
}

}  // namespace
}  // namespace velmora
