#pragma once
// Scales listed interface elements by how much wider a reference element is than the width they
// were made for (ReferenceWidth), so a row of icons grows with its panel. The sizes the elements
// had at first are kept and given back when the component is disabled.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

class SetSizeByRatioOfGivenWidth : public engine::Component {
public:
    static constexpr const char* RESIZE_WARNING = "SetSizeByRatioOfGivenWidth.Resize - TargetRT not set. Object : ";
    static constexpr const char* UNDO_WARNING = "SetSizeByRatioOfGivenWidth.UndoResize - TargetRT not set. Object : ";

    struct RecordedSize {
        engine::Handle<engine::RectTransform> element;
        float size = 0.f;
    };

    void Resize();
    void UndoResize();

    engine::Handle<engine::RectTransform> TargetRT;
    float ReferenceWidth = 64.f;
    std::vector<engine::Handle<engine::RectTransform>> WidthFollowRatio;
    std::vector<engine::Handle<engine::RectTransform>> HeightFollowRatio;
    // Each element's size when first recorded, once per element.
    std::vector<RecordedSize> baseWidth;
    std::vector<RecordedSize> baseHeight;
    float widthRatio = 1.f;
    bool resized = false;
    bool dicInited = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void InitDic();
    // Every recorded element at its base size times the factor.
    void ApplyFactor(float factor);
    static engine::Routine ResizeNextFrame(SetSizeByRatioOfGivenWidth* self);
};

}  // namespace velmora
