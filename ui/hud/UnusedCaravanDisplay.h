#pragma once
// The badge of caravans not yet sent on a route. It shows nothing of its own until the sea map
// first tells it the number.
#include <cstdint>

#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class UnusedCaravanDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    void Awake() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    void Refresh();

    engine::Label* displayText = nullptr;
    int32_t caravanAmount = 0;
};

}  // namespace velmora
