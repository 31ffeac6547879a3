#pragma once
// The giant fish of its cove. It waits deep down until the player's ship has docked, rises,
// opens its mouth and waits to be fed. Fed, it follows the drops with its eyes, swallows, blushes
// with hearts all round, and sinks again; only then is the feeding counted, for the full amount
// the player gave (the drops thrown are at most ten, however much water that was).
#include <cstdint>
#include <functional>

#include "core/ObserverEngine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace velmora {

class BasicAnimation;
class BuildingInteractionIcon;

class FishGod : public engine::Component, public ObserverEngine::ObserverListener {
public:
    using DoneFeed = std::function<void()>;
    enum class State { SUNK, RISING, APPEARED, FEEDING, SINKING, FED };

    static constexpr float FEED_INTERVAL = 0.3f;
    static constexpr float FISH_APPEAR_TIME = 2.0f;
    static constexpr float SINK_DEPTH = 200.0f;
    static constexpr int32_t MAX_DROPS = 10;
    static constexpr float DROP_FLIGHT = 0.9f;
    static constexpr float EYE_SHIFT = 2.0f;
    static constexpr float EYE_SHIFT_TIME = 0.5f;
    static constexpr int32_t HEART_BURSTS = 8;
    static constexpr float HEART_BURST_INTERVAL = 0.1f;

    // Feeds the fish amount water, thrown from `from`; doneFeed runs once it has sunk again.
    void Feed(engine::Vector3 from, int32_t amount, DoneFeed doneFeed);
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    State CurrentState() const { return state_; }

    // Everything drawn of the fish: hidden while it is down in the deep.
    engine::GameObject* visual = nullptr;
    engine::Transform* mouthPos = nullptr;
    BuildingInteractionIcon* icon = nullptr;
    engine::GameObject* eyeLooks = nullptr;
    engine::GameObject* eyeNormal = nullptr;
    engine::GameObject* blush = nullptr;
    engine::GameObject* overlay = nullptr;
    BasicAnimation* openAnimation = nullptr;
    BasicAnimation* closeAnimation = nullptr;
    engine::Prefab heartEffect;
    // The thrown drop (it carries a FeedingApple flight).
    engine::Prefab waterDrop;
    float baseEyeY = 0.0f;
    float baseFishY = 0.0f;
    bool feeding = false;
    int32_t amount = 0;
    float lastFeed = 0.0f;
    int32_t doneAmount = 0;
    engine::Vector3 fromPos;
    DoneFeed doneFeed;
    bool appeared = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Rise();
    engine::Routine Swallow();
    engine::Routine Move(engine::Transform* what, float toY, float seconds, bool easeIn);
    void ThrowDrop();
    void Hearts();
    static float AnimationLength(const BasicAnimation* animation);
    // Counts the meal and tells the caller.
    void Fed();

    State state_ = State::SUNK;
    bool pendingFeed_ = false;
};

}  // namespace velmora
