#pragma once
// Shared pieces of the scene tests: a component that writes every hook it receives to a journal,
// and a fixture that starts each test from an empty world on a manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace scenetest {

using Journal = std::vector<std::string>;

inline Journal& TheJournal() {
    static Journal journal;
    return journal;
}

// Records "<object>:<Hook>" for each hook; optional actions run inside Awake/Start/Update.
class Probe : public engine::Component {
public:
    explicit Probe(std::string label = {}) : label_(std::move(label)) {}
    std::function<void(Probe&)> onAwake;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    int updates = 0;
    int lateUpdates = 0;

    std::string Label() const { return label_.empty() ? Name() : label_; }

protected:
    void Awake() override { Write("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); if (onStart) onStart(*this); }
    void Update() override { ++updates; if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const std::string& hook) { TheJournal().push_back(Label() + ":" + hook); }

private:
    std::string label_;
};

inline int IndexOf(const Journal& journal, const std::string& entry) {
    auto it = std::find(journal.begin(), journal.end(), entry);
    return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>();
        TheJournal().clear();
    }
    void TearDown() override {
        host.reset();
        TheJournal().clear();
    }

    // One frame of the real loop lasting `seconds`.
    void Frame(float seconds = 0.1f) { host->Step(1, seconds); }
    void Frames(int n, float seconds = 0.1f) { host->Step(n, seconds); }

    Journal& journal() { return TheJournal(); }

    std::unique_ptr<engine::HeadlessHost> host;
};

}  // namespace scenetest
