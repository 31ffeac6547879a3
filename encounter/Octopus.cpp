/*
 * Runs the octopus on two separate tracks: Play picks which frame animation is enabled, and move_
 * holds the tween that carries the body. An attack borrows the first track and gives it back to
 * the idle animation in OnAttackDone, which then runs the stored callback. Rising, swimming off
 * and sinking share move_, so each kills the previous movement before it starts its own.
 */
#include "encounter/Octopus.h"

#include <utility>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "island/TransformTween.h"
#include "ui/animation/BasicAnimation.h"

namespace velmora {

BasicAnimation* Octopus::Playing() const {
    for (BasicAnimation* animation : {defaultAnimation, attack1, attack2, attack3, dab})
        if (animation && animation->IsEnabled()) return animation;
    return nullptr;
}

void Octopus::Play(BasicAnimation* chosen) {
    for (BasicAnimation* animation : {defaultAnimation, attack1, attack2, attack3, dab})
        if (animation && animation != chosen) animation->SetEnabled(false);
    // Enabled only after the others are off, since they may draw through one renderer; null leaves
    // them all off.
    if (chosen) chosen->SetEnabled(true);
}

// The current position is taken as the resting height, so this expects the octopus to stand where
// it should end up. Only y is tweened back: from x 150 it rises and stays at 190.
void Octopus::Appear() {
    engine::Transform* self = GetTransform();
    const engine::Vector3 start = self->Position();
    self->SetPosition({start.x + APPEAR_SHIFT_X, start.y - static_cast<float>(engine::Screen::Height()), start.z});
    move_.Kill();
    move_ = engine::TweenManager::NewSequence();
    move_.Append(TransformTween::MoveY(self, start.y, APPEAR_TIME).SetEase(engine::Ease::OutSine));
    move_.SetLifetime(Lifetime());
}

void Octopus::Attack(int32_t attackIndex, Util::VoidCallback attackDoneCallback) {
    if (defaultAnimation) defaultAnimation->SetEnabled(false);
    onAttackDone = std::move(attackDoneCallback);
    BasicAnimation* const attacks[] = {attack1, attack2, attack3};
    // Adding 3 before the second remainder keeps negative indexes in range: -1 gives 2, attack3,
    // while 3 wraps to 0, attack1.
    BasicAnimation* attack = attacks[((attackIndex % 3) + 3) % 3];
    if (!attack) {
        // Without the animation there is nothing to wait for.
        OnAttackDone();
        return;
    }
    Play(attack);
}

void Octopus::OnAttackDone() {
    Play(defaultAnimation);
    // The kept callback may start the next attack: take it first.
    Util::VoidCallback callback = std::move(onAttackDone);
    onAttackDone = nullptr;
    if (callback) callback();
}

void Octopus::Dab() { Play(dab); }

void Octopus::FinalizeDab() {
    engine::Transform* self = GetTransform();
    const float to = self->Position().x + DAB_SWIM_SCREENS * static_cast<float>(engine::Screen::Width());
    move_.Kill();
    move_ = engine::TweenManager::NewSequence();
    move_.AppendInterval(DAB_WAIT).Append(TransformTween::MoveX(self, to, DAB_SWIM_TIME));
    move_.SetLifetime(Lifetime());
}

void Octopus::DefeatStart() {
    if (defeatedEyes) defeatedEyes->SetActive(true);
}

void Octopus::FinalizeDefeat(float delay, Util::VoidCallback onFinish) {
    engine::Transform* self = GetTransform();
    // Integer halving of the screen's pixel height.
    const float to = self->Position().y - static_cast<float>(engine::Screen::Height() / 2);
    move_.Kill();
    move_ = engine::TweenManager::NewSequence();
    move_.AppendInterval(delay).Append(TransformTween::MoveY(self, to, SINK_TIME).SetEase(engine::Ease::InSine));
    // Appended last, so it runs once the wait and the sinking are over.
    move_.AppendCallback(std::move(onFinish));
    move_.SetLifetime(Lifetime());
}

void Octopus::OnDestroy() { move_.Kill(); }

}  // namespace velmora
