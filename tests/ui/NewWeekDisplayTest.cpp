/*
 * Runs the weekly upkeep panel in a headless scene: the tests open it with four costs or call the
 * payment directly, then read its labels, the session's gold and fuel, and the time scale. The
 * fixture owns the session and lends it to the interface through a static source. Frames last 1/8
 * s, so the Step counts decide whether a check falls inside a slide or after it.
 */
#include <gtest/gtest.h>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/NewWeekDisplay.h"
#include "ui/UiSession.h"

namespace {

using velmora::GameSession;
using velmora::NewWeekDisplay;
using velmora::ResourceHolder;

class NewWeekDisplayTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        session.resources.gameResources[ResourceHolder::GOLD].resourceValue = 1000.0;
        session.caravanFuelConsumed = 12.5f;
        velmora::UiSession::source = [this] { return &session; };
        display = NewWeekDisplay::current();
        ASSERT_NE(display, nullptr);
    }
    void TearDown() override {
        // The lambda captured this fixture and the static outlives it, so it is cleared before the
        // session member is destroyed.
        velmora::UiSession::source = nullptr;
        PanelTest::TearDown();
    }
    std::string Value(const char* row) {
        // A wrong path gives a text that matches no expected number, so the test fails with a
        // readable comparison instead of dereferencing null.
        auto* label = host->Get<engine::Label>(std::string("Canvas/NewWeekDisplay/Panel/") + row + "/Value");
        return label ? label->Text() : "<missing>";
    }
    int Gold() const { return session.resources.GetValue(ResourceHolder::GOLD); }

    GameSession session;
    NewWeekDisplay* display = nullptr;
    int closed = 0;
};

TEST_F(NewWeekDisplayTest, ShowsEachCostAsANegativeNumberAndTheGoldLeft) {
    display->Show([this] { ++closed; }, 120, 80, 30, 20);
    EXPECT_EQ(Value("Crew"), "-120");
    EXPECT_EQ(Value("Ships"), "-80");
    EXPECT_EQ(Value("Bases"), "-30");
    EXPECT_EQ(Value("Caravans"), "-20");
    EXPECT_EQ(Value("Total"), "-250");
    // The balance is a preview: 1000 - 250 = 750, while the session still holds 1000.
    EXPECT_EQ(Value("Balance"), "750");
    EXPECT_EQ(Gold(), 1000) << "nothing is paid on opening";
}

TEST_F(NewWeekDisplayTest, AWeekWithoutCostsShowsZerosAndTheCurrentGold) {
    display->Show(nullptr, 0, 0, 0, 0);
    for (const char* row : {"Crew", "Ships", "Bases", "Caravans", "Total"}) EXPECT_EQ(Value(row), "0") << row;
    EXPECT_EQ(Value("Balance"), "1000");
}

TEST_F(NewWeekDisplayTest, TimeStopsOnlyOnceTheSlideInHasEndedAndRunsAgainAfterTheSlideOut) {
    display->Show([this] { ++closed; }, 100, 0, 0, 0);
    // One frame is 0.125 s, still inside the slide; after three, 0.375 s, time has stopped.
    host->Step(1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    host->Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    display->Close();
    host->Step(3);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(display->GetGameObject()->IsActiveSelf());
}

TEST_F(NewWeekDisplayTest, TheUpkeepIsChargedOnceHoweverOftenCloseIsPressed) {
    display->Show([this] { ++closed; }, 120, 80, 30, 20);
    display->Close();  // during the slide-in: not yet closable
    host->Step(3);
    auto* pay = host->Get<engine::Button>("Canvas/NewWeekDisplay/Panel/Pay");
    ASSERT_NE(pay, nullptr);
    engine::PointerEventData click;
    pay->OnPointerClick(click);
    host->Step(1);
    // The button is still on screen while it slides out.
    display->Close();
    pay->Press();
    host->Step(4);
    // The click, Close and Press all came after the slide-in, yet 1000 - 250 = 750 is left; a
    // second charge would leave 500.
    EXPECT_EQ(Gold(), 750);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(session.caravanFuelConsumed, 0.0f);
}

TEST_F(NewWeekDisplayTest, PayingDirectlyResetsTheCaravanFuelAndTakesTheGold) {
    NewWeekDisplay::ConsumeCosts(400);
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(session.caravanFuelConsumed, 0.0f);
}

}  // namespace
