#pragma once
// Gives an element the size of another one, keeping its own anchors.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class CopySize : public engine::Component {
public:
    static constexpr const char* NO_TARGET_WARNING = "CopySize.Resize - TargetDimension not set. Object : ";

    void Resize();

    engine::Handle<engine::RectTransform> TargetDimension;

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace velmora
