/*
 * Adds up elapsed time, turns it into a frame index and hands that frame to a callback or, without
 * one, to the object's SpriteRenderer.
 */
#include "engine/render/FrameAnimator.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace engine {

FrameAnimator::FrameAnimator(std::vector<SpritePtr> frames, float framesPerSecond, bool loop)
    : frames_(std::move(frames)), framesPerSecond_(framesPerSecond), loop_(loop) {}

void FrameAnimator::SetFrames(std::vector<SpritePtr> frames) {
    frames_ = std::move(frames);
    time_ = 0.0f;
    // Reset before Show, since the old index may lie beyond a shorter list. Whether it is playing
    // stays as it was, so a finished animation needs Play.
    frame_ = 0;
    finished_ = false;
    Show();
}

void FrameAnimator::Play() {
    playing_ = true;
    finished_ = false;
    time_ = 0.0f;
    frame_ = 0;
    Show();
}

// The first frame shows from the moment the animator exists, not only once it starts.
void FrameAnimator::Awake() { Show(); }

void FrameAnimator::Start() { Show(); }

void FrameAnimator::Update() {
    if (playing_) Advance(unscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void FrameAnimator::Advance(float seconds) {
    if (frames_.empty() || framesPerSecond_ <= 0.0f || finished_) return;
    time_ += seconds * speed_;
    const int count = static_cast<int>(frames_.size());
    const float length = static_cast<float>(count) / framesPerSecond_;
    int frame = 0;
    if (loop_) {
        // Eight frames at 4 per second last 2 seconds, so a time of 2.25 wraps to 0.25 and shows
        // frame 1.
        time_ = std::fmod(time_, length);
        // fmod keeps the sign, so a negative speed lands here: -0.25 becomes 1.75, frame 7.
        if (time_ < 0.0f) time_ += length;
        frame = static_cast<int>(time_ * framesPerSecond_) % count;
    } else if (time_ >= length) {
        frame = count - 1;
        finished_ = true;
        playing_ = false;
    } else {
        frame = std::max(0, static_cast<int>(time_ * framesPerSecond_));
    }
    // The callback or renderer hears only of changes, not of each update.
    if (frame != frame_) {
        frame_ = frame;
        Show();
    }
}

void FrameAnimator::Show() {
    if (frames_.empty()) return;
    const SpritePtr& sprite = frames_[static_cast<size_t>(frame_)];
    if (callback_) {
        callback_(sprite);
    } else if (auto* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

}  // namespace engine
