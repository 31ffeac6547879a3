#pragma once
// The selection frame of a grid menu: side arrows placed beside the selected button and an
// optional frame sized to it. The pieces stay hidden; the selected look of the button itself is
// what marks the cursor.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
}

namespace velmora {

class Selector : public engine::Component {
public:
    engine::Handle<engine::RectTransform> leftArrow;
    engine::Handle<engine::RectTransform> rightArrow;
    engine::Handle<engine::Image> centerImage;
    float borderAdjustment = 0.0f;
    bool fitToElement = false;

    void Adjust(float w, engine::RectTransform* element);

protected:
    void Start() override { HideParts(); }

private:
    void HideParts();
};

}  // namespace velmora
