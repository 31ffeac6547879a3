/*
 * Drives one pooled text through a single flight. Init sets the content and the starting speed,
 * OnEnable rewinds the clock, and Update moves, slows and fades the text until it hands itself
 * back to the pool. Init leaves the clock alone, so a reused object relies on OnEnable to start
 * from zero.
 */
#include "ui/effects/FlyUpText.h"

#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void FlyUpText::Init(const std::string& value, engine::SpritePtr image, bool fixedSpeed, OnComplete complete) {
    float iconWidth = 0.f;
    if (resourceImage) {
        const bool hasImage = image != nullptr;
        resourceImage->SetSprite(std::move(image));
        // A reused icon still carries the faded alpha of its last flight; setting the colour again
        // makes it visible.
        resourceImage->SetColor(engine::Color::White());
        resourceImage->GetGameObject()->SetActive(hasImage);
        if (hasImage) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(resourceImage->GetTransform()))
                iconWidth = rect->Size().x;
        }
    }
    if (rText) {
        rText->SetText(value);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(rText->GetTransform())) {
            engine::Vector2 at = rect->AnchoredPosition();
            // The text starts 4 units right of the icon, or at x = 4 when there is none.
            rect->SetAnchoredPosition({iconWidth + 4.f, at.y});
        }
        rText->SetColor(originalColor.WithAlpha(1.f));
    }
    moveDistance = {0.f, fixedSpeed ? BASE_TEXT_SPEED : engine::Random::Range(BASE_TEXT_SPEED, 15.f), 0.f};
    onComplete = std::move(complete);
}

void FlyUpText::OnEnable() { t = 0.f; }

void FlyUpText::SetAlpha(float alpha) {
    if (resourceImage) resourceImage->SetAlpha(alpha);
    if (rText) rText->SetAlpha(alpha);
}

void FlyUpText::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    t += dt;
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + moveDistance * (dt * 5.f));
    // The speed drops by 12 * 1.75 = 21 per second, so a start at 12 reaches zero after about 0.57
    // s and turns downward from there.
    moveDistance.y -= BASE_TEXT_SPEED * REDUCTION_RATIO * dt;
    if (t > DISAPPEAR_BOUNDARY)
        SetAlpha(1.f - Util::SmoothStep01((t - DISAPPEAR_BOUNDARY) / (DISAPPEARANCE_TIME - DISAPPEAR_BOUNDARY)));
    if (t > DISAPPEARANCE_TIME) {
        // Taken out first: the callback may start another text from the same template.
        OnComplete done = std::move(onComplete);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        onComplete = nullptr;
        VelmoraPoolManager::Return(GetGameObject());
        if (done) done();
    }
}

}  // namespace velmora
