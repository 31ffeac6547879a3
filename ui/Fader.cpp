/*
 * Finds or makes the scene's fader and runs alpha tweens on its image. SetColor and Fade both go
 * through SetUp, which gets or adds the image once, so they can be called in either order;
 * FaderImage is null until one of them has run.
 */
#include "ui/Fader.h"

#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace velmora {

Fader* Fader::Get() {
    if (Fader* fader = existingInstance()) return fader;
    // The fader must sit on a UI rectangle to be stretched over a canvas, so it is made here
    // rather than on the plain object a singleton would get.
    if (!IsQuitting() && !engine::SceneManager::FindObjectOfType<Fader>()) {
        engine::RectTransform::Create("Fader")->GetGameObject()->AddComponent<Fader>();
    }
    return instance();
}

void Fader::SetUp() {
    if (faderImage) return;
    engine::Image* image = GetGameObject()->GetComponent<engine::Image>();
    if (!image) image = GetGameObject()->AddComponent<engine::Image>();
    // A stretched image that takes raycasts catches clicks even at zero alpha, so this stays off
    // except during a fade that asks for blocking.
    image->SetRaycastTarget(false);
    faderImage = image;
}

void Fader::SetColor(const engine::Color& color) {
    SetUp();
    faderImage->SetColor(color);
}

void Fader::Fade(engine::RectTransform* parent, float initialAlpha, float finalAlpha, float time, bool blockClicks,
                 OnFadeDone onFadeDone) {
    SetUp();
    engine::Image* image = faderImage.Get();
    // Without a parent the fader stays where it is and only the alpha changes.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()); rect && parent) {
        rect->SetParent(parent, false);
        rect->SetAsLastSibling();  // over everything else on that canvas
        rect->StretchToParent();
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    image->SetRaycastTarget(blockClicks);
    image->SetAlpha(initialAlpha);
    engine::Handle<engine::Image> handle(image);
    engine::UiTween::Fade(*image, finalAlpha, time).SetUnscaled().OnComplete([handle, onFadeDone] {
        // Clicks are let through before onFadeDone runs, so a callback that starts another
        // blocking fade keeps its blocking.
        if (engine::Image* img = handle.Get()) img->SetRaycastTarget(false);
        if (onFadeDone) onFadeDone();
    });
}

void Fader::FadeNormalCallback(engine::RectTransform* parent, float initialAlpha, float finalAlpha, float time,
                               bool blockClicks, OnFadeDone onFadeDone) {
    Fade(parent, initialAlpha, finalAlpha, time, blockClicks, std::move(onFadeDone));
}

}  // namespace velmora
