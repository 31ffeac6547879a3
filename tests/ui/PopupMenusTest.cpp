/*
 * Exercises two popups, the gained item and the letter, from opening through closing to their side
 * effects: the flight to the journal, the completion callback, the read flag and its bus message.
 * Both are built on one canvas and share one journal button. Each popup test calls Hide twice,
 * because the effects must happen once however often it is pressed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "core/Mail.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/BusRecorder.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/MenuManager.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/LetterDisplay.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/PopupLayout.h"
#include "world/ActiveSession.h"

using namespace velmora;

namespace {

class PopupMenusTest : public hudtest::HudTest {
protected:
    void SetUp() override {
        // The active session is set before the scene is built and cleared after it is torn down,
        // so the popups have a session for their whole life.
        ActiveSession::Set(&session);
        hudtest::HudTest::SetUp();
    }
    void TearDown() override {
        hudtest::HudTest::TearDown();
        ActiveSession::Set(nullptr);
    }
    void BuildScene() override {
        MenuLayouts::BuildMenuManager();
        item = PopupLayout::BuildItemGained(canvas->GetGameObject());
        letter = PopupLayout::BuildLetter(canvas->GetGameObject());
        journalButton = engine::RectTransform::Create("JournalButton", canvas->GetGameObject());
        item->journalButton = journalButton;
        letter->journalButton = journalButton;
    }
    // Width and height fill both the rectangle and the size, so a test picks the shown size: 150 x
    // 100 appears as 300 x 200.
    static engine::SpritePtr SpriteOf(float w, float h) {
        return std::make_shared<engine::Sprite>("test", nullptr, engine::RectF{0, 0, w, h}, engine::Vector2{w, h});
    }

    GameSession session;
    ItemGainedMenu* item = nullptr;
    LetterDisplay* letter = nullptr;
    engine::RectTransform* journalButton = nullptr;
};

}  // namespace

TEST(ItemGainedMenuSize, SmallSpritesShowDoubledAndBigOnesAreHalvedToFit) {
    struct Case {
        engine::Vector2 sprite, shown;
    };
    // 200 x 200 still doubles, while 201 x 10 keeps its size; 1000 is halved twice, to 500 and
    // then 250.
    const Case cases[] = {{{150, 100}, {300, 200}}, {{300, 100}, {300, 100}}, {{1000, 1000}, {250, 250}},
                          {{200, 200}, {400, 400}}, {{201, 10}, {201, 10}}};
    for (const Case& c : cases) EXPECT_EQ(ItemGainedMenu::ShownSize(c.sprite), c.shown) << c.sprite.x;
}

TEST_F(PopupMenusTest, ItemFallsInThenClosingFliesItToTheJournalAndRunsTheCallbackOnce) {
    int completed = 0;
    item->Show(SpriteOf(150, 100), [&] { ++completed; });
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(item->gainedItemImage->GetTransform())->Size(),
              (engine::Vector2{300, 200}));
    EXPECT_FALSE(item->fallDone);
    host->StepSeconds(1.f);
    EXPECT_TRUE(item->fallDone);
    EXPECT_TRUE(MenuManager::currentManager()->isOpen(item));
    item->Hide();
    item->Hide();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(MenuManager::currentManager()->isOpen(item));
    EXPECT_EQ(completed, 1);
    host->StepSeconds(2.f);
    // The flying picture is back in its pool by now; a second flight from the double Hide would
    // have needed a second copy.
    EXPECT_EQ(Idle(director->flyingGainedItem), 1u);
}

TEST_F(PopupMenusTest, ClosingALetterMarksItReadOnce) {
    session.playerMail.push_back(std::make_unique<Mail>(0));
    Mail* mail = session.playerMail.back().get();
    // The recorder must exist before Hide, or the single read message would be missed.
    velmora::testing::BusRecorder mailBus({Mail::MAIL_CHANNEL});
    letter->Show(mail);
    EXPECT_EQ(letter->letterText->Text(), TranslationHandler::Translate(Mail::GetLetter(0)->text_key));
    host->StepSeconds(0.5f);
    EXPECT_FALSE(mail->wasRead);
    letter->Hide();
    letter->Hide();
    EXPECT_TRUE(mail->wasRead);
    EXPECT_EQ(mailBus.Count(Mail::MAIL_READ_KEY), 1);
    host->StepSeconds(0.5f);
    EXPECT_FALSE(MenuManager::currentManager()->isOpen(letter));
}
