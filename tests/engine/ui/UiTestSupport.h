#pragma once
// Shared pieces of the UI tests: a fixture with an empty world, a 1920 x 1080 screen and a fresh
// event system, builders for panels, and a pointer that feeds the event system frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using engine::Vector2;

inline engine::RectTransform* Rect(const std::string& name, engine::GameObject::ParentRef parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A solid panel (a raycast target) pinned by its lower-left corner at `position` in the
// parent's lower-left-anchored space.
inline engine::RawImage* Panel(const std::string& name, engine::GameObject::ParentRef parent, Vector2 position,
                               Vector2 size) {
    engine::RectTransform* rect = Rect(name, parent, {0, 0}, {0, 0}, {0, 0}, position, size);
    return rect->GetGameObject()->AddComponent<engine::RawImage>();
}

class UiTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::EventSystem::Current().Reset();
        engine::Canvas::SetScreenSize({1920, 1080});
    }
    void TearDown() override {
        engine::EventSystem::Current().Reset();
        SceneTest::TearDown();
    }

    // One frame of the real loop with the mouse at `position` (UI space) and the left button
    // held or not; the UI reads it in the frame's input stage like the game's mouse.
    void Pointer(Vector2 position, bool leftHeld, Vector2 wheel = {}, float seconds = 0.02f) {
        const Vector2 window = engine::EventSystem::UiToWindow(position);
        engine::ScriptedInput::MoveMouse(window.x, window.y);
        if (leftHeld && !leftHeld_) engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
        if (!leftHeld && leftHeld_) engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
        if (wheel.x != 0.0f || wheel.y != 0.0f) engine::ScriptedInput::ScrollWheel(wheel.x, wheel.y);
        leftHeld_ = leftHeld;
        Frame(seconds);
    }
    void Click(Vector2 position) {
        Pointer(position, false);
        Pointer(position, true);
        Pointer(position, false);
    }
    // A press and release of a button between two frames, over `position`.
    void Tap(Vector2 position, engine::MouseButton button = engine::MouseButton::Left) {
        const Vector2 window = engine::EventSystem::UiToWindow(position);
        engine::ScriptedInput::MoveMouse(window.x, window.y);
        engine::ScriptedInput::TapMouseButton(button);
        Frame(0.02f);
    }

private:
    bool leftHeld_ = false;
};

// A UiTest with one root canvas ready.
class CanvasTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = engine::Canvas::CreateRoot("Canvas");
    }
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
