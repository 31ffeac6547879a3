/*
 * Steps through a list of sprites on a timer and draws them on whichever renderer OnEnable found.
 * OnEnable picks the output and the starting frame, Update moves on by time, and ShowPart and
 * SetSprite put the chosen frame on screen. `index` may run past the last frame, and that is what
 * marks the end.
 */
#include "ui/animation/BasicAnimation.h"

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace velmora {

void BasicAnimation::OnEnable() {
    // A renderer assigned beforehand is kept. The sprite renderer wins over the image, and the
    // image over the raw image.
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) {
        currentMode = Mode::RENDERER;
    } else {
        if (!uirenderer) uirenderer = GetComponent<engine::Image>();
        if (uirenderer) {
            currentMode = Mode::IMAGE;
        } else {
            if (!rawrenderer) rawrenderer = GetComponent<engine::RawImage>();
            currentMode = rawrenderer ? Mode::RAWIMAGE : Mode::NONE;
        }
    }
    if (shuffle && PartCount() > 0) {
        index = engine::Random::Range(0, PartCount());
        // The first frame also starts partway through, so shuffled copies enabled together do not
        // change frames in step.
        time = engine::Random::Range(0.0f, animTime);
    } else {
        index = 0;
        time = 0.0f;
    }
    ShowPart(index);
}

void BasicAnimation::Update() {
    time += engine::Time::DeltaTime();
    if (!(time > animTime)) return;
    ++index;
    // The time left over is dropped and one Update moves one frame at most: with animTime 0.1, a
    // step of 0.35 seconds still advances by one.
    time = 0.0f;
    if (index < PartCount()) {
        ShowPart(index);
        return;
    }
    if (returnOnFinish) {
        // Before looping: a looping animation that also returns plays once.
        VelmoraPoolManager::Return(GetGameObject());
        return;
    }
    if (!loop) {
        if (deactivateOnFinish) GetGameObject()->SetActive(false);
        if (disableComponentOnFinish) SetEnabled(false);
        // Listeners run last, after the hiding and disabling, so a listener that calls Restart
        // does not have its object hidden again here.
        onAnimationDone.Invoke();
        return;
    }
    index = 0;
    ShowPart(0);
}

void BasicAnimation::Restart() {
    GetGameObject()->SetActive(true);
    index = 0;
    time = 0.0f;
    ShowPart(0);
}

void BasicAnimation::Stop() {
    // With 4 frames the index becomes 4 and the next step makes it 5, which Update treats as the
    // end.
    index = PartCount();
    ShowPart(0);
}

void BasicAnimation::ShowPart(int32_t part) {
    // An empty list or an index outside it leaves the current picture standing.
    if (part >= 0 && part < PartCount()) SetSprite(animationParts[static_cast<size_t>(part)]);
}

void BasicAnimation::SetSprite(const engine::SpritePtr& currentSprite) {
    switch (currentMode) {
        case Mode::RENDERER:
            if (spriteRenderer) spriteRenderer->SetSprite(currentSprite);
            break;
        case Mode::IMAGE:
            if (uirenderer) uirenderer->SetSprite(currentSprite);
            break;
        case Mode::RAWIMAGE:
            // A raw image takes a texture, not a sprite; an empty frame clears it.
            if (rawrenderer) rawrenderer->SetTexture(currentSprite ? currentSprite->GetTexture() : nullptr);
            break;
        case Mode::NONE:
            break;
    }
}

}  // namespace velmora
