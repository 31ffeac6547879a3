#pragma once
// The journal: five tabs (quests, goals, letters, special items, notes on goods) drawn as a
// grid of pooled rows, each with a detail panel for the row under the cursor. It reads the
// session every time it refreshes, so it always shows the session as it is.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class GameSession;
class JournalRow;
class QuestDataDisplay;
class SoundSheet;

class QuestList : public engine::Component {
public:
    enum class Mode : int16_t { Quests = 0, GameGoals = 1, Letters = 2, SpecialItems = 3, Notes = 4, Last = 5 };
    static constexpr float SCROLL_SPEED = 0.5f;
    static constexpr engine::Vector2 ClosedPos{0.f, -1500.f};
    // Where a scroll's note sheet stands beside the journal.
    static constexpr engine::Vector2 SHEET_POSITION{185.f, -50.f};
    // Story flags of the special items, row by row; an item is owned when its flag is set.
    static const std::vector<std::vector<std::string>> SPECIAL_ITEM_FLAGS;

    void Show();
    void Close();
    void CloseMenu(int x, int y) { Close(); }

    void SwitchToQuests() { SetMode(Mode::Quests); }
    void SwitchToGoals() { SetMode(Mode::GameGoals); }
    void SwitchToLetters() { SetMode(Mode::Letters); }
    void SwitchToItems() { SetMode(Mode::SpecialItems); }
    void SwitchToNotes() { SetMode(Mode::Notes); }
    void SetMode(Mode mode);
    void MoveGameModeUp();
    void MoveGameModeDown();
    void Refresh(int forceYIndex, int forceXIndex);

    void OnClickQuest(int x, int y);
    void OnClickGoal(int x, int y);
    void OnHoverGoal(int x, int y);
    void OnSelectCell(int x, int y);

    // Moves the active scroll area by a share of its range (1 = all of it), kept within 0..1.
    void ScrollUp(float amount);
    void ScrollDown(float amount);

    // The catalogue's goods in order, without coal, scrap and paper.
    static std::vector<std::string> getTradeableItems();

    Mode currentMode = Mode::Quests;
    GamepadMultiRowMenu* menu = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::RectTransform* container = nullptr;
    engine::RectTransform* questListContainer = nullptr;
    engine::Prefab rowTemplate;
    engine::Prefab cellTemplate;
    engine::Label* pageName = nullptr;
    QuestDataDisplay* questInfo = nullptr;
    engine::GameObject* goalInfo = nullptr;
    engine::Label* goalDesc = nullptr;
    engine::GameObject* plainInfo = nullptr;
    engine::Label* plainInfoHeader = nullptr;
    engine::Label* plainInfoText = nullptr;
    // The quest list's scroll view (content: questListContainer), the detail text's one, and
    // whichever of them the shoulder buttons move on the current tab.
    engine::ScrollRect* questRect = nullptr;
    engine::ScrollRect* plainTextRect = nullptr;
    engine::ScrollRect* activeRect = nullptr;
    engine::Color lockedItemColor = engine::Color::FromBytes(0x1b, 0x2a, 0x3a);
    int lastYIndex = -1;
    int lastXIndex = -1;
    // The scene's note sheet, for the scrolls (found in the scene when not set), and the notes'
    // colours on it.
    engine::Handle<SoundSheet> soundSheet;
    std::vector<engine::Color> colorCodes;

    // The rows on screen, top to bottom and left to right, for tests and gamepad wiring.
    const std::vector<JournalRow*>& Rows() const { return rows_; }

protected:
    void Update() override;

private:
    JournalRow* AddRow(const engine::Prefab& prefab, int x, int y, engine::Vector2 at, const std::string& text);
    void BuildQuests(GameSession& session, int forceY);
    void BuildGoals(GameSession& session, int forceY);
    void BuildLetters(GameSession& session, int forceY, int forceX);
    // With showSheet the scroll selected shows its note sheet; returns whether it did.
    bool BuildItems(GameSession& session, int forceY, int forceX, bool showSheet);
    // The text of an owned item and, for a scroll, its note sheet when showSheet.
    bool ShowItem(GameSession& session, const std::string& key, bool showSheet);
    void HideSheet();
    void BuildNotes(int forceY, int forceX);
    void ShowPlain(const std::string& header, const std::string& text);

    // Sizes the list's content to its rows so the scroll view knows how far it can move.
    void FitListToRows();

    std::vector<JournalRow*> rows_;
};

}  // namespace velmora
