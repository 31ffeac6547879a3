/*
 * Drives the sliding ship panel and checks what it draws and what it remembers: fuel text, module
 * icons with wear bars, the storage and crew displays, and the water gauge. The tests prepare the
 * ship or the session, open the panel and call Settle, because the panel counts as open only once
 * its slide has ended. Later changes to the ship's fields reach the panel through messages on the
 * "fuel" and "crew" channels. The open states live in the session's preferences, which is how they
 * survive closing the panel and loading the next scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/trade/ShipPanelFixture.h"
#include "trade/ExistingPartButton.h"
#include "trade/HumanDisplayUI.h"
#include "trade/ResourceContainerUI.h"
#include "trade/WaterDisplayUI.h"

namespace shippaneltest {
namespace {

using velmora::ExistingPartButton;
using velmora::ShipInfoMenu;
using velmora::WaterDisplayUI;

// The two ends of the wear bar's colour range: kRed at a fill of 0 and kGreen at a fill of 1.
const engine::Color kRed = engine::Color::FromBytes(236, 72, 107, 255);
const engine::Color kGreen = engine::Color::FromBytes(72, 225, 107, 255);

void ExpectColor(const engine::Color& got, const engine::Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

class ShipInfoMenuTest : public ShipPanelTest {
protected:
    // Ship data has to be set before this call if the first drawing is to show it. A test that
    // changes a field afterwards must send a message to get it redrawn.
    void OpenPanel() {
        Load();
        panel->Show(&Ship());
        Settle();
        ASSERT_TRUE(panel->isOpen());
    }
    // Reads the bar object's own active flag, which is what an icon switches to hide its bar.
    bool BarShown(const ExistingPartButton* icon) const { return icon->barFill->GetGameObject()->IsActiveSelf(); }
    // The height is 0 when the panel is fully open and -100 when it is fully closed.
    float PanelY() const { return dynamic_cast<engine::RectTransform*>(panel->GetTransform())->AnchoredPosition().y; }
};

TEST_F(ShipInfoMenuTest, OpensWhereTheSessionLeftItAndShowsFuelAndSlots) {
    Ship().addonSlots[0] = {A::AXES, 0.25f};
    Ship().addonSlots[2] = {A::SAILS, 1.0f};
    // Set before Load, because the panel looks at this preference while the scene starts and then
    // opens without a Show call.
    session->preferences.bottomShipMenuOpen = true;
    Load();
    EXPECT_FALSE(panel->isOpen());  // sliding in
    EXPECT_TRUE(panel->actionTaken);
    Settle();
    ASSERT_TRUE(panel->isOpen());
    EXPECT_FALSE(panel->actionTaken);
    EXPECT_FLOAT_EQ(PanelY(), 0.0f);
    EXPECT_EQ(panel->GetGameObject()->Name(), "ShipInfoMenu");
    EXPECT_EQ(panel->fuelIndicatorExplanation->Text(), "12.5 / 40.0");
    // 0.8 a second at full crew; five of six aboard make it 0.8 x 0.875.
    EXPECT_EQ(panel->fuelConsumptionExplanation->Text(), "0.7");

    ASSERT_EQ(panel->shipSlots.size(), 3u);
    EXPECT_TRUE(BarShown(panel->shipSlots[0]));
    EXPECT_FLOAT_EQ(panel->shipSlots[0]->barFill->FillAmount(), 0.25f);
    ExpectColor(panel->shipSlots[0]->barFill->GetColor(), ExistingPartButton::BarColor(kRed, kGreen, 0.25f));
    EXPECT_NE(panel->shipSlots[0]->partImage->GetSprite(), nullptr);
    EXPECT_FALSE(BarShown(panel->shipSlots[1]));  // empty slot: no bar, no picture
    // The picture of an empty slot is hidden by an alpha of 0, while the bar is hidden by
    // deactivating its object.
    EXPECT_EQ(panel->shipSlots[1]->partImage->GetColor().a, 0.0f);
    ExpectColor(panel->shipSlots[2]->barFill->GetColor(), kGreen);
}

TEST_F(ShipInfoMenuTest, BarColourBlendsFromRedToGreenAndClamps) {
    struct Case {
        float fill;
        engine::Color want;
    } cases[] = {{0.0f, kRed}, {1.0f, kGreen}, {-3.0f, kRed}, {2.0f, kGreen},
                 {0.5f, {(kRed.r + kGreen.r) / 2, (kRed.g + kGreen.g) / 2, (kRed.b + kGreen.b) / 2, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        ExpectColor(ExistingPartButton::BarColor(kRed, kGreen, c.fill), c.want);
    }
}

TEST_F(ShipInfoMenuTest, AShipWithoutSlotsShowsNoIcons) {
    // The slot count and the slot list describe the same thing, so they are changed together.
    Ship().addonSlotAmount = 0;
    Ship().addonSlots.clear();
    OpenPanel();
    EXPECT_TRUE(panel->shipSlots.empty());
    // Looks at the objects under the container as well, so an icon left there but missing from
    // shipSlots would be found.
    EXPECT_TRUE(panel->UpgradeInfosContainer->GetGameObject()->GetComponentsInChildren<ExistingPartButton>().empty());
}

TEST_F(ShipInfoMenuTest, BusMessagesRedrawThePanel) {
    OpenPanel();
    struct Case {
        const char* channel;
        const char* key;
        bool redraws;
    } cases[] = {{"fuel", "fuel", true}, {"crew", "crew", true}, {"fuel", "module_purchased", true},
                 {"fuel", "water_added", false}, {"crew", "something_else", false}};
    // Starts at the fuel the panel shows and rises by 1 in each pass, so the text changes exactly
    // when the panel redraws. In the fourth case the ship has 16.5 while the text still says 15.5.
    float fuel = 12.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string before = panel->fuelIndicatorExplanation->Text();
        fuel += 1.0f;
        Ship().currentFuel = fuel;
        Send(c.channel, c.key);
        EXPECT_EQ(panel->fuelIndicatorExplanation->Text() != before, c.redraws);
    }
    // A purchased module shows at once.
    Ship().addonSlots[1] = {A::SHOVELS, 1.0f};
    Send("fuel", "module_purchased");
    EXPECT_TRUE(BarShown(panel->shipSlots[1]));
}

TEST_F(ShipInfoMenuTest, ModuleUseAnimatesOnlyChangedBarsAndFlashesTheDirection) {
    Ship().addonSlots[0] = {A::AXES, 0.5f};
    Ship().addonSlots[1] = {A::SHOVELS, 0.5f};
    Ship().addonSlots[2] = {A::BASKETS, 0.5f};
    OpenPanel();
    // Slot 0 falls and slot 2 rises while slot 1 keeps its 0.5, so one message covers both
    // directions and the unchanged case.
    Ship().addonSlots[0].durability = 0.4f;  // worn
    Ship().addonSlots[2].durability = 0.9f;  // repaired
    Send("fuel", "module_used");
    EXPECT_TRUE(panel->shipSlots[0]->IsAnimating());
    EXPECT_FALSE(panel->shipSlots[1]->IsAnimating());
    EXPECT_TRUE(panel->shipSlots[2]->IsAnimating());
    // While a bar moves it shows a plain end colour, red for a loss and green for a gain. The
    // blended colour for the new fill returns when the animation ends.
    ExpectColor(panel->shipSlots[0]->barFill->GetColor(), kRed);
    ExpectColor(panel->shipSlots[2]->barFill->GetColor(), kGreen);
    Settle();
    EXPECT_FLOAT_EQ(panel->shipSlots[0]->barFill->FillAmount(), 0.4f);
    ExpectColor(panel->shipSlots[0]->barFill->GetColor(), ExistingPartButton::BarColor(kRed, kGreen, 0.4f));
    EXPECT_FLOAT_EQ(panel->shipSlots[2]->barFill->FillAmount(), 0.9f);
    ExpectColor(panel->shipSlots[1]->barFill->GetColor(), ExistingPartButton::BarColor(kRed, kGreen, 0.5f));

    // Unchanged wear does not restart anything.
    Send("fuel", "module_used");
    for (ExistingPartButton* icon : panel->shipSlots) EXPECT_FALSE(icon->IsAnimating());
}

TEST_F(ShipInfoMenuTest, StorageAndCrewPanelsExcludeEachOther) {
    OpenPanel();
    panel->ToggleHumanDisplay();
    EXPECT_TRUE(panel->CrewShown());
    EXPECT_EQ(panel->humanDisplay->crewOnBoard->Text(), "5");
    EXPECT_EQ(panel->humanDisplay->crewNeeded->Text(), "6");
    EXPECT_EQ(panel->humanDisplay->crewMax->Text(), "12");

    panel->ToggleStorage();
    // Opening one display closes the other without a second call, and the two stored preferences
    // change along with what is shown.
    EXPECT_TRUE(panel->StorageShown());
    EXPECT_FALSE(panel->CrewShown());
    EXPECT_EQ(panel->storage->currentContainer, &Ship().mainShipContainer);
    EXPECT_TRUE(session->preferences.bottomShipStorageOpen);
    EXPECT_FALSE(session->preferences.bottomShipCrewOpen);

    panel->ToggleHumanDisplay();
    EXPECT_FALSE(panel->StorageShown());
    EXPECT_TRUE(panel->CrewShown());
    EXPECT_FALSE(session->preferences.bottomShipStorageOpen);
    EXPECT_TRUE(session->preferences.bottomShipCrewOpen);
}

TEST_F(ShipInfoMenuTest, StorageOpenAtClosingReopensNextTimeAndInTheNextScene) {
    OpenPanel();
    panel->ToggleStorage();
    panel->Close();
    EXPECT_TRUE(panel->IsClosing());
    // Closing hides the storage at once, before the slide has ended. Its preference stays true,
    // which is what brings it back at the next opening.
    EXPECT_FALSE(panel->StorageShown());
    Settle();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FLOAT_EQ(PanelY(), -100.0f);
    EXPECT_FALSE(session->preferences.bottomShipMenuOpen);
    EXPECT_TRUE(session->preferences.bottomShipStorageOpen);

    panel->Show(&Ship());
    Settle();
    EXPECT_TRUE(panel->StorageShown());

    // Left open: the next scene opens the panel with its hold by itself.
    Load();
    // The storage waits for the slide-in to finish, so it is still hidden straight after loading.
    EXPECT_FALSE(panel->StorageShown());
    Settle();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(panel->StorageShown());
}

TEST_F(ShipInfoMenuTest, BothRememberedLeavesTheStorageOpen) {
    session->preferences.bottomShipMenuOpen = true;
    session->preferences.bottomShipStorageOpen = true;
    // The preferences are written directly, because toggling leaves only one of the two set. With
    // both set, the storage wins.
    session->preferences.bottomShipCrewOpen = true;
    Load();
    Settle();
    EXPECT_TRUE(panel->StorageShown());
    EXPECT_FALSE(panel->CrewShown());
}

TEST_F(ShipInfoMenuTest, ShowIsIgnoredWhileOpenAndCloseWhileClosed) {
    Load();
    panel->Close();  // closed: nothing to do
    EXPECT_FALSE(panel->IsClosing());
    panel->Show(&Ship());
    Settle();
    velmora::ShipData other(ShipData::SHIP_TYPE::SMOL, 4, 1, 2, 3, 5, 1.f, 2.f, 0.1f, 1, 100, 10.f);
    panel->Show(&other);
    // The second Show must not swap the ship under an open panel. The panel keeps pointing at the
    // first one.
    EXPECT_EQ(panel->activeShip, &Ship());
}

TEST_F(ShipInfoMenuTest, ShoulderButtonsCloseAndToggleWithinTheirLimits) {
    OpenPanel();
    Tap("L1Special");
    EXPECT_TRUE(panel->StorageShown());
    Tap("L2Special");
    EXPECT_TRUE(panel->CrewShown());
    EXPECT_FALSE(panel->StorageShown());

    // With both limits off the two taps do nothing, so the crew display from the earlier L2 tap
    // stays up.
    panel->SetMode(false, false);
    Tap("L1Special");
    Tap("L2Special");
    EXPECT_TRUE(panel->CrewShown());
    EXPECT_FALSE(panel->StorageShown());
    panel->SetMode(true, true);

    // A window above the panel keeps its shoulder buttons to itself.
    panel->maxOpenedWindowAmount = 0;
    dialog->Show("?", "yes", "no", nullptr, nullptr, true);
    host->Step(1);
    Tap("L1Special");
    Tap("R1Special");
    EXPECT_FALSE(panel->StorageShown());
    EXPECT_FALSE(panel->IsClosing());
    // The dialog takes no answer right after it appears, so half a second passes before it is
    // cancelled.
    host->StepSeconds(0.5f);
    dialog->Cancel();
    host->Step(1);
    ASSERT_FALSE(menus->hasMenuOpen());

    // R1 with L1 held does not close.
    engine::ScriptedInput::PressAction("L1Special");
    host->Step(2);
    // L1 is held over two steps and still counts as one press. A toggle on each step would have
    // hidden the storage again.
    EXPECT_TRUE(panel->StorageShown());
    engine::ScriptedInput::TapAction("R1Special");
    host->Step(2);
    EXPECT_FALSE(panel->IsClosing());
    engine::ScriptedInput::ReleaseAction("L1Special");
    Tap("R1Special");
    EXPECT_TRUE(panel->IsClosing());
}

TEST_F(ShipInfoMenuTest, ToggleSwapsTheButtonPicture) {
    Load();
    panel->Toggle();
    Settle();
    ASSERT_TRUE(panel->isOpen());
    auto* image = dynamic_cast<engine::Image*>(panel->toggleButtonImage->TargetGraphic());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), panel->closeMenuSprite);
    panel->Toggle();
    // The picture changes as soon as closing starts, without waiting for the slide to end.
    EXPECT_EQ(image->GetSprite(), panel->openMenuSprite);
    Settle();
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(ShipInfoMenuTest, WaterLevelRunsFromEmptyToFullAndStopsThere) {
    ShipData& ship = Ship();  // hold of 6: room for 48
    struct Case {
        int32_t water;
        // The level is -72 + 72 * water / 48: 24 gives -36, 48 gives 0, and 500 is held at 0.
        float level;
    } cases[] = {{0, -72.0f}, {24, -36.0f}, {48, 0.0f}, {500, 0.0f}};
    for (const Case& c : cases) {
        ship.waterStored = c.water;
        EXPECT_FLOAT_EQ(WaterDisplayUI::Level(ship), c.level) << c.water;
    }
}

TEST_F(ShipInfoMenuTest, WaterGaugeShowsOnlyWithAWorkingBarrelAndFollowsWater) {
    Ship().addonSlots[1] = {A::WATER_BARREL, 0.0f};  // broken
    OpenPanel();
    panel->ToggleStorage();
    // A barrel with a durability of 0 counts as no barrel, even though it occupies a slot.
    EXPECT_FALSE(panel->waterBarrel->GetGameObject()->IsActiveSelf());
    panel->ToggleStorage();

    Ship().addonSlots[1].durability = 1.0f;
    Ship().waterStored = 12;
    // The gauge is decided when the storage is shown, so the test closed the storage before
    // changing the barrel and opens it again here.
    panel->ToggleStorage();
    ASSERT_TRUE(panel->waterBarrel->GetGameObject()->IsActiveSelf());
    // 12 of 48 is a quarter, so the level is -72 + 18 = -54.
    EXPECT_FLOAT_EQ(panel->waterBarrel->fill->AnchoredPosition().y, -54.0f);
    EXPECT_EQ(panel->waterBarrel->waterStorageText->Text(), "12");

    Ship().AddWater(36);
    // Unlike the plain field write above, AddWater updates the gauge by itself. The number changes
    // at once, while the fill needs time to reach its new height.
    EXPECT_EQ(panel->waterBarrel->waterStorageText->Text(), "48");
    Settle();
    EXPECT_FLOAT_EQ(panel->waterBarrel->fill->AnchoredPosition().y, 0.0f);

    // Shown again, it registers no second time.
    panel->ToggleStorage();
    panel->ToggleStorage();
    // The count is still 2 after the storage was hidden and shown again. A repeated registration
    // would have made it 3.
    EXPECT_EQ(velmora::ObserverEngine::instance()->ListenerCount("fuel"), 2);
}

}  // namespace
}  // namespace shippaneltest
