/*
 * Tests how the screen's shape selects a device mode and how components turn that mode into a
 * position, scale, offset, layout height or camera resolution. PaddingAdapterManager picks the
 * mode when it starts, one frame after it is created, and the components read it from there. When
 * they apply their value differs: some have a delayed run that catches a manager started late,
 * while the layout height relies on being enabled with a manager present. The tests therefore
 * depend on the order in which manager and components are created.
 */
#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutElement.h"
#include "frontend/mobile/AnchoredPositionByDevice.h"
#include "frontend/mobile/LayoutHeightByDevice.h"
#include "frontend/mobile/OffsetByDevice.h"
#include "frontend/mobile/PaddingAdapterManager.h"
#include "frontend/mobile/PixelCameraReferenceByDevice.h"
#include "frontend/mobile/ScaleByDevice.h"
#include "tests/frontend/LayoutFixture.h"

namespace velmora {
namespace {

class DeviceModeTest : public layouttest::LayoutFixture {
protected:
    PaddingAdapterManager* StartManager() {
        PaddingAdapterManager* manager = engine::GameObject::Create("Padding")->AddComponent<PaddingAdapterManager>();
        // Adding the component is not enough: the mode is set when the manager starts, and that
        // takes a frame.
        host->Step(1);
        return manager;
    }
};

TEST_F(DeviceModeTest, ModeIsChosenByTheScreensShape) {
    struct Case {
        int width, height;
        const char* mode;
    };
    // The ratio is height divided by width, with the limit at 0.59. 590 / 1000 meets it and is a
    // tablet, 589 / 1000 is just below and a phone; 1080 / 1920 gives 0.5625 and 1536 / 2048 gives
    // 0.75.
    const Case cases[] = {
        {2400, 1080, PaddingAdapterManager::MODE_MOBILE},  // 0.45
        {2560, 1600, PaddingAdapterManager::MODE_TABLET},  // 0.625
        {1000, 590, PaddingAdapterManager::MODE_TABLET},   // exactly the ratio is not below it
        {1000, 589, PaddingAdapterManager::MODE_MOBILE},
        {1920, 1080, PaddingAdapterManager::MODE_MOBILE},
        {2048, 1536, PaddingAdapterManager::MODE_TABLET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SetScreen(c.width, c.height);
        PaddingAdapterManager* manager = StartManager();
        EXPECT_EQ(manager->CurrentPaddingMode, c.mode);
        engine::Object::Destroy(manager->GetGameObject());
        // The destroyed manager goes away during this frame. Instance must be null before the next
        // case creates its own.
        host->Step(1);
        EXPECT_EQ(PaddingAdapterManager::Instance(), nullptr);
    }
}

// The mode is fixed at the start: turning the tablet does not make it a phone.
TEST_F(DeviceModeTest, ModeStaysWhenTheDeviceTurns) {
    SetScreen(2560, 1600);
    PaddingAdapterManager* manager = StartManager();
    SetScreen(1600, 2560);
    host->Step(3);
    EXPECT_EQ(manager->CurrentPaddingMode, PaddingAdapterManager::MODE_TABLET);
}

// A component enabled in the same frame as the manager is made finds no mode yet; its delayed
// run, once the manager has started, applies the value.
TEST_F(DeviceModeTest, ComponentEnabledBeforeTheManagerStartsGetsItsValueLater) {
    engine::RectTransform* placed = Rect("Placed", {10, 10}, {3, 3});
    auto* position = placed->GetGameObject()->AddComponent<AnchoredPositionByDevice>();
    position->Mobile = {100, 50};
    position->Tablet = {200, 60};
    engine::RectTransform* scaled = Rect("Scaled", {10, 10});
    auto* scale = scaled->GetGameObject()->AddComponent<ScaleByDevice>();
    scale->Mobile = {0.75f, 0.5f};
    engine::GameObject::Create("Padding")->AddComponent<PaddingAdapterManager>();
    // The manager exists but has not started, so the position is still the one given to Rect.
    EXPECT_EQ(placed->AnchoredPosition(), (engine::Vector2{3, 3}));

    StepSeconds(0.025f);
    EXPECT_EQ(placed->AnchoredPosition(), (engine::Vector2{100, 50}));
    EXPECT_EQ(scaled->LocalScale(), (engine::Vector3{0.75f, 0.5f, 1}));
}

TEST_F(DeviceModeTest, OffsetsWarnWithoutManagerAndApplyOnTheirDelayedRun) {
    engine::LogCapture log;
    engine::RectTransform* rect = Rect("Framed", {0, 0});
    // Stretched to its parent, the rectangle is described by its offsets from the parent's edges,
    // which are the values this component sets.
    rect->StretchToParent();
    auto* offsets = rect->GetGameObject()->AddComponent<OffsetByDevice>();
    offsets->MobileMin = {10, 20};
    offsets->MobileMax = {-30, -40};
    EXPECT_EQ(log.Count(OffsetByDevice::NO_MANAGER_WARNING), 1);

    StartManager();
    StepSeconds(0.025f);
    EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{10, 20}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{-30, -40}));
    // The count is still 1 because the delayed run found the manager and had nothing to warn
    // about.
    EXPECT_EQ(log.Count(OffsetByDevice::NO_MANAGER_WARNING), 1);
}

// The layout height has no delayed run: it takes its value when enabled with a manager.
TEST_F(DeviceModeTest, LayoutHeightAppliesWhenEnabled) {
    SetScreen(2560, 1600);
    StartManager();
    engine::RectTransform* rect = Rect("Row", {10, 10});
    auto* element = rect->GetGameObject()->AddComponent<engine::LayoutElement>();
    auto* height = rect->GetGameObject()->AddComponent<LayoutHeightByDevice>();
    // No height has been set here, so 600 is the component's own tablet default, applied on being
    // added without a further frame.
    EXPECT_EQ(element->PreferredHeight(), 600.f);
    // A changed height is not picked up by itself; switching the component off and on makes it
    // read the value again.
    height->SetEnabled(false);
    height->TabletHeight = 720.f;
    height->SetEnabled(true);
    EXPECT_EQ(element->PreferredHeight(), 720.f);
}

// Desktop is never chosen but honoured when set; an unknown mode changes nothing.
TEST_F(DeviceModeTest, DesktopIsHonouredAndUnknownModesIgnored) {
    PaddingAdapterManager* manager = StartManager();
    engine::RectTransform* rect = Rect("Scaled", {10, 10});
    auto* scale = rect->GetGameObject()->AddComponent<ScaleByDevice>();
    scale->Desktop = {2, 3};
    manager->CurrentPaddingMode = PaddingAdapterManager::MODE_DESKTOP;
    scale->Resize();
    EXPECT_EQ(rect->LocalScale(), (engine::Vector3{2, 3, 1}));
    manager->CurrentPaddingMode = "Watch";
    // Desktop is changed along with the mode, so an unknown mode that fell back to the desktop
    // value would show up as a scale of 5.
    scale->Desktop = {5, 5};
    scale->Resize();
    EXPECT_EQ(rect->LocalScale(), (engine::Vector3{2, 3, 1}));
}

// The camera's reference resolution is rounded down to whole pixels and keeps its art scale;
// a camera that is not pixel-perfect is left alone.
TEST_F(DeviceModeTest, PixelCameraGetsTheModesReferenceRoundedDown) {
    StartManager();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetReferenceResolution(640, 360, 32.f, false);
    auto* reference = cameraObject->AddComponent<PixelCameraReferenceByDevice>();
    // The component is off while its values are set, so enabling it applies these numbers and not
    // its defaults.
    reference->SetEnabled(false);
    reference->Mobile = {426.9f, 240.5f};
    reference->SetEnabled(true);
    ASSERT_TRUE(camera->GetReference());
    // 426.9 becomes 426 and 240.5 becomes 240; rounding to the nearest would have given 427 for
    // the width.
    EXPECT_EQ(camera->GetReference()->width, 426);
    EXPECT_EQ(camera->GetReference()->height, 240);
    EXPECT_EQ(camera->GetReference()->pixelsPerUnit, 32.f);
    EXPECT_FALSE(camera->GetReference()->integerScale);

    engine::GameObject* plainObject = engine::GameObject::Create("PlainCamera");
    auto* plain = plainObject->AddComponent<engine::Camera>();
    plainObject->AddComponent<PixelCameraReferenceByDevice>();
    // This camera never had a reference resolution, and adding the component must not give it one.
    EXPECT_FALSE(plain->HasReferenceResolution());
}

}  // namespace
}  // namespace velmora
