#pragma once
// A currency counter (gold or guild tickets): counts up or down to each new total announced on
// the "resources" channel for its currency.
#include "core/ObserverEngine.h"
#include "core/ResourceHolder.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ResourceInfoDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr float COUNT_TIME = 0.5f;

    void Awake() override;
    void Start() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // Counts the label from the value shown to `value`.
    void SetValue(int value);
    // The value the counter is heading for.
    int TargetValue() const { return target_; }

    engine::Label* displayText = nullptr;
    ResourceHolder::RESOURCE_TYPE rType = ResourceHolder::GOLD;

private:
    void Show(double value);
    double shown_ = 0.0;
    int target_ = 0;
};

}  // namespace velmora
