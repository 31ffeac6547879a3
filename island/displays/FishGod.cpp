/*
 * Runs the fish through its states with timed routines. A message on the ship channel starts Rise;
 * Feed puts the fish up at once if it is not up yet, and Update then throws the drops one by one.
 * The last drop starts Swallow, which closes the mouth, shows the hearts, sinks the fish and ends
 * in Fed, where the meal is reported. pendingFeed_ marks a meal not yet reported; a Feed that
 * finds it set stops the running routines and reports the old meal first.
 */
#include "island/displays/FishGod.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "buildings/BuildingInteractionIcon.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/NextFrame.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "island/displays/DisplayAnimation.h"
#include "ui/effects/EffectSounds.h"
#include "ui/effects/FeedingApple.h"
#include "world/goals/FeedTheMonsterCondition.h"

namespace velmora {

namespace {

void SetLocalY(engine::Transform* t, float y) {
    engine::Vector3 p = t->LocalPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

}  // namespace

// Seconds for one run, frame time times number of frames: 12 frames of 0.1 s give 1.2 s. A missing
// animation counts as 0.
float FishGod::AnimationLength(const BasicAnimation* animation) {
    return animation ? animation->animTime * static_cast<float>(animation->animationParts.size()) : 0.0f;
}

void FishGod::Awake() {
    if (eyeNormal) baseEyeY = eyeNormal->GetTransform()->LocalPosition().y;
    // Taken before the fish is lowered, as every later height is worked out from it: placed at y
    // 50, it waits at -150.
    baseFishY = GetTransform()->LocalPosition().y;
    SetLocalY(GetTransform(), baseFishY - SINK_DEPTH);
    if (blush) blush->SetActive(false);
    if (visual) visual->SetActive(false);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(BuildingInteractionIcon::SHIP_INFO_CHANNEL, this);
}

void FishGod::Start() {
    if (icon) icon->GetGameObject()->SetActive(false);
    SetLocalY(GetTransform(), baseFishY - SINK_DEPTH);
}

void FishGod::Receive(const ObserverEngine::ObserverMessage& message) {
    (void)message;
    // The ship has docked; the fish comes up once a visit.
    if (state_ != State::SUNK || !GetGameObject()->IsActiveInHierarchy()) return;
    // Set before the routine starts, so a further message on the channel cannot start a second
    // Rise.
    state_ = State::RISING;
    StartRoutine(Rise());
}

// Slides only the local y, from wherever it is when the routine begins. With seconds at 0 the loop
// is skipped, so nothing is divided by zero and the height is simply set.
engine::Routine FishGod::Move(engine::Transform* what, float toY, float seconds, bool easeIn) {
    const float fromY = what->LocalPosition().y;
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
        const float k = std::min(1.0f, t / seconds);
        const float eased = engine::EaseValue(easeIn ? engine::Ease::InSine : engine::Ease::OutSine, k);
        SetLocalY(what, fromY + (toY - fromY) * eased);
    }
    SetLocalY(what, toY);
}

engine::Routine FishGod::Rise() {
    if (visual) visual->SetActive(true);
    engine::TweenManager::NewSequence()
        .AppendInterval(0.5f)
        .AppendCallback([] { EffectSounds::Play("fishAppearRumble", 1.0f, 1.0f, 1.0f); })
        .SetLifetime(Lifetime());
    co_await Move(GetTransform(), baseFishY, FISH_APPEAR_TIME, true);
    co_await engine::WaitForSeconds{1.0f};
    display::SwitchOn(openAnimation);
    if (icon) {
        icon->GetGameObject()->SetActive(true);
        icon->FadeIn();
    }
    EffectSounds::Play("fishOpenMouth", 1.0f, 1.0f, 1.0f);
    co_await engine::WaitForSeconds{AnimationLength(openAnimation)};
    display::SwitchOff(openAnimation);
    if (overlay) overlay->SetActive(true);
    appeared = true;
    // APPEARED replaces RISING and no other state, so a feeding under way would keep its own.
    if (state_ == State::RISING) state_ = State::APPEARED;
}

void FishGod::Feed(engine::Vector3 from, int32_t feedAmount, DoneFeed onFed) {
    if (pendingFeed_) {
        // Fed again before the last meal was over: that one counts now, in full.
        StopAllRoutines();
        // The stopped Swallow would have done this at its end. It has to come before doneFeed and
        // doneAmount are overwritten below, or the first caller would never hear back.
        Fed();
        // Sends this call through the branch below, which puts the fish back at full height
        // wherever the stopped routine left it.
        appeared = false;
    }
    pendingFeed_ = true;
    doneFeed = std::move(onFed);
    doneAmount = feedAmount;
    if (icon) icon->GetGameObject()->SetActive(false);
    fromPos = from;
    if (!appeared) {
        // Fed before it has come up (or after it went down): it is there at once.
        StopAllRoutines();
        SetLocalY(GetTransform(), baseFishY);
        if (visual) visual->SetActive(true);
        // Rise has just been stopped and can no longer switch this off or put the overlay up
        // itself.
        display::SwitchOff(openAnimation);
        if (overlay) overlay->SetActive(true);
        appeared = true;
    }
    feeding = true;
    state_ = State::FEEDING;
    // Caps only the drops shown: for 25 water, 10 are thrown while doneAmount keeps 25.
    amount = std::min(feedAmount, MAX_DROPS);
    // Zero lets the next Update throw the first drop without waiting out an interval.
    lastFeed = 0.0f;
    // The eyes follow the drops.
    if (eyeNormal) eyeNormal->SetActive(false);
    if (eyeLooks) {
        eyeLooks->SetActive(true);
        engine::Transform* eyes = eyeLooks->GetTransform();
        const float up = eyes->LocalPosition().y + EYE_SHIFT;
        // The values go in as parameters because a coroutine copies those into its own frame;
        // captures would be lost with the temporary lambda at the end of this statement.
        StartRoutine([](FishGod* fish, engine::Transform* look, float y) -> engine::Routine {
            co_await fish->Move(look, y, EYE_SHIFT_TIME, false);
            fish->baseEyeY = y;
        }(this, eyes, up));
    }
}

void FishGod::ThrowDrop() {
    // Without a drop to show, Update still counts down, so the meal goes on to Swallow all the
    // same.
    if (!waterDrop.IsValid()) return;
    const engine::Vector3 mouth = mouthPos ? mouthPos->Position() : GetTransform()->Position();
    engine::GameObject* drop = VelmoraPoolManager::Create(waterDrop, fromPos, 0.0f);
    if (!drop) return;
    if (auto* flight = drop->GetComponent<FeedingApple>()) flight->Init(mouth, DROP_FLIGHT);
    EffectSounds::Play("fishThrowDrop", 0.95f, 1.05f, 1.0f);
}

void FishGod::Update() {
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (appeared && !feeding && eyeNormal) SetLocalY(eyeNormal->GetTransform(), baseEyeY + std::sin(2.0f * t));
    if (!feeding || amount <= 0) return;
    lastFeed -= engine::Time::DeltaTime();
    if (lastFeed > 0.0f) return;
    --amount;
    // Ten drops have nine gaps between them, so the throwing lasts about 2.7 s.
    lastFeed = FEED_INTERVAL;
    ThrowDrop();
    if (amount > 0) return;
    feeding = false;
    StartRoutine(Swallow());
}

void FishGod::Hearts() {
    if (!heartEffect.IsValid()) return;
    const engine::Vector3 mouth = mouthPos ? mouthPos->Position() : GetTransform()->Position();
    for (int i = 0; i < 2; ++i) {
        const float degrees = static_cast<float>(engine::Random::Range(-90, 90));
        const float r = engine::Random::Range(80.0f, 120.0f);
        // The angle is measured from straight up, hence sine for x and cosine for y: 0 degrees is
        // above the mouth, -90 to its left, and no heart starts below it.
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        VelmoraPoolManager::Create(heartEffect, {mouth.x + r * std::sin(a), mouth.y + r * std::cos(a), mouth.z}, 0.0f);
    }
}

engine::Routine FishGod::Swallow() {
    // Gives the last drop time to reach the mouth before it closes.
    co_await engine::WaitForSeconds{DROP_FLIGHT};
    if (eyeLooks) {
        engine::Transform* eyes = eyeLooks->GetTransform();
        co_await Move(eyes, eyes->LocalPosition().y - EYE_SHIFT, EYE_SHIFT_TIME, false);
    }
    EffectSounds::Play("fishOpenMouth", 1.0f, 1.0f, 1.0f);
    if (overlay) overlay->SetActive(false);
    display::SwitchOn(closeAnimation);
    co_await engine::WaitForSeconds{AnimationLength(closeAnimation) + 0.5f};
    display::SwitchOff(closeAnimation);
    if (blush) blush->SetActive(true);
    EffectSounds::Play("fishFedSuccess", 1.0f, 1.0f, 1.0f);
    co_await engine::WaitForSeconds{0.25f};
    for (int burst = 0; burst < HEART_BURSTS; ++burst) {
        co_await engine::WaitForSeconds{HEART_BURST_INTERVAL};
        Hearts();
    }
    // 2.25 s after the blush it goes down again.
    co_await engine::WaitForSeconds{2.25f - 0.25f - HEART_BURSTS * HEART_BURST_INTERVAL};
    EffectSounds::Play("fishDisappearRumble", 1.0f, 1.0f, 1.0f);
    state_ = State::SINKING;
    appeared = false;
    co_await Move(GetTransform(), baseFishY - SINK_DEPTH, FISH_APPEAR_TIME, false);
    if (blush) blush->SetActive(false);
    if (eyeLooks) eyeLooks->SetActive(false);
    if (eyeNormal) eyeNormal->SetActive(true);
    if (visual) visual->SetActive(false);
    // Down until the next visit.
    state_ = State::FED;
    // Comes after the state is set, so a callback that feeds the fish again does not have its
    // FEEDING overwritten.
    Fed();
}

void FishGod::Fed() {
    if (!pendingFeed_) return;
    // Cleared before anyone is told, so a Feed made from the callback starts a new meal instead of
    // reporting this one twice.
    pendingFeed_ = false;
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        ObserverEngine::ObserverMessage fed(FeedTheMonsterCondition::FEED_MESSAGE_KEY);
        fed.Set(FeedTheMonsterCondition::APPLE_AMOUNT, int32_t{doneAmount});
        bus->SendGameMessage(FeedTheMonsterCondition::FEED_CHANNEL, fed);
    }
    // Moved out and emptied before the call, so a callback that feeds again can store its own
    // doneFeed without losing it here.
    DoneFeed done = std::move(doneFeed);
    doneFeed = nullptr;
    if (done) done();
}

}  // namespace velmora
