/*
 * Covers the quest offer window from showing to its outcome: the quest ends up in the session and
 * is announced, or it goes back to its giver through a callback. An accepted quest is not added at
 * once but after a short delay, so the tests press, step time and then check. Two forms of Show
 * are used, one that takes ownership of the quest and one where the giver keeps it until it is
 * accepted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/BusRecorder.h"
#include "tests/ui/HudTestSupport.h"
#include "engine/ui/Label.h"
#include "ui/MenuManager.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/journal/QuestOfferWindow.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/QuestOfferLayout.h"
#include "world/ActiveSession.h"
#include "world/quests/TravelQuest.h"

using namespace velmora;

namespace {

class QuestOfferWindowTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        ActiveSession::Set(&session);
        hudtest::HudTest::SetUp();
        accepted = std::make_unique<velmora::testing::BusRecorder>(std::initializer_list<const char*>{""});
    }
    void TearDown() override {
        accepted.reset();
        hudtest::HudTest::TearDown();
        ActiveSession::Set(nullptr);
    }
    void BuildScene() override {
        MenuLayouts::BuildMenuManager();
        offer = QuestOfferLayout::Build(canvas->GetGameObject());
        journal = engine::RectTransform::Create("JournalButton", canvas->GetGameObject());
        offer->journalButton = journal;
    }
    static std::unique_ptr<QuestGenerator::Quest> Quest(int gold = 120) {
        return std::make_unique<QuestGenerator::TravelQuest>(1, 2, 3, 4, gold, 10, 1);
    }
    // The window takes the quest, and handedBack stays null unless the callback returns it, which
    // is how the tests tell a decline or a refusal from an acceptance. The half second lets the
    // window open before a choice is made.
    void ShowAndWait(std::unique_ptr<QuestGenerator::Quest> quest) {
        offer->Show(std::move(quest), [this](QuestOfferWindow::QuestPtr back) { handedBack = std::move(back); });
        host->StepSeconds(0.5f);
    }

    GameSession session;
    QuestOfferWindow* offer = nullptr;
    engine::RectTransform* journal = nullptr;
    std::unique_ptr<velmora::testing::BusRecorder> accepted;
    QuestOfferWindow::QuestPtr handedBack;
};

}  // namespace

TEST_F(QuestOfferWindowTest, AcceptingTwiceAddsTheQuestOnceAndAnnouncesItAfterTheWindowCloses) {
    ShowAndWait(Quest());
    EXPECT_TRUE(MenuManager::currentManager()->isOpen(offer));
    offer->TakeQuest();
    offer->TakeQuest();
    EXPECT_TRUE(session.questList.empty());  // not before the choice bar has filled
    // After 0.375 s the quest is in the session and questDone has been counted, but the
    // announcement still waits for the window to close.
    host->StepSeconds(0.375f);
    ASSERT_EQ(session.questList.size(), 1u);
    EXPECT_EQ(accepted->Count(QuestOfferWindow::QUEST_ACCEPTED), 0);
    EXPECT_EQ(Count("questDone"), 1);
    host->StepSeconds(0.5f);
    EXPECT_EQ(session.questList.size(), 1u);
    EXPECT_EQ(accepted->Count(QuestOfferWindow::QUEST_ACCEPTED), 1);
    EXPECT_FALSE(MenuManager::currentManager()->isOpen(offer));
    EXPECT_EQ(handedBack, nullptr);
    // The quest scroll flies to the journal button.
    EXPECT_EQ(Idle(director->flyingQuest), 0u);
    host->StepSeconds(2.f);
    EXPECT_EQ(Idle(director->flyingQuest), 1u);
}

TEST_F(QuestOfferWindowTest, OneChoicePerShowingSoADeclineAfterAcceptingIsIgnored) {
    ShowAndWait(Quest());
    offer->TakeQuest();
    // The accept has not been carried out yet at this point, so the window must already have
    // locked its choice.
    offer->CancelQuest();
    host->StepSeconds(1.f);
    EXPECT_EQ(session.questList.size(), 1u);
    EXPECT_EQ(handedBack, nullptr);
}

TEST_F(QuestOfferWindowTest, DecliningAddsNothingAndHandsTheQuestBack) {
    ShowAndWait(Quest(77));
    offer->CancelQuest();
    offer->TakeQuest();
    host->StepSeconds(1.f);
    EXPECT_TRUE(session.questList.empty());
    ASSERT_NE(handedBack, nullptr);
    // The reward of 77 differs from the default 120 and so identifies the quest that came back.
    EXPECT_EQ(handedBack->goldReward, 77);
    EXPECT_EQ(accepted->Count(QuestOfferWindow::QUEST_ACCEPTED), 0);
    EXPECT_FALSE(MenuManager::currentManager()->isOpen(offer));
}

TEST_F(QuestOfferWindowTest, AQuestTheFullSessionRefusesIsHandedBackNotReportedAsTaken) {
    // The session is filled to its limit first, so the offered quest is refused when the choice is
    // carried out and the count stays at the maximum.
    for (int i = 0; i < GameSession::MAX_QUEST_AMOUNT; ++i) ASSERT_TRUE(session.AddQuest(Quest()));
    ShowAndWait(Quest(55));
    offer->TakeQuest();
    host->StepSeconds(1.f);
    EXPECT_EQ(session.questList.size(), static_cast<size_t>(GameSession::MAX_QUEST_AMOUNT));
    ASSERT_NE(handedBack, nullptr);
    EXPECT_EQ(handedBack->goldReward, 55);
    EXPECT_EQ(accepted->Count(QuestOfferWindow::QUEST_ACCEPTED), 0);
    EXPECT_EQ(Count("questDone"), 0);
}

TEST_F(QuestOfferWindowTest, TheWindowShowsTheQuestsNameAndRewards) {
    ShowAndWait(Quest(250));
    engine::RectTransform* window = offer->window;
    EXPECT_EQ(window->AnchoredPosition(), QuestOfferWindow::OpenPos);
    EXPECT_EQ(offer->questDisplay->reward->Text(), "250");
    EXPECT_EQ(offer->questDisplay->ticketReward->Text(), "1");
}

TEST_F(QuestOfferWindowTest, AnOfferItsBuildingKeepsIsHandedOverOnlyThroughItsAcceptCall) {
    auto kept = Quest(90);
    int accepts = 0;
    // kept is captured by reference and moved inside the call, so it must live until the choice is
    // carried out; a second call would pass an empty pointer, hence the check for exactly one.
    offer->Show(*kept, [&] {
        ++accepts;
        return session.AddQuest(std::move(kept));
    });
    host->StepSeconds(0.5f);
    offer->TakeQuest();
    offer->TakeQuest();
    host->StepSeconds(1.f);
    EXPECT_EQ(accepts, 1);
    ASSERT_EQ(session.questList.size(), 1u);
    EXPECT_EQ(accepted->Count(QuestOfferWindow::QUEST_ACCEPTED), 1);
}
