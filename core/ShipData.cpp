/*
 * Keeps one ship's state: its hold, fuel, crew, water, modules and caravan route, with the save
 * block for all of them. Methods that change fuel, crew or water update the field first and then
 * post a message, so listeners read the new total. Modules live in addonSlots, where durability
 * means wear for most of them but filling progress for the scrap processor. Repair costs come from
 * a fixed table that RestoreMostDamagedAddon consults. The reading constructor and Save must keep
 * the same field order.
 */
#include "core/ShipData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Captain.h"
#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace velmora {

// Empty until someone sets it, and calling an empty std::function throws, so it is tested before
// use.
std::function<void()> ShipData::playChargeUpSound;

namespace {

using Line = ResourceCostHint::ResourceCostRecord;

// Without a message bus the message is dropped, and the ship's state changes all the same.
void Post(const char* channel, const ObserverEngine::ObserverMessage& msg) {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(channel, msg);
}

// Float minimum that, like the engine's, returns the second value when the first is not a number
// (an optimal crew of 0 gives full performance rather than a poisoned fuel rate).
float MinF(float a, float b) { return a < b ? a : b; }

std::vector<Line> Gold(int32_t amount) { return {Line(amount, Line::resType::resource, ResourceCostHint::RESOURCE_GOLD_ID)}; }
std::vector<Line> Tickets(int32_t amount) {
    return {Line(amount, Line::resType::resource, ResourceCostHint::RESOURCE_TICKET_ID)};
}

}  // namespace

// The slot list is sized from addonSlotAmount, not from the parameter, so a negative count gives
// no slots instead of a huge size. Members are initialised in declaration order, so
// addonSlotAmount has to stay declared before addonSlots.
ShipData::ShipData(SHIP_TYPE type, int32_t holdCapacity, int32_t crewNow, int32_t crewOptimal, int32_t crewMax,
                   int32_t maintenance, float fuelNow, float fuelMax, float consumption, int32_t moduleSlots,
                   int32_t price, float speed)
    : mainShipContainer(holdCapacity),
      crew(crewNow),
      maxCrew(crewMax),
      optimalCrew(crewOptimal),
      maintenanceCost(maintenance),
      addonSlotAmount(std::max(moduleSlots, 0)),
      maxFuel(fuelMax),
      currentFuel(fuelNow),
      consumptionPerSecond(consumption),
      shipType(type),
      shipPrice(price),
      shipSpeed(speed),
      addonSlots(static_cast<size_t>(addonSlotAmount), ShipAddonSlot(SHIP_ADDON::NONE, 0.0f)) {}

// Written out by hand because the route is held by a unique_ptr and needs a copy of its own. A new
// field must be added to this list too, or copied ships silently get its default.
ShipData::ShipData(const ShipData& other)
    : mainShipContainer(other.mainShipContainer),
      mapPosition(other.mapPosition),
      crew(other.crew),
      maxCrew(other.maxCrew),
      optimalCrew(other.optimalCrew),
      maintenanceCost(other.maintenanceCost),
      addonSlotAmount(other.addonSlotAmount),
      waterStored(other.waterStored),
      maxFuel(other.maxFuel),
      currentFuel(other.currentFuel),
      consumptionPerSecond(other.consumptionPerSecond),
      docked(other.docked),
      shipType(other.shipType),
      shipPrice(other.shipPrice),
      shipSpeed(other.shipSpeed),
      activeCaravanRoute(other.activeCaravanRoute ? std::make_unique<ShipRoute>(*other.activeCaravanRoute) : nullptr),
      addonSlots(other.addonSlots),
      lastMessageSent(other.lastMessageSent) {}

ShipData& ShipData::operator=(const ShipData& other) {
    // The temporary is a full copy made before this ship is touched, and assigning it selects the
    // move assignment; without one this line would call itself endlessly.
    if (this != &other) *this = ShipData(other);
    return *this;
}

// ---- save block ----

ShipData::ShipData(engine::BinaryReader& reader, int32_t version) : mainShipContainer(reader, version) {
    // The hold has already been read by the initialiser, which matches Save writing it first.
    mapPosition.x = reader.ReadFloat();
    mapPosition.y = reader.ReadFloat();
    crew = reader.ReadInt32();
    maxCrew = reader.ReadInt32();
    optimalCrew = reader.ReadInt32();
    maxFuel = reader.ReadFloat();
    currentFuel = reader.ReadFloat();
    consumptionPerSecond = reader.ReadFloat();
    maintenanceCost = reader.ReadInt32();
    addonSlotAmount = reader.ReadInt32();
    docked = reader.ReadBool();
    shipType = static_cast<SHIP_TYPE>(reader.ReadInt16());
    shipPrice = reader.ReadInt32();
    shipSpeed = reader.ReadFloat();
    // Has to stand before the reserve, where a negative count cast to size_t would ask for an
    // enormous list. The 6 is two bytes of module plus four of durability.
    reader.CheckCount(addonSlotAmount, 6);  // int16 module, float durability
    addonSlots.reserve(static_cast<size_t>(addonSlotAmount));
    for (int32_t i = 0; i < addonSlotAmount; ++i) {
        const auto addon = static_cast<SHIP_ADDON>(reader.ReadInt16());
        const float durability = reader.ReadFloat();
        addonSlots.emplace_back(addon, durability);
    }
    // The version test must come first: older files have no route flag, and reading one would eat
    // a byte of the data behind it.
    if (version >= CARAVANS_VERSION && reader.ReadBool()) {
        activeCaravanRoute = std::make_unique<ShipRoute>(reader, version);
    }
    if (version >= FULL_RELEASE_VERSION) waterStored = reader.ReadInt32();
}

void ShipData::Save(engine::BinaryWriter& writer) const {
    mainShipContainer.Save(writer);
    writer.WriteFloat(mapPosition.x);
    writer.WriteFloat(mapPosition.y);
    writer.WriteInt32(crew);
    writer.WriteInt32(maxCrew);
    writer.WriteInt32(optimalCrew);
    writer.WriteFloat(maxFuel);
    writer.WriteFloat(currentFuel);
    writer.WriteFloat(consumptionPerSecond);
    writer.WriteInt32(maintenanceCost);
    writer.WriteInt32(addonSlotAmount);
    writer.WriteBool(docked);
    writer.WriteInt16(static_cast<int16_t>(shipType));
    writer.WriteInt32(shipPrice);
    writer.WriteFloat(shipSpeed);
    // Exactly addonSlotAmount slots, so the block reads back even if the list was resized.
    for (int32_t i = 0; i < addonSlotAmount; ++i) {
        // A slot missing from the list is written as a default one, since the reader expects as
        // many slots as the count announced.
        const ShipAddonSlot slot =
            static_cast<size_t>(i) < addonSlots.size() ? addonSlots[static_cast<size_t>(i)] : ShipAddonSlot();
        writer.WriteInt16(static_cast<int16_t>(slot.addon));
        writer.WriteFloat(slot.durability);
    }
    writer.WriteBool(activeCaravanRoute != nullptr);
    if (activeCaravanRoute) activeCaravanRoute->Save(writer);
    writer.WriteInt32(waterStored);
}

// ---- fuel ----

void ShipData::AddFuel(float amount, bool instantRefill) {
    // Only what fits is added and reported: with 45 of 50 in the tank, adding 10 reports 5.
    const float added = std::min(amount, maxFuel - currentFuel);
    currentFuel += added;
    SendFuelMessage(added, instantRefill);
}

bool ShipData::RemoveFuel(float amount) {
    // Never more than the charge left: the tank stops at empty.
    float removed = amount;
    // An amount equal to the charge takes the other branch, so emptying the tank exactly still
    // returns true.
    if (amount > currentFuel) {
        removed = currentFuel;
        currentFuel = 0.0f;
    } else {
        currentFuel -= amount;
    }
    const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    // Fuel drains in many small steps, so messages go out at most every half second, unless one
    // removal exceeds a tenth of the tank. The change sent covers this call alone, not the steps
    // skipped before it; the new total is the value to rely on.
    if (now - lastMessageSent >= 0.5f || removed > maxFuel / 10.0f) {
        SendFuelMessage(-removed, false);
        lastMessageSent = now;
    }
    // False means the tank ran dry before the whole amount was paid. The exact float comparison
    // works because removed is an untouched copy of amount unless it was cut.
    return removed == amount;
}

void ShipData::TotalRefill() {
    const float change = maxFuel - currentFuel;
    currentFuel = maxFuel;
    SendFuelMessage(change, false);
}

int32_t ShipData::getFuelNeeded() const { return static_cast<int32_t>(std::ceil(maxFuel - currentFuel)); }

bool ShipData::needsFuel() const { return maxFuel - currentFuel >= 1.0f || currentFuel < 0.95f * maxFuel; }

int32_t ShipData::TryTakeFuelFromStorage() {
    // A fifth of the tank, rounded down, but at least 2: a tank of 64 asks for 12 batteries, a
    // tank of 8 for 2.
    const int32_t wanted = static_cast<int32_t>(std::max(maxFuel / 5.0f, 2.0f));
    const int32_t taken = mainShipContainer.RemoveItem(SHIP_BATTERY, wanted, false);
    if (taken == 0) return 0;
    const float added = std::min(static_cast<float>(taken), maxFuel - currentFuel);
    currentFuel += added;
    SendFuelMessage(added, true);
    // Returns the number of batteries used, which can be more than the charge added when the tank
    // was nearly full.
    return taken;
}

float ShipData::getPerformanceRatio() const {
    // A quarter of the performance is fixed and the rest grows with the crew: 4 of 8 optimal hands
    // give 0.5 x 0.75 + 0.25 = 0.625. Crew above the optimum adds nothing.
    return MinF(static_cast<float>(crew) / static_cast<float>(optimalCrew) * 0.75f + 0.25f, 1.0f);
}

float ShipData::getFuelConsumptionPerSecond(const Captain* captain) const {
    const float efficiency = captain ? captain->gameSkills.GetSkillEffect(GameSkills::FUEL_EFFICIENCY_ID) : 0.0f;
    // An undermanned ship also burns less: a rate of 2 with a captain's efficiency of 0.1 and a
    // ratio of 0.625 gives 2 x 0.9 x 0.625 = 1.125. No captain counts as an efficiency of 0.
    return consumptionPerSecond * (1.0f - efficiency) * getPerformanceRatio();
}

void ShipData::SendFuelMessage(float change, bool instant) const {
    ObserverEngine::ObserverMessage msg(FUEL_MESSAGE_KEY);
    // Despite the key's name this is a fraction, 0.5 for a half-full tank.
    msg.data[FUEL_PERCENTAGE_KEY] = currentFuel / maxFuel;
    msg.data[FUEL_CHANGE_VALUE_KEY] = change;
    msg.data[FUEL_NEW_TOTAL_VALUE_KEY] = currentFuel;
    msg.data[FUEL_INSTANT_INDICATOR_REFILL] = instant;
    Post(FUEL_CHANNEL, msg);
}

// ---- crew and water ----

void ShipData::AddCrew(int32_t n) {
    // The sum is taken in 64 bits so that a large n cannot overflow before the cap at maxCrew
    // applies.
    crew = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(crew) + n, maxCrew));
    SendCrewMessage(n);
}

void ShipData::RemoveCrew(int32_t n) {
    // At least one hand stays aboard: removing 5 from a crew of 3 leaves 1.
    crew = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(crew) - n, 1));
    SendCrewMessage(n);
}

void ShipData::SendCrewMessage(int32_t change) const {
    ObserverEngine::ObserverMessage msg(CREW_MESSAGE_KEY);
    msg.data[CREW_ADDITION_KEY] = change;
    msg.data[CREW_TOTAL_VALUE_KEY] = crew;
    Post(CREW_CHANNEL, msg);
}

void ShipData::AddWater(int32_t n) {
    // Summed in 64 bits like the crew, then capped at what the ship can store at present.
    waterStored = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(waterStored) + n, static_cast<int64_t>(getMaxWaterStored())));
    Post(FUEL_CHANNEL, ObserverEngine::ObserverMessage(WATER_CHANGED_KEY));
}

// ---- modules ----

bool ShipData::hasAddon(SHIP_ADDON module, bool zeroCounts) const {
    // With zeroCounts a worn-out module still counts as installed; without it the module must have
    // enough durability left to be used.
    return std::any_of(addonSlots.begin(), addonSlots.end(), [&](const ShipAddonSlot& s) {
        return s.addon == module && (zeroCounts || s.durability >= DURABILITY_MINIMUM);
    });
}

ShipData::ModuleUseResponse ShipData::takeModuleDurability(SHIP_ADDON module, float durabilityTaken) {
    for (ShipAddonSlot& slot : addonSlots) {
        // Worn-out copies are passed over, so two modules of the same kind are used up one after
        // the other, in slot order.
        if (slot.addon != module || slot.durability < DURABILITY_MINIMUM) continue;
        slot.durability -= durabilityTaken;
        if (slot.durability < DURABILITY_MINIMUM) {
            slot.durability = 0.0f;
            // The second value names a module that broke through this use, and is NONE while it
            // still works. Wear beyond what this slot had left is not carried over to another
            // copy.
            return {true, module};
        }
        return {true, SHIP_ADDON::NONE};
    }
    return {false, SHIP_ADDON::NONE};
}

void ShipData::InstallAddon(int32_t slot, SHIP_ADDON module) {
    if (slot < 0 || static_cast<size_t>(slot) >= addonSlots.size()) {
        engine::Log::Warning("ShipData.InstallAddon - no module slot " + std::to_string(slot));
        return;
    }
    // Replaces whatever the slot held, without charging for it. A scrap processor starts at 0
    // because its durability counts the scrap fed into it; other modules start unworn.
    addonSlots[static_cast<size_t>(slot)] = {module, module == SHIP_ADDON::SCRAP_PROCESSOR ? 0.0f : 1.0f};
    Post(FUEL_CHANNEL, ObserverEngine::ObserverMessage(MODULE_PURCHASE_KEY));
}

bool ShipData::ModuleNeedsRepairs() const {
    return std::any_of(addonSlots.begin(), addonSlots.end(), [](const ShipAddonSlot& s) {
        // The margin below 1 absorbs rounding from repairs added up in fractions. Repair costs are
        // not looked at, so true does not promise that RestoreMostDamagedAddon finds something to
        // repair.
        return s.addon != SHIP_ADDON::NONE && s.durability < 0.9999f;
    });
}

// Spends all the given scrap on a single module, the one with the lowest durability that has a
// repair cost. It takes no scrap out of the hold itself; false tells the caller that nothing was
// repaired.
bool ShipData::RestoreMostDamagedAddon(int32_t scrap) {
    ShipAddonSlot* chosen = nullptr;
    int32_t cost = 0;
    for (ShipAddonSlot& slot : addonSlots) {
        if (slot.addon == SHIP_ADDON::NONE || slot.durability >= 1.0f) continue;
        const ModulePurchaseRequirements* entry = GetModuleRequirements(slot.addon);
        // Modules with a repair cost of 0, such as sails, are skipped, which also keeps the
        // division below away from zero.
        if (!entry || entry->scrapRepairCost < 1) continue;
        // The strict comparison lets the earlier slot win a tie. An empty scrap processor stands
        // at 0 and so comes ahead of modules that are merely damaged.
        if (!chosen || slot.durability < chosen->durability) {
            chosen = &slot;
            cost = entry->scrapRepairCost;
        }
    }
    if (!chosen) return false;
    // The cost is the scrap for a full repair: one scrap on axes, which cost 10, restores 0.1.
    chosen->durability += static_cast<float>(scrap) / static_cast<float>(cost);
    // The processor costs 40, so each scrap adds 0.025 and the fortieth completes it; 39 reach
    // only 0.975. The limit of 0.99 forgives rounding in that sum. A full processor yields one
    // iron and starts again from 0.
    if (chosen->addon == SHIP_ADDON::SCRAP_PROCESSOR && chosen->durability >= 0.99f) {
        if (playChargeUpSound) playChargeUpSound();
        chosen->durability = 0.0f;
        mainShipContainer.Add("res_iron", 1, ResourceLoader::GetMaxStackSize("res_iron"));
    }
    return true;
}

// ---- others ----

bool ShipData::HasRoute() const {
    // A route object alone is not enough: one without points, or one already finished, counts as
    // no route.
    return activeCaravanRoute && !activeCaravanRoute->routePoints.empty() && !activeCaravanRoute->IsDone();
}

std::string ShipData::ShipTypeToSizeString(SHIP_TYPE type) {
    // The text keys do not follow the enumerator names strictly, so each is spelled out. A number
    // outside the enum, which a save file can bring in through the cast, falls through to the
    // empty string.
    switch (type) {
        case SHIP_TYPE::VERY_SMOL: return "very_small_ship_size_name";
        case SHIP_TYPE::SMOL: return "small_ship_size_name";
        case SHIP_TYPE::MEDIUM: return "medium_ship_size_name";
        case SHIP_TYPE::LARGE: return "large_ship_size_name";
        case SHIP_TYPE::YUGE: return "huge_ship_size_name";
        case SHIP_TYPE::STARTER: return "starter_ship_size_name";
        case SHIP_TYPE::TINY: return "tiny_ship_size_name";
        case SHIP_TYPE::YELLOWZONE: return "yellowzone_ship_name";
        case SHIP_TYPE::REDZONE: return "redzone_ship_name";
        case SHIP_TYPE::LIGHTBLUEZONE: return "bluezone_ship_name";
        case SHIP_TYPE::TURTLE: return "turtle_ship_name";
    }
    return "";
}

bool ShipData::isBeginnerShip() const {
    return shipType == SHIP_TYPE::VERY_SMOL || shipType == SHIP_TYPE::SMOL || shipType == SHIP_TYPE::STARTER ||
           shipType == SHIP_TYPE::TINY;
}

const std::vector<ShipData::ModulePurchaseRequirements>& ShipData::MODULE_PURCHASE_REQUIREMENTS() {
    using A = SHIP_ADDON;
    // Built once on the first call and never changed, so the entry pointers from
    // GetModuleRequirements stay valid.
    static const std::vector<ModulePurchaseRequirements> table = {
        {A::NONE, {}, "addon_none", 0, false},
        {A::AXES, Gold(120), "addon_axes", 10, false},
        {A::BASKETS, Gold(60), "addon_baskets", 5, false},
        {A::IRON_PICKAXES, Gold(225), "addon_iron_pickaxes", 15, false},
        {A::STEEL_PICKAXES, Gold(750), "addon_steel_pickaxes", 25, false},
        {A::SAILS, Gold(500), "addon_sails", 0, true},
        {A::SHOVELS, Gold(75), "addon_shovels", 8, false},
        {A::STURDY_PICKAXES, Tickets(3), "addon_sturdy_pickaxes", 35, false},
        {A::STURDY_SHOVELS, Tickets(1), "addon_sturdy_shovels", 15, false},
        {A::SPYGLASS, Tickets(1), "addon_spyglass", 0, true},
        {A::AUTOCHARGER, Tickets(6), "addon_autocharger", 0, false},
        {A::SAILS_2, Tickets(10), "addon_supersails", 0, true},
        {A::CRANE, Gold(250), "addon_crane", 30, true},
        {A::LIGHTNING_CATCHER, Tickets(8), "addon_lightning_catcher", 25, true},
        {A::SCRAP_PROCESSOR, Tickets(3), "addon_scrap_processor", 40, true},
        {A::SCRAP_MAGNET, Tickets(12), "addon_scrap_magnet", 0, true},
        {A::SCYTHES, Gold(100), "addon_scythes", 16, true},
        {A::WATER_BARREL, Gold(2000), "addon_water_barrel", 0, true},
    };
    return table;
}

// NONE has an entry of its own, so nullptr means a module number that the table does not know.
const ShipData::ModulePurchaseRequirements* ShipData::GetModuleRequirements(SHIP_ADDON module) {
    for (const ModulePurchaseRequirements& entry : MODULE_PURCHASE_REQUIREMENTS()) {
        if (entry.addon == module) return &entry;
    }
    return nullptr;
}

}  // namespace velmora
