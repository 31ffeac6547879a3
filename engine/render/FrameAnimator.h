#pragma once
// Plays a list of sprite frames at a rate on the SpriteRenderer of its object (or through a
// callback, for interface images). Scaled time unless told to use real time; the speed factor
// slows or hurries it (a ship's fan winding down).
#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class FrameAnimator final : public Component {
public:
    using FrameCallback = std::function<void(const SpritePtr&)>;

    FrameAnimator() = default;
    FrameAnimator(std::vector<SpritePtr> frames, float framesPerSecond, bool loop = true);

    void SetFrames(std::vector<SpritePtr> frames);
    const std::vector<SpritePtr>& Frames() const { return frames_; }
    float FramesPerSecond() const { return framesPerSecond_; }
    void SetFramesPerSecond(float fps) { framesPerSecond_ = fps; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetUseUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    // Shows frames through this instead of the object's SpriteRenderer.
    void SetFrameCallback(FrameCallback callback) { callback_ = std::move(callback); }

    // From the first frame.
    void Play();
    void Stop() { playing_ = false; }
    void Resume() { playing_ = true; }
    bool IsPlaying() const { return playing_; }
    int CurrentFrame() const { return frame_; }
    // A non-looping animation that reached its last frame.
    bool IsFinished() const { return finished_; }

    // Advances by this much time (called from Update; tests may step it directly).
    void Advance(float seconds);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show();

    std::vector<SpritePtr> frames_;
    float framesPerSecond_ = 12.0f;
    bool loop_ = true;
    float speed_ = 1.0f;
    bool unscaled_ = false;
    FrameCallback callback_;
    float time_ = 0.0f;
    int frame_ = 0;
    bool playing_ = true;
    bool finished_ = false;
};

}  // namespace engine
