#pragma once
// Shared pieces of the UI tests: a fixture with an empty world, a 1920 x 1080 screen and a fresh
// event system, builders for panels, and a pointer that feeds the event system frame by frame.
#include <gtest/gtest.h>

#include <string>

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

    // One frame of the pointer at `position` with the left button held or not.
    void Pointer(Vector2 position, bool leftHeld, Vector2 wheel = {}) {
        engine::EventSystem::PointerInput input;
        input.position = position;
        input.held[0] = leftHeld;
        input.pressed[0] = leftHeld && !leftHeld_;
        input.released[0] = !leftHeld && leftHeld_;
        input.wheel = wheel;
        leftHeld_ = leftHeld;
        engine::EventSystem::Current().Process(input);
    }
    void Click(Vector2 position) {
        Pointer(position, false);
        Pointer(position, true);
        Pointer(position, false);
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
