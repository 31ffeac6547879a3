#pragma once
// The shared part of the components that apply one of three prepared values (phone, tablet,
// desktop) by the padding manager's mode. Each applies its value when enabled and again after
// its delays of real time, so a component enabled before the manager has chosen a mode still
// gets its value.
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class DeviceModeComponent : public engine::Component {
public:
    // Applies the current mode's value; nothing without a manager or with an unknown mode.
    virtual void Resize() = 0;

protected:
    explicit DeviceModeComponent(std::vector<float> rerunDelays) : rerunDelays_(std::move(rerunDelays)) {}

    void OnEnable() override;
    // Before the first run on each enabling (finding a camera).
    virtual void BeforeRun() {}

private:
    std::vector<float> rerunDelays_;
};

}  // namespace velmora
