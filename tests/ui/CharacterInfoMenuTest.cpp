/*
 * Opens the captain's panel over a session owned by the test and checks its level and experience
 * texts, how it closes, and its link to the skill window. The panel gets the session through the
 * static UiSession::source, so that is set before the panel is built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Label.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"

namespace {

using velmora::CharacterInfoMenu;

class CharacterInfoMenuTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        session.captain.captainExp.level = 2;
        // The fraction shows that the panel cuts decimals off: 100.7 appears as 100, where
        // rounding would give 101.
        session.captain.captainExp.exp = 100.7;
        velmora::UiSession::source = [this] { return &session; };
        captain = Panel<CharacterInfoMenu>();
    }
    void TearDown() override {
        // The source captures this fixture, so it must be cleared before the session goes away
        // with it.
        velmora::UiSession::source = nullptr;
        PanelTest::TearDown();
    }
    std::string Text(const char* name) {
        return host->Get<engine::Label>(std::string("Canvas/CharacterInfoMenu/Panel/") + name)->Text();
    }

    velmora::GameSession session;
    CharacterInfoMenu* captain = nullptr;
};

TEST_F(CharacterInfoMenuTest, ShowsTheLevelAndTheExperienceTowardTheNext) {
    captain->Show();
    EXPECT_EQ(Text("Level"), velmora::UiText::Format(velmora::TranslationHandler::Translate("level_header"), {"2"}));
    const auto next = static_cast<int64_t>(session.captain.captainExp.getMaxLevelExp());
    EXPECT_EQ(Text("Experience"), "100/" + std::to_string(next));
}

TEST_F(CharacterInfoMenuTest, YSpecialClosesItOnceAndALaterCloseDoesNothing) {
    captain->Show();
    Seconds(0.5f);
    engine::ScriptedInput::TapAction("YSpecial");
    host->Step(1);
    EXPECT_TRUE(captain->ActionTaken());
    // The button has already closed the panel; closing again must leave the menu manager with
    // nothing open.
    captain->Close();
    Seconds(0.5f);
    EXPECT_FALSE(manager->hasMenuOpen());
    EXPECT_FALSE(captain->GetGameObject()->IsActiveSelf());
}

TEST_F(CharacterInfoMenuTest, TheSkillsButtonOpensTheSkillWindowThroughItsHook) {
    int opened = 0;
    // The panel knows the skill window only through this callback.
    captain->showSkillWindow = [&] { ++opened; };
    captain->Show();
    Seconds(0.5f);
    captain->ShowSkillWindow();
    EXPECT_EQ(opened, 1);
}

}  // namespace
