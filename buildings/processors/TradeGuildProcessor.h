#pragma once
// The trade guild: the guild task of the visit (chosen by the guild's region and the player's
// standing with its faction), Ash's story quests, donations, and the mailbox that the mailbox
// story lets the player build into each guild.
#include <vector>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "buildings/QuestOfferSlot.h"
#include "core/ResourceCostHint.h"

namespace velmora {

class GameSession;

class TradeGuildProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit TradeGuildProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // Ash's medicine quest, offered by the red guilds once her letter has been read.
    static bool MedicineQuestAvailable(const IslandTileStruct& guild, GameSession& session);
    // Ash's supply-chain quest, offered by the central guilds in the campaign.
    static bool SupplyChainQuestAvailable(const IslandTileStruct& guild, GameSession& session);

    // Pays for the mailbox and puts it into the guild, or says the player cannot afford it.
    static void BuildMailbox(IslandTileStruct* guild);
    static void ExplainMailboxPurchase();

    // The guild task, shared by every guild for the whole run.
    static QuestOfferSlot& Offer();
    static const std::vector<ResourceCostHint::ResourceCostRecord>& mailboxCosts();
    // Slots of the donation container.
    static constexpr int32_t DONATION_SLOTS = 8;
    static constexpr int32_t REPUTATION_FOR_MAILBOX = 200;
};

}  // namespace velmora
