/*
 * Turns object paths into scripted mouse input and steps the host so that the frames consume it.
 * Pointer actions go through MoveOver, which finds the object's centre, checks by raycast that the
 * pointer would hit it, moves the mouse and runs one frame; on failure it logs a warning and the
 * action stops before any button or wheel input. Raycasts use UI space, while the mouse takes
 * window coordinates, hence the UiToWindow calls.
 */
#include "engine/testing/UiDriver.h"

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// The object's centre in UI screen space, when it is an active UI object.
std::optional<Vector2> UiCentre(GameObject* go) {
    if (!go || !go->IsActiveInHierarchy()) return std::nullopt;
    // An object whose transform is not a RectTransform has no rectangle, so it counts as no UI
    // object.
    const auto* rect = dynamic_cast<const RectTransform*>(go->GetTransform());
    if (!rect) return std::nullopt;
    return rect->WorldRect().Center();
}

}  // namespace

UiDriver::UiDriver(HeadlessHost& host) : host_(host) { UiSystem::EnsureInstalled(); }

std::optional<Vector2> UiDriver::WindowPointOf(std::string_view path) const {
    const auto centre = UiCentre(host_.Find(path));
    if (!centre) return std::nullopt;
    return EventSystem::UiToWindow(*centre);
}

GameObject* UiDriver::TopmostAt(std::string_view path) const {
    const auto centre = UiCentre(host_.Find(path));
    return centre ? EventSystem::Current().Raycast(*centre) : nullptr;
}

bool UiDriver::MoveOver(std::string_view path, const char* action) { return MoveOver(host_.Find(path), path, action); }

bool UiDriver::MoveOver(GameObject* go, std::string_view path, const char* action) {
    const auto centre = UiCentre(go);
    if (!centre) {
        Log::Warning(std::string("UiDriver.") + action + " - no active UI object at " + std::string(path));
        return false;
    }
    // The target itself or something inside it must be what the pointer hits.
    GameObject* top = EventSystem::Current().Raycast(*centre);
    // A hit on a descendant counts, so a caption drawn over its button does not block a click on
    // the button.
    if (!top || !(top == go || top->GetTransform()->IsChildOf(go->GetTransform()))) {
        Log::Warning(std::string("UiDriver.") + action + " - " + std::string(path) + " is covered by " +
                     (top ? top->Name() : std::string("nothing that takes the pointer")));
        return false;
    }
    const Vector2 mouse = EventSystem::UiToWindow(*centre);
    ScriptedInput::MoveMouse(mouse.x, mouse.y);
    host_.Step(1);
    return true;
}

bool UiDriver::Hover(std::string_view path) { return MoveOver(path, "Hover"); }

bool UiDriver::Click(std::string_view path) { return Click(host_.Find(path), path); }

// Press and release get a frame each, so the game sees them as separate changes. The target is not
// touched after MoveOver, so the click may destroy it.
bool UiDriver::Click(GameObject* target, std::string_view name) {
    if (!MoveOver(target, name, "Click")) return false;
    ScriptedInput::PressMouseButton(MouseButton::Left);
    host_.Step(1);
    ScriptedInput::ReleaseMouseButton(MouseButton::Left);
    host_.Step(1);
    return true;
}

bool UiDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    if (!MoveOver(path, "Drag")) return false;
    // Measured after the hover frame and then held fixed, so a target that moves with the drag
    // does not bend the pointer's path.
    const Vector2 start = UiCentre(host_.Find(path)).value_or(Vector2{});
    ScriptedInput::PressMouseButton(MouseButton::Left);
    host_.Step(1);
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        // Each point is computed from the start, so the last lands exactly on delta: (40, 0) in 4
        // steps gives offsets 10, 20, 30 and 40. With the hover, press and release frames that
        // makes 7 frames.
        const Vector2 mouse = EventSystem::UiToWindow(start + delta * (static_cast<float>(i) / static_cast<float>(n)));
        ScriptedInput::MoveMouse(mouse.x, mouse.y);
        host_.Step(1);
    }
    ScriptedInput::ReleaseMouseButton(MouseButton::Left);
    host_.Step(1);
    return true;
}

bool UiDriver::Scroll(std::string_view path, Vector2 notches) {
    if (!MoveOver(path, "Scroll")) return false;
    ScriptedInput::ScrollWheel(notches.x, notches.y);
    host_.Step(1);
    return true;
}

Label* UiDriver::FindLabel(std::string_view path) const {
    GameObject* go = host_.Find(path);
    if (!go) return nullptr;
    // A label on the object itself wins over one below it.
    if (Label* own = go->GetComponent<Label>()) return own;
    return go->GetComponentInChildren<Label>(true);
}

std::optional<std::string> UiDriver::LabelText(std::string_view path) const {
    const Label* label = FindLabel(path);
    if (!label) return std::nullopt;
    return label->Text();
}

}  // namespace engine
