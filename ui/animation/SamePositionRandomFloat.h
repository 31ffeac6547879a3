#pragma once
// A gentle circling drift around the object's resting place. Objects of one group share a start
// phase, so they bob together; the main menu shifts the resting place with AdjustBasePosBy.
#include <cstdint>
#include <map>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace velmora {

class SamePositionRandomFloat : public engine::Component {
public:
    // Start phase of each group, kept for the run.
    static inline std::map<int32_t, float> UNIVERSAL_T;

    // Eases the extra offset to (dx, dy) over time seconds; ignored before the first frame.
    void AdjustBasePosBy(float dx, float dy, float time);

    bool set = false;
    engine::Vector3 basePos;
    engine::Vector3 extraPos;
    float t = 0.0f;
    bool wholeNumbersOnly = false;
    float maxX = 0.5f;
    float maxY = 0.5f;
    float speedMultiplier = 1.0f;
    int32_t groupIndex = -1;

protected:
    void Update() override;
};

}  // namespace velmora
