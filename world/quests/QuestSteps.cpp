// The step kinds of multi-step quests.
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "world/GameMap.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora {

using Step = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP;
using IslandPurchaseStep = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_ISLAND_PURCHASE;
using BuildingPurchaseStep = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_BUILDING_PURCHASE;
using DeliveryStep = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_RESOUCE_DELIVERY;
using MailboxStep = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_MAILXBOX_BUILDING;
using OraWorkshopStep = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP_ORA_WORKSHOP;

namespace {
// The goods a step takes from the player ship's hold, if there is a ship to take them from.
bool CanPay(const std::vector<ResourceCostHint::ResourceCostRecord>& costs, GameSession& session) {
    // No ship means the step can't be paid; testing the pointer first also keeps the container
    // from being reached through null.
    const ShipData* ship = session.getPlayerShip();
    return ship && ResourceCostHint::CanAfford(costs, session.resources, ship->mainShipContainer);
}

// Takes the goods without asking whether they suffice. CanPay answers that separately and neither
// Complete below calls it, so the check has to come before Complete.
void Pay(const std::vector<ResourceCostHint::ResourceCostRecord>& costs, GameSession* session) {
    // A null session ends only the payment: the Complete that called still goes on to announce the
    // step.
    if (!session) {
        engine::Log::Error("QuestGenerator.MultiLayerQuest - No game to take the step's goods from");
        return;
    }
    if (ShipData* ship = session->getPlayerShip())
        ResourceCostHint::Purchase(costs, session->resources, ship->mainShipContainer);
}
}  // namespace

// ---- plain step ----

Step::INTERMEDIATE_STEP(std::string stepName, int32_t island, int32_t tile, STEP_TYPE type, std::string character,
                        std::string line)
    : name(std::move(stepName)),
      targetTile(tile),
      targetIsland(island),
      stepType(type),
      charName(std::move(character)),
      charLine(std::move(line)) {}

// Reads the fields after the type number, which Step::Read has already taken from the stream to
// choose the class; reading it here again would shift each later field.
Step::INTERMEDIATE_STEP(engine::BinaryReader& reader, int32_t, STEP_TYPE type) : stepType(type) {
    name = reader.ReadString();
    targetIsland = reader.ReadInt32();
    targetTile = reader.ReadInt32();
    charName = reader.ReadString();
    charLine = reader.ReadString();
}

// The type goes first because Step::Read needs it to pick a constructor, and the other five fields
// must keep the order in which the reading constructor takes them. Derived steps call this before
// writing their own data.
void Step::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<int32_t>(stepType));
    writer.WriteString(name);
    writer.WriteInt32(targetIsland);
    writer.WriteInt32(targetTile);
    writer.WriteString(charName);
    writer.WriteString(charLine);
}

std::string Step::GetDescription(const GameMap* map) const {
    return QuestGenerator::FormatText(TranslationHandler::Translate(name),
                                      {QuestGenerator::IslandName(map, targetIsland)});
}

// Unlike GetDescription this is given no map, so it asks for the active one, and only when the
// text has a {0} to fill. Other texts come back as translated, with no island lookup.
std::string Step::GetName() const {
    std::string text = TranslationHandler::Translate(name);
    if (text.find("{0}") == std::string::npos) return text;
    return QuestGenerator::FormatText(std::move(text),
                                      {QuestGenerator::IslandName(QuestGenerator::ActiveMap(), targetIsland)});
}

// Announces the step on the quest channel with a pointer to itself, or does nothing without an
// ObserverEngine. A listener may hand the quest in during the send and so end this step, which is
// why no member may be touched afterwards.
void Step::Complete(GameSession*) {
    ObserverEngine* bus = ObserverEngine::instance();
    if (!bus) return;
    ObserverEngine::ObserverMessage message(QuestGenerator::QUEST_PART_COMPLETED_KEY);
    message.Set(QuestGenerator::QUEST_POINTER_DATA_KEY, this);
    bus->SendGameMessage(QuestGenerator::QUEST_CHANNEL, message);
}

// The type number picks the class, whose constructor then reads the rest in the order its Save
// wrote it. A new kind with extra fields needs its own case, or those fields stay unread and
// whatever follows starts in the wrong place.
std::unique_ptr<Step> Step::Read(engine::BinaryReader& reader, int32_t loadedSaveVer) {
    const auto type = static_cast<STEP_TYPE>(reader.ReadInt32());
    switch (type) {
        case STEP_TYPE::BUY_ISLAND:
            return std::make_unique<IslandPurchaseStep>(reader, loadedSaveVer);
        case STEP_TYPE::BUILD_BUILDING:
            return std::make_unique<BuildingPurchaseStep>(reader, loadedSaveVer);
        case STEP_TYPE::RESOURCE_DELIVERY:
            return std::make_unique<DeliveryStep>(reader, loadedSaveVer);
        case STEP_TYPE::MAILBOX_BUILDING:
            return std::make_unique<MailboxStep>(reader, loadedSaveVer);
        case STEP_TYPE::BUILD_ORA_WORKSHOP:
            return std::make_unique<OraWorkshopStep>(reader, loadedSaveVer);
        default:
            // Any other number is a plain step of that type.
            return std::make_unique<Step>(reader, loadedSaveVer, type);
    }
}

// ---- island and building purchases ----

IslandPurchaseStep::INTERMEDIATE_STEP_ISLAND_PURCHASE(std::string stepName, std::string islandBuildingKey)
    : INTERMEDIATE_STEP(std::move(stepName), -1, -1, STEP_TYPE::BUY_ISLAND, "", std::move(islandBuildingKey)) {}

// For this kind charLine holds a translation key, not spoken text, so it is translated before it
// goes into the step's text.
std::string IslandPurchaseStep::GetDescription(const GameMap*) const {
    return QuestGenerator::FormatText(TranslationHandler::Translate(name), {TranslationHandler::Translate(charLine)});
}

std::string IslandPurchaseStep::GetName() const { return GetDescription(QuestGenerator::ActiveMap()); }

// The building key travels in charLine, which the base step already saves, so it needs no field of
// its own.
BuildingPurchaseStep::INTERMEDIATE_STEP_BUILDING_PURCHASE(std::string stepName, int32_t island, int32_t tile,
                                                          std::string buildingKey)
    : INTERMEDIATE_STEP(std::move(stepName), island, tile, STEP_TYPE::BUILD_BUILDING, "", std::move(buildingKey)) {}

std::string BuildingPurchaseStep::GetDescription(const GameMap*) const {
    return QuestGenerator::FormatText(TranslationHandler::Translate(name), {TranslationHandler::Translate(charLine)});
}

std::string BuildingPurchaseStep::GetName() const { return GetDescription(QuestGenerator::ActiveMap()); }

// ---- goods delivery ----

DeliveryStep::INTERMEDIATE_STEP_RESOUCE_DELIVERY(std::string stepName, int32_t island, int32_t tile,
                                                 ResourceContainer items, std::string character, std::string line)
    : INTERMEDIATE_STEP(std::move(stepName), island, tile, STEP_TYPE::RESOURCE_DELIVERY, std::move(character),
                        std::move(line)),
      requiredItems(std::move(items)),
      completionCosts(QuestGenerator::PrepRequirements(requiredItems)) {}

// The base constructor runs first and takes the common fields, then the container reads its items,
// matching Save. The costs aren't in the file; they are worked out again from the items.
DeliveryStep::INTERMEDIATE_STEP_RESOUCE_DELIVERY(engine::BinaryReader& reader, int32_t loadedSaveVer)
    : INTERMEDIATE_STEP(reader, loadedSaveVer, STEP_TYPE::RESOURCE_DELIVERY),
      requiredItems(reader, loadedSaveVer),
      completionCosts(QuestGenerator::PrepRequirements(requiredItems)) {
    // Old saves named the step by its description text.
    if (name == "resource_delivery_quest_text") name = "resource_delivery_quest_name";
}

void DeliveryStep::Save(engine::BinaryWriter& writer) const {
    INTERMEDIATE_STEP::Save(writer);
    requiredItems.Save(writer);
}

bool DeliveryStep::canComplete(GameSession& session) const { return CanPay(completionCosts, session); }

std::string DeliveryStep::GetDescription(const GameMap* map) const {
    return QuestGenerator::DeliveryText(map, requiredItems, targetIsland, targetTile);
}

void DeliveryStep::Complete(GameSession* session) {
    // Goods first: whoever hears the news may hand the quest in, and with it this step, whose
    // costs could then not be read; and a listener that looks at the hold sees it already paid.
    Pay(completionCosts, session);
    INTERMEDIATE_STEP::Complete(session);
}

// ---- mailboxes ----

MailboxStep::INTERMEDIATE_STEP_MAILXBOX_BUILDING(std::string stepName, int32_t biome, int32_t needed)
    : INTERMEDIATE_STEP(std::move(stepName), -1, -1, STEP_TYPE::MAILBOX_BUILDING, "", ""),
      mailboxesNeeded(needed),
      targetBiome(biome) {}

// Three numbers follow the common block in Save's order: biome, needed, built. All are plain
// 32-bit integers, so swapping two reads would raise no error and merely mix up the values.
MailboxStep::INTERMEDIATE_STEP_MAILXBOX_BUILDING(engine::BinaryReader& reader, int32_t loadedSaveVer)
    : INTERMEDIATE_STEP(reader, loadedSaveVer, STEP_TYPE::MAILBOX_BUILDING) {
    targetBiome = reader.ReadInt32();
    mailboxesNeeded = reader.ReadInt32();
    mailboxesBuilt = reader.ReadInt32();
}

void MailboxStep::Save(engine::BinaryWriter& writer) const {
    INTERMEDIATE_STEP::Save(writer);
    writer.WriteInt32(targetBiome);
    writer.WriteInt32(mailboxesNeeded);
    writer.WriteInt32(mailboxesBuilt);
}

// With 2 of 5 mailboxes built, the template gets "2" first and "5" second, so translations must
// count on built before needed.
std::string MailboxStep::GetDescription(const GameMap*) const {
    return GetName() + " " +
           QuestGenerator::FormatText(TranslationHandler::Translate("mailboxes_installed"),
                                      {std::to_string(mailboxesBuilt), std::to_string(mailboxesNeeded)});
}

// An island qualifies when it has a trade guild without a mailbox and its first tile has the
// wanted biome; that one tile speaks for the whole island. With targetBiome 3, a front tile of
// biome 3 and hasMailbox false give true.
bool MailboxStep::IsTarget(int32_t islandId) const {
    GameMap* map = QuestGenerator::ActiveMap();
    IslandMapStruct* island = map ? map->GetIslandWithId(islandId) : nullptr;
    // The empty check must come before front(), which is undefined on an empty vector.
    if (!island || island->tiles.empty()) return false;
    const auto* guild =
        dynamic_cast<const TradeGuildTileStruct*>(island->GetFirstTileWithType(IslandTileStruct::GUILD_IDENTIFICATOR, false));
    // The cast yields null both for a missing tile and for one of another class, so testing guild
    // covers the two cases.
    return guild && island->tiles.front()->biome == targetBiome && !guild->hasMailbox;
}

// ---- Ora's workshop ----

const std::vector<ResourceCostHint::ResourceCostRecord> OraWorkshopStep::COMPLETION_COSTS = {
    {20, ResourceCostHint::ResourceCostRecord::resType::item, "res_wood"},
    {8, ResourceCostHint::ResourceCostRecord::resType::item, "res_stone"},
};

OraWorkshopStep::INTERMEDIATE_STEP_ORA_WORKSHOP(int32_t island, int32_t tile)
    : INTERMEDIATE_STEP("ora_restore_workshop", island, tile, STEP_TYPE::BUILD_ORA_WORKSHOP, "", "") {}

OraWorkshopStep::INTERMEDIATE_STEP_ORA_WORKSHOP(engine::BinaryReader& reader, int32_t loadedSaveVer)
    : INTERMEDIATE_STEP(reader, loadedSaveVer, STEP_TYPE::BUILD_ORA_WORKSHOP) {
    restored = reader.ReadBool();
}

void OraWorkshopStep::Save(engine::BinaryWriter& writer) const {
    INTERMEDIATE_STEP::Save(writer);
    writer.WriteBool(restored);
}

// The price is the same for each such step, 20 res_wood and 8 res_stone, so unlike a delivery's
// items it isn't saved.
bool OraWorkshopStep::canComplete(GameSession& session) const { return CanPay(COMPLETION_COSTS, session); }

void OraWorkshopStep::Complete(GameSession* session) {
    Pay(COMPLETION_COSTS, session);
    INTERMEDIATE_STEP::Complete(session);
}

}  // namespace velmora
