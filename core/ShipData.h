#pragma once
// One ship of the player: the player's own (entry 0 of the session's list) or a caravan. It owns
// its hold, crew numbers, battery charge (the fuel) with its consumption rules, stored water,
// module slots with wear, map position, docked flag and, for a caravan, its route.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/ShipRoute.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/math/Vector2.h"

namespace velmora {

class Captain;

class ShipData {
public:
    enum class SHIP_TYPE : int16_t {
        VERY_SMOL = 0,
        SMOL = 1,
        MEDIUM = 2,
        LARGE = 3,
        YUGE = 4,
        STARTER = 5,
        TINY = 6,
        YELLOWZONE = 7,
        REDZONE = 8,
        LIGHTBLUEZONE = 9,
        TURTLE = 10,
    };

    enum class SHIP_ADDON : int16_t {
        NONE = 0,
        STORAGE = 1,
        BASKETS = 2,
        AXES = 3,
        IRON_PICKAXES = 4,
        STEEL_PICKAXES = 5,
        FISHING_NETS = 6,
        BUNKS = 7,
        BATTERY = 8,
        SAILS = 9,
        SHOVELS = 10,
        STURDY_SHOVELS = 11,
        STURDY_PICKAXES = 12,
        SPYGLASS = 13,
        AUTOCHARGER = 14,
        SAILS_2 = 15,
        CRANE = 16,
        LIGHTNING_CATCHER = 17,
        SCRAP_PROCESSOR = 18,
        SCRAP_MAGNET = 19,
        SCYTHES = 20,
        WATER_BARREL = 21,
    };

    struct ShipAddonSlot {
        SHIP_ADDON addon = SHIP_ADDON::NONE;
        float durability = 0.0f;  // 1 new, below DURABILITY_MINIMUM broken
        ShipAddonSlot() = default;
        ShipAddonSlot(SHIP_ADDON a, float d) : addon(a), durability(d) {}
        bool operator==(const ShipAddonSlot&) const = default;
    };

    // The answer of wearing a module: whether a working one was found, and the kind that broke
    // in this use (NONE when none did).
    struct ModuleUseResponse {
        bool modulefound = false;
        SHIP_ADDON brokenModule = SHIP_ADDON::NONE;
        bool operator==(const ModuleUseResponse&) const = default;
    };

    // What a module costs and how scrap repairs it.
    class ModulePurchaseRequirements {
    public:
        ModulePurchaseRequirements(SHIP_ADDON module, std::vector<ResourceCostHint::ResourceCostRecord> price,
                                   std::string nameKey, int32_t scrapCost, bool isUnique)
            : addon(module), costs(std::move(price)), name(std::move(nameKey)), unique(isUnique), scrapRepairCost(scrapCost) {}
        std::string GetDesc() const { return name + "_desc"; }

        SHIP_ADDON addon;
        std::vector<ResourceCostHint::ResourceCostRecord> costs;
        std::string name;
        bool unique;
        int32_t scrapRepairCost;  // scrap per full durability; 0: scrap does not repair it
    };

    static constexpr const char* FUEL_CHANNEL = "fuel";
    static constexpr const char* FUEL_MESSAGE_KEY = "fuel";
    static constexpr int32_t FUEL_PERCENTAGE_KEY = 0;
    static constexpr int32_t FUEL_CHANGE_VALUE_KEY = 1;
    static constexpr int32_t FUEL_NEW_TOTAL_VALUE_KEY = 2;
    static constexpr int32_t FUEL_INSTANT_INDICATOR_REFILL = 3;
    static constexpr const char* WATER_CHANGED_KEY = "water_added";
    static constexpr const char* MODULE_PURCHASE_KEY = "module_purchased";
    static constexpr const char* MODULE_USAGE_KEY = "module_used";
    static constexpr const char* CREW_CHANNEL = "crew";
    static constexpr const char* CREW_MESSAGE_KEY = "crew";
    static constexpr int32_t CREW_ADDITION_KEY = 0;
    static constexpr int32_t CREW_TOTAL_VALUE_KEY = 1;
    static constexpr const char* SHIP_CHANNEL = "ship_info";
    static constexpr const char* SHIP_DOCKED_MESSAGE = "ship_docked";
    static constexpr const char* CARAVAN_CHANNEL = "caravan_info";
    static constexpr const char* CARAVAN_AMOUNT_CHANGE = "caravan_amount";
    static constexpr int32_t CARAVAN_AMOUNT_KEY = 0;
    static constexpr const char* SHIP_BATTERY = "res_battery";
    static constexpr float DURABILITY_MINIMUM = 0.01f;
    static constexpr int16_t WATER_COEFF = 8;

    // Versions at which the ship block grew.
    static constexpr int32_t CARAVANS_VERSION = 8;
    static constexpr int32_t FULL_RELEASE_VERSION = 15;

    ShipData(SHIP_TYPE type, int32_t holdCapacity, int32_t crewNow, int32_t crewOptimal, int32_t crewMax,
             int32_t maintenance, float fuelNow, float fuelMax, float consumption, int32_t moduleSlots, int32_t price,
             float speed);
    ShipData(engine::BinaryReader& reader, int32_t version);
    ShipData(const ShipData& other);
    ShipData& operator=(const ShipData& other);
    ShipData(ShipData&&) noexcept = default;
    ShipData& operator=(ShipData&&) noexcept = default;

    // ---- fuel ----
    void AddFuel(float amount, bool instantRefill);
    // Takes the amount, or what is left when the charge is smaller (the tank stops at 0). True
    // when the whole amount could be taken.
    bool RemoveFuel(float amount);
    void TotalRefill();
    int32_t getFuelNeeded() const;
    bool needsFuel() const;
    bool hasFuel() const { return currentFuel > 0.0001f; }
    bool HasFuelInStorage() const { return mainShipContainer.hasItem(SHIP_BATTERY); }
    // Charges from batteries in the hold (up to a fifth of the tank, at least 2); returns the
    // batteries used, which may be more than the charge that fitted.
    int32_t TryTakeFuelFromStorage();
    float getBaseConsumptionPerSecond() const { return consumptionPerSecond; }
    // min(crew / optimalCrew x 0.75 + 0.25, 1).
    float getPerformanceRatio() const;
    // Charge used per second of sailing, less the captain's fuel-efficiency skill (none without
    // a captain).
    float getFuelConsumptionPerSecond(const Captain* captain) const;
    void SendFuelMessage(float change, bool instant) const;

    // ---- crew and water ----
    void AddCrew(int32_t n);
    void RemoveCrew(int32_t n);
    void SendCrewMessage(int32_t change) const;
    void AddWater(int32_t n);
    int32_t getMaxWaterStored() const { return mainShipContainer.storageCapacity * WATER_COEFF; }
    int32_t getWaterNeeded() const { return getMaxWaterStored() - waterStored; }

    // ---- modules ----
    bool hasAddon(SHIP_ADDON module, bool zeroCounts) const;
    // Wears the first working slot of the kind; reports it broken when it falls below 0.01.
    ModuleUseResponse takeModuleDurability(SHIP_ADDON module, float durabilityTaken);
    // Fits a module (the price is the caller's): durability 1, a scrap processor 0.
    void InstallAddon(int32_t slot, SHIP_ADDON module);
    bool ModuleNeedsRepairs() const;
    // Puts scrap into the most worn repairable module; a charged scrap processor turns into one
    // iron in the hold. False when nothing could take scrap.
    bool RestoreMostDamagedAddon(int32_t scrap);

    // ---- others ----
    bool HasRoute() const;
    static std::string ShipTypeToSizeString(SHIP_TYPE type);
    bool isBeginnerShip() const;
    void Save(engine::BinaryWriter& writer) const;

    // Every purchasable module (and NONE), in the order the shops list them.
    static const std::vector<ModulePurchaseRequirements>& MODULE_PURCHASE_REQUIREMENTS();
    // The table entry of a module; nullptr for kinds that cannot be bought.
    static const ModulePurchaseRequirements* GetModuleRequirements(SHIP_ADDON module);

    // Played when a scrap processor finishes a charge; the sound layer sets it (the charge-up
    // effect at volume 0.5).
    static std::function<void()> playChargeUpSound;

    ResourceContainer mainShipContainer;
    engine::Vector2 mapPosition;
    int32_t crew = 0;
    int32_t maxCrew = 0;
    int32_t optimalCrew = 0;
    int32_t maintenanceCost = 0;
    int32_t addonSlotAmount = 0;
    int32_t waterStored = 0;
    float maxFuel = 0.0f;
    float currentFuel = 0.0f;
    float consumptionPerSecond = 0.0f;
    bool docked = false;
    SHIP_TYPE shipType = SHIP_TYPE::STARTER;
    int32_t shipPrice = 0;
    float shipSpeed = 0.0f;
    std::unique_ptr<ShipRoute> activeCaravanRoute;
    std::vector<ShipAddonSlot> addonSlots;
    // Real time of the last throttled fuel message; not saved.
    float lastMessageSent = -1.0f;
};

}  // namespace velmora
