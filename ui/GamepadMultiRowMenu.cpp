/*
 * Moves a cursor over rows of buttons by stick or mouse and acts on what lies under it. indexX and
 * indexY are the cursor, and rows may differ in length. Opening a menu sets turnOn, which Update
 * turns into interactable; from then on Update reads directions first and buttons second. Moves
 * place the selection frame at once, while changes made from code mostly set reposition and leave
 * the placing to Update.
 */
#include "ui/GamepadMultiRowMenu.h"

#include <cmath>

#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/MultirowMenuButton.h"
#include "ui/PlayerInputAxes.h"
#include "ui/Selector.h"

namespace velmora {

namespace {

std::string IndexWarning(int x, int y) {
    return "Wrong navigation index x: " + std::to_string(x) + " index y: " + std::to_string(y);
}

}  // namespace

std::string GamepadMultiRowMenu::GetId() { return Name(); }

void GamepadMultiRowMenu::MenuEnable(bool reopening) {
    GetGameObject()->SetActive(true);
    ShowIndicator(true);
    TurnOn(reopening);
}

void GamepadMultiRowMenu::MenuDisable(bool minimizing) {
    ShowIndicator(false);
    TurnOff();
    // hideOnTurnOff spares a menu that is only being minimized; hideOnMinimize hides it either
    // way.
    if ((hideOnTurnOff && !minimizing) || hideOnMinimize) GetGameObject()->SetActive(false);
}

void GamepadMultiRowMenu::SetInteractable(bool isInteractable) {
    // Unlike MenuEnable, which leaves this to Update, input is accepted from the very next Update.
    interactable = isInteractable;
    if (!isInteractable) {
        TurnOff();
    } else {
        // Counts as a first opening, so the cursor returns to 0, 0 if resetChoiceOnEnable is set.
        TurnOn(false);
        RefreshIndicator();
    }
}

void GamepadMultiRowMenu::TurnOn(bool reopening) {
    turnOn = true;
    ShowIndicator(true);
    // Each flag covers one way of opening: with only resetChoiceOnEnable set, a reopened menu
    // keeps its old cursor.
    if ((resetChoiceOnEnable && !reopening) || (reopening && resetChoiceOnReopen)) {
        indexX = 0;
        indexY = 0;
    }
}

void GamepadMultiRowMenu::TurnOff() {
    // Both flags have to go: with turnOn left set, the next Update would make the menu
    // interactable again.
    interactable = false;
    turnOn = false;
    if (hideIndicatorOnDisable) ShowIndicator(false);
}

void GamepadMultiRowMenu::OnEnable() {
    // turnOn is left alone, so a menu turned on earlier becomes interactable again in its next
    // Update.
    interactable = false;
    // Asks for placing in two Updates. In the first the menu is not yet interactable, so the frame
    // is hidden until turnOn is handled; the second places it again and picks up any layout change
    // in between.
    reposition = 2;
    if (initialized) return;
    initialized = true;
    // Buttons placed in the rows by a layout learn their place once.
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].buttons.size(); ++x) {
            engine::Selectable* s = rows[y].buttons[x].Get();
            if (!s) continue;
            if (auto* mb = s->GetGameObject()->GetComponent<MultirowMenuButton>()) {
                mb->parentMenu = this;
                mb->x = static_cast<int>(x);
                mb->y = static_cast<int>(y);
            }
        }
    }
}

void GamepadMultiRowMenu::Add(engine::Selectable* newButton, int rowIndex) {
    if (!newButton || rowIndex < 0) return;
    // Missing rows are made on the way: rowIndex 2 on an empty menu also creates rows 0 and 1,
    // without buttons.
    if (static_cast<size_t>(rowIndex) >= rows.size()) rows.resize(static_cast<size_t>(rowIndex) + 1);
    auto& row = rows[static_cast<size_t>(rowIndex)].buttons;
    row.emplace_back(newButton);
    if (auto* mb = newButton->GetGameObject()->GetComponent<MultirowMenuButton>()) {
        mb->parentMenu = this;
        // The button is already in the row, so its column is the size less one.
        mb->x = static_cast<int>(row.size()) - 1;
        mb->y = rowIndex;
    }
}

// Without actuallyRemoveButtons the menu only forgets its buttons and their objects stay in the
// scene. Either way no cell is left, so moves do nothing but warn until Add is called.
void GamepadMultiRowMenu::ClearButtons(bool actuallyRemoveButtons, bool returnToPool) {
    for (auto& row : rows) {
        for (auto& handle : row.buttons) {
            engine::Selectable* s = handle.Get();
            if (!s || !actuallyRemoveButtons) continue;
            if (returnToPool) {
                VelmoraPoolManager::Return(s->GetGameObject());
            } else {
                engine::Object::Destroy(s->GetGameObject());
            }
        }
    }
    rows.clear();
    indexX = 0;
    indexY = 0;
    RefreshIndicator();
}

void GamepadMultiRowMenu::RemoveRow(int y) {
    if (y < 0 || static_cast<size_t>(y) >= rows.size()) return;
    rows.erase(rows.begin() + y);
}

void GamepadMultiRowMenu::SetX(int x) {
    // Not checked against the rows: for an index outside them the frame simply stays where it was.
    indexX = x;
    RefreshIndicator();
}

void GamepadMultiRowMenu::SetY(int y) {
    indexY = y;
    RefreshIndicator();
}

void GamepadMultiRowMenu::ReduceIndex() {
    // Stops at 0 and asks for no placing, so the frame follows only when something else places it.
    if (indexX > 0) --indexX;
}

void GamepadMultiRowMenu::SelectedByMouse(int x, int y) {
    // The mouse shares the cursor with the stick, so the next push goes on from the button last
    // pointed at.
    if (!allowMouseSelection) return;
    indexX = x;
    indexY = y;
    RepositionIndicator();
}

// Null stands for both a place outside the rows and a button that no longer exists, so callers
// need one test for the two.
engine::Selectable* GamepadMultiRowMenu::SelectableAt(int x, int y) const {
    if (y < 0 || static_cast<size_t>(y) >= rows.size()) return nullptr;
    const auto& row = rows[static_cast<size_t>(y)].buttons;
    if (x < 0 || static_cast<size_t>(x) >= row.size()) return nullptr;
    return row[static_cast<size_t>(x)].Get();
}

engine::GameObject* GamepadMultiRowMenu::GetButtonObject(int x, int y) const {
    engine::Selectable* s = SelectableAt(x, y);
    if (!s) {
        engine::Log::Warning("Button not found");
        return nullptr;
    }
    return s->GetGameObject();
}

engine::Vector2 GamepadMultiRowMenu::GetButtonPosition(int x, int y) const {
    engine::Selectable* s = SelectableAt(x, y);
    if (!s) {
        engine::Log::Warning("Button position not found");
        // Zero can also be a real position, so the warning is the only sign of a miss.
        return {0.0f, 0.0f};
    }
    const engine::Vector3 p = s->GetTransform()->Position();
    return {p.x, p.y};
}

void GamepadMultiRowMenu::ShowIndicator(bool show) {
    if (engine::RectTransform* frame = selectionIndicator.Get()) frame->GetGameObject()->SetActive(show);
}

void GamepadMultiRowMenu::RefreshIndicator() {
    // One placing in the next Update is enough here, and it replaces a higher count left by
    // OnEnable.
    reposition = 1;
    engine::RectTransform* frame = selectionIndicator.Get();
    // Later siblings draw on top, so this keeps the frame above buttons added after it.
    if (frame && frame->GetGameObject()->IsActiveSelf()) frame->SetAsLastSibling();
}

void GamepadMultiRowMenu::RepositionIndicator() {
    if (indexY < 0 || static_cast<size_t>(indexY) >= rows.size()) return;
    if (rows[static_cast<size_t>(indexY)].buttons.empty()) return;
    // A menu that takes no input shows no frame, even if the cursor stands on a valid button.
    if (!interactable) {
        ShowIndicator(false);
        return;
    }
    engine::Selectable* s = SelectableAt(indexX, indexY);
    if (!s) return;
    ShowIndicator(true);
    // Done before the frame is looked up, so the event system's selection follows the cursor in
    // menus without a frame too.
    engine::EventSystem::Current().SetSelectedGameObject(s->GetGameObject());
    engine::RectTransform* frame = selectionIndicator.Get();
    if (!frame) return;
    auto* buttonRect = dynamic_cast<engine::RectTransform*>(s->GetTransform());
    if (auto* selector = frame->GetGameObject()->GetComponent<Selector>(); selector && buttonRect) {
        selector->Adjust(buttonRect->Size().x, buttonRect);
    }
    frame->SetPosition(s->GetTransform()->Position());
}

// Only the range counts: a cell whose button was destroyed is still a place the cursor can move
// away from.
bool GamepadMultiRowMenu::CursorValid() const {
    if (indexY < 0 || static_cast<size_t>(indexY) >= rows.size()) return false;
    return indexX >= 0 && static_cast<size_t>(indexX) < rows[static_cast<size_t>(indexY)].buttons.size();
}

void GamepadMultiRowMenu::Fire(const Event& event) {
    // Calling an empty std::function throws, and most menus need not set every event.
    if (event) event();
}

void GamepadMultiRowMenu::GoUp() { MoveVertical(-1); }
void GamepadMultiRowMenu::GoDown() { MoveVertical(1); }
void GamepadMultiRowMenu::GoLeft() { MoveHorizontal(-1); }
void GamepadMultiRowMenu::GoRight() { MoveHorizontal(1); }

void GamepadMultiRowMenu::MoveVertical(int step) {
    const bool up = step < 0;
    if (!CursorValid()) {
        engine::Log::Warning(IndexWarning(indexX, indexY) + (up ? " at " + Name() : std::string{}));
        return;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    indexY += step;
    // Set for border hits as well, so a held direction repeats the border callback once per delay
    // and not every frame.
    yArrowPressDelay = ARROW_PRESS_DELAY;
    bool border = false;
    // With three rows and the cursor on row 2, a step down gives 3. A circular menu goes to row 0
    // and fires onDownButton; any other stays on row 2 and fires onBottomBorderReached instead.
    if (indexY < 0 || indexY > last) {
        if (circular) {
            indexY = up ? last : 0;
        } else {
            indexY = up ? 0 : last;
            border = true;
            Fire(up ? onTopBorderReached : onBottomBorderReached);
        }
    }
    const int rowLast = static_cast<int>(rows[static_cast<size_t>(indexY)].buttons.size()) - 1;
    // From column 4 the cursor lands on column 1 of a two-button row. The old column is not
    // remembered, so moving back leaves it on column 1.
    if (indexX > rowLast) indexX = rowLast;
    if (!border) {
        if (!up && onDownButton) engine::Log::Info("Down " + Name());
        Fire(up ? onUpButton : onDownButton);
    }
    // Comes after the callback, so a cursor changed by the handler is the one shown.
    RepositionIndicator();
}

void GamepadMultiRowMenu::MoveHorizontal(int step) {
    const bool right = step > 0;
    if (!CursorValid()) {
        engine::Log::Warning(IndexWarning(indexX, indexY));
        if (right && indexY >= 0 && static_cast<size_t>(indexY) < rows.size()) {
            engine::Log::Warning("Rows length?" + std::to_string(rows.size()) + " rows index y length?" +
                                 std::to_string(rows[static_cast<size_t>(indexY)].buttons.size()));
        }
        return;
    }
    if (auto* slider = dynamic_cast<engine::Slider*>(SelectableAt(indexX, indexY))) {
        // A slider under the cursor takes left and right as its own value change.
        const float stepSize =
            slider->WholeNumbers() ? 1.0f : (slider->MaxValue() - slider->MinValue()) / 10.0f;
        // A slider from 0 to 50 moves by 5 a push, or by 1 with whole numbers. The cursor stays on
        // it and no direction or border event fires.
        slider->SetValue(slider->Value() + (right ? stepSize : -stepSize));
    } else {
        const int last = static_cast<int>(rows[static_cast<size_t>(indexY)].buttons.size()) - 1;
        indexX += step;
        bool border = false;
        // Follows the same rule as the rows: wrap and fire the direction event, or stay at the end
        // and fire the border event.
        if (indexX < 0 || indexX > last) {
            if (circular) {
                indexX = right ? 0 : last;
            } else {
                indexX = right ? last : 0;
                border = true;
                if (right) engine::Log::Info("Right border reached");
                Fire(right ? onRightBorderReached : onLeftBorderReached);
            }
        }
        if (right) engine::Log::Info("New index?" + std::to_string(indexX));
        if (!border) {
            if (!right && onleftButton) engine::Log::Info("Left" + Name());
            Fire(right ? onRightButton : onleftButton);
        }
        RepositionIndicator();
    }
    // Shared by both branches, so a held direction steps a slider at the same pace as the cursor.
    xArrowPressDelay = ARROW_PRESS_DELAY;
}

void GamepadMultiRowMenu::Update() {
    // Runs before the interactable test, so a menu that is turned off can still have its frame
    // hidden.
    if (reposition > 0) {
        RepositionIndicator();
        --reposition;
    }
    if (!interactable) {
        // Becoming interactable takes up this Update and input is read from the next one, so the
        // press that opened the menu is not also taken as a press inside it.
        if (turnOn) {
            interactable = true;
            turnOn = false;
            RepositionIndicator();
        }
        return;
    }
    // Unscaled: menus must work while the game is paused.
    const float dt = engine::Time::UnscaledDeltaTime();
    xArrowPressDelay -= dt;
    yArrowPressDelay -= dt;
    ReadDirections();
    // Tested again because a callback fired by a direction may have turned the menu off.
    if (interactable) ReadButtons();
}

void GamepadMultiRowMenu::ReadDirections() {
    // The delays fall by float frame times, which leave a sliver above zero on the frame a held
    // direction is due (0.25 s at 60 fps): without the slack every repeat would wait a frame more.
    constexpr float kRepeatSlack = static_cast<float>(engine::Time::kDueSlack);
    const float deadZone = PlayerInputAxes::DEAD_ZONE;
    float v = engine::Input::GetAxis(PlayerInputAxes::GetVMovementAxis());
    float h = engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis());
    // The scroll axes stand in only while both movement axes rest; the two pairs are never added
    // together.
    if (std::fabs(h) < deadZone && std::fabs(v) < deadZone) {
        v = engine::Input::GetAxis(PlayerInputAxes::GetVScrollAxis());
        h = engine::Input::GetAxis(PlayerInputAxes::GetHScrollAxis());
    }
    // A diagonal push is dropped rather than reduced to its stronger axis, and the zeros count as
    // a release below.
    if (strictDirectionControls && std::fabs(v) > deadZone && std::fabs(h) > deadZone) {
        v = 0.0f;
        h = 0.0f;
    }
    // Positive v means up, while row numbers grow downwards, so GoUp lowers indexY.
    if (v > deadZone) {
        if (yArrowPressDelay <= kRepeatSlack) GoUp();
    } else if (v < -deadZone) {
        if (yArrowPressDelay <= kRepeatSlack) GoDown();
    } else {
        // Released: the wait runs out within a few frames, so a fresh push acts at once.
        yArrowPressDelay -= ARROW_PRESS_DELAY / 2.0f;
    }
    // Tested apart from the vertical axis: without strictDirectionControls a diagonal push can
    // move the cursor both ways in one frame, row first.
    if (h > deadZone) {
        if (xArrowPressDelay <= kRepeatSlack) GoRight();
    } else if (h < -deadZone) {
        if (xArrowPressDelay <= kRepeatSlack) GoLeft();
    } else {
        xArrowPressDelay -= ARROW_PRESS_DELAY / 2.0f;
    }
}

void GamepadMultiRowMenu::ReadButtons() {
    using engine::Input;
    if (Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName(pNum))) {
        engine::Selectable* s = CursorValid() ? SelectableAt(indexX, indexY) : nullptr;
        if (auto* button = dynamic_cast<engine::Button*>(s)) {
            button->Press();  // ignored by a button that is not interactable
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(s)) {
            toggle->SetIsOn(!toggle->IsOn());
        }
        // Confirm uses up the frame even over an empty cell, and nothing of the menu is read after
        // the press, whose handler may have changed it.
        return;
    }
    // Holds pointers to the events, so no callback is copied each frame.
    const std::pair<std::string, const Event*> actions[] = {
        {PlayerInputAxes::GetCancelButtonName(), &onCancelButton},
        {PlayerInputAxes::GetPauseButtonName(), &onPauseButton},
        {PlayerInputAxes::GetXSpecialButtonName(), &onTravelButton},
        {PlayerInputAxes::GetYSpecialButtonName(), &onYButton},
        {PlayerInputAxes::GetR1SpecialName(), &onR1Button},
        {PlayerInputAxes::GetR2SpecialName(), &onR2Button},
        {PlayerInputAxes::GetL1SpecialName(), &onL1Button},
        {PlayerInputAxes::GetL2SpecialName(), &onL2Button},
    };
    for (const auto& [name, event] : actions) {
        // A pressed button ends the search even if its event is empty: with cancel and pause down
        // together, pause is not looked at.
        if (Input::GetButtonDown(name)) {
            Fire(*event);  // one a frame, in this order
            return;
        }
    }
}

void GamepadMultiRowMenu::ScrollwithButtonPress(engine::ScrollRect* scrollableRect,
                                                engine::RectTransform* containerElement) {
    if (!scrollableRect || !containerElement || !CursorValid() || rows.empty()) return;
    const auto& lastRow = rows.back().buttons;
    if (lastRow.empty() || !lastRow.front()) return;
    const float c = containerElement->Position().y;
    // The first button of the last row stands for the lower end of the list.
    const float b = lastRow.front()->GetTransform()->Position().y;
    engine::Selectable* cursor = SelectableAt(indexX, indexY);
    if (!cursor) return;
    const float p = cursor->GetTransform()->Position().y;
    // A one-row list (container level with its last row) has nothing to scroll.
    if (c == b) return;
    // Gives 0 at the last row and 0.5 level with the container. With c at 400 and b at 0, a cursor
    // at 200 gives 200 / 800 = 0.25, and one at 900 gives 1.125, which is cut to 1.
    float t = (p - b) / (2.0f * (c - b));
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    scrollableRect->SetNormalizedPosition({0.0f, t});
}

// Direction and button events stay set; hitting a border is then silent, as Fire skips empty
// events.
void GamepadMultiRowMenu::ClearBorderCallbacks() {
    onRightBorderReached = nullptr;
    onLeftBorderReached = nullptr;
    onTopBorderReached = nullptr;
    onBottomBorderReached = nullptr;
}

}  // namespace velmora
