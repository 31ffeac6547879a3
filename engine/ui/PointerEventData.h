#pragma once
// What a pointer event handler learns: where the pointer is (UI screen space: output pixels,
// origin bottom-left), which button, and the objects involved.
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

struct PointerEventData {
    enum class Button { Left = 0, Right = 1, Middle = 2 };

    Button button = Button::Left;
    Vector2 position;
    Vector2 delta;          // movement since the last frame
    Vector2 pressPosition;  // where the button went down
    Vector2 scrollDelta;    // wheel notches, y up positive
    bool dragging = false;
    // The topmost object and graphic under the pointer this frame (nullptr over nothing).
    GameObject* hitObject = nullptr;
    Graphic* hitGraphic = nullptr;
    // The object that took the press, and the one that takes the drag.
    GameObject* pressObject = nullptr;
    GameObject* dragObject = nullptr;
    // A handler that sets this stops nothing by itself; screens read it to skip world input.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
