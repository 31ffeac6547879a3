/*
 * Translates an achievement kind into its store id and passes that to the game service. Name and
 * Id share one range check, so Complete can take a value outside the enum and end in a log line
 * instead of reading past a table.
 */
#include "core/AchievementWrapper.h"

#include <array>
#include <exception>

#include "core/GameServiceWrapper.h"
#include "engine/platform/Log.h"

namespace velmora {

namespace {

// Both tables are indexed by the enum's number, so their order must follow AType: GET_RICH is 1
// and reads entry 1. A list that is too short still compiles and leaves null pointers at its end.
constexpr std::array<const char*, AchievementWrapper::KIND_COUNT> NAMES{
    "FEED_FISH_GOD",     "GET_RICH",      "FIND_GIANT_ISLAND", "BOUGHT_AN_ISLAND",
    "INVESTED_INTO_BANK", "BOUGHT_A_SHIP", "FUELED_A_SHIP",     "COMPLETED_A_QUEST",
    "TOO_BIG_TO_FAIL",   "SUPPLIER",      "LIGHTHOUSE_BUILDER", "BOTANICAL"};

// Our own ids in the store listing, one per kind.
constexpr std::array<const char*, AchievementWrapper::KIND_COUNT> IDS{
    "velmora_feed_fish_god",     "velmora_get_rich",      "velmora_find_giant_island",
    "velmora_bought_an_island",  "velmora_invested_into_bank", "velmora_bought_a_ship",
    "velmora_fueled_a_ship",     "velmora_completed_a_quest", "velmora_too_big_to_fail",
    "velmora_supplier",          "velmora_lighthouse_builder", "velmora_botanical"};

// An enum with an int32_t base can hold any int32_t, so a cast value such as -1 or 12 has to be
// turned away here.
bool IsKind(AchievementWrapper::AType aType) {
    const auto value = static_cast<int32_t>(aType);
    return value >= 0 && value < AchievementWrapper::KIND_COUNT;
}

}  // namespace

std::string AchievementWrapper::Name(AType aType) {
    if (!IsKind(aType)) return std::to_string(static_cast<int32_t>(aType));
    return NAMES[static_cast<size_t>(aType)];
}

std::string AchievementWrapper::Id(AType aType) {
    return IsKind(aType) ? IDS[static_cast<size_t>(aType)] : "";
}

void AchievementWrapper::Complete(AType aType) {
    // Built outside the try block so that the handler below can still name the achievement.
    const std::string name = Name(aType);
    try {
        const std::string id = Id(aType);
        GameServiceWrapper* service = GameServiceWrapper::Instance();
        // The id is empty just when the kind is out of range.
        if (!service || id.empty()) {
            // Nothing is kept here: the store keeps what was earned, and an event that happens
            // again is simply reported again.
            engine::Log::Warning("AchievementWrapper.Complete - GPGS, no code for achievement : " + name);
            return;
        }
        service->UnlockSuccess(id);
    } catch (const std::exception& e) {
        engine::Log::Error("Could not complete achievement " + name + "due to error:" + e.what());
    }
}

}  // namespace velmora
