#pragma once
// Makes an element as wide as it is high, or, with a target, as wide and as high as the
// target is high.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class WidthEqualsHeight : public engine::Component {
public:
    void Later();

    engine::Handle<engine::RectTransform> TargetHeight;

protected:
    void OnEnable() override;
};

}  // namespace velmora
