#pragma once
// The fuel gauge with the week picture: the number follows every fuel message at once, the
// gauge falls at once but rises only after a pause, so a refill is seen arriving.
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class FuelInfoDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr float FUEL_FILL_DELAY = 1.f;
    static constexpr float FUEL_FILL_TIME = 0.5f;

    void Awake() override;
    void Start() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    engine::Label* displayText = nullptr;
    engine::Image* fillImage = nullptr;
    engine::Image* weekImage = nullptr;
    std::vector<engine::SpritePtr> weekImages;

private:
    void ShowWeek(int week);
};

}  // namespace velmora
