/*
 * Assembles the journal window and wires it to its QuestList. Build registers the row and cell
 * templates first, because it looks them up by name for the list, then creates the dimming overlay
 * and the book with a title, a scrolling list, three detail panels and five tabs. Pointers to
 * these parts are written into QuestList, which sits on the root object above them all. After
 * that, control comes in through listeners: the tabs call QuestList's switch methods, and the rows
 * pass clicks and hovers to their own JournalRow.
 */
#include "ui/layout/JournalLayout.h"

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/journal/JournalRow.h"
#include "ui/journal/QuestList.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/SoundSheetLayout.h"

namespace velmora {

namespace {

// A button whose click and hover go to its JournalRow, wired once for the copy's whole life.
engine::GameObject* Row(engine::Transform* parent, const char* name, engine::Vector2 size, bool withIcon) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    auto* back = rect->GetGameObject()->AddComponent<engine::Image>();
    back->SetSprite(engine::SpriteRegistry::Find("ui/frame_light_b8"));
    back->SetType(engine::Image::Type::Sliced);
    // The row component is added before the button because the listeners below capture its
    // pointer. A raw pointer is enough here: row, button and trigger sit on the same object.
    auto* row = rect->GetGameObject()->AddComponent<JournalRow>();
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    button->OnClick().AddListener([row] { row->Press(); });
    auto* trigger = rect->GetGameObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTrigger::Type::PointerEnter, [row](auto&) { row->Hover(); });
    // Selection counts as hovering too, so moving to a row without the pointer has the same effect
    // as pointing at it.
    trigger->Add(engine::EventTrigger::Type::Select, [row](auto&) { row->Hover(); });
    if (withIcon) {
        engine::RectTransform* icon = engine::RectTransform::Create("Icon", rect->GetGameObject());
        // The icon is 12 units smaller than the cell in both directions: a 60 x 60 cell gets a 48
        // x 48 icon. A row made without an icon leaves row->icon as JournalRow sets it, so code
        // that fills rows must allow for that.
        icon->SetSizeDelta({size.x - 12, size.y - 12});
        row->icon = icon->GetGameObject()->AddComponent<engine::Image>();
        row->icon->SetRaycastTarget(false);
        row->icon->SetSprite(engine::SpriteRegistry::Find("hud/quest_scroll"));
    }
    // The label keeps 10 units free at the left and right. A 380 x 44 row gets a 360-wide line in
    // size 24, centred in height, while a 60 x 60 cell gets a 40-wide caption in size 12 along its
    // lower edge, over the icon.
    row->label = HudStyle::Text(rect->GetGameObject(), "Text", {10, 0}, {size.x - 20, size.y}, withIcon ? 12 : 24, false);
    row->label->SetAlignment(withIcon ? engine::UiAlignment::LowerCenter : engine::UiAlignment::MiddleLeft);
    return rect->GetGameObject();
}

engine::Button* Tab(engine::GameObject* parent, const char* name, float x, const char* sprite) {
    // A y of 44 with a height of 56 puts the tab 44 units above the book's upper edge and 12 units
    // onto the page.
    engine::RectTransform* rect = HudStyle::Place(name, parent, {x, 44}, {64, 56});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    return rect->GetGameObject()->AddComponent<engine::Button>();
}

// A vertical scroll view whose transparent back catches the wheel between rows.
engine::ScrollRect* ScrollView(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::RectTransform* view = HudStyle::Place(name, parent, at, size);
    view->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color(0, 0, 0, 0));
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    // Sideways scrolling is off, which fits ScrollContent: it gives the content the view's own
    // width.
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(40);
    return scroll;
}

// The moving part of a scroll view: full width, pinned by its top, height set by its filler.
engine::RectTransform* ScrollContent(engine::ScrollRect* view, const char* name) {
    engine::RectTransform* content = engine::RectTransform::Create(name, view->GetGameObject());
    // The anchors span the view's width along its top edge, so a size delta of 0 in x means full
    // width, while y is the plain height. The height starts at 0 and whoever fills the content has
    // to set it, or there is nothing to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 0});
    view->SetContent(content);
    return content;
}

}  // namespace

void JournalLayout::RegisterTemplates() {
    // Both templates come from Row and differ in size and in the icon flag. Their names must match
    // the ones Build passes to Prefab::Find.
    engine::Prefab::Register("journal/row", [](engine::Transform* p) { return Row(p, "Row", {380, 44}, false); });
    engine::Prefab::Register("journal/cell", [](engine::Transform* p) { return Row(p, "Cell", {60, 60}, true); });
}

QuestList* JournalLayout::Build(engine::GameObject* canvasRoot) {
    // Registering here means callers of Build need not do it first; the two Find calls below rely
    // on it.
    RegisterTemplates();
    // The scope lasts until Build returns, so all the components below are added and wired inside
    // it.
    engine::BuildScope build;
    engine::RectTransform* root = engine::RectTransform::Create("Journal", canvasRoot);
    root->StretchToParent();
    engine::RectTransform* overlay = engine::RectTransform::Create("Overlay", root->GetGameObject());
    overlay->StretchToParent();
    overlay->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(HudStyle::DarkText().WithAlpha(0.5f));
    // The overlay is a separate child, so it can be switched off at the start while the root,
    // which carries QuestList, stays active.
    overlay->GetGameObject()->SetActive(false);

    engine::RectTransform* book = engine::RectTransform::Create("Book", root->GetGameObject());
    book->SetSizeDelta({1000, 640});
    // The book starts at QuestList's own closed position, so the two agree on where closed is; do
    // not replace it with numbers here.
    book->SetAnchoredPosition(QuestList::ClosedPos);
    HudStyle::Panel(book->GetGameObject());
    engine::GameObject* page = book->GetGameObject();

    // QuestList goes on the root and not on the book, so the overlay and the book are both below
    // it.
    auto* journal = root->GetGameObject()->AddComponent<QuestList>();
    journal->colorCodes = SoundSheetLayout::NoteColors();
    journal->overlay = overlay->GetGameObject();
    journal->container = book;
    journal->rowTemplate = engine::Prefab::Find("journal/row");
    journal->cellTemplate = engine::Prefab::Find("journal/cell");
    journal->pageName = HudStyle::Text(page, "Title", {40, -24}, {420, 48}, 34, true);
    // The list scrolls under the title: rows leaving the view are clipped and miss the pointer.
    journal->questRect = ScrollView(page, "ListView", {40, -76}, {440, 548});
    // The list goes inside the view made just above. The view runs from -76 to -624 in the
    // 640-high book, starting 4 units below the title's lower edge at -72.
    journal->questListContainer = ScrollContent(journal->questRect, "List");
    journal->menu = page->AddComponent<GamepadMultiRowMenu>();

    // The quest, goal and plain panels take the same rectangle, x 520 to 960 of the 1000-wide
    // book, so two shown together would print over each other. None is switched off here;
    // QuestList gets all three, to choose from.
    engine::RectTransform* questInfo = HudStyle::Place("QuestInfo", page, {520, -90}, {440, 500});
    auto* display = questInfo->GetGameObject()->AddComponent<QuestDataDisplay>();
    display->questName = HudStyle::Text(questInfo->GetGameObject(), "Name", {0, 0}, {440, 44}, 28, true);
    display->description = HudStyle::Text(questInfo->GetGameObject(), "Description", {0, -56}, {440, 300}, 22, false);
    display->reward = HudStyle::Text(questInfo->GetGameObject(), "Reward", {50, -380}, {120, 40}, 24, true);
    display->ticketReward = HudStyle::Text(questInfo->GetGameObject(), "Tickets", {230, -380}, {120, 40}, 24, true);
    // Each reward is a 40-unit picture followed by its number 10 units on: the coin ends at 40 and
    // its text starts at 50, the ticket ends at 220 and its text starts at 230.
    engine::RectTransform* coin = HudStyle::Place("Coin", questInfo->GetGameObject(), {0, -376}, {40, 40});
    coin->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/coin"));
    engine::RectTransform* ticket = HudStyle::Place("Ticket", questInfo->GetGameObject(), {180, -376}, {40, 40});
    ticket->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/ticket"));
    journal->questInfo = display;

    engine::RectTransform* goalInfo = HudStyle::Place("GoalInfo", page, {520, -90}, {440, 500});
    journal->goalInfo = goalInfo->GetGameObject();
    journal->goalDesc = HudStyle::Text(goalInfo->GetGameObject(), "Text", {0, 0}, {440, 500}, 24, false);

    engine::RectTransform* plain = HudStyle::Place("PlainInfo", page, {520, -90}, {440, 500});
    journal->plainInfo = plain->GetGameObject();
    journal->plainInfoHeader = HudStyle::Text(plain->GetGameObject(), "Header", {0, 0}, {440, 44}, 28, true);
    journal->plainTextRect = ScrollView(plain->GetGameObject(), "TextView", {0, -56}, {440, 440});
    engine::RectTransform* textContent = ScrollContent(journal->plainTextRect, "Content");
    journal->plainInfoText = HudStyle::Text(textContent->GetGameObject(), "Text", {0, 0}, {440, 440}, 22, false);
    // The text is re-anchored to fill the content, so setting the content's height resizes the
    // text with it. The size delta has to go back to 0: under stretched anchors the 440 x 440
    // given above would be added to the content's size instead of being the size.
    auto* textRect = dynamic_cast<engine::RectTransform*>(journal->plainInfoText->GetTransform());
    textRect->SetAnchors({0, 0}, {1, 1});
    textRect->SetPivot({0, 1});
    textRect->SetSizeDelta({0, 0});
    textRect->SetAnchoredPosition({0, 0});

    // The tabs are 64 wide and 70 apart, which leaves gaps of 6; a sixth would go at 390. The
    // listeners hold the plain journal pointer, and the tabs sit in the tree below the object that
    // carries it.
    Tab(page, "QuestsTab", 40, "hud/quest_scroll")->OnClick().AddListener([journal] { journal->SwitchToQuests(); });
    Tab(page, "GoalsTab", 110, "hud/objective_flag")->OnClick().AddListener([journal] { journal->SwitchToGoals(); });
    Tab(page, "LettersTab", 180, "hud/btn_journal")->OnClick().AddListener([journal] { journal->SwitchToLetters(); });
    Tab(page, "ItemsTab", 250, "hud/skill_star")->OnClick().AddListener([journal] { journal->SwitchToItems(); });
    Tab(page, "NotesTab", 320, "hud/btn_prices")->OnClick().AddListener([journal] { journal->SwitchToNotes(); });
    return journal;
}

}  // namespace velmora
