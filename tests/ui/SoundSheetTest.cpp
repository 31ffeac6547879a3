/*
 * Tests the sheet that lays out a tune as notes, from plain display to the reveal of an encrypted
 * scroll. The fixture builds the sheet once per test, and its Show helper passes a tune and layout
 * values to Init. Init fills createdNotes from the pool, and the helpers Note and Picture index
 * that list. Later steps drive the slide, the reveal and the hiding, so tests that look at these
 * must let frames pass after the call.
 */
#include "ui/journal/SoundSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/journal/NoteSequences.h"
#include "ui/layout/SoundSheetLayout.h"

namespace {

using velmora::NoteSequences;
using velmora::SoundSheet;
using velmora::SoundSheetLayout;

class SoundSheetTest : public menutest::PanelTest {
protected:
    void SetUp() override {
        // The base SetUp runs first because the sheet is built on a canvas that is looked up
        // through the host.
        PanelTest::SetUp();
        sheet = SoundSheetLayout::BuildSoundSheet(host->FindObject<engine::Canvas>());
        // One frame passes before a test calls Init on the new sheet.
        host->Step(1);
    }
    void Show(const std::vector<int32_t>& notes, bool encrypted, engine::Vector2 start, float gap, int32_t perLine,
              bool overlay = true) {
        // Colours, picture and title are the same for every test, so even the short tunes are
        // drawn on the statue sheet.
        sheet->Init(SoundSheetLayout::NoteColors(), notes, encrypted,
                    engine::SpriteRegistry::Find(SoundSheetLayout::SHEET_STATUES), start, gap, perLine, "The Song",
                    {0.0f, 0.0f}, overlay);
    }
    engine::RectTransform* Note(size_t i) const {
        // Valid only after Show and for i below the number of notes. The pointer may belong to
        // another note after the next Show, since notes are pooled.
        return dynamic_cast<engine::RectTransform*>(sheet->createdNotes[i]->GetTransform());
    }
    engine::Image* Picture(size_t i) const { return sheet->createdNotes[i]->GetComponent<engine::Image>(); }
    float SheetY() const { return sheet->sheetImage->GetRectTransform()->AnchoredPosition().y; }

    SoundSheet* sheet = nullptr;
};

TEST_F(SoundSheetTest, NotesFillTheRowsLeftToRightAndTheRowsDownwards) {
    const std::vector<int32_t>& tune = NoteSequences::NOTE_SEQUENCE_STATUES;
    Show(tune, false, {140.0f, -212.0f}, 12.0f, 6);
    ASSERT_EQ(sheet->createdNotes.size(), tune.size());
    // Notes are twice their outline's size and stand one and a half widths apart.
    const float w = 2.0f * SoundSheetLayout::NoteOutlines()[0]->Size().x;
    struct Expected {
        size_t i;
        engine::Vector2 at;
    };
    // With six notes per row, index 5 ends the first row at 5 * 1.5 = 7.5 widths. Index 7 is the
    // second note of row two and index 13 the second of row three. Each row lies 62 lower: -212,
    // -274, -336.
    for (const Expected& e : {Expected{0, {140.0f, -212.0f}}, Expected{5, {140.0f + 7.5f * w, -212.0f}},
                              Expected{7, {140.0f + 1.5f * w, -274.0f}}, Expected{13, {140.0f + 1.5f * w, -336.0f}}}) {
        EXPECT_FLOAT_EQ(Note(e.i)->AnchoredPosition().x, e.at.x) << e.i;
        EXPECT_FLOAT_EQ(Note(e.i)->AnchoredPosition().y, e.at.y) << e.i;
        EXPECT_FLOAT_EQ(Note(e.i)->SizeDelta().x, w);
    }
    // Each note shows its own outline, with its body tinted in its colour.
    for (size_t i = 0; i < tune.size(); ++i) {
        const int32_t k = tune[i];
        EXPECT_EQ(Picture(i)->GetSprite(), SoundSheetLayout::NoteOutlines()[static_cast<size_t>(k)]);
        // In plain mode a note is two pictures: the outline on the note itself and the tinted body
        // on a child found by name.
        const auto* body = sheet->createdNotes[i]->GetTransform()->Find(SoundSheet::BODY_NAME);
        ASSERT_NE(body, nullptr);
        const auto* bodyImage = body->GetGameObject()->GetComponent<engine::Image>();
        EXPECT_EQ(bodyImage->GetSprite(), SoundSheetLayout::NoteBodies()[static_cast<size_t>(k)]);
        EXPECT_EQ(bodyImage->GetColor(), SoundSheetLayout::NoteColors()[static_cast<size_t>(k)]);
    }
    // The picture is twice its size and slides in; the header's text is set but not shown.
    EXPECT_FLOAT_EQ(sheet->sheetImage->GetRectTransform()->SizeDelta().x,
                    2.0f * engine::SpriteRegistry::Find(SoundSheetLayout::SHEET_STATUES)->Size().x);
    EXPECT_EQ(sheet->header->Text(), "The Song");
    EXPECT_FALSE(sheet->header->GetGameObject()->IsActiveSelf());
    // The slide needs a few frames, so the resting height of 0 is checked only after stepping.
    host->Step(4);
    EXPECT_FLOAT_EQ(SheetY(), 0.0f);
}

TEST_F(SoundSheetTest, ShowingAgainPutsTheEarlierNotesBackInThePool) {
    Show(NoteSequences::NOTE_SEQUENCE_HANDS, false, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, 8);
    Show(NoteSequences::NOTE_SEQUENCE_STATUES, false, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, 8);
    EXPECT_EQ(sheet->createdNotes.size(), NoteSequences::NOTE_SEQUENCE_STATUES.size());
    // 20 made for the first tune, 18 of them taken again.
    EXPECT_EQ(velmora::VelmoraPoolManager::activePool()->IdleCount(SoundSheetLayout::SheetNote()), 2u);
}

TEST_F(SoundSheetTest, AReadScrollTurnsItsGlyphsIntoNotesAndGoesAway) {
    const std::vector<int32_t>& tune = NoteSequences::BOTANICAL_NOTE_SEQUENCE;
    // The fourth and last arguments matter here: the notes start out encrypted, and the overlay is
    // left off.
    Show(tune, true, {110.0f, -160.0f}, 0.0f, 8, false);
    EXPECT_FALSE(sheet->overlay->GetGameObject()->IsActiveSelf());
    const auto glyphs = SoundSheetLayout::Glyphs();
    for (size_t i = 0; i < tune.size(); ++i)
        EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), Picture(i)->GetSprite()), glyphs.end()) << i;

    // The scroll's menu is open while it is read.
    velmora::GamepadMultiRowMenu* menu = sheet->fakeMenu.Get();
    ASSERT_NE(menu, nullptr);
    // The menu is opened before Reveal so that its closing at the end can be seen as a change.
    velmora::MenuManager::AttemptOpen(menu, false);
    ASSERT_TRUE(manager->isOpen(menu));
    sheet->Reveal();
    // Thunder, a pause, then one note after another.
    Seconds(SoundSheet::REVEAL_DELAY + 0.25f);
    // The first note is turned while the last is still a glyph, which proves that they change one
    // by one. A revealed note shows its body sprite on its own picture, unlike the plain display
    // with an outline and a child.
    EXPECT_EQ(Picture(0)->GetSprite(), SoundSheetLayout::NoteBodies()[static_cast<size_t>(tune[0])]);
    EXPECT_NE(std::find(glyphs.begin(), glyphs.end(), Picture(tune.size() - 1)->GetSprite()), glyphs.end());
    // The reveal takes longer with more notes, so the test waits for its end instead of a fixed
    // time. The limit of 200 steps makes a reveal that never ends fail.
    ASSERT_TRUE(host->StepUntil([this] { return !sheet->IsRevealing(); }, 200));
    for (size_t i = 0; i < tune.size(); ++i) {
        const auto k = static_cast<size_t>(tune[i]);
        EXPECT_EQ(Picture(i)->GetSprite(), SoundSheetLayout::NoteBodies()[k]) << i;
        const engine::Color color = Picture(i)->GetColor();
        // Colour and opacity are checked apart: the tint must match exactly, while the alpha is
        // allowed a small tolerance.
        EXPECT_EQ(color.WithAlpha(1.0f), SoundSheetLayout::NoteColors()[k]) << i;
        EXPECT_NEAR(color.a, 1.0f, 1e-4f) << i;
    }
    velmora::ToastPanel* toast = velmora::ToastPanel::activeToastPanel();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->IsShown());
    // The end of the reveal has already raised the toast and begun the hiding, but the menu stays
    // open until the hiding is complete.
    EXPECT_TRUE(sheet->IsHiding());
    EXPECT_TRUE(manager->isOpen(menu));

    Seconds(SoundSheet::HIDE_TIME + 0.25f);
    EXPECT_FALSE(sheet->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(manager->isOpen(menu));
    // Hiding also empties the list, so Note and Picture can't be used from here on.
    EXPECT_TRUE(sheet->createdNotes.empty());
    EXPECT_FLOAT_EQ(SheetY(), SoundSheet::HIDDEN_Y);
}

TEST_F(SoundSheetTest, TheMarkFollowsTheNoteToPlayAndLeavesPastTheLast) {
    Show({0, 1, 2}, false, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, 8);
    sheet->ActivateNoteChoice(1);
    host->Step(2);
    EXPECT_TRUE(sheet->noteCursor->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(sheet->noteCursor->AnchoredPosition().x, Note(1)->AnchoredPosition().x);
    // The chosen note is enlarged and the mark takes over its x position. Both are read after two
    // frames.
    EXPECT_FLOAT_EQ(Note(1)->LocalScale().x, SoundSheet::SELECTED_SCALE);
    sheet->ActivateNoteChoice(2);
    host->Step(2);
    // Moving on must also return the previous note to its normal size.
    EXPECT_FLOAT_EQ(Note(1)->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Note(2)->LocalScale().x, SoundSheet::SELECTED_SCALE);
    // Three notes have the indices 0 to 2, so 3 means that the tune is finished. The mark
    // disappears at once, with no frame in between.
    sheet->ActivateNoteChoice(3);
    EXPECT_FALSE(sheet->noteCursor->GetGameObject()->IsActiveSelf());
}

TEST_F(SoundSheetTest, SwitchedOffThePictureWaitsBelowTheScreen) {
    Show({0, 1}, false, SoundSheet::DEFAULT_NOTE_POSITIONS, 0.0f, 8);
    host->Step(4);
    // The picture must have arrived first, or the check below could pass without any movement.
    ASSERT_FLOAT_EQ(SheetY(), 0.0f);
    // No step follows: switching off puts the picture at its hidden height immediately, without a
    // slide.
    sheet->GetGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(SheetY(), SoundSheet::HIDDEN_Y);
}

}  // namespace
