/*
 * Runs the journal's tabs on one list of pooled rows. Show, tab changes and selections lead to
 * Refresh, which clears the menu and the info panels and has one Build method lay out the current
 * tab. Each row carries its x and y, and its callbacks bring them back as the next selection. A
 * selection of -1 means nothing is chosen. Build methods must therefore number rows exactly as the
 * handlers count them.
 */
#include "ui/journal/QuestList.h"

#include <algorithm>

#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/Mail.h"
#include "core/ResourceLoader.h"
#include "core/Util.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/JournalRow.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/SoundSheet.h"
#include "world/ActiveSession.h"
#include "world/quests/Quest.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/Wincondition.h"

namespace velmora {

// The layout of this table is the layout of the items tab. Each flag also serves as sprite key, as
// name key and, with "_desc" added, as text key. Row 0 holds the scrolls, the items for which
// ShowItem has note sheets.
const std::vector<std::vector<std::string>> QuestList::SPECIAL_ITEM_FLAGS = {
    {"SA", "SB", "SC"}, {"S1", "S2", "S3"}, {"S4", "S5", "S6"}, {"SD", "SE"}};

namespace {

// Last serves as the number of modes, so it has to follow the real ones, counted from 0.
constexpr int kModeCount = static_cast<int>(QuestList::Mode::Last);

const char* TitleKey(QuestList::Mode mode) {
    switch (mode) {
        case QuestList::Mode::Quests: return "quest_list";
        case QuestList::Mode::GameGoals: return "goal_list";
        case QuestList::Mode::Letters: return "letter_list";
        case QuestList::Mode::SpecialItems: return "special_item_list";
        default: return "resource_list";
    }
}

}  // namespace

// currentMode is left alone, so the journal reopens on the tab it was closed on, with nothing
// chosen.
void QuestList::Show() {
    MenuManager::OpenWithOverlay(overlay, container, menu, ClosedPos, nullptr, {0.f, 0.f}, true, true, false);
    Refresh(-1, -1);
}

void QuestList::Close() {
    // The note sheet is an object of its own drawn over the journal, so closing the journal would
    // not take it along.
    HideSheet();
    engine::Log::Info("Trying to close");
    // Input goes off before the slide, so presses made during it do not reach the rows.
    if (menu) menu->SetInteractable(false);
    MenuManager::CloseWithOverlay(overlay, container, menu, ClosedPos, nullptr, MenuManager::SLIDE_TIME, true, true);
}

void QuestList::ScrollUp(float amount) {
    if (activeRect) Util::ScrollUp(activeRect, amount);
}

void QuestList::ScrollDown(float amount) {
    if (activeRect) Util::ScrollDown(activeRect, amount);
}

void QuestList::Update() {
    // Only the quest list and the letter text grow long enough to need the shoulder buttons;
    // they scroll only while the journal takes input, so a closed journal never moves.
    if (currentMode != Mode::Quests && currentMode != Mode::Letters) return;
    if (!activeRect || !menu || !menu->IsInteractable()) return;
    // With both buttons held, the first one wins.
    if (engine::Input::GetButton(PlayerInputAxes::GetR1SpecialName()))
        Util::ScrollGamepad(activeRect, -1.f, SCROLL_SPEED);
    else if (engine::Input::GetButton(PlayerInputAxes::GetR2SpecialName()))
        Util::ScrollGamepad(activeRect, 1.f, SCROLL_SPEED);
}

// Rows hang from the top at negative y, so a row at -200 that is 40 high reaches down to 240, and
// the content becomes 256 high. With no rows only the margin is left.
void QuestList::FitListToRows() {
    if (!questListContainer) return;
    float bottom = 0.f;
    for (JournalRow* row : rows_) {
        auto* rect = dynamic_cast<engine::RectTransform*>(row->GetTransform());
        if (rect) bottom = std::max(bottom, -rect->AnchoredPosition().y + rect->SizeDelta().y);
    }
    constexpr float kBottomMargin = 16.f;
    questListContainer->SetSizeDelta({questListContainer->SizeDelta().x, bottom + kBottomMargin});
    if (questRect) questRect->Refresh();
}

void QuestList::SetMode(Mode mode) {
    currentMode = mode;
    Refresh(-1, -1);
}

void QuestList::MoveGameModeUp() {
    // The count is added first because the remainder of a negative number is negative in C++. From
    // mode 0 this gives the last mode instead of -1.
    SetMode(static_cast<Mode>((static_cast<int>(currentMode) + kModeCount - 1) % kModeCount));
}

void QuestList::MoveGameModeDown() { SetMode(static_cast<Mode>((static_cast<int>(currentMode) + 1) % kModeCount)); }

// Takes a row from the pool and resets what an earlier use may have left on it. The result has no
// callbacks, so the caller sets them; it is null when the pool gives nothing or the prefab lacks a
// needed part.
JournalRow* QuestList::AddRow(const engine::Prefab& prefab, int x, int y, engine::Vector2 at, const std::string& text) {
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, {}, 0.f);
    if (!copy) return nullptr;
    auto* row = copy->GetComponent<JournalRow>();
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
    if (!row || !rect) {
        // An unusable copy goes back to the pool, or it would remain in the scene with nobody
        // holding it.
        VelmoraPoolManager::Return(copy);
        return nullptr;
    }
    if (questListContainer) rect->SetParent(questListContainer, false);
    // Row by row, column by column, as the grid menu counts: "Row_2_0", "Cell_1_3".
    VelmoraPoolManager::NameByPlace(*copy, std::to_string(y) + "_" + std::to_string(x));
    // Anchored to the parent's upper left corner, which is why the builders pass positive x and
    // negative y.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition(at);
    rect->SetLocalScale(engine::Vector3::One());
    row->x = x;
    row->y = y;
    // Cleared here because some callers set no hover callback; the row would otherwise still
    // answer as in its former tab.
    row->onPress = nullptr;
    row->onHover = nullptr;
    if (row->label) row->label->SetText(text);
    if (row->icon) {
        row->icon->SetSprite(nullptr);
        row->icon->SetColor(engine::Color::White());
        // A pooled cell may last have drawn a locked item's silhouette.
        row->icon->SetOneColorStrength(0.f);
        // The icon starts switched off, and the tabs that draw pictures switch it on themselves.
        row->icon->GetGameObject()->SetActive(false);
    }
    // The menu's row list is grown until index y exists, so the button can be added there whatever
    // was built before.
    if (menu) {
        if (auto* button = copy->GetComponent<engine::Button>()) {
            while (static_cast<int>(menu->rows.size()) <= y) menu->rows.emplace_back();
            menu->Add(button, y);
        }
    }
    rows_.push_back(row);
    return row;
}

// Rebuilds the current tab with the given row and column chosen. The order matters: old rows go
// first, then the tab is built, then the list is fitted to the new rows, and the scroll position
// is set last.
void QuestList::Refresh(int forceY, int forceX) {
    if (menu) menu->ClearButtons(true, true);
    // rows_ holds plain pointers to pooled rows, so it is emptied together with the menu;
    // leftovers would distort the height in FitListToRows.
    rows_.clear();
    if (questInfo) questInfo->GetGameObject()->SetActive(false);
    if (goalInfo) goalInfo->SetActive(false);
    if (plainInfo) plainInfo->SetActive(false);
    if (pageName) pageName->SetText(TranslationHandler::Translate(TitleKey(currentMode)));
    GameSession* session = ActiveSession::Get();
    // Without a session the tab shows its title and no rows.
    if (!session) return;
    bool sheetShown = false;
    // Goals and special items keep whichever area and position they had.
    auto toTop = [this](engine::ScrollRect* area) {
        // Also sets which area the scroll methods move; a null area makes them do nothing.
        activeRect = area;
        if (area) Util::ScrollUp(area, 1.f);
    };
    switch (currentMode) {
        case Mode::Quests: BuildQuests(*session, forceY); break;
        case Mode::GameGoals: BuildGoals(*session, forceY); break;
        case Mode::Letters: BuildLetters(*session, forceY, forceX); break;
        case Mode::SpecialItems:
            // The second selection of the same scroll opens its note sheet.
            sheetShown = BuildItems(*session, forceY, forceX, forceY == 0 && forceY == lastYIndex && forceX == lastXIndex);
            // Stored after the call, which compares with the previous selection. Hover and press
            // both select, so hovering a scroll and then pressing it opens its sheet. Entering the
            // tab stores -1, so the first selection never does.
            lastYIndex = forceY;
            lastXIndex = forceX;
            break;
        default: BuildNotes(forceY, forceX); break;
    }
    FitListToRows();
    switch (currentMode) {
        // Hovering a quest row refreshes too; jumping to the top then would throw away the
        // wheel's position under the pointer, so only a fresh tab starts at the top.
        case Mode::Quests:
            activeRect = questRect;
            // A negative row means a fresh tab and not a hovered row.
            if (forceY < 0) toTop(questRect);
            break;
        case Mode::Letters:
        case Mode::Notes: toTop(plainTextRect); break;
        default: break;
    }
    // Any other selection puts a scroll's sheet away.
    if (!sheetShown) HideSheet();
}

// Builds a row per quest and one more, at index n, that closes the journal. If a row is chosen or
// the menu's cursor stands on a quest, its details are shown as well.
void QuestList::BuildQuests(GameSession& session, int forceY) {
    const int n = static_cast<int>(session.questList.size());
    auto press = [this](int x, int y) { OnClickQuest(x, y); };
    for (int i = 0; i <= n; ++i) {
        std::string text = TranslationHandler::Translate("cancel_interaction");
        if (i < n) {
            auto* quest = dynamic_cast<QuestGenerator::Quest*>(session.questList[static_cast<size_t>(i)].get());
            text = quest ? quest->GetName() : std::string();
        }
        // Rows stand 50 apart from -100 down, so row 2 is at -200.
        JournalRow* row = AddRow(rowTemplate, 0, i, {0.f, -100.f - 50.f * static_cast<float>(i)}, text);
        if (!row) continue;
        row->onPress = press;
        // The closing row gets no hover callback: the shared handler closes the journal for y
        // equal to n, and merely pointing at the row would do it.
        if (i < n) row->onHover = press;
    }
    // The menu was cleared for the rebuild, so its cursor has to be put back on the chosen row.
    if (forceY >= 0 && menu) menu->SetY(forceY);
    const int current = forceY >= 0 ? forceY : (menu ? menu->GetYIndex() : 0);
    if (current >= 0 && current < n && questInfo) {
        if (auto* quest = dynamic_cast<QuestGenerator::Quest*>(session.questList[static_cast<size_t>(current)].get())) {
            questInfo->GetGameObject()->SetActive(true);
            questInfo->Init(quest->GetName(), quest->GetDescription(), quest->goldReward, quest->ticketReward);
        }
    }
}

// Serves both hover and press. A row below n is shown; the row after the quests closes the
// journal, and so does any row when there is no session.
void QuestList::OnClickQuest(int x, int y) {
    GameSession* session = ActiveSession::Get();
    const int n = session ? static_cast<int>(session->questList.size()) : 0;
    engine::Log::Info("Clicked?" + std::to_string(y) + "Quest count?" + std::to_string(n));
    if (y < n) {
        Refresh(y, -1);
    } else {
        Close();
    }
}

// Row numbers count revealed goals only, in the session's order. OnHoverGoal and OnClickGoal count
// the same way and have to change together with this filter.
void QuestList::BuildGoals(GameSession& session, int forceY) {
    std::vector<Wincondition*> goals = session.GetWinconditionList();
    engine::Log::Info("win condition amount? " + std::to_string(goals.size()));
    std::vector<Wincondition*> shown;
    for (Wincondition* goal : goals)
        if (goal && goal->revealed) shown.push_back(goal);
    const int n = static_cast<int>(shown.size());
    for (int r = 0; r <= n; ++r) {
        std::string text = TranslationHandler::Translate("cancel_interaction");
        if (r < n) {
            Wincondition* goal = shown[static_cast<size_t>(r)];
            // Goals already triggered stay in the list, struck through with rich text tags.
            text = goal->triggered ? "<s>" + goal->GetName() + "</s>" : goal->GetName();
        }
        JournalRow* row = AddRow(rowTemplate, 0, r, {0.f, -100.f - 50.f * static_cast<float>(r)}, text);
        if (!row) continue;
        // Press and hover differ here: hovering just shows the progress, while pressing may also
        // change the goal being followed.
        row->onPress = [this](int x, int y) { OnClickGoal(x, y); };
        if (r < n) row->onHover = [this](int x, int y) { OnHoverGoal(x, y); };
    }
    if (forceY >= 0 && menu) menu->SetY(forceY);
    const int current = forceY >= 0 ? forceY : (menu ? menu->GetYIndex() : 0);
    if (current >= 0 && current < n && goalInfo) {
        goalInfo->SetActive(true);
        if (goalDesc) goalDesc->SetText(shown[static_cast<size_t>(current)]->getProgress(session));
    }
}

void QuestList::OnHoverGoal(int x, int y) {
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    int revealed = 0;
    for (Wincondition* goal : session->GetWinconditionList()) revealed += goal && goal->revealed ? 1 : 0;
    // The closing row has y equal to the number of revealed goals and is ignored here.
    if (y < revealed) Refresh(y, -1);
}

void QuestList::OnClickGoal(int x, int y) {
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    std::vector<Wincondition*> goals = session->GetWinconditionList();
    int row = 0;
    // Turns the row back into an index into the full list, hidden goals included. With the first
    // of three goals hidden, row 1 is index 2.
    int index = -1;
    for (size_t i = 0; i < goals.size(); ++i) {
        if (!goals[i] || !goals[i]->revealed) continue;
        if (row == y) index = static_cast<int>(i);
        ++row;
    }
    // No revealed goal has this row number, so it is the closing row.
    if (index < 0) {
        Close();
        return;
    }
    // Picking a campaign goal makes it the one the objective line follows.
    if (session->currentMap && session->currentMap->GetGoalType() == SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE) {
        // The stored index is that of the full goal list, not the row number on screen.
        if (auto* campaign =
                dynamic_cast<MultipleConditions*>(session->GetMajorGoal(SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE)))
            campaign->currentlySelectedConditionIndex = index;
        // Announces the new choice to listeners outside the journal. The journal itself is not
        // rebuilt, as the return below skips OnHoverGoal.
        if (ObserverEngine* bus = ObserverEngine::instance())
            bus->SendGameMessage(GameSession::OBJECTIVES_CHANNEL,
                                 ObserverEngine::ObserverMessage(GameSession::OBJECTIVES_REFRESH_KEY));
        return;
    }
    OnHoverGoal(x, y);
}

// Callbacks give column then row, while Refresh takes row then column, hence the swap.
void QuestList::OnSelectCell(int x, int y) { Refresh(y, x); }

void QuestList::ShowPlain(const std::string& header, const std::string& text) {
    if (!plainInfo) return;
    plainInfo->SetActive(true);
    if (plainInfoHeader) plainInfoHeader->SetText(header);
    if (plainInfoText) plainInfoText->SetText(text);
    // The text's scroll content is as tall as the text, so a long letter can be scrolled through.
    if (plainInfoText && plainTextRect && plainTextRect->Content()) {
        engine::RectTransform* content = plainTextRect->Content();
        // Measured after the text is set, since the preferred height depends on it; the scroll
        // area is then refreshed for the new size.
        content->SetSizeDelta({content->SizeDelta().x, plainInfoText->PreferredHeight()});
        plainTextRect->Refresh();
    }
}

void QuestList::BuildLetters(GameSession& session, int forceY, int forceX) {
    std::vector<const Mail*> read;
    for (const auto& mail : session.playerMail)
        if (mail && mail->wasRead) read.push_back(mail.get());
    auto select = [this](int x, int y) { OnSelectCell(x, y); };
    // Declared outside the loop so that the closing cell can take the next free place after the
    // last letter.
    int i = 0;
    for (; i < static_cast<int>(read.size()); ++i) {
        // A key without known contents still gets a cell, with an empty label, so the indices keep
        // matching the list.
        const Mail::LetterContents* letter = Mail::GetLetter(read[static_cast<size_t>(i)]->key);
        JournalRow* row = AddRow(cellTemplate, i % 4, i / 4,
                                 {50.f + 64.f * static_cast<float>(i % 4), -40.f - 64.f * static_cast<float>(i / 4)},
                                 letter ? TranslationHandler::Translate(letter->from_name) : std::string());
        if (!row) continue;
        row->onPress = select;
        row->onHover = select;
    }
    if (JournalRow* close = AddRow(cellTemplate, i % 4, i / 4,
                                   {50.f + 64.f * static_cast<float>(i % 4), -40.f - 64.f * static_cast<float>(i / 4)},
                                   TranslationHandler::Translate("cancel_interaction")))
        close->onPress = [this](int x, int y) { CloseMenu(x, y); };
    // Without a chosen cell the text panel stays hidden, as Refresh left it.
    if (forceY < 0 || forceX < 0) return;
    if (menu) {
        menu->SetY(forceY);
        menu->SetX(forceX);
    }
    const int index = 4 * forceY + forceX;
    if (index < static_cast<int>(read.size())) {
        if (const Mail::LetterContents* letter = Mail::GetLetter(read[static_cast<size_t>(index)]->key))
            ShowPlain(TranslationHandler::Translate(letter->from_name), TranslationHandler::Translate(letter->text_key));
    }
}

// Lays out the table of flags and shows the chosen item's text. Returns true only if a note sheet
// was opened, which tells Refresh not to put it away again.
bool QuestList::BuildItems(GameSession& session, int forceY, int forceX, bool showSheet) {
    auto select = [this](int x, int y) { OnSelectCell(x, y); };
    const int rowsCount = static_cast<int>(SPECIAL_ITEM_FLAGS.size());
    for (int r = 0; r < rowsCount; ++r) {
        const auto& flags = SPECIAL_ITEM_FLAGS[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(flags.size()); ++c) {
            JournalRow* row = AddRow(cellTemplate, c, r,
                                     {50.f + 96.f * static_cast<float>(c), -40.f - 92.f * static_cast<float>(r)}, "");
            if (!row) continue;
            row->onPress = select;
            row->onHover = select;
            if (row->icon) {
                // Owned items in colour; the others as a flat silhouette in the locked colour, so
                // the journal hints that something is there without showing what it is.
                const bool owned = session.hasFlag(flags[static_cast<size_t>(c)]);
                engine::SpritePtr sprite = UILookup::instance
                                               ? UILookup::instance->GetSpecialItemSprite(flags[static_cast<size_t>(c)])
                                               : nullptr;
                row->icon->SetSprite(sprite);
                // With no lookup or no matching picture the icon is switched off and does not show
                // as a blank square.
                row->icon->GetGameObject()->SetActive(sprite != nullptr);
                row->icon->SetColor(owned ? engine::Color::White() : lockedItemColor);
                row->icon->SetOneColor(lockedItemColor);
                // The strength decides between the two looks: 0 leaves the picture's own colours,
                // 1 paints it wholly in the locked colour.
                row->icon->SetOneColorStrength(owned ? 0.f : 1.f);
            }
        }
    }
    const int lastRow = rowsCount - 1;
    // One past the last item of the last row, here column 2. The fixed x of 242 is that column's
    // place, 50 + 96 * 2, so a longer last row needs a new x as well.
    const int lastColumn = static_cast<int>(SPECIAL_ITEM_FLAGS.back().size());
    if (JournalRow* close = AddRow(cellTemplate, lastColumn, lastRow, {242.f, 52.f - 92.f * static_cast<float>(rowsCount)},
                                   TranslationHandler::Translate("cancel_interaction")))
        close->onPress = [this](int x, int y) { CloseMenu(x, y); };
    if (forceY < 0 || forceX < 0 || forceY >= rowsCount) return false;
    const auto& flags = SPECIAL_ITEM_FLAGS[static_cast<size_t>(forceY)];
    // The rows differ in length, so the column is checked against the chosen row.
    if (forceX >= static_cast<int>(flags.size())) return false;
    if (menu) {
        menu->SetY(forceY);
        menu->SetX(forceX);
    }
    const std::string& key = flags[static_cast<size_t>(forceX)];
    // An item not owned shows the same text whichever it is, and it cannot open a sheet.
    if (session.hasFlag(key)) return ShowItem(session, key, showSheet);
    ShowPlain(TranslationHandler::Translate("special_item_unknown"),
              TranslationHandler::Translate("special_item_unknown_desc"));
    return false;
}

// Gathers the item's text and, for the three scrolls, the layout of its sheet. The text is shown
// in any case; the sheet needs showSheet, a tune and a SoundSheet in the scene, and the result
// says whether it was opened.
bool QuestList::ShowItem(GameSession& session, const std::string& key, bool showSheet) {
    std::string text = TranslationHandler::Translate(key + "_desc");
    const auto extra = [&text](const char* extraKey) { text += " " + TranslationHandler::Translate(extraKey); };
    // How a scroll lays its tune out; scrolls not yet read by the giants show old glyphs.
    struct Sheet {
        const std::vector<int32_t>* notes = nullptr;
        // Hidden by default; each scroll is uncovered by its own flag: AD, BD or CD.
        bool hidden = true;
        engine::SpritePtr picture;
        engine::Vector2 start = SoundSheet::DEFAULT_NOTE_POSITIONS;
        float gap = 0.f;
        int32_t perLine = SoundSheet::DEFAULT_NOTES_PER_LINE;
        std::string header;
    } sheet;
    const UILookup* lookup = UILookup::instance;
    if (key == "SA") {
        sheet.hidden = !session.hasFlag("AD");
        if (!sheet.hidden) extra("scroll_a_extra");
        sheet.notes = &NoteSequences::NOTE_SEQUENCE_HANDS;
        if (lookup) sheet.picture = lookup->sheetSpriteGiants;
        sheet.header = TranslationHandler::Translate("scroll_a_header");
    } else if (key == "SB") {
        sheet.hidden = !session.hasFlag("BD");
        sheet.notes = &NoteSequences::NOTE_SEQUENCE_STATUES;
        if (lookup) sheet.picture = lookup->sheetSpriteStatues3;
        if (!sheet.hidden) {
            extra("scroll_b_extra");
            // Once all three flags are set, and scroll SB is uncovered, the last statue's song and
            // picture replace the shared one.
            if (session.hasFlag("G1") && session.hasFlag("G2") && session.hasFlag("G3")) {
                extra("scroll_b_extra_2");
                sheet.notes = &NoteSequences::NOTE_SEQUENCE_GRIETTE_FINAL;
                if (lookup) sheet.picture = lookup->sheetSpriteFourthStatue;
            }
        }
        sheet.start = {140.f, -214.f};
        sheet.gap = 12.f;
        // Six notes to a line put each statue's third of the shared tune on a line of its own.
        sheet.perLine = 6;
    } else if (key == "SC") {
        sheet.hidden = !session.hasFlag("CD");
        sheet.notes = &NoteSequences::BOTANICAL_NOTE_SEQUENCE;
        if (lookup) sheet.picture = lookup->sheetBotanical;
        sheet.start = {110.f, -160.f};
        sheet.header = TranslationHandler::Translate("scroll_c_header");
    }
    ShowPlain(TranslationHandler::Translate(key), text);
    // Items other than the scrolls leave notes null and stop here.
    if (!showSheet || !sheet.notes) return false;
    // Looked up when first needed and kept in the handle; the true argument lets the search find a
    // sheet that is switched off.
    if (!soundSheet) soundSheet = engine::SceneManager::FindObjectOfType<SoundSheet>(true);
    SoundSheet* shown = soundSheet.Get();
    if (!shown) return false;
    shown->Init(colorCodes, *sheet.notes, sheet.hidden, sheet.picture, sheet.start, sheet.gap, sheet.perLine,
                sheet.header, SHEET_POSITION, false);
    // Drawn over the journal, whichever was built first.
    shown->GetTransform()->SetAsLastSibling();
    return true;
}

void QuestList::HideSheet() {
    // Refresh calls this on most redraws, so a sheet already put away is left alone and Hide does
    // not run again.
    if (SoundSheet* shown = soundSheet.Get(); shown && shown->GetGameObject()->IsActiveSelf()) shown->Hide();
}

// Returns the loader's keys in its own order, less three goods that are left out; the list is
// empty when no loader is active.
std::vector<std::string> QuestList::getTradeableItems() {
    std::vector<std::string> keys;
    if (!ResourceLoader::activeLoader) return keys;
    for (const std::string& key : ResourceLoader::activeLoader->Keys())
        if (key != "res_coal" && key != "res_scrap" && key != "res_paper") keys.push_back(key);
    return keys;
}

// Lays out the goods four to a line like the letters, with icons in place of names. The chosen
// cell is turned back into an index into the same list, so this relies on getTradeableItems
// keeping its order between rebuilds.
void QuestList::BuildNotes(int forceY, int forceX) {
    const std::vector<std::string> goods = getTradeableItems();
    auto select = [this](int x, int y) { OnSelectCell(x, y); };
    int i = 0;
    for (; i < static_cast<int>(goods.size()); ++i) {
        JournalRow* row = AddRow(cellTemplate, i % 4, i / 4,
                                 {50.f + 70.f * static_cast<float>(i % 4), -40.f - 64.f * static_cast<float>(i / 4)}, "");
        if (!row) continue;
        row->onPress = select;
        row->onHover = select;
        if (row->icon) {
            // The loader needs no null check here, because without one the list of goods is empty
            // and the loop does not run.
            const ResourceLoader::Resource* good =
                ResourceLoader::activeLoader->GetResource(goods[static_cast<size_t>(i)]);
            // A good without an icon name keeps its cell, so the cells after it do not shift.
            const bool hasIcon = good && !good->icon.empty();
            row->icon->GetGameObject()->SetActive(hasIcon);
            if (hasIcon) row->icon->SetSprite(engine::SpriteRegistry::Find(good->icon));
        }
    }
    if (JournalRow* close = AddRow(cellTemplate, i % 4, i / 4,
                                   {50.f + 70.f * static_cast<float>(i % 4), -44.f - 64.f * static_cast<float>(i / 4)},
                                   TranslationHandler::Translate("cancel_interaction")))
        close->onPress = [this](int x, int y) { CloseMenu(x, y); };
    if (forceY < 0 || forceX < 0) return;
    const int index = 4 * forceY + forceX;
    if (index < static_cast<int>(goods.size())) {
        const std::string& key = goods[static_cast<size_t>(index)];
        ShowPlain(TranslationHandler::Translate(key), TranslationHandler::Translate(key + "_desc"));
    }
}

}  // namespace velmora
