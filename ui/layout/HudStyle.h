#pragma once
// Shared look of the HUD and journal layouts: palette colours, panels and labels.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {
class ScrollRect;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class HudStyle {
public:
    static engine::Color DarkText() { return engine::Color::FromBytes(0x1b, 0x2a, 0x3a); }
    static engine::Color LightText() { return engine::Color::FromBytes(0xff, 0xf6, 0xe0); }
    // A rectangle pinned by its upper-left corner at `at` (y down is negative) in the parent.
    static engine::RectTransform* Place(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                        engine::Vector2 size);
    // A parchment nine-slice on the object.
    static void Panel(engine::GameObject* object);
    // Lets presses through every picture and text on the object and below it: for panels that
    // only inform, such as hover hints, which must not swallow the press meant for what they cover.
    static void PassPresses(engine::GameObject* object);
    // The state tints of a list row's name: clear until the pointer or the pad cursor is on it.
    static engine::Selectable::ColorBlock RowButtonColors();
    // A nine-slice picture of the art folder on the object.
    static engine::Image* Sliced(engine::GameObject* object, const char* sprite);
    // A vertical list that scrolls: a masked view pinned at `at` with a content rectangle as tall
    // as the view plus its size delta, which grows with the entries. Returns the scroll view;
    // content receives the rectangle the entries go under.
    static engine::ScrollRect* VerticalList(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                                            engine::RectTransform*& content);
    static engine::Label* Text(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                               engine::Vector2 size, int fontSize, bool bold, bool light = false);
};

}  // namespace velmora
