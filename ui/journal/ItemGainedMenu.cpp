/*
 * Runs the popup for a gained item. Show opens it and lets the picture fall to basePos; once it
 * has landed, fallDone lets Update bob it. Hide starts the flight to the journal, closes the popup
 * and then runs the caller's callback. The hiding flag stops both the bobbing and a second Hide.
 */
#include "ui/journal/ItemGainedMenu.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"

namespace velmora {

// A 32 x 48 sprite shows at 64 x 96. Above 400 the doubled size is halved at least once: 300 x 250
// becomes 600 x 500 and returns to 300 x 250, while 500 x 500 goes 1000, 500, 250.
engine::Vector2 ItemGainedMenu::ShownSize(engine::Vector2 spriteSize) {
    int w = 2 * static_cast<int>(std::nearbyint(spriteSize.x));
    int h = 2 * static_cast<int>(std::nearbyint(spriteSize.y));
    if (w <= 400 && h <= 400) return {static_cast<float>(w), static_cast<float>(h)};
    while (w > 801 || h > 801) {
        w /= 2;
        h /= 2;
    }
    return {static_cast<float>(w / 2), static_cast<float>(h / 2)};
}

void ItemGainedMenu::Show(engine::SpritePtr sprite, std::function<void()> complete) {
    GetGameObject()->SetActive(true);
    onComplete = std::move(complete);
    hiding = false;
    std::string sound = itemGainedSound;
    MenuManager::OpenWithOverlay(overlay, container, this, ClosedPos, [sound] { EffectSounds::Play(sound, 1.f, 1.f, 1.f); },
                                 {0.f, 0.f}, true, true, false);
    // Update leaves the position alone until this is true again, or the bobbing would fight the
    // fall.
    fallDone = false;
    if (choiceMenu) choiceMenu->SetLocalScale({0.f, 0.f, 1.f});
    if (gainedItemImage) {
        auto* rect = dynamic_cast<engine::RectTransform*>(gainedItemImage->GetTransform());
        if (sprite) rect->SetSizeDelta(ShownSize(sprite->Size()));
        gainedItemImage->SetSprite(std::move(sprite));
        // Finishes a tween still running on the picture before basePos is read, so that the
        // resting height is recorded and not a point in mid-fall.
        engine::TweenManager::Complete(rect, false);
        basePos = rect->AnchoredPosition().y;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, engine::Canvas::ScreenSize().y / 2.f});
        engine::UiTween::AnchorPosY(*rect, basePos, FALL_TIME)
            .SetEase(engine::Ease::InSine)
            .SetUnscaled()
            .OnComplete([this] {
                if (choiceMenu) engine::UiTween::Scale(*choiceMenu, 1.f, 0.4f).SetUnscaled();
                fallDone = true;
            });
    }
    if (rotatingBg) {
        rotatingBg->SetLocalScale({0.f, 0.f, 1.f});
        engine::UiTween::Scale(*rotatingBg, 1.f, 0.5f).SetUnscaled();
    }
}

void ItemGainedMenu::Update() {
    const float dt = engine::Time::UnscaledDeltaTime();
    if (rotatingBg) rotatingBg->SetLocalRotation(rotatingBg->LocalRotation() + 15.f * dt);
    if (!fallDone || hiding) return;
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (gainedItemImage) {
        auto* rect = dynamic_cast<engine::RectTransform*>(gainedItemImage->GetTransform());
        // Swings 5 units either side of basePos, one cycle taking about 6.3 seconds of real time.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, basePos + 5.f * std::sin(t)});
    }
    if (rotatingBg) {
        // The glow's scale moves between 0.9 and 1.1 in step with the picture.
        const float s = 1.f + 0.1f * std::sin(t);
        rotatingBg->SetLocalScale({s, s, 1.f});
    }
}

void ItemGainedMenu::Hide() {
    // Repeated calls while closing stop here, so the flight starts and the callback runs once per
    // showing.
    if (hiding) return;
    hiding = true;
    if (gainedItemImage) {
        auto* rect = dynamic_cast<engine::RectTransform*>(gainedItemImage->GetTransform());
        EffectDirector* director = EffectDirector::activeDirector;
        if (director && journalButton) {
            const engine::Vector3 to = journalButton->Position();
            director->ItemGainedEffect(rect->Position(), {to.x - 32.f, to.y + 32.f, to.z}, gainedItemImage->GetSprite(),
                                       {2.f, 2.f, 2.f});
        }
        // Puts the picture back at its exact resting height. The next Show reads basePos from
        // there, so a leftover bob offset would otherwise shift the item a little with each
        // opening.
        engine::TweenManager::Complete(rect, false);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, basePos});
    }
    MenuManager::CloseWithOverlay(overlay, container, this, ClosedPos,
                                  [this] {
                                      // The callback is moved out and the member cleared before
                                      // the call, so a callback that calls Show again can set a
                                      // new one without it being wiped afterwards.
                                      std::function<void()> done = std::move(onComplete);
                                      onComplete = nullptr;
                                      if (done) done();
                                  },
                                  MenuManager::SLIDE_TIME, false, true);
}

}  // namespace velmora
