/*
 * Covers four unrelated UI pieces: the registry that finds panels by type, the gliding navigation
 * marker, the button hint that changes with the input device, and the game tip that slides in and
 * out. The first three tests create bare objects and call the components directly, with little or
 * no stepping. The tip test takes its panel from the panel fixture and lets time run, since its
 * closing is only complete after the slide.
 */
#include <gtest/gtest.h>

#include "core/ControllerEngine.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/MenuTestSupport.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/ButtonPressTooltip.h"
#include "ui/GameTip.h"
#include "ui/SingletonPanelManager.h"
#include "ui/UINavHelper.h"

namespace {

// Two empty types are enough, because the lookup is told apart by type alone: one gets registered
// and the other doesn't.
class ShipPanel : public velmora::SingletonPanel {};
class BankPanel : public velmora::SingletonPanel {};

class SmallPiecesTest : public menutest::MenuTest {};
class GameTipTest : public menutest::PanelTest {};

TEST_F(SmallPiecesTest, SingletonPanelsAreFoundByType) {
    auto* registry = velmora::SingletonPanelManager::instance();
    ASSERT_NE(registry, nullptr);
    auto* ship = engine::GameObject::Create("Ship")->AddComponent<ShipPanel>();
    registry->singletonPanelList.emplace_back(ship);
    EXPECT_EQ(registry->GetPanel<ShipPanel>(), ship);
    EXPECT_EQ(registry->GetPanel<BankPanel>(), nullptr);
}

TEST_F(SmallPiecesTest, TheNavigationMarkerGlidesToItsTargetEveryTwoSeconds) {
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<velmora::UINavHelper>();
    marker->Init(400.0f, 200.0f, true);
    struct Case {
        float lifeTime, x;
    };
    // The marker covers the way evenly in two seconds and then starts again from the beginning. At
    // 3.5 s it is 1.5 s into its second run, three quarters of the way, so x is 0.75 * 400 = 300.
    // At exactly 2 s it is back at 0 instead of at the target.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 200.0f}, Case{2.0f, 0.0f}, Case{3.5f, 300.0f}}) {
        // Setting the clock directly tests the position formula without depending on frame
        // lengths.
        marker->lifeTime = c.lifeTime;
        EXPECT_FLOAT_EQ(marker->MarkerPoint({0.0f, 0.0f}, {400.0f, 200.0f}).x, c.x) << c.lifeTime;
    }
}

TEST_F(SmallPiecesTest, AButtonHintShowsTheDrawingOfTheDeviceInUse) {
    engine::RectTransform* rect = engine::RectTransform::Create("Hint");
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    auto* hint = rect->GetGameObject()->AddComponent<velmora::ButtonPressTooltip>();
    auto* letter = engine::RectTransform::Create("Letter", rect->GetGameObject())->GetGameObject()->AddComponent<engine::Label>();
    hint->textHint = letter;
    hint->letterHint = "E";
    // The two drawings must differ, or the sprite checks could not tell one device from the other.
    hint->NormalTooltip = engine::SpriteRegistry::Get("ui/frame_light_b8");
    hint->XBoxTooltip = engine::SpriteRegistry::Get("ui/button_wood_b16");
    host->Step(1);
    EXPECT_FALSE(image->IsEnabled()) << "hidden until told about the device";

    auto* controllers = velmora::ControllerEngine::instance();
    controllers->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);
    // Refresh is called after each change of device, before the picture is checked.
    hint->Refresh();
    EXPECT_TRUE(image->IsEnabled());
    EXPECT_EQ(image->GetSprite(), hint->NormalTooltip);
    EXPECT_TRUE(letter->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(letter->Text(), "E");

    controllers->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::GAMEPAD);
    hint->Refresh();
    EXPECT_EQ(image->GetSprite(), hint->XBoxTooltip);
    // The letter belongs to the keyboard drawing and is switched off for the gamepad.
    EXPECT_FALSE(letter->GetGameObject()->IsActiveSelf());
}

TEST_F(GameTipTest, HidingTheTipTwiceSlidesItOutOnce) {
    auto* tip = Panel<velmora::GameTip>();
    int slides = 0;
    velmora::UiSounds::playMenuSlide = [&] { ++slides; };
    tip->Show();
    Seconds(0.5f);
    tip->Hide();
    tip->Hide();
    // One slide sound comes from Show and one from the first Hide. A third would mean that the
    // second Hide had started the closing again.
    EXPECT_EQ(slides, 2);
    Seconds(0.5f);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(tip->GetGameObject()->IsActiveSelf());
}

}  // namespace
