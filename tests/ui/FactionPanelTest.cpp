/*
 * Shows a faction notice on a test host, advances time and checks the reputation bar, the reveal
 * of a new rank and the count of success sounds. The fixture holds one result, 20 points rising to
 * 60 of the 100 the rank needs, and a test changes what it is about before passing the result to
 * Show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/TranslationHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/FactionPanel.h"
#include "ui/UiText.h"

namespace {

using velmora::FactionPanel;

class FactionPanelTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel = FactionPanel::activeFactionPanel();
        ASSERT_NE(panel, nullptr);
        velmora::UiSounds::playSuccess = [this] { ++successes; };
        rep.amount = 40;
        rep.scoreBefore = 20;
        rep.scoreAfter = 60;
        rep.repLevel = {"rank_trusted", "rank_trusted_perk", 100};
    }
    engine::Image* Fill() { return host->Get<engine::Image>("Canvas/FactionPanel/Bar/Fill"); }
    engine::Label* Privilege() { return host->Get<engine::Label>("Canvas/FactionPanel/Privilege"); }

    FactionPanel* panel = nullptr;
    FactionPanel::ReputationIncreaseResult rep;
    int successes = 0;
};

TEST_F(FactionPanelTest, TheBarFillsFromTheOldScoreToTheNewOneAfterAppearing) {
    panel->Show("Guild +40", 5.0f, rep, true);
    // The bar starts at the old score, 20 / 100 = 0.2, and ends at the new one, 60 / 100 = 0.6.
    EXPECT_FLOAT_EQ(Fill()->FillAmount(), 0.2f);
    Seconds(0.25f + 0.75f);
    EXPECT_FLOAT_EQ(Fill()->FillAmount(), 0.6f);
    Seconds(1.0f);
    EXPECT_FALSE(panel->RankRevealed()) << "no new rank";
    EXPECT_EQ(successes, 0);
}

TEST_F(FactionPanelTest, ANewRankIsRevealedASecondAfterTheNoticeAppeared) {
    rep.reachedNewRep = true;
    // The panel is still open when the second pass calls Show, so Show must also take back the
    // first reveal or the check at 0.75 s fails.
    for (bool header : {true, false}) {
        panel->Show("Guild +40", 5.0f, rep, header);
        Seconds(0.75f);
        EXPECT_FALSE(panel->RankRevealed());
        Seconds(0.75f);
        ASSERT_TRUE(panel->RankRevealed());
        EXPECT_TRUE(Privilege()->GetGameObject()->IsActiveSelf());
        EXPECT_FALSE(Fill()->GetTransform()->Parent()->GetGameObject()->IsActiveSelf()) << "the bar makes way";
        const std::string name = velmora::TranslationHandler::Translate("rank_trusted");
        const std::string perk = velmora::TranslationHandler::Translate("rank_trusted_perk");
        EXPECT_EQ(Privilege()->Text(),
                  header ? velmora::UiText::Format(velmora::TranslationHandler::Translate("reputation_rank_achieved"),
                                                   {name, perk})
                         : name + perk);
    }
    EXPECT_EQ(successes, 2);
}

TEST_F(FactionPanelTest, AShortNoticeClosesBeforeItsRankWouldShow) {
    rep.reachedNewRep = true;
    panel->Show("Guild +40", 0.25f, rep, true);
    // Three seconds is well past the usual reveal, so one left pending after the close would show
    // up here.
    Seconds(3.0f);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->RankRevealed());
    EXPECT_EQ(successes, 0);
}

TEST_F(FactionPanelTest, ARankWithoutAPointRequirementShowsAFullBar) {
    // Dividing a score by a requirement of 0 gives infinity or NaN, so this case has to read as a
    // full bar instead.
    rep.repLevel.pointRequirement = 0;
    panel->Show("Guild +40", 5.0f, rep, true);
    EXPECT_FLOAT_EQ(Fill()->FillAmount(), 1.0f);
    Seconds(1.0f);
    EXPECT_FALSE(std::isnan(Fill()->FillAmount()));
    EXPECT_FLOAT_EQ(Fill()->FillAmount(), 1.0f);
}

}  // namespace
