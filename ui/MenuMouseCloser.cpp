#include "ui/MenuMouseCloser.h"

#include "engine/ui/PointerEventData.h"

namespace velmora {

void MenuMouseCloser::OnPointerClick(engine::PointerEventData& data) {
    if (!IsEnabled()) return;
    // A click on a child (the panel itself) bubbles up here too; only the background counts.
    if (data.hitObject != GetGameObject()) return;
    if (closeRequest) closeRequest();
}

}  // namespace velmora
