#pragma once
// A flying text with an optional icon: rises, slows, fades and goes back to the pool after
// DISAPPEARANCE_TIME. It runs on unscaled time so "+5" texts still rise while the game is paused.
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class FlyUpText : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    static constexpr float DISAPPEARANCE_TIME = 1.5f;
    static constexpr float DISAPPEAR_BOUNDARY = 1.2f;
    static constexpr float BASE_TEXT_SPEED = 12.f;
    static constexpr float REDUCTION_RATIO = 1.75f;

    void Init(const std::string& value, engine::SpritePtr image, bool fixedSpeed, OnComplete onComplete);

    void OnEnable() override;
    void Update() override;

    engine::Image* resourceImage = nullptr;
    engine::Label* rText = nullptr;
    engine::Color originalColor = engine::Color::White();
    OnComplete onComplete;
    engine::Vector3 moveDistance{};
    float t = 0.f;

private:
    void SetAlpha(float alpha);
};

}  // namespace velmora
