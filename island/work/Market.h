#pragma once
// The bazaar stall on the market's display. The crew carries the goods the player set out from
// the docked ship to the crate pile beside the stall, one whole stack a sailor, and then the day's
// passers-by stop at the stall and buy one or two units at a time at the player's prices.
//
// The goods stay the player's until they are sold: when the trade starts they go back into the
// ship's hold and the stall only shows them, and each sale takes its units out of the hold and
// pays for them at the moment the customer decides. So the scene may end, or the game be saved,
// at any moment of the trade without losing or doubling a unit or a coin; the walking crew,
// crates and coins only show what already happened.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "island/Waypoint.h"
#include "trade/MarketStall.h"
#include "trade/PriceSetter.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CrateStorage;
class CrewRenderer;
class MarketTileStruct;
class ShipData;
class WaypointPathHolder;

class Market : public engine::Component, public MarketStall {
public:
    enum class Status : int32_t { ASSIGNING_ITEMS = 0, PREPARING = 1, TRADING = 2, DONE = 3 };
    using OnTradePrepDone = std::function<void()>;
    using OnTradeFinished = std::function<void(Market* market)>;

    static constexpr int32_t SLOTS = 8;
    static constexpr float INTERVAL_BETWEEN_CREW_ASSIGNMENTS = 0.2f;
    static constexpr float INTERVAL_BETWEEN_TRADER_ASSIGNMENTS = 1.5f;
    // How long a customer stands at the stall thinking, and then until it shows its answer.
    static constexpr float THINKING_TIME = 1.5f;
    static constexpr float ANSWER_TIME = 1.0f;
    // The customers' two ways past the stall: "npc1" and "npc2".
    static constexpr const char* CUSTOMER_PATH = "npc";

    // Starts the trade: the day's crowd (by the session's weekday), the crew of the ship and the
    // carriers' path from the ship past the crate pile and back.
    void StartTradePrep(MarketTileStruct* tile, ShipData* ship, OnTradePrepDone tradePrepCallback,
                        OnTradeFinished tradeFinishedCallback, CrewRenderer* crewRenderer,
                        const std::optional<WaypointList>& crewPath);

    // The exchange screen's view of the stall.
    ResourceContainer& StallContainer() override { return resourceContainer; }
    void SetPrice(int32_t itemIndex, const PriceSetter::PriceSetting& ps) override;
    int32_t GetPrice(int32_t slotNum) const override;
    // The setting of the first slot whose good is key; slot 0's when none is.
    const PriceSetter::PriceSetting& GetSettingOf(const std::string& key) const;

    void OpenTradeContainer() {}

    ResourceContainer resourceContainer{SLOTS};
    ResourceContainer confirmedTradeContainer{SLOTS};
    int32_t peopleAmount = 0;
    engine::Handle<Waypoint> tradeWaypoint;
    engine::Handle<CrateStorage> crateStorage;
    std::array<PriceSetter::PriceSetting, SLOTS> settings{};
    Status status = Status::ASSIGNING_ITEMS;
    int32_t crewInUse = 0;
    float timeSinceLastCrewSent = 0.0f;
    OnTradePrepDone tradePrepDoneCallback;
    OnTradeFinished tradeFinishedCallback;
    engine::Handle<CrewRenderer> crewRenderer;
    WaypointList tradePrepPath;
    engine::Handle<WaypointPathHolder> pathHolder;
    ShipData* unloadedShip = nullptr;

    // Units of each good the stall shows that are still in the ship's hold.
    const std::map<std::string, int32_t>& Reserved() const { return reserved_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void PrepStep();
    void CustomerStep();
    void CustomerVisiting(engine::GameObject* potentialCustomer);
    void ReturnCrew(engine::GameObject* crewMan);
    void ReturnCustomer(engine::GameObject* customer);
    void CheckDoneTrade();
    WaypointList getRandomTradePath();
    // Sells up to `wanted` units of the slot: out of the stall, out of the hold, onto the bazaar
    // and paid for, all at once. The units actually sold.
    int32_t Sell(int32_t slot, int32_t wanted);
    // The stall's goods back into the hold, the stall keeping them on show.
    void ReserveGoods();
    float SkillEffect(int32_t skillId) const;
    bool IsOwnCarrier(const engine::GameObject* figure) const;

    std::map<std::string, int32_t> reserved_;
    // The carriers out now.
    std::vector<engine::Handle<engine::GameObject>> carriers_;
};

}  // namespace velmora
