#pragma once
// Drives a headless game's interface the way a player would, for tests of screens:
//   engine::HeadlessHost host;
//   host.LoadScene("main_menu");
//   engine::UiDriver ui(host);
//   ASSERT_TRUE(ui.Click("Canvas/Menu/Play"));       // mouse over its centre, press, release
//   EXPECT_EQ(ui.LabelText("Canvas/Menu/Title"), "Velmora");
// Paths are the scene's object paths ("Root/Child/Grandchild").
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class HeadlessHost;
class Label;

class UiDriver {
public:
    explicit UiDriver(HeadlessHost& host);

    // Moves the mouse over the centre of the object's rectangle and presses and releases the left
    // button, one frame each (three frames in all). False, with a warning naming the reason,
    // when the object is missing, inactive or covered there by another raycast target; nothing
    // is pressed then.
    bool Click(std::string_view path);
    // The same on an object already at hand, such as one of a row of same-named slots; `name`
    // only labels the warning.
    bool Click(GameObject* target, std::string_view name);
    // Only moves the mouse there (one frame): hover looks and hints.
    bool Hover(std::string_view path);
    // Presses over the object's centre, moves by `delta` (UI units of the screen, y up) in
    // `steps` frames and releases: scroll views, sliders, the sea map.
    bool Drag(std::string_view path, Vector2 delta, int steps = 4);
    // Turns the wheel over the object's centre (notches, y up positive), one frame.
    bool Scroll(std::string_view path, Vector2 notches);

    // The text of the label on the object, or of the first label below it (a button's caption);
    // nothing when there is none.
    std::optional<std::string> LabelText(std::string_view path) const;
    Label* FindLabel(std::string_view path) const;

    // The centre of the object's rectangle in window pixels (y down), as the mouse reports it.
    std::optional<Vector2> WindowPointOf(std::string_view path) const;
    // What the pointer would hit at the object's centre (nullptr over nothing).
    GameObject* TopmostAt(std::string_view path) const;

private:
    bool MoveOver(std::string_view path, const char* action);
    bool MoveOver(GameObject* go, std::string_view path, const char* action);

    HeadlessHost& host_;
};

}  // namespace engine
