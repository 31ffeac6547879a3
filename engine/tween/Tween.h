#pragma once
// A handle to a running tween or sequence. Copies share the tween; a default handle, or one
// whose tween has ended, ignores every call. Setters return the handle for chaining:
//   TweenManager::To(get, set, 1.0f, 0.3f).SetEase(Ease::OutQuad).SetTarget(this).OnComplete(done);
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Unscaled tweens run on real frame time, so they move while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    // The object the tween animates, for TweenManager::Kill, Complete and IsTweening.
    Tween& SetTarget(const void* target);
    // When this token expires (its object was destroyed) the tween ends silently: no more
    // setter calls, no callbacks.
    Tween& SetLifetime(std::weak_ptr<const void> token);
    // Repeats count times in all (-1: for ever); Yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops the tween; with complete, it first jumps to its end and fires its completion callback.
    void Kill(bool complete = false);
    // Jumps to the end; the completion callback fires only when asked.
    void Complete(bool withCallback = true);
    void Pause();
    void Play();

    bool IsActive() const { return core_ && !core_->Over(); }
    bool IsPlaying() const { return IsActive() && !core_->paused; }
    // Seconds since the tween was started, delay included.
    float Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }
    float TotalLength() const { return core_ ? core_->TotalLength() : 0.0f; }

protected:
    friend class Sequence;
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
