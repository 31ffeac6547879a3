/*
 * Builds the guild's panel from the current session and the tile's record, in the order mailbox,
 * story quest, guild task, donation. Building a mailbox, taking the task and donating all close
 * the panel first and do their work afterwards, so their callbacks look up the session, ship or
 * scene anew. The guild task sits in one static slot that getBuildingOptions asks for an offer and
 * the row's click reads later. A mailbox purchase runs through payment, reputation, the change to
 * the record and then a message to observers.
 */
#include "buildings/processors/TradeGuildProcessor.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "ui/FactionPanel.h"
#include "ui/effects/EffectSounds.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/quests/QuestGenerator.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{IslandTileStruct::GUILD_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<TradeGuildProcessor>};
using Icon = ProcessorRows::Icon;
using Cost = ResourceCostHint::ResourceCostRecord;

// Handed to the offer slot as its generator, so that the slot needs to know nothing of how a guild
// task is made.
QuestGenerator::QuestPtr GenerateTask(IslandTileStruct& record, GameSession& session) {
    return QuestGenerator::GenerateGuildTask(record.islandId, record.tileId, session);
}

}  // namespace

InfoCardTemplate TradeGuildProcessor::cardTemplate{InfoCardLayouts::TRADE_GUILD};

TradeGuildProcessor::TradeGuildProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    // The template is static, so this readies the one shared card that getDescriptor later takes
    // from.
    cardTemplate.Load();
}

QuestOfferSlot& TradeGuildProcessor::Offer() {
    // A function-local static: the task row's click captures nothing and still reaches the slot
    // that getBuildingOptions used.
    static QuestOfferSlot slot;
    return slot;
}

const std::vector<ResourceCostHint::ResourceCostRecord>& TradeGuildProcessor::mailboxCosts() {
    // The cost hint, both affordability checks and the payment read this one list, so the price
    // shown is the price taken.
    static const std::vector<Cost> costs = {{5, Cost::resType::item, "res_iron_ingot"},
                                            {5, Cost::resType::item, "res_lumber"}};
    return costs;
}

// Tests CanAddQuest itself although getBuildingOptions has done so, which keeps the answer right
// for other callers of this public method.
bool TradeGuildProcessor::MedicineQuestAvailable(const IslandTileStruct& guild, GameSession& session) {
    // "4": Ash's letter asking for a visit has been read; "5": her medicine quest has started.
    return session.CanAddQuest() && guild.biome == GameMap::BIOME_RED && session.hasFlag("4") &&
           !session.hasFlag("5");
}

bool TradeGuildProcessor::SupplyChainQuestAvailable(const IslandTileStruct& guild, GameSession& session) {
    // "0": the supply-chain quest has started.
    return session.CanAddQuest() && guild.biome == GameMap::BIOME_CENTRAL && session.isCampaign() &&
           !session.hasFlag("0");
}

BuildingProcessor::BuildingOptionList TradeGuildProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate("guild_welcome_header"), tile);
    GameSession* session = ActiveSession::Get();
    if (!session) return list;

    const auto* guild = dynamic_cast<const TradeGuildTileStruct*>(tile);
    // A guild with a mailbox never gets the build row, and its mail row appears only while there
    // is new mail. A record of another class gets neither row.
    if (guild && guild->hasMailbox) {
        if (session->getNewMail()) {
            list.options.push_back(ProcessorRows::CheckMailRow());
        }
    } else if (guild) {
        const SessionQuest* mailboxes = session->GetQuest(QuestGenerator::KEY_MAILBOXES);
        // While the mailbox quest runs, only the guilds it names; once it is done ("8"), every guild.
        const bool canBuild = mailboxes ? mailboxes->IsQuestTarget(tile->islandId) : session->hasFlag("8");
        if (canBuild) {
            // The click captures the record and not the processor, and BuildMailbox is static, so
            // the processor need not outlive the panel.
            list.options.push_back(ProcessorRows::Button(
                Icon::BUILD, "build_mailbox", [record = tile] { BuildMailbox(record); }, ExplainMailboxPurchase));
        }
    }

    // At most one story row is added, with the medicine quest tested first.
    if (session->CanAddQuest()) {
        if (MedicineQuestAvailable(*tile, *session))
            list.options.push_back(ProcessorRows::StoryQuestRow(*tile, "quest_4_name_menu", "ash", "quest_4_intro_menu",
                                                                QuestGenerator::GenerateAshMedicineQuest));
        else if (SupplyChainQuestAvailable(*tile, *session))
            list.options.push_back(ProcessorRows::StoryQuestRow(*tile, "quest_5_name_menu", "ash", "quest_5_intro_menu",
                                                                QuestGenerator::GenerateAshIslandBuyQuest));
    }

    // A quest started here, or no room for another, puts a hint in place of the task. When the
    // slot has no offer, there is no task row at all.
    if (ProcessorRows::QuestStartedHere(*session, *tile) || !session->CanAddQuest()) {
        list.options.push_back(ProcessorRows::Text(Icon::QUEST, "complete_quest_first"));
    } else if (Offer().Offer(*tile, *session, GenerateTask)) {
        list.options.push_back(ProcessorRows::Button(Icon::QUEST, "take_guild_task", [] {
            ProcessorRows::CloseThen([] { ProcessorRows::OfferFromSlot(Offer()); });
        }));
    }

    // Added whatever the state of quests and mailbox. If no island scene is active once the panel
    // has closed, the click opens nothing.
    list.options.push_back(ProcessorRows::Button(
        Icon::TRADE, "donate_goods",
        [] {
            ProcessorRows::CloseThen([] {
                if (IslandSceneActions* scene = IslandSceneActions::Active())
                    scene->OpenDonation(ResourceContainer(DONATION_SLOTS), 0);
            });
        },
        [] {
            BuildingOptionPanel* panel = BuildingOptionPanel::Active();
            if (!panel) return;
            panel->HideCharacter();
            panel->ShowExplanation(TranslationHandler::Translate("donate_goods"),
                                   TranslationHandler::Translate("donate_goods_explanation"));
        }));
    return list;
}

void TradeGuildProcessor::BuildMailbox(IslandTileStruct* record) {
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // A first check, made before the panel is told to close. A missing session or ship is answered
    // with the same toast as a lack of goods.
    if (!ship || !ResourceCostHint::CanAfford(mailboxCosts(), session->resources, ship->mainShipContainer)) {
        ProcessorRows::Toast("cant_afford_mailbox");
        return;
    }
    ProcessorRows::CloseThen([record] {
        GameSession* active = ActiveSession::Get();
        ShipData* playerShip = active ? active->getPlayerShip() : nullptr;
        auto* guild = dynamic_cast<TradeGuildTileStruct*>(record);
        // Checked again: the hold may have changed while the panel slid away.
        if (!playerShip || !guild || guild->hasMailbox ||
            !ResourceCostHint::CanAfford(mailboxCosts(), active->resources, playerShip->mainShipContainer))
            return;
        // Every test that can refuse lies above. From here the code runs through to
        // InstallMailbox, so goods are not taken without the mailbox being installed.
        engine::Log::Info("Installed mailbox");
        ResourceCostHint::Purchase(mailboxCosts(), active->resources, playerShip->mainShipContainer);
        const std::string factionKey = guild->getFactionKey();
        auto* map = dynamic_cast<GameMap*>(active->currentMap.get());
        // An empty faction key, a map of another class or an unknown faction skips only the
        // reputation; the mailbox is installed all the same.
        FactionRelationship::Faction* faction =
            !factionKey.empty() && map ? map->factions.GetFaction(factionKey) : nullptr;
        if (faction) {
            const auto result = faction->IncreaseReputation(REPUTATION_FOR_MAILBOX);
            FactionPanel* notice = FactionPanel::activeFactionPanel();
            // Tied to the amount actually gained, so a raise that yields nothing stays silent.
            if (result.amount > 0 && notice) {
                notice->Show(QuestGenerator::FormatText(
                                 TranslationHandler::Translate("reputation_rank"),
                                 {faction->factionName,
                                  TranslationHandler::Translate(result.repLevel.relationshipLevelNameKey)}),
                             3.0f, result, true);
            }
        }
        // Comes before the message, so that an observer reacting to mailbox_built can already find
        // the guild changed.
        guild->InstallMailbox();
        if (ObserverEngine* bus = ObserverEngine::instance())
            bus->SendGameMessage("mail", ObserverEngine::ObserverMessage("mailbox_built"));
        EffectSounds::Play("purchaseDoneSound", 1.0f, 1.0f, 1.0f);
    });
}

void TradeGuildProcessor::ExplainMailboxPurchase() {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->ShowCostHint(TranslationHandler::Translate(IslandTileStruct::GUILD_IDENTIFICATOR),
                            TranslationHandler::Translate("construct_mailbox"),
                            TranslationHandler::Translate("construct_mailbox_description"), mailboxCosts());
}

engine::GameObject* TradeGuildProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::GUILD_IDENTIFICATOR);
}

}  // namespace velmora
