/*
 * Each call writes to or acts on the core that all copies of a handle share, and does nothing on
 * an empty handle. Setters only store values, which take effect when the core is next rendered or
 * stepped.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Fixed once started, since rendering subtracts the delay from the clock and a late change
    // would shift the tween in time.
    if (core_ && !core_->started) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}

Tween& Tween::SetLifetime(std::weak_ptr<const void> token) {
    if (core_) {
        core_->lifetime = std::move(token);
        // An empty weak_ptr also reads as expired, so this flag tells "no token" from "token
        // died".
        core_->hasLifetime = true;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        // Any negative count becomes -1, and 0 plays once.
        core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->nested) return;  // a sequence's part ends with its sequence
    // Must come before killed is set, as Finish returns at once on a tween that is over.
    if (complete) core_->Finish(true);
    core_->killed = true;
}

void Tween::Complete(bool withCallback) {
    if (core_ && !core_->nested) core_->Finish(withCallback);
}

void Tween::Pause() {
    if (core_) core_->paused = true;
}

void Tween::Play() {
    if (core_) core_->paused = false;
}

}  // namespace engine
