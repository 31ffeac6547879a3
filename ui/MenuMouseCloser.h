#pragma once
// Closes a window when the player clicks its dimmed background (not the panel on it). Switched
// off while the window slides.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace velmora {

class MenuMouseCloser : public engine::Component, public engine::PointerClickHandler {
public:
    std::function<void()> closeRequest;

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace velmora
