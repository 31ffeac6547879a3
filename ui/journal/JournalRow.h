#pragma once
// One pooled button of the journal's grid. Its click and hover are wired once when the template
// is built; each refresh only says where the row stands and whom to tell, so a reused row never
// carries the listeners of its earlier uses.
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class JournalRow : public engine::Component {
public:
    using Callback = std::function<void(int x, int y)>;

    void Press() const {
        if (onPress) onPress(x, y);
    }
    void Hover() const {
        if (onHover) onHover(x, y);
    }

    int x = 0;
    int y = 0;
    Callback onPress;
    Callback onHover;
    engine::Label* label = nullptr;
    engine::Image* icon = nullptr;
};

}  // namespace velmora
