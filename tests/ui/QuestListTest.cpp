/*
 * Tests the journal: its tabs of quests, goals, letters, notes and special items, the note sheet
 * that goes with it and the scrolling list. The fixture creates a session with a goal, makes it
 * active and then builds the scene; the tests change the session directly, refresh or switch the
 * tab, and read the result back from the rows. Rows are pooled and reused between tabs, so some
 * tests check that names and colours from an earlier use are gone. Two derived fixtures add the
 * sheet and a list of twenty quests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/Mail.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/BusRecorder.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/world/GoalFixtures.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/journal/JournalRow.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/QuestList.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/SoundSheetLayout.h"
#include "ui/layout/JournalLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/quests/TravelQuest.h"

using namespace velmora;
using Mode = QuestList::Mode;

namespace {

class QuestListTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        velmora::testing::LoadGoalTestTexts();
        // The helper fills map, which is not owned here; the goal test goes through it to replace
        // the goal after set-up.
        session = velmora::testing::SessionWithGoal(std::make_unique<GatherGoldWincondition>(1000, true), &map);
        ActiveSession::Set(session.get());
        hudtest::HudTest::SetUp();
    }
    // The scene goes first, then the active pointer, and the session member is destroyed last, so
    // the active pointer does not outlive its session.
    void TearDown() override {
        hudtest::HudTest::TearDown();
        ActiveSession::Set(nullptr);
    }
    void BuildScene() override {
        MenuLayouts::BuildMenuManager();
        journal = JournalLayout::Build(canvas->GetGameObject());
    }
    // A fatal assertion in a helper leaves only the helper, so the test goes on after a refused
    // quest and later row counts fail too.
    void AddQuest(int gold) { ASSERT_TRUE(session->AddQuest(std::make_unique<QuestGenerator::TravelQuest>(0, 0, 1, 0, gold, 5, 1))); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (JournalRow* row : journal->Rows()) out.push_back(row->label->Text());
        return out;
    }
    static engine::Vector2 At(JournalRow* row) {
        return dynamic_cast<engine::RectTransform*>(row->GetTransform())->AnchoredPosition();
    }
    bool Open() const { return MenuManager::currentManager()->isOpen(journal->menu); }

    std::unique_ptr<GameSession> session;
    velmora::testing::GoalTestMap* map = nullptr;
    QuestList* journal = nullptr;
};

}  // namespace

TEST_F(QuestListTest, QuestRowsFollowTheSessionWithACloseRowLast) {
    AddQuest(100);
    AddQuest(200);
    journal->Show();
    host->StepSeconds(0.5f);
    const std::string cancel = TranslationHandler::Translate("cancel_interaction");
    ASSERT_EQ(journal->Rows().size(), 3u);
    EXPECT_EQ(Texts().back(), cancel);
    // With two quests and the close row the y positions are -100, -150 and -200.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(At(journal->Rows()[i]), (engine::Vector2{0.f, -100.f - 50.f * static_cast<float>(i)}));

    journal->Rows()[1]->Press();
    EXPECT_EQ(journal->questInfo->reward->Text(), "200");

    AddQuest(300);
    journal->Refresh(-1, -1);
    EXPECT_EQ(journal->Rows().size(), 4u);
    // Three quests and the close row made four rows; removing one quest brings the list back to
    // three and frees a pooled row.
    session->RemoveQuest(session->questList.front().get());
    journal->Refresh(-1, -1);
    EXPECT_EQ(journal->Rows().size(), 3u);
    // Rows go back to the pool and come out again: no more copies than rows ever shown.
    EXPECT_GE(Idle(journal->rowTemplate), 1u);
}

TEST_F(QuestListTest, EveryRowCanBeReachedByItsOwnPath) {
    AddQuest(100);
    AddQuest(200);
    journal->Show();
    host->StepSeconds(0.5f);
    std::string list;
    // Walks from the container to the root, putting each parent's name in front: "ListView" under
    // "Book" turns into "Book/ListView".
    for (engine::Transform* t = journal->questListContainer; t; t = t->Parent())
        list = t->GetGameObject()->Name() + (list.empty() ? "" : "/" + list);
    engine::UiDriver ui(*host);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(ui.LabelText(list + "/Row_" + std::to_string(i) + "_0"), texts[i]) << i;

    // The second quest is pressed by its path, as a player would, and shows its reward.
    ASSERT_TRUE(ui.Click(list + "/Row_1_0"));
    EXPECT_EQ(journal->questInfo->reward->Text(), "200");

    // A pooled row taken again for another tab drops its old place in the name.
    journal->SetMode(Mode::GameGoals);
    for (JournalRow* row : journal->Rows()) EXPECT_EQ(row->GetGameObject()->Name(), "Row_" + std::to_string(row->y) + "_0");
}

TEST_F(QuestListTest, WithNoQuestsOnlyTheCloseRowShowsAndPressingItClosesTheJournal) {
    journal->Show();
    host->StepSeconds(0.5f);
    ASSERT_EQ(journal->Rows().size(), 1u);
    EXPECT_TRUE(Open());
    journal->Rows()[0]->Press();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(Open());
}

TEST_F(QuestListTest, TabsCycleBothWays) {
    journal->SetMode(Mode::Quests);
    journal->MoveGameModeUp();
    EXPECT_EQ(journal->currentMode, Mode::Notes);
    journal->MoveGameModeDown();
    EXPECT_EQ(journal->currentMode, Mode::Quests);
    journal->MoveGameModeDown();
    EXPECT_EQ(journal->currentMode, Mode::GameGoals);
}

TEST_F(QuestListTest, OnlyReadLettersAreListedFourToARow) {
    for (int i = 0; i < 6; ++i) {
        auto mail = std::make_unique<Mail>(0);
        mail->wasRead = i != 2;  // the third letter is still unread
        session->playerMail.push_back(std::move(mail));
    }
    journal->SetMode(Mode::Letters);
    ASSERT_EQ(journal->Rows().size(), 6u);  // five read letters and the close button
    // Cells are 64 apart: the fourth sits at 50 + 3 * 64 = 242, and the next row at -40 - 64 =
    // -104.
    EXPECT_EQ(At(journal->Rows()[3]), (engine::Vector2{242, -40}));
    EXPECT_EQ(At(journal->Rows()[4]), (engine::Vector2{50, -104}));  // the fifth starts row two
    // Hovering is enough to show the text; all six letters share id 0, so the text does not tell
    // which cell was hovered.
    journal->Rows()[4]->Hover();
    EXPECT_TRUE(journal->plainInfo->IsActiveSelf());
    EXPECT_EQ(journal->plainInfoText->Text(), TranslationHandler::Translate(Mail::GetLetter(0)->text_key));
}

TEST_F(QuestListTest, GoalTabListsRevealedGoalsAndStrikesThroughFinishedOnes) {
    // The goal is swapped before the tab is filled, and the session's list is read afterwards, so
    // the pointers belong to the new goal.
    map->goal = std::make_unique<MultipleConditions>(4);
    std::vector<Wincondition*> goals = session->GetWinconditionList();
    ASSERT_GE(goals.size(), 3u);
    // Hiding every goal first makes the result independent of what the new goal reveals by itself;
    // goals 0 and 2 then give two rows plus the close row.
    for (Wincondition* g : goals) g->revealed = false;
    goals[0]->revealed = true;
    goals[0]->triggered = true;
    goals[2]->revealed = true;
    journal->SetMode(Mode::GameGoals);
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "<s>" + goals[0]->GetName() + "</s>");
    EXPECT_EQ(texts[1], goals[2]->GetName());

    velmora::testing::BusRecorder objectives({GameSession::OBJECTIVES_CHANNEL});
    journal->Rows()[1]->Press();
    // The second row stands for goal 2, because hidden goal 1 has no row; the stored index counts
    // all goals, not rows.
    EXPECT_EQ(static_cast<MultipleConditions&>(*map->goal).currentlySelectedConditionIndex, 2);
    EXPECT_EQ(objectives.Count(GameSession::OBJECTIVES_REFRESH_KEY), 1);
}

TEST_F(QuestListTest, SpecialItemsShowTheirTextOnlyWhenOwned) {
    session->AddFlag("SB");
    journal->SetMode(Mode::SpecialItems);
    EXPECT_EQ(journal->Rows().size(), 12u);  // eleven items and the close button
    // Refresh takes the row before the column, so (0, 1) is the second cell, the one OnSelectCell
    // reaches as (1, 0).
    journal->Refresh(0, 1);
    EXPECT_EQ(journal->plainInfoHeader->Text(), TranslationHandler::Translate("SB"));
    journal->Refresh(0, 0);
    EXPECT_EQ(journal->plainInfoHeader->Text(), TranslationHandler::Translate("special_item_unknown"));

    // What is not owned shows only its outline, in the locked colour: darkening the picture
    // would still give it away.
    const std::vector<JournalRow*> rows = journal->Rows();
    const engine::Image& owned = *rows[1]->icon;
    const engine::Image& locked = *rows[0]->icon;
    EXPECT_EQ(owned.OneColorStrength(), 0.f);
    EXPECT_EQ(owned.GetColor(), engine::Color::White());
    EXPECT_EQ(locked.OneColorStrength(), 1.f);
    EXPECT_EQ(locked.OneColor(), journal->lockedItemColor);
    EXPECT_EQ(locked.GetColor(), journal->lockedItemColor);

    // The goods grid takes the same pooled cells and shows every picture plainly.
    journal->SetMode(Mode::Notes);
    // Cells that were drawn as locked outlines must have their one-colour strength put back to 0
    // when reused.
    for (JournalRow* row : journal->Rows()) EXPECT_EQ(row->icon->OneColorStrength(), 0.f);
}

namespace {

// The journal with the scene's note sheet and the scrolls' sheet pictures.
class QuestListSheetTest : public QuestListTest {
protected:
    // The lookup component added here holds the pictures that the tests compare through
    // UILookup::instance.
    void BuildScene() override {
        QuestListTest::BuildScene();
        sheet = SoundSheetLayout::BuildSoundSheet(canvas);
        SoundSheetLayout::FillSheetPictures(*canvas->GetGameObject()->AddComponent<UILookup>());
    }
    void Select(int x) { journal->OnSelectCell(x, 0); }
    // A sheet on its way out may still be active, so being active is not enough to count as shown.
    bool SheetShown() const { return sheet->GetGameObject()->IsActiveSelf() && !sheet->IsHiding(); }
    // A note counts as hidden when its image uses one of the glyph sprites. Index i must be below
    // the number of created notes.
    bool Hidden(size_t i) const {
        const auto glyphs = SoundSheetLayout::Glyphs();
        return std::find(glyphs.begin(), glyphs.end(), sheet->createdNotes[i]->GetComponent<engine::Image>()->GetSprite()) !=
               glyphs.end();
    }

    SoundSheet* sheet = nullptr;
};

}  // namespace

TEST_F(QuestListSheetTest, AScrollSelectedAgainInThePlaceShowsItsSheetAndAnyOtherSelectionPutsItAway) {
    session->AddFlag("SA");
    session->AddFlag("SC");
    journal->SetMode(Mode::SpecialItems);
    // The first selection moves to the cell and the second, on the same cell, opens the sheet.
    Select(0);
    EXPECT_FALSE(SheetShown());
    Select(0);
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(sheet->notes, NoteSequences::NOTE_SEQUENCE_HANDS);
    EXPECT_EQ(sheet->sheetImage->GetSprite(), UILookup::instance->sheetSpriteGiants);
    // Not read by the giants yet: only glyphs, and no dimming over the journal.
    EXPECT_TRUE(Hidden(0));
    EXPECT_FALSE(sheet->overlay->GetGameObject()->IsActiveSelf());
    Select(2);
    EXPECT_FALSE(SheetShown());
    Select(2);
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(sheet->notes, NoteSequences::BOTANICAL_NOTE_SEQUENCE);
    // Refreshing onto another cell counts as a selection too and puts the sheet away without a
    // call to OnSelectCell.
    journal->Refresh(1, 0);
    EXPECT_FALSE(SheetShown());
}

TEST_F(QuestListSheetTest, AReadScrollShowsItsNotesAndTheStatuesScrollTheLastSongOnceAllThreeStand) {
    session->AddFlag("SB");
    session->AddFlag("BD");
    journal->SetMode(Mode::SpecialItems);
    Select(1);
    Select(1);
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(sheet->notes, NoteSequences::NOTE_SEQUENCE_STATUES);
    EXPECT_FALSE(Hidden(0));
    EXPECT_NE(journal->plainInfoText->Text().find(TranslationHandler::Translate("scroll_b_extra")), std::string::npos);

    // The three flags arrive while cell 1 is still current, so one more selection is enough to
    // swap the song, the picture and the extra text.
    for (const char* statue : {"G1", "G2", "G3"}) session->AddFlag(statue);
    Select(1);
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(sheet->notes, NoteSequences::NOTE_SEQUENCE_GRIETTE_FINAL);
    EXPECT_EQ(sheet->sheetImage->GetSprite(), UILookup::instance->sheetSpriteFourthStatue);
    EXPECT_NE(journal->plainInfoText->Text().find(TranslationHandler::Translate("scroll_b_extra_2")), std::string::npos);

    journal->Close();
    // No frame has been stepped since Close, so the sheet is checked for having started to hide,
    // not for being gone.
    EXPECT_TRUE(sheet->IsHiding());
}

namespace {

// A quest log longer than the list's view: twenty quests and the close row.
class QuestListScrollTest : public QuestListTest {
protected:
    void SetUp() override {
        QuestListTest::SetUp();
        // Quests go straight into the list, which bypasses AddQuest and its refusal when the
        // session is full; rewards run from 10 to 29 gold.
        for (int i = 0; i < 20; ++i)
            session->questList.push_back(std::make_unique<QuestGenerator::TravelQuest>(0, 0, 1, 0, 10 + i, 5, 1));
        journal->Show();
        host->StepSeconds(0.5f);
        ASSERT_TRUE(journal->menu->IsInteractable());
    }
    float ListPosition() const { return journal->questRect->VerticalNormalizedPosition(); }
    void Hold(const char* action, float seconds) {
        engine::ScriptedInput::PressAction(action);
        host->StepSeconds(seconds);
        engine::ScriptedInput::ReleaseAction(action);
        // One more frame lets the release take effect, so the next Hold starts with no button
        // down.
        host->Step(1);
    }
    // Whether the pointer over the row's centre reaches that row, or something else takes it.
    bool HitsRow(JournalRow* row) const {
        auto* rect = dynamic_cast<engine::RectTransform*>(row->GetTransform());
        engine::GameObject* hit = engine::EventSystem::Current().Raycast(rect->WorldRect().Center());
        // The ray may hit a child of the row, so the search climbs the parents; a miss gives null
        // and ends as false.
        for (engine::GameObject* go = hit; go; go = go->GetTransform()->Parent() ? go->GetTransform()->Parent()->GetGameObject() : nullptr)
            if (go == row->GetGameObject()) return true;
        return false;
    }
};

}  // namespace

TEST_F(QuestListScrollTest, ShoulderButtonsScrollTheQuestListWithinItsEnds) {
    EXPECT_FLOAT_EQ(ListPosition(), 1.f);  // opens at the top
    // Each held second moves half of the range; both ends hold however long the button stays down.
    struct Case { const char* action; float seconds; float expected; };
    // Each case starts where the last one ended: 1, then 1 - 0.5 = 0.5, then 0.5 - 1.5 held at 0,
    // then 0 + 0.25.
    const Case cases[] = {
        {"R1Special", 1.f, 1.f},     // already at the top
        {"R2Special", 1.f, 0.5f},
        {"R2Special", 3.f, 0.f},     // stops at the bottom
        {"R1Special", 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        Hold(c.action, c.seconds);
        // The tolerance covers about an eighth of a second of extra scrolling, 0.125 * 0.5 =
        // 0.0625.
        EXPECT_NEAR(ListPosition(), c.expected, 0.07f) << c.action << " for " << c.seconds;
        EXPECT_GE(ListPosition(), 0.f);
        EXPECT_LE(ListPosition(), 1.f);
    }
}

TEST_F(QuestListScrollTest, ShouldersDoNothingWhileTheJournalIsClosed) {
    journal->Close();
    host->StepSeconds(0.5f);
    Hold("R2Special", 1.f);
    EXPECT_FLOAT_EQ(ListPosition(), 1.f);
}

TEST_F(QuestListScrollTest, ReturningToTheQuestTabStartsAtTheTop) {
    // Four seconds at half the range each would cover it twice, so the list has time to reach the
    // bottom.
    Hold("R2Special", 4.f);
    ASSERT_FLOAT_EQ(ListPosition(), 0.f);
    journal->OnClickQuest(0, 3);  // following the cursor onto a row keeps the place
    EXPECT_FLOAT_EQ(ListPosition(), 0.f);
    journal->SwitchToGoals();
    journal->SwitchToQuests();
    EXPECT_FLOAT_EQ(ListPosition(), 1.f);
}

TEST_F(QuestListScrollTest, WheelScrollsTheListAndRowsOutsideTheViewMissThePointer) {
    JournalRow* first = journal->Rows().front();
    JournalRow* close = journal->Rows().back();
    EXPECT_TRUE(HitsRow(first));
    EXPECT_FALSE(HitsRow(close));  // below the view: clipped, even though the row is active

    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Scroll("Canvas/Journal/Book/ListView", {0, -2}));
    const float afterTwo = ListPosition();
    EXPECT_LT(afterTwo, 1.f);
    EXPECT_GT(afterTwo, 0.f);
    ASSERT_TRUE(ui.Scroll("Canvas/Journal/Book/ListView", {0, -100}));
    EXPECT_FLOAT_EQ(ListPosition(), 0.f);
    EXPECT_FALSE(HitsRow(first));  // now scrolled above the view
    EXPECT_TRUE(HitsRow(close));

    // The argument is a share of the whole range: 0 + 0.3 = 0.3, while 0.3 + 5 stops at 1.
    journal->ScrollUp(0.3f);
    EXPECT_NEAR(ListPosition(), 0.3f, 1e-5f);
    journal->ScrollUp(5.f);
    EXPECT_FLOAT_EQ(ListPosition(), 1.f);
}
