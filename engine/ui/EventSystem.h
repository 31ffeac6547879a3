#pragma once
// Turns the pointer (mouse, and touch delivered as the mouse) into UI events: raycasts to the
// topmost raycast target across all canvases, sends enter/exit, down/up/click, drag and scroll
// to the components implementing the handler interfaces, and keeps the one selected element.
//
// Positions are UI screen space: output pixels, origin bottom-left, y up. The UI system calls
// Update() once a frame, which reads the input; tests may feed Process() directly.
#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

class EventSystem {
public:
    struct Hit {
        GameObject* object = nullptr;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
    };

    // The pointer as seen this frame; buttons are left, right, middle. A press and release
    // inside one frame come as pressed and released together.
    struct PointerInput {
        Vector2 position;
        std::array<bool, 3> held{};
        std::array<bool, 3> pressed{};
        std::array<bool, 3> released{};
        Vector2 wheel;  // notches this frame, y up positive
    };

    static EventSystem& Current();

    // One frame of pointer processing.
    void Process(const PointerInput& input);
    // Reads the mouse from the input system and processes it (nothing while disabled).
    void Update();

    // Raycast targets under a point, topmost first.
    std::vector<Hit> RaycastAll(Vector2 screenPoint) const;
    // The topmost raycast target's object under a point, or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    GameObject* SelectedGameObject() const { return selected_.Get(); }
    // Deselect goes to the old element and select to the new one, only when it changes.
    void SetSelectedGameObject(GameObject* object);

    // The topmost object under the pointer at the last Process, or nullptr.
    GameObject* HoveredObject() const;
    bool IsPointerOverUi() const { return HoveredObject() != nullptr; }
    Vector2 PointerPosition() const { return lastPosition_; }

    // Between the mouse's window coordinates (y down, in window points) and UI screen space
    // (output pixels, y up); they differ in scale on high-density displays.
    static Vector2 WindowToUi(Vector2 window);
    static Vector2 UiToWindow(Vector2 ui);

    // Pixels the pointer must move with a button held before a drag starts.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Forgets hover, presses, drags and the selection without sending events (scene changes,
    // tests).
    void Reset();

private:
    struct ButtonState {
        bool down = false;
        bool eligibleForClick = false;
        bool dragging = false;
        Vector2 pressPosition;
        Handle<GameObject> press;
        Handle<GameObject> click;
        Handle<GameObject> drag;
    };

    void UpdateHover(GameObject* top, PointerEventData& data);
    void ProcessButton(int button, const PointerInput& input, GameObject* top, const PointerEventData& base);
    void Press(ButtonState& st, int button, GameObject* top, PointerEventData& data);
    void Move(ButtonState& st, PointerEventData& data);
    void Release(ButtonState& st, GameObject* top, PointerEventData& data);

    std::vector<Handle<GameObject>> hovered_;  // the hovered chain, deepest first
    std::array<ButtonState, 3> buttons_{};
    Handle<GameObject> selected_;
    Vector2 lastPosition_;
    bool hasLastPosition_ = false;
    bool selecting_ = false;
    bool enabled_ = true;
    float dragThreshold_ = 10.0f;
};

}  // namespace engine
