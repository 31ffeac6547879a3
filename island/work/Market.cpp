/*
 * Runs the bazaar stall's trade as a small state machine that Update drives. StartTradePrep books
 * the displayed stacks into the ship's hold and moves to PREPARING, where carriers take the stacks
 * out of resourceContainer and the crate pile books them into confirmedTradeContainer. Once that
 * is done and the carriers are back, TRADING sends customers past the stall, and CustomerVisiting
 * settles each purchase through Sell. The map reserved_ links both sides: it counts the displayed
 * units that also lie in the hold. crewInUse counts the walking figures, first carriers and then
 * customers, and CheckDoneTrade ends the trade only when it is back to zero.
 */
#include "island/work/Market.h"

#include <string>
#include <utility>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "island/CrewRenderer.h"
#include "island/Customer.h"
#include "island/Human.h"
#include "island/WaypointFollower.h"
#include "island/WaypointPath.h"
#include "island/WaypointPathHolder.h"
#include "island/work/CrateStorage.h"
#include "island/work/WorkSiteEffects.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"
#include "world/records/MarketTileStruct.h"

namespace velmora {

// The pile keeps a raw pointer to confirmedTradeContainer and a callback on this object, so both
// have to stay at the same address for as long as the pile uses them. A pile already assigned to
// crateStorage is kept; otherwise the one on the same object is used.
void Market::Awake() {
    resourceContainer = ResourceContainer(SLOTS);
    confirmedTradeContainer = ResourceContainer(SLOTS);
    settings = {};
    if (!crateStorage) crateStorage = GetComponent<CrateStorage>();
    if (CrateStorage* pile = crateStorage.Get()) {
        pile->relevantContainer = &confirmedTradeContainer;
        pile->accepts = [this](engine::GameObject* figure) { return IsOwnCarrier(figure); };
    }
}

// Compares addresses only, so a figure counts just while it is listed in carriers_: from its
// creation in PrepStep until ReturnCrew removes it.
bool Market::IsOwnCarrier(const engine::GameObject* figure) const {
    for (const auto& carrier : carriers_)
        if (carrier.Get() == figure) return true;
    return false;
}

void Market::SetPrice(int32_t itemIndex, const PriceSetter::PriceSetting& ps) {
    if (itemIndex < 0 || itemIndex >= SLOTS) return;
    PriceSetter::PriceSetting& entry = settings[static_cast<size_t>(itemIndex)];
    entry = ps;
    const ResourceContainer::StoredItem* slot = resourceContainer.GetItemAt(itemIndex);
    // The key comes from the slot and not from the caller, because GetSettingOf later finds the
    // price by good. An empty slot gets an empty key, so a price has to be set after the good is
    // in its slot.
    entry.key = slot ? slot->key : "";
}

// Goes through the good's key rather than the slot's own entry. If slots 2 and 5 hold the same
// good, both report the price set for slot 2. An empty slot costs 0.
int32_t Market::GetPrice(int32_t slotNum) const {
    const ResourceContainer::StoredItem* slot = resourceContainer.GetItemAt(slotNum);
    return slot ? GetSettingOf(slot->key).salePrice : 0;
}

const PriceSetter::PriceSetting& Market::GetSettingOf(const std::string& key) const {
    for (const PriceSetter::PriceSetting& setting : settings)
        if (setting.key == key) return setting;
    return settings[0];
}

void Market::StartTradePrep(MarketTileStruct* tile, ShipData* ship, OnTradePrepDone tradePrepCallback,
                            OnTradeFinished finishedCallback, CrewRenderer* renderer,
                            const std::optional<WaypointList>& crewPath) {
    // A stall trades once: nothing here sets the status back to ASSIGNING_ITEMS, and a second
    // start would reserve the same goods again.
    if (status != Status::ASSIGNING_ITEMS) {
        engine::Log::Warning("Market.StartTradePrep - the stall has already traded");
        return;
    }
    const GameSession* session = ActiveSession::Get();
    // With no market record or no session the crowd is 0. The goods are still carried over, and
    // the trade then ends without customers.
    peopleAmount = tile && session ? tile->GetPeopleAmountAt(session->timer.day) : 0;
    status = Status::PREPARING;
    tradePrepDoneCallback = std::move(tradePrepCallback);
    tradeFinishedCallback = std::move(finishedCallback);
    unloadedShip = ship;
    crewRenderer = renderer;
    tradePrepPath = crewPath ? *crewPath : WaypointList{};
    pathHolder = GetComponent<WaypointPathHolder>();
    ReserveGoods();
}

void Market::ReserveGoods() {
    if (!unloadedShip) return;
    ResourceContainer& hold = unloadedShip->mainShipContainer;
    for (int32_t i = 0; i < SLOTS; ++i) {
        const ResourceContainer::StoredItem* stack = resourceContainer.GetItemAt(i);
        if (!stack || stack->amount <= 0) continue;
        const ResourceContainer::AddRecord added =
            hold.Add(stack->key, stack->amount, ResourceLoader::GetMaxStackSize(stack->key));
        // Only what the hold accepted counts as reserved. For a stack of 10 with 3 not added, 7
        // are reserved and the other 3 exist at the stall alone. Several stacks of one good add up
        // under its key.
        reserved_[stack->key] += stack->amount - added.notAdded;
        // Came out of this hold a moment ago, so it fits; what would not is sold from the stall.
        if (added.notAdded > 0)
            engine::Log::Warning("Market.ReserveGoods - no room in the hold for " + std::to_string(added.notAdded) +
                                 " " + stack->key);
    }
}

void Market::Update() {
    if (status == Status::PREPARING) {
        PrepStep();
    } else if (status == Status::TRADING) {
        CustomerStep();
    }
}

void Market::PrepStep() {
    // An empty container means that the last stack has been sent, not that it has arrived, hence
    // the wait for crewInUse to reach zero. A stall with no goods passes straight through here and
    // is closed by CustomerStep.
    if (resourceContainer.IsEmpty()) {
        if (crewInUse != 0) return;
        status = Status::TRADING;
        // The later test is strictly greater, so starting exactly at the interval lets the first
        // customer leave after one more frame of time instead of after 1.5 seconds.
        timeSinceLastCrewSent = INTERVAL_BETWEEN_TRADER_ASSIGNMENTS;
        if (Waypoint* spot = tradeWaypoint.Get())
            spot->reachWaypointCallback = [this](engine::GameObject* walker) { CustomerVisiting(walker); };
        if (tradePrepDoneCallback) tradePrepDoneCallback();
        return;
    }
    // A ship without crew still gets its goods across: the captain carries them.
    const int32_t carriers = unloadedShip && unloadedShip->crew > 0 ? unloadedShip->crew : 1;
    // The timer keeps running while all carriers are out. With a crew of 3 and 5 stacks, three
    // leave at least 0.2 seconds apart, and the fourth stack goes out as soon as one carrier is
    // back, if the interval has passed by then.
    if (timeSinceLastCrewSent > INTERVAL_BETWEEN_CREW_ASSIGNMENTS && crewInUse < carriers) {
        timeSinceLastCrewSent = 0.0f;
        std::optional<ResourceContainer::StoredItem> stack = resourceContainer.RemoveNextItemFromStack(true);
        if (!stack) return;
        CrewRenderer* renderer = crewRenderer.Get();
        engine::GameObject* carrier =
            renderer ? renderer->CreateHuman(tradePrepPath, WorkSiteEffects::WalkStart(tradePrepPath), *stack,
                                             [this](engine::GameObject* crewMan) { ReturnCrew(crewMan); })
                     : nullptr;
        if (carrier) {
            ++crewInUse;
            carriers_.emplace_back(carrier);
        } else if (CrateStorage* pile = crateStorage.Get(); pile && pile->relevantContainer) {
            // Nobody to show carrying it: the stack is at the stall at once.
            pile->relevantContainer->Add(stack->key, stack->amount, ResourceLoader::GetMaxStackSize(stack->key));
        }
        return;
    }
    timeSinceLastCrewSent += engine::Time::DeltaTime();
}

void Market::ReturnCrew(engine::GameObject* crewMan) {
    if (auto* walker = crewMan->GetComponent<WaypointFollower>()) walker->Stop();
    // The figure leaves the list before it goes back to the pool; otherwise the same object,
    // handed out again for another purpose, would still pass IsOwnCarrier. Handles whose object is
    // gone are dropped along the way.
    std::erase_if(carriers_, [crewMan](const engine::Handle<engine::GameObject>& c) { return c.Get() == crewMan || !c; });
    --crewInUse;
    VelmoraPoolManager::Return(crewMan);
}

void Market::CustomerStep() {
    if (peopleAmount < 1) {
        // A day without passers-by (or a stall without a market record) ends once all are back.
        CheckDoneTrade();
        return;
    }
    // Sold out: the rest of the crowd is cancelled, but customers still walking keep crewInUse
    // above zero. CheckDoneTrade is therefore tried every frame until the last one has returned.
    if (confirmedTradeContainer.IsEmpty()) {
        peopleAmount = 0;
        CheckDoneTrade();
        return;
    }
    if (timeSinceLastCrewSent > INTERVAL_BETWEEN_TRADER_ASSIGNMENTS) {
        // The passer-by is used up even when no figure can be created; otherwise the crowd would
        // never reach zero and the trade would not end.
        --peopleAmount;
        timeSinceLastCrewSent = 0.0f;
        const WaypointList path = getRandomTradePath();
        CrewRenderer* renderer = crewRenderer.Get();
        engine::GameObject* customer =
            renderer ? renderer->CreateCustomer(path, WorkSiteEffects::WalkStart(path),
                                                [this](engine::GameObject* walker) { ReturnCustomer(walker); })
                     : nullptr;
        if (customer) ++crewInUse;
        return;
    }
    timeSinceLastCrewSent += engine::Time::DeltaTime();
}

// The way in and the way out are drawn separately, and the way out is walked in reverse. Range
// leaves out its upper bound, so each draw gives 1 or 2, and a customer may come by npc1 and leave
// by npc2. Without a path holder the list stays empty.
WaypointList Market::getRandomTradePath() {
    WaypointList path;
    WaypointPathHolder* holder = pathHolder.Get();
    if (!holder) return path;
    const auto named = [](int32_t n) { return std::string(CUSTOMER_PATH) + std::to_string(n); };
    if (WaypointPath* in = holder->GetPath(named(engine::Random::Range(1, 3))))
        path.insert(path.end(), in->pathWaypoints.begin(), in->pathWaypoints.end());
    if (WaypointPath* out = holder->GetPath(named(engine::Random::Range(1, 3)))) {
        const WaypointList& back = out->getFlippedWaypoints();
        path.insert(path.end(), back.begin(), back.end());
    }
    return path;
}

// Zero is the neutral value for both uses: it adds nothing to the chance of a sale and leaves the
// price factor at 1.
float Market::SkillEffect(int32_t skillId) const {
    const GameSession* session = ActiveSession::Get();
    return session ? session->captain.gameSkills.GetSkillEffect(skillId) : 0.0f;
}

void Market::CustomerVisiting(engine::GameObject* potentialCustomer) {
    auto* customer = potentialCustomer->GetComponent<Customer>();
    if (!customer || customer->attemptedpurchase) return;
    // Marked before anything else is decided, so a customer whose path crosses the trade waypoint
    // again does not get a second try, even if the stall was empty the first time.
    customer->attemptedpurchase = true;
    const int32_t slot = confirmedTradeContainer.GetRandomItemIndex();
    if (slot < 0) return;

    const engine::Vector3 at = potentialCustomer->GetTransform()->Position();
    WorkSiteEffects::ThinkingBubble(at + engine::Vector3{0.0f, 10.0f, 0.0f});
    if (auto* walker = potentialCustomer->GetComponent<WaypointFollower>()) walker->HoldUp(THINKING_TIME, nullptr);

    // Copied, because Sell may empty the slot, and the purchase callback needs the key later
    // still.
    const std::string key = confirmedTradeContainer.GetItemAt(slot)->key;
    const PriceSetter::PriceSetting& setting = GetSettingOf(key);
    const float r = engine::Random::Value();
    // The skill is added to the chance, not multiplied. With a salePercentage of 0.5 and a skill
    // effect of 0.25 the threshold is 0.75: a draw of 0.6 buys and a draw of 0.8 refuses.
    const float threshold = setting.salePercentage + SkillEffect(GameSkills::MARKET_SUCCESS_PERCENTAGE_SKILL_ID);
    if (!(r < threshold)) {
        customer->TriggerCancel(ANSWER_TIME);
        return;
    }
    const int32_t sold = Sell(slot, engine::Random::Range(1, 3));
    if (sold <= 0) {
        customer->TriggerCancel(ANSWER_TIME);
        return;
    }
    // The answer is shown later, when the figure may be gone, so the callback holds a handle and
    // checks it again instead of keeping the pointer.
    engine::Handle<engine::GameObject> buyer(potentialCustomer);
    customer->TriggerPurchase(ANSWER_TIME, [this, buyer, key, sold] {
        engine::GameObject* figure = buyer.Get();
        if (!figure) return;
        // The sale is done; the crate, the coins and the price only show it.
        CrateStorage* pile = crateStorage.Get();
        const engine::Vector3 at = figure->GetTransform()->Position();
        engine::GameObject* crate = nullptr;
        // Crates stand for whole stacks, so the pile shrinks only when it has more crates than
        // units left. With 3 crates and 2 units left one is taken off; with 3 units left the
        // customer gets a new crate and the pile stays as it is.
        if (pile && confirmedTradeContainer.ItemAmount() < static_cast<int32_t>(pile->crates.size())) {
            crate = pile->TakeCrate();
        } else if (CrewRenderer* renderer = crewRenderer.Get()) {
            crate = VelmoraPoolManager::Create(renderer->crateTemplate, at, 0.0f);
        }
        if (crate) crate->GetTransform()->SetPosition(at + engine::Vector3{0.0f, CrewRenderer::CRATE_HEIGHT, 0.0f});
        if (auto* human = figure->GetComponent<Human>())
            human->Take(Human::CarriedItem{ResourceContainer::StoredItem(key, sold), crate});
        if (EffectDirector* director = EffectDirector::activeDirector) {
            if (director->uiGoldPanel) director->FlyUpCoins(figure, director->uiGoldPanel->GetGameObject(), 1, 1.0f);
            const ResourceLoader::Resource* good =
                ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(key) : nullptr;
            director->CreateFlyingText("-" + std::to_string(sold),
                                       good && !good->icon.empty() ? engine::SpriteRegistry::Find(good->icon) : nullptr,
                                       WorkSiteEffects::InterfacePoint(at - engine::Vector3{0.0f, 16.0f, 0.0f}), false,
                                       2.0f, nullptr);
        }
    });
}

int32_t Market::Sell(int32_t slot, int32_t wanted) {
    const ResourceContainer::StoredItem* stack = confirmedTradeContainer.GetItemAt(slot);
    if (!stack) return 0;
    const std::string key = stack->key;
    const std::optional<ResourceContainer::StoredItem> taken = confirmedTradeContainer.RemoveAt(slot, wanted);
    if (!taken) return 0;
    // Reserved units are still in the hold; a unit someone took from there meanwhile is not sold.
    int32_t& reserved = reserved_[key];
    // Splits the sale into units backed by the hold and units that exist only at the stall. With 2
    // taken and 1 reserved, one comes from each. If the hold turns out to have none left, only the
    // stall's unit counts as sold.
    const int32_t fromHold = taken->amount < reserved ? taken->amount : reserved;
    reserved -= fromHold;
    const int32_t removed =
        unloadedShip && fromHold > 0 ? unloadedShip->mainShipContainer.RemoveItem(key, fromHold, false) : 0;
    const int32_t sold = removed + (taken->amount - fromHold);
    GameSession* session = ActiveSession::Get();
    if (sold <= 0 || !session) return sold;
    Economy::ReduceItemAmount(session->economy.averagePricingTablePlayer, key, sold);
    session->economy.IncreaseSupply(key, sold);
    // The cast drops the fraction: one unit at 5 with a skill effect of 0.25 makes 6.25 and pays
    // 6.
    const float price = (1.0f + SkillEffect(GameSkills::MARKET_PRICE_SKILL_ID)) *
                        static_cast<float>(GetSettingOf(key).salePrice * sold);
    session->resources.ChangeMoneyBy(static_cast<int32_t>(price));
    return sold;
}

// Takes the carried goods off the figure before it goes to the pool, so it does not come back into
// use with an old load. The count is lowered before CheckDoneTrade, which would otherwise still
// see this customer as out.
void Market::ReturnCustomer(engine::GameObject* customer) {
    if (auto* walker = customer->GetComponent<WaypointFollower>()) walker->Stop();
    if (auto* human = customer->GetComponent<Human>()) {
        if (std::optional<Human::CarriedItem> item = human->TakeItem()) {
            if (engine::GameObject* crate = item->crateObject.Get()) {
                crate->GetTransform()->SetParent(GetTransform(), true);
                VelmoraPoolManager::Return(crate);
            }
        }
    }
    VelmoraPoolManager::Return(customer);
    --crewInUse;
    CheckDoneTrade();
}

void Market::CheckDoneTrade() {
    if (peopleAmount > 0 || crewInUse > 0 || status == Status::DONE) return;
    // Set before the callback, so a further call cannot report the end twice. The callback comes
    // last, after the containers are settled.
    status = Status::DONE;
    // The unsold goods never left the hold: only what the hold had no room for stays at the stall
    // for the scene to hand back.
    for (const auto& [key, units] : reserved_) {
        // RemoveItem gives back the number of units it took. With 7 reserved and 10 unsold on the
        // pile, 7 go and 3 stay. Reserved units not found there are taken out of resourceContainer
        // instead.
        const int32_t left = units - confirmedTradeContainer.RemoveItem(key, units, false);
        resourceContainer.RemoveItem(key, left, false);
    }
    reserved_.clear();
    if (tradeFinishedCallback) tradeFinishedCallback(this);
}

}  // namespace velmora
