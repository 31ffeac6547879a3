#pragma once
// The current objective: the tutorial's step while it runs, then the goal's progress. Goal
// progress itself is moved by the ObjectiveProgress this display owns, so it counts once
// whether or not the display is on screen; the display only redraws.
#include <string>

#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"
#include "world/goals/ObjectiveProgress.h"

namespace engine {
class Label;
}

namespace velmora {

class Wincondition;

class ObjectiveInfoDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr const char* OBJECTIVE_CHANNEL = "objectives";
    static constexpr const char* REFRESH_MSG = "objrefresh";

    void Awake() override;
    void Start() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    void Refresh();

    engine::Label* displayText = nullptr;
    Wincondition* activeCondition = nullptr;

private:
    ObjectiveProgress progress_;
};

}  // namespace velmora
