#pragma once
// Copies another rectangle's size into the flagged sizes of a layout element, so a layout group
// makes room for something that is not its child (a panel beside a bar). With AddXOffset the
// target's anchored x (negated with NegativeOffset) is added to every size written, heights too.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class CopyRTSizeToLayoutElement : public engine::Component {
public:
    static constexpr const char* NO_TARGET_WARNING = "CopyRTSizeToLayoutElement.Resize - TargetDimension not set. Object : ";

    void Resize();
    // Now and again after 0.025, 0.05, 0.075 and 1 s, while the layout around it settles.
    void SeveralResize();

    // Found on the same object when not set.
    engine::Handle<engine::LayoutElement> LayoutElement;
    bool MinWidth = false;
    bool PrefWidth = false;
    bool MinHeight = false;
    bool PrefHeight = false;
    engine::Handle<engine::RectTransform> TargetDimension;
    bool AddXOffset = false;
    bool NegativeOffset = false;

protected:
    void OnEnable() override;
    void Start() override;

private:
    static engine::Routine ResizeNextFrame(CopyRTSizeToLayoutElement* self);
    void FindLayoutElement();
};

}  // namespace velmora
