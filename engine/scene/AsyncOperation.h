#pragma once
// A scene load in the background. Progress climbs to 0.9 while the scene is prepared and stays
// there until activation is allowed; the switch then happens at the end of a later frame.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // True when the scene was not known; such an operation is done at once and loads nothing.
    bool Failed() const { return failed_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Runs once when the switch is complete (at once if it already is).
    void OnCompleted(std::function<void()> callback) {
        if (done_) {
            if (callback) callback();
            return;
        }
        completed_.push_back(std::move(callback));
    }

private:
    friend class SceneManager;
    void Finish(bool failed) {
        failed_ = failed;
        done_ = true;
        if (!failed) progress_ = 1.0f;
        auto callbacks = std::move(completed_);
        completed_.clear();
        for (auto& cb : callbacks) {
            if (cb) cb();
        }
    }

    std::string sceneName_;
    float progress_ = 0.0f;
    bool allowSceneActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
