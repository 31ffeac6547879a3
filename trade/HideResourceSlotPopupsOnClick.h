#pragma once
// A button behind the container windows: a press on the background drops the slot selection and
// hides its hint.
#include "engine/scene/Component.h"

namespace velmora {

class HideResourceSlotPopupsOnClick : public engine::Component {
public:
    void OnClick();

protected:
    // Binds itself to a button on the same object.
    void Awake() override;
};

}  // namespace velmora
