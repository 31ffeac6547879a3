#pragma once
// The component every hover-hint template carries: a header, a text and, on some hints, a
// quantity slider that is only shown when asked for.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace velmora {

class BasicHint : public engine::Component {
public:
    virtual void ShowHint(const std::string& header, const std::string& text, bool showQuantitySlider);
    virtual void HideHint() {}

    engine::Label* headerLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::GameObject* quantitySlider = nullptr;  // none on most hints
};

}  // namespace velmora
