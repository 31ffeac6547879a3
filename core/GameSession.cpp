/*
 * Holds the state of one game (ships, map, quests, flags, mail, money and settings) and the rules
 * that change it. A game begins either through init, which resets state and gets its map and ship
 * from SessionWorld, or through the reader constructor, which has to consume fields in exactly the
 * order Save writes them. The first ship in the list is the player's. Mail and tutorial changes
 * can be announced on the observer bus, where listeners may call back into the session, so state
 * is updated before each announcement.
 */
#include "core/GameSession.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "core/SessionWorld.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"

namespace velmora {

namespace {

// Does nothing without an observer engine, so the session's logic also runs where no bus exists.
void Announce(const char* channel, const char* key) {
    ObserverEngine* bus = ObserverEngine::instance();
    if (bus) bus->SendGameMessage(channel, ObserverEngine::ObserverMessage(key));
}

// Bazaar demand comes from the goods catalogue in use; without one there are no goods to list.
void PopulateFromCatalogue(Economy& economy) {
    if (const ResourceLoader* loader = ResourceLoader::activeLoader) {
        economy.PopulateDemand(*loader);
    } else {
        engine::Log::Warning("GameSession - No goods catalogue to fill the bazaar demand from");
    }
}

// A plot check pass that keeps completing steps means a step that never moves on; stop there
// rather than spin.
constexpr int MAX_PLOT_PASSES = 64;

constexpr int32_t START_BATTERIES = 10;
constexpr int32_t START_BATTERY_STACK = 500;

}  // namespace

// One notice shared by all sessions; it may be empty, so CheckPlotQuestsOnce tests it before
// calling.
std::function<void(const std::string&)> GameSession::mailboxProgressNotice;

GameSession::SessionSettings::SessionSettings(engine::BinaryReader& reader, int32_t /*version*/) {
    startingGold = reader.ReadInt32();
    stablePrices = reader.ReadBool();
    // Stored in 16 bits, unlike the int32 fields around it. Save has to use the same width, or
    // every field after it would be read from the wrong place.
    startingShip = static_cast<ShipData::SHIP_TYPE>(reader.ReadInt16());
    maintenanceCostMultiplier = reader.ReadInt32();
    freeFF = reader.ReadBool();
}

void GameSession::SessionSettings::Save(engine::BinaryWriter& writer) const {
    writer.WriteInt32(startingGold);
    writer.WriteBool(stablePrices);
    writer.WriteInt16(static_cast<int16_t>(startingShip));
    writer.WriteInt32(maintenanceCostMultiplier);
    writer.WriteBool(freeFF);
}

uint64_t GameSession::NextIdentity() {
    // Saves and loads may run beside the main thread.
    static std::atomic<uint64_t> next{1};
    // Only uniqueness matters, and the atomic add gives that by itself; the number orders no other
    // memory, so relaxed ordering is enough. Counting starts at 1.
    return next.fetch_add(1, std::memory_order_relaxed);
}

GameSession::GameSession() = default;
GameSession::~GameSession() = default;

// With skipMapGeneration, the map and the ship's place on it are left to AssignMap; the ship
// itself is still made here.
void GameSession::init(bool skipMapGeneration, const SessionSettings& settings) {
    gameStarted = false;
    gameTime = 0.f;
    playerMail.clear();
    playerNotes.clear();
    economy = Economy();
    PopulateFromCatalogue(economy);
    priceDiscovery = PriceDiscovery();
    timer = InGameTimer(InGameTimer::DAYS_IN_A_WEEK, InGameTimer::SECONDS_IN_A_DAY);
    preferences = SessionPreferences();
    ships.clear();
    captain = Captain();
    flagList.clear();
    markedItems.clear();
    questList.clear();
    resources = ResourceHolder();

    sessionSettings = settings;
    // Has to come after the fresh ResourceHolder above, which would otherwise discard the starting
    // gold.
    resources.ChangeMoneyBy(settings.startingGold);

    SessionWorld* world = SessionWorld::Get();
    if (!world) engine::Log::Error("GameSession.init - No world services installed");
    if (!skipMapGeneration && world) currentMap = world->GenerateDefaultMap();

    // Without world services, or when no ship is generated, the list stays empty and getPlayerShip
    // returns nullptr, so its callers have to allow for that.
    std::unique_ptr<ShipData> ship =
        world ? world->GenerateShip(settings.startingShip) : nullptr;
    if (ship) {
        ship->docked = true;
        ship->mainShipContainer.Add("res_battery", START_BATTERIES, START_BATTERY_STACK);
        ship->crew = ship->optimalCrew;
        ships.push_back(std::move(ship));
    }

    // Comes after the ship is in the list, because StartAtCapital also moves the player's ship.
    if (!skipMapGeneration) StartAtCapital();
    tutorialStep = START_SHOW_INTRO;
}

void GameSession::StartAtCapital() {
    if (!currentMap) return;
    const int32_t capital = currentMap->GetCapitalIslandId();
    float x = 0.f, y = 0.f;
    // Both lookups are settled before anything changes, so on failure the ship and islandId stay
    // as they were.
    if (capital < 0 || !currentMap->GetIslandMapPosition(capital, x, y)) {
        engine::Log::Error("GameSession.StartAtCapital - The map has no capital island");
        return;
    }
    if (ShipData* ship = getPlayerShip()) ship->mapPosition = {x, y};
    islandId = capital;
}

void GameSession::AssignMap(std::unique_ptr<SessionMap> map) {
    currentMap = std::move(map);
    StartAtCapital();
    if (!currentMap) return;
    const bool hasLighthouseGoal =
        currentMap->GetCondition(SessionMap::GOAL_BUILD_A_LIGHTHOUSE).has_value();
    const int32_t goalType = currentMap->GetGoalType();
    // The story campaign hands these out as its story goes; every other game starts with them.
    if (goalType == SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE && hasLighthouseGoal) return;
    // Three outcomes besides the early return: a map without a goal gets "SD" and "HR"; one with a
    // goal but no lighthouse condition gets "LR" as well; one with a lighthouse condition gets
    // only "SD" and "HR".
    if (goalType != SessionMap::NO_GOAL && !hasLighthouseGoal) AddFlag("LR");
    AddFlag("SD");
    AddFlag("HR");
}

// ---- ships ----

ShipData* GameSession::getPlayerShip() { return ships.empty() ? nullptr : ships.front().get(); }

const ShipData* GameSession::getPlayerShip() const {
    return ships.empty() ? nullptr : ships.front().get();
}

void GameSession::SetPlayerShip(std::unique_ptr<ShipData> ship, bool transferItems) {
    if (!ship) return;
    if (ShipData* old = getPlayerShip()) {
        // Cargo and position have to be taken over before the assignment to the front slot, which
        // destroys the old ship and leaves this pointer dangling. Other ships in the list are not
        // touched.
        if (transferItems) old->mainShipContainer.MoveItems(ship->mainShipContainer);
        ship->mapPosition = old->mapPosition;
        ships.front() = std::move(ship);
    } else {
        ships.push_back(std::move(ship));
    }
}

// ---- quests ----

bool GameSession::CanAddQuest() const {
    return static_cast<int32_t>(questList.size()) < MAX_QUEST_AMOUNT;
}

// Takes ownership even when it refuses: a quest turned away because the list is full is destroyed
// with the parameter, so the caller can't try again with it.
bool GameSession::AddQuest(std::unique_ptr<SessionQuest> quest) {
    if (!quest || !CanAddQuest()) return false;
    questList.push_back(std::move(quest));
    return true;
}

// Matches by address, and an unknown pointer removes nothing. Erasing destroys the quest, so
// pointers handed out by either GetQuest become invalid.
void GameSession::RemoveQuest(const SessionQuest* quest) {
    std::erase_if(questList, [&](const auto& q) { return q.get() == quest; });
}

// Looks at where a quest came from, whereas GetQuest with an island and tile looks at where it
// leads. A tileId of -1 accepts any tile here but has no such meaning there.
bool GameSession::HasQuest(int32_t island, int32_t tileId) const {
    return std::any_of(questList.begin(), questList.end(), [&](const auto& q) {
        return q->GetOriginIslandId() == island && (tileId == -1 || q->GetOriginTileId() == tileId);
    });
}

// Returns the first match in list order and considers multilayer quests only. The session keeps
// ownership.
SessionQuest* GameSession::GetQuest(const std::string& key) {
    for (const auto& q : questList) {
        if (q->GetQuestType() == SessionQuest::QUEST_TYPE_MULTILAYER && q->GetSpecialIndex() == key)
            return q.get();
    }
    return nullptr;
}

std::vector<SessionQuest*> GameSession::GetQuest(int32_t island, int32_t tileId) {
    std::vector<SessionQuest*> found;
    for (const auto& q : questList) {
        if (q->GetTargetIslandId() == island && q->GetTargetTileId() == tileId) found.push_back(q.get());
    }
    return found;
}

bool GameSession::IsQuestTarget(int32_t island) const {
    return std::any_of(questList.begin(), questList.end(),
                       [&](const auto& q) { return q->IsQuestTarget(island); });
}

void GameSession::CheckPlotQuests(const std::string& message) {
    bool completed = CheckPlotQuestsOnce(message);
    // A following step that is already met completes at once.
    for (int pass = 1; completed; ++pass) {
        // The call before the loop is the first pass, so no more than 64 passes run in all.
        if (pass >= MAX_PLOT_PASSES) {
            engine::Log::Error("GameSession.CheckPlotQuests - Quest steps keep completing, stopped");
            return;
        }
        // The caller's message goes to the first pass only; repeating it would count one built
        // mailbox again on each pass.
        completed = CheckPlotQuestsOnce("");
    }
}

// Moves each quest on by at most one step and returns whether any step was completed, which tells
// CheckPlotQuests to look again.
bool GameSession::CheckPlotQuestsOnce(const std::string& message) {
    bool completed = false;
    // Completing a step announces it, and listeners may change the quest list meanwhile: walk a
    // snapshot and skip quests that have left the list.
    std::vector<SessionQuest*> snapshot;
    for (const auto& q : questList) snapshot.push_back(q.get());
    for (SessionQuest* quest : snapshot) {
        const bool stillHeld = std::any_of(questList.begin(), questList.end(),
                                           [&](const auto& q) { return q.get() == quest; });
        // The address comparison has to come first: a quest that a listener removed is already
        // destroyed, and asking for its type would read freed memory. A quest added while a step
        // completes is not in the snapshot and gets its turn in the next pass.
        if (!stillHeld || quest->GetQuestType() != SessionQuest::QUEST_TYPE_MULTILAYER) continue;
        switch (quest->GetCurrentStepType()) {
            // These two steps are judged by the state of the map, whatever the message, so they
            // can also complete on a follow-up pass. The mailbox step below needs the event
            // itself.
            case SessionQuest::STEP_BUY_ISLAND:
            case SessionQuest::STEP_BUILD_BUILDING:
                if (currentMap &&
                    currentMap->PlayerOwnsIslandWithBuilding(quest->GetCurrentStepBuildingKey())) {
                    quest->CompleteCurrentStep();
                    completed = true;
                }
                break;
            case SessionQuest::STEP_MAILBOX_BUILDING:
                if (message != Mail::MAILBOX_BUILT_KEY) break;
                // The call records the mailbox and its result decides the step: true completes it,
                // false only reports progress through the notice, if one is set.
                if (quest->AddBuiltMailbox()) {
                    quest->CompleteCurrentStep();
                    completed = true;
                } else if (mailboxProgressNotice) {
                    mailboxProgressNotice(quest->GetCurrentStepDescription());
                }
                break;
            default:
                break;
        }
    }
    return completed;
}

// ---- flags and goals ----

bool GameSession::hasFlag(const std::string& flag) const {
    return std::find(flagList.begin(), flagList.end(), flag) != flagList.end();
}

bool GameSession::AddFlag(const std::string& flag) {
    // False means the flag was already held, which callers here treat as normal.
    if (hasFlag(flag)) return false;
    flagList.push_back(flag);
    return true;
}

bool GameSession::isCampaign() const {
    // The map's goal type does not change when "CO" is set, so the flag alone ends the campaign
    // state. FixUpLoadedFlags gives it to games older than VERSION_MAIL, which therefore never
    // count as a campaign.
    return currentMap && currentMap->GetGoalType() == SessionMap::GOAL_STORY_CAMPAIGN_MULTIPLE &&
           !hasFlag("CO");
}

std::vector<Wincondition*> GameSession::GetWinconditionList() {
    return currentMap ? currentMap->GetWinconditionList() : std::vector<Wincondition*>{};
}

Wincondition* GameSession::GetMajorGoal(int32_t conditionType) {
    return currentMap ? currentMap->GetMajorGoal(conditionType) : nullptr;
}

int32_t GameSession::GetMaxBuildTiles() const {
    // One tile per skill level on top of five, so level 3 allows 8.
    return captain.gameSkills.GetSkillLevel(GameSkills::ISLAND_EXPANSION_SKILL_ID) + 5;
}

// ---- tutorial ----

void GameSession::SetStep(TUTORIAL_STEP step, bool sendMessage) {
    tutorialStep = step;
    // Sent after the step is stored, so a listener that asks for the objective gets the new one.
    if (sendMessage) Announce(OBJECTIVES_CHANNEL, OBJECTIVES_REFRESH_KEY);
}

// Returns a text key, with two exceptions: COMPLETE_QUEST gives text that is already translated,
// with the island name filled in, and steps without an objective give an empty string.
std::string GameSession::GetTutorialStepName() const {
    switch (tutorialStep) {
        case FUEL_THE_SHIP:
        case FUEL_THE_SHIP_WAIT:
            return "tutorial_fuel_the_ship_objective";
        case GET_GUILD_TASK:
        case GET_GUILD_TASK_WAIT:
        case GOT_GUILD_TASK:
            return "tutorial_visit_post_office";
        case VISIT_MARKET:
            return "tutorial_visit_market";
        case COMPLETE_QUEST: {
            std::string text = TranslationHandler::Translate("tutorial_complete_quest_land");
            // Without a quest or a map there is no island to name.
            std::string island;
            if (!questList.empty() && currentMap)
                island = currentMap->GetIslandName(questList.front()->GetTargetIslandId());
            // The search goes on behind the inserted name, so a name that itself contains the
            // placeholder can't keep the loop running. An empty name simply removes the
            // placeholder.
            for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + island.size()))
                text.replace(at, 3, island);
            return text;
        }
        case COMPLETE_QUEST_LANDED:
        case COMPLETE_QUEST_WAITING:
            return "tutorial_complete_quest";
        case TASK_SELL:
        case TASK_SELL_WAITING:
        case TASK_SELL_DONE:
            return "tutorial_sell_objective";
        default:
            return "";
    }
}

// ---- weekly upkeep ----

int32_t GameSession::getCrewSalary() const { return 5 * sessionSettings.maintenanceCostMultiplier; }

int32_t GameSession::getBaseMaintenance() const {
    if (!currentMap) return 0;
    int32_t sum = 0;
    // Two islands with 4 and 0 workers cost 14 + 2 = 16, or 32 with a multiplier of 2.
    for (const auto& island : currentMap->GetPlayerOwnedIslands()) sum += 2 + 3 * island.workersAssigned;
    return sessionSettings.maintenanceCostMultiplier * sum;
}

int32_t GameSession::getCaravanMaintenance() const {
    int32_t sum = 0;
    if (currentMap) {
        for (const auto& island : currentMap->GetPlayerOwnedIslands()) {
            for (const ShipData* ship : island.caravanOfficeShips) {
                // Empty ship slots are skipped and cost nothing.
                if (ship) sum += ship->maintenanceCost + 2 * ship->optimalCrew;
            }
        }
    }
    // Fuel is added outside the multiplier. In the default rounding mode halves go to the even
    // number: fuel of 2.5 counts as 2, so one ship with cost 10 and optimal crew 4 at multiplier 2
    // gives 2 + 2 x 18 = 38.
    return static_cast<int32_t>(std::nearbyint(caravanFuelConsumed)) +
           sessionSettings.maintenanceCostMultiplier * sum;
}

// ---- mail ----

void GameSession::ReceiveMail(const Mail& mail, bool unique, bool isNote) {
    auto& list = isNote ? playerNotes : playerMail;
    // Only the chosen list is searched, so a note does not block a letter with the same key. A
    // duplicate is dropped without an announcement.
    if (unique && std::any_of(list.begin(), list.end(),
                              [&](const auto& m) { return m->key == mail.key; })) {
        return;
    }
    // Stores a copy, so the caller's mail may go away. It is in the list before the announcement,
    // where listeners can already find it.
    list.push_back(std::make_unique<Mail>(mail));
    Announce(Mail::MAIL_CHANNEL, isNote ? Mail::RECEIVED_NOTE_KEY : Mail::RECEIVED_MAIL_KEY);
}

// New mail is appended, so this gives the unread letter that arrived first. Notes are not
// considered.
Mail* GameSession::getNewMail() {
    for (const auto& m : playerMail) {
        if (!m->wasRead) return m.get();
    }
    return nullptr;
}

void GameSession::ReadMail(const Mail* mail) {
    // Matched by address within playerMail, so passing a note or a copy of a letter changes
    // nothing.
    auto it = std::find_if(playerMail.begin(), playerMail.end(),
                           [&](const auto& m) { return m.get() == mail; });
    if (it == playerMail.end()) return;
    (*it)->wasRead = true;
    if (const Mail::LetterContents* letter = Mail::GetLetter((*it)->key)) {
        // Set before the announcement, so listeners already see the flag. Reading a letter again
        // announces again but adds no second flag.
        if (!letter->read_flag.empty()) AddFlag(letter->read_flag);
    }
    Announce(Mail::MAIL_CHANNEL, Mail::MAIL_READ_KEY);
}

bool GameSession::HasMail(int32_t key) const {
    return std::any_of(playerMail.begin(), playerMail.end(),
                       [&](const auto& m) { return m->key == key; });
}

// ---- save block ----

void GameSession::Save(engine::BinaryWriter& writer) const {
    // Without a map there is nothing the reader could take for the map block; failing here
    // keeps an unreadable slot out of the file.
    if (!currentMap) throw std::runtime_error("GameSession.Save - The session has no map");
    // The fields carry no names or tags, so a new one has to be put at the same place here and in
    // the reader constructor, with a version check there for files that lack it.
    writer.WriteBool(gameStarted);
    writer.WriteFloat(gameTime);
    resources.Save(writer);
    writer.WriteInt32(static_cast<int32_t>(ships.size()));
    for (const auto& ship : ships) ship->Save(writer);
    currentMap->Save(writer);
    writer.WriteInt32(islandId);
    timer.Save(writer);
    preferences.Save(writer);
    writer.WriteInt32(static_cast<int32_t>(questList.size()));
    for (const auto& quest : questList) {
        // Written ahead of the quest because the reader needs the type to choose what ReadQuest
        // builds.
        writer.WriteInt32(quest->GetQuestType());
        quest->Save(writer);
    }
    writer.WriteInt32(static_cast<int32_t>(flagList.size()));
    for (const auto& flag : flagList) writer.WriteString(flag);
    writer.WriteInt32(static_cast<int32_t>(markedItems.size()));
    for (const auto& item : markedItems) writer.WriteString(item);
    captain.Save(writer);
    economy.Save(writer);
    writer.WriteInt32(static_cast<int32_t>(tutorialStep));
    writer.WriteBool(dailyActionTaken);
    writer.WriteInt32(static_cast<int32_t>(currentScreen));
    priceDiscovery.Save(writer);
    sessionSettings.Save(writer);
    writer.WriteInt32(static_cast<int32_t>(playerMail.size()));
    for (const auto& mail : playerMail) mail->Save(writer);
    writer.WriteInt32(static_cast<int32_t>(playerNotes.size()));
    for (const auto& note : playerNotes) note->Save(writer);
    writer.WriteFloat(nextOctoEncounter);
}

GameSession::GameSession(engine::BinaryReader& reader, int32_t version) {
    SessionWorld* world = SessionWorld::Get();
    if (!world) throw engine::ReadError("GameSession - No world services to read the map with");

    gameStarted = reader.ReadBool();
    gameTime = reader.ReadFloat();
    resources.Load(reader, version);
    // A ship block holds at least its hold's two counts.
    const int32_t shipCount = reader.ReadCount(8);
    for (int32_t i = 0; i < shipCount; ++i) ships.push_back(std::make_unique<ShipData>(reader, version));
    currentMap = world->ReadMap(reader, version);
    // The fields that follow can't be found without a complete map block, so the load is given up;
    // members read so far are released as the constructor unwinds.
    if (!currentMap) throw engine::ReadError("GameSession - The map block could not be read");
    islandId = reader.ReadInt32();
    timer = InGameTimer(reader, version);
    // Older files have no such block, and reading one anyway would swallow the bytes of the quest
    // list. The member then keeps its default.
    if (version >= VERSION_PREFERENCES) preferences = SessionPreferences(reader, version);

    // Each quest has at least its int32 type, hence 4 bytes.
    const int32_t questCount = reader.ReadCount(4);
    for (int32_t i = 0; i < questCount; ++i) {
        const int32_t type = reader.ReadInt32();
        // Checked before ReadQuest is called, so a damaged type ends the load with its number in
        // the message.
        if (type != SessionQuest::QUEST_TYPE_TRAVEL && type != SessionQuest::QUEST_TYPE_FETCH &&
            type != SessionQuest::QUEST_TYPE_MULTILAYER) {
            throw engine::ReadError("GameSession - Unknown quest type " + std::to_string(type));
        }
        std::unique_ptr<SessionQuest> quest = world->ReadQuest(type, reader, version);
        if (!quest) throw engine::ReadError("GameSession - Quest of type " + std::to_string(type) + " could not be read");
        questList.push_back(std::move(quest));
    }

    const int32_t flagCount = reader.ReadCount(1);
    for (int32_t i = 0; i < flagCount; ++i) flagList.push_back(reader.ReadString());
    // Needs the map read above: FixUpLoadedFlags asks it for the lighthouse condition without a
    // null test.
    FixUpLoadedFlags(version);

    if (version >= VERSION_MARKED_ITEMS) {
        const int32_t markedCount = reader.ReadCount(1);
        for (int32_t i = 0; i < markedCount; ++i) markedItems.push_back(reader.ReadString());
    }
    captain = Captain(reader, version);
    if (version >= VERSION_ECONOMY) {
        economy = Economy(reader, version);
    } else {
        // Older files hold no supply figures, so the bazaar starts as in a new game.
        PopulateFromCatalogue(economy);
    }
    // Read in every version, even where version 0 replaces the value just below, to keep the next
    // fields in step.
    tutorialStep = static_cast<TUTORIAL_STEP>(reader.ReadInt32());
    if (version == 0) {
        // The first format had no tutorial worth resuming.
        tutorialStep = TUTORIAL_OVER_COMPLETELY;
        AddFlag("SD");
    }
    dailyActionTaken = reader.ReadBool();
    currentScreen = static_cast<CURRENT_SCREEN>(reader.ReadInt32());
    priceDiscovery = PriceDiscovery(reader, version);
    if (version >= VERSION_SESSION_SETTINGS) sessionSettings = SessionSettings(reader, version);
    if (version >= VERSION_MAIL) {
        const int32_t letterCount = reader.ReadCount(5);
        for (int32_t i = 0; i < letterCount; ++i) playerMail.push_back(std::make_unique<Mail>(reader, version));
        const int32_t noteCount = reader.ReadCount(5);
        for (int32_t i = 0; i < noteCount; ++i) playerNotes.push_back(std::make_unique<Mail>(reader, version));
    }
    if (version >= VERSION_OCTOPUS) nextOctoEncounter = reader.ReadFloat();
    // Save does not write this value, so the count starts from zero after loading.
    caravanFuelConsumed = 0.f;
}

void GameSession::FixUpLoadedFlags(int32_t version) {
    // Not tied to a version: any loaded game with "SB" also gets "6". The test beforehand avoids a
    // repeated flag.
    if (hasFlag("SB") && !hasFlag("6")) flagList.push_back("6");
    if (version < VERSION_MAIL) {
        // Games from before the full release had no story gating of these.
        for (const char* flag : {"HR", "SD", "CO"}) AddFlag(flag);
        const auto lighthouse = currentMap->GetCondition(SessionMap::GOAL_BUILD_A_LIGHTHOUSE);
        // Given when the map has no lighthouse condition or that condition has already triggered;
        // while it is still open, the flag is held back.
        if (!lighthouse || lighthouse->triggered) AddFlag("LR");
    }
}

}  // namespace velmora
