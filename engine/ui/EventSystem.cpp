/*
 * Runs the pointer one frame at a time: Update samples the mouse into a PointerInput, and Process
 * raycasts once, then updates hover, steps the three buttons and sends the wheel, in that order. A
 * button's ButtonState is filled by Press, advanced by Move and cleared by Release, so drag and up
 * events go to the objects chosen at press time, wherever the pointer is now. Targets are found by
 * walking up from the topmost hit to the nearest object that handles the event. Objects remembered
 * between frames are held as handles.
 */
#include "engine/ui/EventSystem.h"

#include <SDL_video.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvas::Ordered()) {
        CanvasTraversal::Visit(*canvas, [&](Graphic& graphic, const CanvasTraversal::State& state) {
            // A group that blocks no raycasts lets the pointer through to whatever lies beneath,
            // just like a graphic that is no target.
            if (!graphic.IsRaycastTarget() || !state.blocksRaycasts) return;
            if (state.clip && !state.clip->Contains(screenPoint)) return;
            if (!graphic.HitTest(screenPoint)) return;
            hits.push_back({graphic.GetGameObject(), &graphic, canvas});
        });
    }
    // Collected back to front; the last drawn is the topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    // Guards against select and deselect handlers that change the selection again, which could
    // otherwise recurse without end. Asking for the object already selected returns above without
    // the warning.
    if (selecting_) {
        Log::Warning("EventSystem.SetSelectedGameObject - selection changed while handling a selection, ignored");
        return;
    }
    selecting_ = true;
    GameObject* old = selected_.Get();
    // Stored before either handler runs, so both see the new selection when they ask for
    // SelectedGameObject.
    selected_ = object;
    if (old) EventDispatch::Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    if (object) EventDispatch::Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

GameObject* EventSystem::HoveredObject() const {
    return hovered_.empty() ? nullptr : hovered_.front().Get();
}

// The enabled flag, the drag threshold and the last position itself survive; clearing
// hasLastPosition_ is enough to make the next delta zero.
void EventSystem::Reset() {
    hovered_.clear();
    buttons_ = {};
    selected_.Reset();
    hasLastPosition_ = false;
    selecting_ = false;
}

void EventSystem::Process(const PointerInput& input) {
    if (!enabled_) return;
    const std::vector<Hit> hits = RaycastAll(input.position);
    GameObject* top = hits.empty() ? nullptr : hits.front().object;

    PointerEventData data;
    data.position = input.position;
    // The first frame has nothing to compare with, so its delta is zero rather than a jump from a
    // stale or default position.
    data.delta = hasLastPosition_ ? input.position - lastPosition_ : Vector2{};
    data.hitObject = top;
    data.hitGraphic = hits.empty() ? nullptr : hits.front().graphic;

    UpdateHover(top, data);
    for (int b = 0; b < 3; ++b) ProcessButton(b, input, top, data);

    if ((input.wheel.x != 0.0f || input.wheel.y != 0.0f) && top) {
        PointerEventData scroll = data;
        scroll.scrollDelta = input.wheel;
        EventDispatch::Execute<ScrollHandler>(EventDispatch::FindHandler<ScrollHandler>(top),
                                              [&](ScrollHandler& h) { h.OnScroll(scroll); });
    }
    lastPosition_ = input.position;
    hasLastPosition_ = true;
}

// Compares the old and new parent chains, so only objects that differ get events. Moving from
// button A to button B inside panel P changes the chain from A, P to B, P: A gets an exit, B an
// enter and P nothing. Exits go out before enters.
void EventSystem::UpdateHover(GameObject* top, PointerEventData& data) {
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = top ? top->GetTransform() : nullptr; t; t = t->Parent()) chain.emplace_back(t->GetGameObject());
    const auto contains = [](const std::vector<Handle<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.Get() == go; });
    };
    const std::vector<Handle<GameObject>> old = std::move(hovered_);
    // The member is updated before any handler runs, and the loops walk the local lists, so a
    // handler may call HoveredObject or Reset without disturbing them.
    hovered_ = chain;
    for (const auto& h : old) {
        GameObject* go = h.Get();
        if (go && !contains(chain, go)) {
            EventDispatch::Execute<PointerExitHandler>(go, [&](PointerExitHandler& x) { x.OnPointerExit(data); });
        }
    }
    for (const auto& h : chain) {
        GameObject* go = h.Get();
        if (go && !contains(old, go)) {
            EventDispatch::Execute<PointerEnterHandler>(go, [&](PointerEnterHandler& x) { x.OnPointerEnter(data); });
        }
    }
}

void EventSystem::ProcessButton(int button, const PointerInput& input, GameObject* top,
                                const PointerEventData& base) {
    ButtonState& st = buttons_[button];
    // A copy per button, so the press and drag fields of one button don't leak into the next.
    PointerEventData data = base;
    data.button = static_cast<PointerEventData::Button>(button);
    if (input.pressed[button]) {
        // A press while one is recorded means its release was lost (focus change): end it first.
        if (st.down) Release(st, top, data);
        Press(st, button, top, data);
    } else if (st.down) {
        data.pressPosition = st.pressPosition;
        data.pressObject = st.press.Get();
        data.dragObject = st.drag.Get();
        data.dragging = st.dragging;
        Move(st, data);
    }
    // Checked after Press too, so a press and release within one frame still give down, up and
    // click. A button no longer held counts as released even if its release event never came.
    if (st.down && (input.released[button] || !input.held[button])) Release(st, top, data);
}

void EventSystem::Press(ButtonState& st, int button, GameObject* top, PointerEventData& data) {
    st = ButtonState{};
    st.down = true;
    st.pressPosition = data.position;
    st.eligibleForClick = true;
    data.pressPosition = data.position;
    data.dragging = false;
    if (button == 0) {
        // A press anywhere but on the selected element drops the selection; a selectable that is
        // pressed selects itself in its own handler.
        GameObject* selectTarget = EventDispatch::FindHandler<SelectHandler>(top);
        // Must come before the down event below, or it would undo the selection a pressed element
        // makes for itself.
        if (selectTarget != selected_.Get()) SetSelectedGameObject(nullptr);
    }
    GameObject* downTarget = EventDispatch::FindHandler<PointerDownHandler>(top);
    GameObject* clickTarget = EventDispatch::FindHandler<PointerClickHandler>(top);
    // An object that handles clicks but not downs still counts as pressed, so it gets the up event
    // and Move can tell whether the drag belongs to another object.
    st.press = downTarget ? downTarget : clickTarget;
    st.click = clickTarget;
    st.drag = EventDispatch::FindHandler<DragHandler>(top);
    data.pressObject = st.press.Get();
    data.dragObject = st.drag.Get();
    EventDispatch::Execute<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(ButtonState& st, PointerEventData& data) {
    GameObject* drag = st.drag.Get();
    // Measured from the press position, not per frame: with the default threshold of 10, a press
    // at (100, 100) that moves to (106, 100) and then (106, 108) is 6 and then exactly 10 pixels
    // away, so the drag begins on the second move. The OnDrag below follows in that same frame,
    // with only the last step (0, 8) as its delta.
    if (drag && !st.dragging && Vector2::Distance(data.position, st.pressPosition) >= dragThreshold_) {
        st.dragging = true;
        data.dragging = true;
        EventDispatch::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // A drag taken by another object (a scroll view under a button) ends the press: the
        // button is released and will not click.
        if (st.press.Get() != drag) {
            EventDispatch::Execute<PointerUpHandler>(st.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
            st.press.Reset();
            st.eligibleForClick = false;
            data.pressObject = nullptr;
        }
    }
    if (st.dragging && drag && (data.delta.x != 0.0f || data.delta.y != 0.0f)) {
        EventDispatch::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
    }
}

// Sends up, then click, then end drag. The state is cleared last because these steps read it.
void EventSystem::Release(ButtonState& st, GameObject* top, PointerEventData& data) {
    data.pressPosition = st.pressPosition;
    data.pressObject = st.press.Get();
    data.dragObject = st.drag.Get();
    EventDispatch::Execute<PointerUpHandler>(st.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickNow = EventDispatch::FindHandler<PointerClickHandler>(top);
    // Compares handlers, not the graphics hit: pressing a button's label and releasing on its icon
    // still clicks. The null check keeps two missing handlers from matching.
    if (st.eligibleForClick && st.click.Get() && st.click.Get() == clickNow) {
        EventDispatch::Execute<PointerClickHandler>(clickNow, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (st.dragging) {
        data.dragging = false;
        EventDispatch::Execute<EndDragHandler>(st.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    st = ButtonState{};
}

namespace {

// Output pixels per window point on each axis (1 without a window).
Vector2 WindowScale() {
    SDL_Window* window = Screen::Window();
    if (!window) return {1.0f, 1.0f};
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A window without a size would divide by zero below.
    if (w <= 0 || h <= 0) return {1.0f, 1.0f};
    const Vector2 screen = Canvas::ScreenSize();
    return {screen.x / static_cast<float>(w), screen.y / static_cast<float>(h)};
}

}  // namespace

// Scales first, then flips y. With an 800x600 window and 1600x1200 output pixels, (100, 50)
// becomes (200, 1100); UiToWindow undoes both steps.
Vector2 EventSystem::WindowToUi(Vector2 window) {
    const Vector2 scale = WindowScale();
    return {window.x * scale.x, Canvas::ScreenSize().y - window.y * scale.y};
}

Vector2 EventSystem::UiToWindow(Vector2 ui) {
    const Vector2 scale = WindowScale();
    return {ui.x / scale.x, (Canvas::ScreenSize().y - ui.y) / scale.y};
}

void EventSystem::Update() {
    if (!enabled_) return;
    // Touch reaches us as the mouse (SDL turns touches into mouse events).
    PointerInput input;
    const Input::Vec2 mouse = Input::MousePosition();
    input.position = WindowToUi({mouse.x, mouse.y});
    // The order matters: ProcessButton casts the index to PointerEventData::Button and Press
    // treats index 0 as the left button.
    const MouseButton buttons[3] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    for (int b = 0; b < 3; ++b) {
        input.held[b] = Input::GetMouseButton(buttons[b]);
        input.pressed[b] = Input::GetMouseButtonDown(buttons[b]);
        input.released[b] = Input::GetMouseButtonUp(buttons[b]);
    }
    const Input::Vec2 wheel = Input::MouseWheel();
    input.wheel = {wheel.x, wheel.y};
    Process(input);
}

}  // namespace engine
