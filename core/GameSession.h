#pragma once
// One save slot: everything of one game. The profile makes it fresh with init or reads it from
// the save file; all code reaches it as the profile's active session.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Captain.h"
#include "core/Economy.h"
#include "core/InGameTimer.h"
#include "core/Mail.h"
#include "core/PriceDiscovery.h"
#include "core/ResourceHolder.h"
#include "core/SessionMap.h"
#include "core/SessionPreferences.h"
#include "core/SessionQuest.h"
#include "core/ShipData.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class Wincondition;

class GameSession {
public:
    enum TUTORIAL_STEP : int32_t {
        START_SHOW_INTRO = 0,
        FUEL_THE_SHIP = 1,
        FUEL_THE_SHIP_WAIT = 2,
        GET_GUILD_TASK = 3,
        GET_GUILD_TASK_WAIT = 4,
        GOT_GUILD_TASK = 5,
        VISIT_MARKET = 6,
        COMPLETE_QUEST = 7,
        COMPLETE_QUEST_LANDED = 8,
        COMPLETE_QUEST_WAITING = 9,
        TASK_SELL = 10,
        TASK_SELL_WAITING = 11,
        TASK_SELL_DONE = 12,
        TUTORIAL_OVER_COMPLETELY = 13,
    };

    enum CURRENT_SCREEN : int32_t { NAVIGATION = 0, ISLAND = 1, EVENT = 2 };

    // The new-game options chosen in the setup screens.
    class SessionSettings {
    public:
        SessionSettings() = default;
        SessionSettings(ShipData::SHIP_TYPE startingShip, int32_t startingGold, bool stablePrices,
                        int32_t maintenanceCostMultiplier, bool freeFF)
            : startingShip(startingShip),
              startingGold(startingGold),
              stablePrices(stablePrices),
              maintenanceCostMultiplier(maintenanceCostMultiplier),
              freeFF(freeFF) {}
        SessionSettings(engine::BinaryReader& reader, int32_t version);
        void Save(engine::BinaryWriter& writer) const;

        // Defaults are also what saves from before these options read as.
        ShipData::SHIP_TYPE startingShip = ShipData::SHIP_TYPE::STARTER;
        int32_t startingGold = 150;
        bool stablePrices = true;
        int32_t maintenanceCostMultiplier = 1;
        bool freeFF = false;  // free fast-forward
    };

    static constexpr int32_t MAX_QUEST_AMOUNT = 4;
    static constexpr const char* OBJECTIVES_CHANNEL = "objectives";
    static constexpr const char* OBJECTIVES_REFRESH_KEY = "objrefresh";
    static constexpr const char* CARAVAN_OFFICE_KEY = "velmora_caravan_office";

    // Save-file versions that introduced the session's later fields.
    static constexpr int32_t VERSION_MARKED_ITEMS = 4;
    static constexpr int32_t VERSION_PREFERENCES = 6;
    static constexpr int32_t VERSION_ECONOMY = 7;
    static constexpr int32_t VERSION_SESSION_SETTINGS = 13;
    static constexpr int32_t VERSION_MAIL = 15;
    static constexpr int32_t VERSION_OCTOPUS = 16;

    GameSession();
    // Reads the session block; throws engine::ReadError on a short or damaged block.
    GameSession(engine::BinaryReader& reader, int32_t version);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Which game this is, for things kept across games (a building's offer) that must not count
    // in another one. Unique among all sessions of the run, also after this one is gone: a session
    // loaded later may take its place in memory, never its identity. Not saved.
    uint64_t Identity() const { return identity_; }

    void init(bool skipMapGeneration, const SessionSettings& settings);
    // Attaches a map made by the setup screens and starts the player at its capital.
    void AssignMap(std::unique_ptr<SessionMap> map);
    void Save(engine::BinaryWriter& writer) const;

    // Ships: entry 0 is the player's. nullptr while the session has none.
    ShipData* getPlayerShip();
    const ShipData* getPlayerShip() const;
    void SetPlayerShip(std::unique_ptr<ShipData> ship, bool transferItems);

    // Quests.
    bool CanAddQuest() const;
    bool AddQuest(std::unique_ptr<SessionQuest> quest);
    void RemoveQuest(const SessionQuest* quest);
    bool HasQuest(int32_t islandId, int32_t tileId) const;
    SessionQuest* GetQuest(const std::string& key);
    // The quests handed in at that building; empty when none.
    std::vector<SessionQuest*> GetQuest(int32_t islandId, int32_t tileId);
    bool IsQuestTarget(int32_t islandId) const;
    void CheckPlotQuests(const std::string& message);

    // Flags and goals.
    bool hasFlag(const std::string& flag) const;
    // Adds a story flag unless it is already set; true when it was added.
    bool AddFlag(const std::string& flag);
    bool isCampaign() const;
    std::vector<Wincondition*> GetWinconditionList();
    Wincondition* GetMajorGoal(int32_t conditionType);
    int32_t GetMaxBuildTiles() const;

    // Tutorial.
    void SetStep(TUTORIAL_STEP step, bool sendMessage);
    // A text key for the HUD objective, except at COMPLETE_QUEST where it is the finished text.
    std::string GetTutorialStepName() const;

    // Weekly upkeep sums.
    int32_t getCrewSalary() const;
    int32_t getBaseMaintenance() const;
    int32_t getCaravanMaintenance() const;

    // Mail.
    void ReceiveMail(const Mail& mail, bool unique, bool isNote);
    Mail* getNewMail();
    void ReadMail(const Mail* mail);
    bool HasMail(int32_t key) const;

    // Shown by the interface when a mailbox step counts a mailbox but still needs more: it plays
    // the quest sound and shows the step's description as a highlighted notice.
    static std::function<void(const std::string& description)> mailboxProgressNotice;

    bool gameStarted = false;
    float gameTime = 0.f;  // play time, kept as stored
    ResourceHolder resources;
    std::vector<std::unique_ptr<ShipData>> ships;
    std::unique_ptr<SessionMap> currentMap;
    int32_t islandId = 0;  // the island the player is at or last docked at
    InGameTimer timer;
    SessionPreferences preferences;
    std::vector<std::unique_ptr<SessionQuest>> questList;
    std::vector<std::string> flagList;     // story flags, in the order they were set
    std::vector<std::string> markedItems;  // goods marked in container windows
    Captain captain;
    Economy economy;
    TUTORIAL_STEP tutorialStep = START_SHOW_INTRO;
    bool dailyActionTaken = false;  // the island's once-a-day action was used
    CURRENT_SCREEN currentScreen = NAVIGATION;
    PriceDiscovery priceDiscovery;
    SessionSettings sessionSettings;
    std::vector<std::unique_ptr<Mail>> playerMail;   // letters, oldest first
    std::vector<std::unique_ptr<Mail>> playerNotes;
    float nextOctoEncounter = -1.f;   // seconds of sailing to the next octopus, -1 for none
    float caravanFuelConsumed = 0.f;  // since the last upkeep; not saved

private:
    uint64_t identity_ = NextIdentity();
    static uint64_t NextIdentity();
    void StartAtCapital();
    // One pass over the quests; true when a step completed.
    bool CheckPlotQuestsOnce(const std::string& message);
    void FixUpLoadedFlags(int32_t version);
};

}  // namespace velmora
