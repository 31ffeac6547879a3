#pragma once
// The groups the player earns reputation with (the trade guilds, the shipwrights ...), each with
// ranks that need a number of points from the rank before.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class FactionRelationship {
public:
    class Faction {
    public:
        struct RelationshipLevel {
            std::string relationshipLevelNameKey;
            std::string relationshipDescriptionKey;
            int32_t pointRequirement = 0;
            bool operator==(const RelationshipLevel&) const = default;
        };

        // What one reputation gain did, for the reputation notice.
        struct ReputationIncreaseResult {
            int32_t amount = 0;
            int32_t scoreBefore = 0;
            int32_t scoreAfter = 0;
            bool reachedNewRep = false;
            RelationshipLevel repLevel;  // the rank aimed at
            bool operator==(const ReputationIncreaseResult&) const = default;
        };

        Faction() = default;
        Faction(std::string factionKey, std::string name, std::vector<RelationshipLevel> tiers)
            : key(std::move(factionKey)), factionName(std::move(name)), relationshipTiers(std::move(tiers)) {}

        // Adds points toward the next rank; at most one rank per call, and points beyond its
        // threshold are dropped. At the highest rank nothing changes and the result is all zero.
        ReputationIncreaseResult IncreaseReputation(int32_t points);

        std::string key;
        std::string factionName;  // translated when the faction was made, stored as text
        int32_t relationshipScore = 0;
        int32_t relationshipLevel = 0;
        std::vector<RelationshipLevel> relationshipTiers;
    };

    // Versions at which the faction table changed.
    static constexpr int32_t COMMON_GUILD_FACTION_VERSION = 3;
    static constexpr int32_t GUILD_TICKETS_VERSION = 6;
    static constexpr int32_t EXPANDED_MAP_VERSION = 9;

    FactionRelationship() = default;
    // Reads the block written by Write and brings factions of older files up to date.
    FactionRelationship(engine::BinaryReader& reader, int32_t version);

    Faction* GetFaction(const std::string& key) { return availableFactions.Find(key); }
    // Adds a faction under its key; a key already present keeps its first faction.
    bool AddFaction(Faction faction);

    void Write(engine::BinaryWriter& writer) const;

    // The trade guild's and the shipwrights' standard ranks, as new maps make them.
    static std::vector<Faction::RelationshipLevel> TradeGuildTiers();
    static std::vector<Faction::RelationshipLevel> ShipwrightTiers();

    OrderedMap<std::string, Faction> availableFactions;
};

}  // namespace velmora
