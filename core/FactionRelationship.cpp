/*
 * Keeps factions in a keyed table, moves a faction up its tiers as points come in, and reads and
 * writes that table. Loading takes the fields in the order Write emits them, then applies upgrades
 * chosen by file version: an added tier, a renamed key, and factions that older files lack.
 * Additions go through AddFaction, so whichever faction takes a key first keeps it.
 */
#include "core/FactionRelationship.h"

#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"

namespace velmora {

namespace {

constexpr const char* kOldGuildKey = "velmora_tradeguild";
constexpr const char* kGuildKey = "velmora_tradeguild_0";
constexpr const char* kShipshopKey = "velmora_shipshop";

FactionRelationship::Faction::RelationshipLevel MasterTier() {
    return {"trade_guild_rank_master", "trade_guild_rank_master_desc", 1000};
}

}  // namespace

FactionRelationship::Faction::ReputationIncreaseResult FactionRelationship::Faction::IncreaseReputation(int32_t points) {
    ReputationIncreaseResult result;
    // The level is the index of the tier being worked toward, so a level equal to the tier count
    // means every tier is reached. The test also keeps a negative level read from a save away from
    // the index below.
    if (relationshipLevel < 0 || relationshipLevel >= static_cast<int32_t>(relationshipTiers.size())) return result;
    result.scoreBefore = relationshipScore;
    // Adding as unsigned lets an overflow wrap; overflow in signed addition would be undefined
    // behaviour.
    relationshipScore = static_cast<int32_t>(static_cast<uint32_t>(relationshipScore) + static_cast<uint32_t>(points));
    // Taken before the level moves, so repLevel names the tier just reached and not the one after
    // it.
    const RelationshipLevel& aimed = relationshipTiers[static_cast<size_t>(relationshipLevel)];
    if (relationshipScore < aimed.pointRequirement) {
        result.scoreAfter = relationshipScore;
    } else {
        result.scoreAfter = aimed.pointRequirement;
        // At 350 of 358 points, a gain of 20 reports a scoreAfter of 358 and the next rank starts
        // from 0; the other 12 points are gone.
        relationshipScore = 0;
        ++relationshipLevel;
        result.reachedNewRep = true;
    }
    result.amount = points;
    result.repLevel = aimed;
    return result;
}

std::vector<FactionRelationship::Faction::RelationshipLevel> FactionRelationship::TradeGuildTiers() {
    return {{"trade_guild_rank_apprentice", "trade_guild_rank_apprentice_desc", 358},
            {"trade_guild_rank_journeyman", "trade_guild_rank_journeyman_desc", 600},
            MasterTier()};
}

std::vector<FactionRelationship::Faction::RelationshipLevel> FactionRelationship::ShipwrightTiers() {
    return {{"shipwright_rank_0", "shipwright_rank_0_desc", 120}, {"shipwright_rank_1", "shipwright_rank_1_desc", 120}};
}

bool FactionRelationship::AddFaction(Faction faction) {
    if (availableFactions.Contains(faction.key)) return false;
    // Copied first because the faction, its key included, is moved from in the same call.
    std::string key = faction.key;
    availableFactions.Set(key, std::move(faction));
    return true;
}

FactionRelationship::FactionRelationship(engine::BinaryReader& reader, int32_t version) {
    // A faction takes at least two length bytes and three int32.
    const int32_t count = reader.ReadCount(14);
    for (int32_t i = 0; i < count; ++i) {
        Faction faction;
        faction.key = reader.ReadString();
        faction.factionName = reader.ReadString();
        faction.relationshipLevel = reader.ReadInt32();
        faction.relationshipScore = reader.ReadInt32();
        // Two length bytes and one int32 make 6 the smallest tier.
        const int32_t tiers = reader.ReadCount(6);
        faction.relationshipTiers.reserve(static_cast<size_t>(tiers));
        for (int32_t t = 0; t < tiers; ++t) {
            Faction::RelationshipLevel level;
            level.relationshipLevelNameKey = reader.ReadString();
            level.relationshipDescriptionKey = reader.ReadString();
            level.pointRequirement = reader.ReadInt32();
            faction.relationshipTiers.push_back(std::move(level));
        }
        // The guild had two ranks before guild tickets came, and one key before the map grew regions.
        if (version < GUILD_TICKETS_VERSION && faction.key == kOldGuildKey && faction.relationshipTiers.size() <= 2) {
            faction.relationshipTiers.push_back(MasterTier());
        }
        // Has to follow the tier check, which compares with the old key; renamed earlier, the
        // guild would miss its third rank.
        if (version < EXPANDED_MAP_VERSION && faction.key == kOldGuildKey) faction.key = kGuildKey;
        if (!AddFaction(std::move(faction))) {
            engine::Log::Warning("FactionRelationship - a repeated faction in the save was skipped");
        }
    }
    if (version < COMMON_GUILD_FACTION_VERSION) {
        // Runs after the rename, so a guild read from the file keeps its score and this fresh one
        // is refused.
        AddFaction(Faction(kGuildKey, TranslationHandler::Translate("guild_faction_name"), TradeGuildTiers()));
    }
    if (version < GUILD_TICKETS_VERSION) {
        AddFaction(Faction(kShipshopKey, TranslationHandler::Translate("ship_faction_name"), ShipwrightTiers()));
    }
}

void FactionRelationship::Write(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(availableFactions.size()));
    for (const auto& [key, faction] : availableFactions) {
        writer.WriteString(faction.key);
        writer.WriteString(faction.factionName);
        writer.WriteInt32(faction.relationshipLevel);
        writer.WriteInt32(faction.relationshipScore);
        writer.WriteInt32(static_cast<int32_t>(faction.relationshipTiers.size()));
        for (const auto& tier : faction.relationshipTiers) {
            writer.WriteString(tier.relationshipLevelNameKey);
            writer.WriteString(tier.relationshipDescriptionKey);
            writer.WriteInt32(tier.pointRequirement);
        }
    }
}

}  // namespace velmora
