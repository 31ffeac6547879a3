#pragma once
// A grid of buttons, toggles and sliders driven by pad or keyboard actions and by the pointer:
// the unit the menu stack opens and closes. Rows may differ in length. A held direction moves
// at once and then every ARROW_PRESS_DELAY seconds; menus keep working while the game's time
// scale is 0. A menu takes input only from the frame after it was turned on, so the press that
// opened it never acts in it.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/MenuManager.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Selectable;
}

namespace velmora {

class GamepadMultiRowMenu : public engine::Component, public MenuManager::Menu {
public:
    using Event = std::function<void()>;

    class ButtonRow {
    public:
        std::vector<engine::Handle<engine::Selectable>> buttons;
    };

    int pNum = 0;
    bool hideIndicatorOnDisable = true;
    bool hideOnMinimize = true;
    bool hideOnTurnOff = true;
    bool resetChoiceOnEnable = true;
    bool resetChoiceOnReopen = false;
    bool strictDirectionControls = false;
    bool allowMouseSelection = true;
    bool circular = true;
    float ARROW_PRESS_DELAY = 0.25f;

    // Row 0 is the top row.
    std::vector<ButtonRow> rows;
    engine::Handle<engine::RectTransform> selectionIndicator;

    Event onleftButton, onRightButton, onUpButton, onDownButton;
    Event onRightBorderReached, onLeftBorderReached, onTopBorderReached, onBottomBorderReached;
    Event onPauseButton, onCancelButton, onYButton, onTravelButton;
    Event onR1Button, onR2Button, onL1Button, onL2Button;

    // The stack's view of the menu.
    std::string GetId() override;
    void MenuEnable(bool reopening) override;
    void MenuDisable(bool minimizing) override;
    void SetInteractable(bool isInteractable) override;

    void TurnOn(bool reopening);
    void TurnOff();

    void Add(engine::Selectable* newButton, int rowIndex);
    void ClearButtons(bool actuallyRemoveButtons, bool returnToPool);
    void RemoveRow(int y);

    void SetX(int x);
    void SetY(int y);
    int GetXIndex() const { return indexX; }
    int GetYIndex() const { return indexY; }
    void ReduceIndex();

    void SelectedByMouse(int x, int y);
    engine::GameObject* GetButtonObject(int x, int y) const;
    engine::Vector2 GetButtonPosition(int x, int y) const;
    void RefreshIndicator();
    // Scrolls the view vertically so the cursor's button is in sight.
    void ScrollwithButtonPress(engine::ScrollRect* scrollableRect, engine::RectTransform* containerElement);
    void ClearBorderCallbacks();

    void GoUp();
    void GoDown();
    void GoLeft();
    void GoRight();

    bool IsInteractable() const { return interactable; }
    bool IsTurningOn() const { return turnOn; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool CursorValid() const;
    engine::Selectable* SelectableAt(int x, int y) const;
    void RepositionIndicator();
    void ShowIndicator(bool show);
    // Up and down share everything but the direction.
    void MoveVertical(int step);
    void MoveHorizontal(int step);
    void ReadDirections();
    void ReadButtons();
    static void Fire(const Event& event);

    int indexX = 0;
    int indexY = 0;
    bool interactable = false;
    bool turnOn = false;
    int reposition = 2;
    bool initialized = false;
    float xArrowPressDelay = 0.0f;
    float yArrowPressDelay = 0.0f;
};

}  // namespace velmora
