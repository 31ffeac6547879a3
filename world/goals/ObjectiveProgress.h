#pragma once
// Feeds the goals from the bus: the player's gold, fed apples, the lighthouse's build steps and
// the garden's restoration. It is the one place that moves goal progress from these messages, so
// progress is the same whether or not the objective display is on screen: the display owns one
// and refreshes its text through onUpdated, and never applies the messages itself.
#include <functional>

#include "core/ObserverEngine.h"

namespace velmora {

class GameSession;

class ObjectiveProgress : public ObserverEngine::ObserverListener {
public:
    ObjectiveProgress() = default;

    // Registers on the channels the session's goals listen to and brings the gold and inn goals
    // up to date. A game without a goal, or with the sandbox goal, registers nothing: false.
    bool Connect(GameSession& session);

    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // Applies one message to the session's goals: "resource" sets the gold goal to the gold,
    // "apples" adds payload 0 to the fish goal, "buildprogress" sets the lighthouse goal to
    // payload 0, "br" completes the garden goal. Other keys change nothing.
    static void Apply(GameSession& session, const ObserverEngine::ObserverMessage& message);

    // Called after every message this object receives, applied or not.
    std::function<void()> onUpdated;

private:
    GameSession* session_ = nullptr;
};

}  // namespace velmora
