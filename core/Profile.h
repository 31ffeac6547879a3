#pragma once
// The process-wide root of everything the player keeps: settings, the three save slots, the
// active slot and the profile flags. It reads the save file (or the cloud copy) once at start-up
// and writes the whole profile at once; every screen reaches the game through it.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/GameSession.h"
#include "core/ISaveService.h"
#include "core/Settings.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"

namespace velmora {

class Profile : public ISaveService {
public:
    // Save-file versions; a block reads a field only from the version that added it.
    enum class Version : int32_t {
        BASE = 0,
        FIRST_LAUNCH_MARKER_ADDED = 1,
        EXTRA_TUTORIAL_SETTINGS_ADDED = 2,
        COMMON_GUILD_FACTION = 3,
        MARKED_ITEM_LIST = 4,
        INFINITE_PLAY = 5,
        GUILD_TICKETS = 6,
        REBALANCING = 7,
        CARAVANS = 8,
        EXPANDED_MAP = 9,
        NEW_SETTINGS = 10,
        MANSION = 11,
        MANSION_UPDATE = 12,
        SANDBOX_SETTING_UPDATE = 13,
        MULTILAYER_QUEST_KEYS = 14,
        FULL_RELEASE = 15,
        OCTOPUS_GAME = 16,
        RESOURCE_CRAFT_LIMITS = 17,
    };

    // The moments the game saves at; ForcesSave says which of them ignore the throttle.
    enum class SaveTrigger {
        SEA_MAP_SCENE_ENDED,
        ISLAND_SCENE_ENDED,
        QUIT,
        APPLICATION_PAUSED,  // paused or lost focus while a slot is active
        SETTINGS_CLOSED,
        SETTINGS_RESET,
        LANGUAGE_CHOSEN,
        PAUSE_MENU_QUIT,
        MAIN_MENU_EXIT,
        END_SCREEN_RETURN,  // victory, campaign victory and defeat windows
    };

    static constexpr int32_t MAX_SESSIONS = 3;
    static constexpr int32_t CURRENT_SAVE_FILE_VERSION = static_cast<int32_t>(Version::RESOURCE_CRAFT_LIMITS);
    static constexpr float SAVE_SAFETY_INTERVAL = 300.f;
    static constexpr const char* ANDROID_SAVE_NAME = "main_save";
    static constexpr int32_t EMERGENCY_BACKUP_AMOUNT = 3;
    static constexpr float EMERGENCY_BACKUP_INTERVAL = 900.f;
    static constexpr const char* SAVE_FILE_NAME = "session";
    // File names inside the persistent data folder.
    static constexpr const char* SAVE_FILE = "session.sav";
    static constexpr const char* EXPERIMENTAL_TRANSLATION_FILE = "experimental.xml";
    // No real profile comes near this once inflated; a bigger stream is a damaged or hostile file.
    static constexpr size_t MAX_SAVE_STREAM_BYTES = size_t{64} << 20;
    static constexpr float SAVING_INDICATOR_SECONDS = 1.5f;

    // Everything one save file holds, read in full before any of it reaches a profile.
    struct SaveContents {
        int32_t version = CURRENT_SAVE_FILE_VERSION;
        bool startedFirstGame = false;
        std::string language;
        bool islandPurchaseTipShown = false;
        Settings settings;
        std::array<std::unique_ptr<GameSession>, MAX_SESSIONS> sessions;
    };
    struct ReadResult {
        std::optional<SaveContents> contents;
        std::string error;  // why the read failed; empty on success
    };

    // The single profile; the first call makes it, which starts the load. Nullptr (and another
    // try on the next call) while no goods catalogue is loaded, since the default slots need it.
    static Profile* getInstance();
    // Drops the single profile (tests and shutdown).
    static void DestroyInstance();

    // Builds default settings and slots and loads the save file or the cloud copy. Public so
    // tests can make profiles of their own; the game uses getInstance.
    Profile();
    ~Profile() override;
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    bool IsSetup() const { return isSetup; }
    // Start-up must not wait for ever on a cloud slot that never answers: when the profile is
    // not set up yet, it stops waiting, logs why, reads the save file and counts as set up. A
    // cloud answer arriving later is ignored and this run saves to the file.
    void GiveUpWaitingForCloud(const std::string& reason);

    // Saves settings and all three slots; unless forced, only when CanSave. The main thread only
    // takes the model's stream; compressing it and replacing the file run on a worker thread,
    // and saveInProgress stays set until they are done.
    void Save(bool force) override;
    // Blocks until a save running on the worker has written its file or failed.
    void WaitForSave() override;
    // Blocks until every profile's running save has ended: before the application ends, and
    // wherever the file must be read as the last save left it.
    static void FinishSaving();
    bool HasActiveSession() const override { return activeSession != nullptr; }
    // More than 300 s of real time since the last save began.
    bool CanSave() const;
    // The save of one of the game's save moments.
    void SaveOn(SaveTrigger trigger);
    static constexpr bool ForcesSave(SaveTrigger trigger) {
        return trigger != SaveTrigger::SEA_MAP_SCENE_ENDED && trigger != SaveTrigger::ISLAND_SCENE_ENDED &&
               trigger != SaveTrigger::QUIT;
    }
    // An unforced save, then the application ends.
    static void Quit();
    // The language menu's choice: remembered for this run, shown at once and saved.
    void ChooseLanguage(const std::string& language);

    // New default settings and three new default slots; no slot is active afterwards. Not saved.
    void Reset();
    void PrepareNewSession(int32_t index, bool skipGeneration, const GameSession::SessionSettings& settings);
    void SetSession(int32_t index);

    // Reads the save file now and, only when all of it reads, takes it over (no slot is active
    // afterwards). On failure the profile stays as it was. The main menu's restore calls it right
    // after RestoreEmergencyBackup, so the restored file is what the next save builds on.
    bool Load();
    // Copies the emergency backup over the save file and clears restoreBackup.
    bool RestoreEmergencyBackup();

    // The language stored in the save file, read before the profile exists; preliminaryLanguage
    // when there is none.
    static std::string PreloadLanguage();
    static std::string GetFileSavePath();

    // The save bytes of the whole profile (gzip around the little-endian stream).
    std::vector<uint8_t> BuildSaveBytes() const;
    // The model's stream with its fog records kept packed: all a save needs of the model, quick
    // to take on the main thread. CompressSaveStream makes the file's bytes of it on any thread.
    engine::BinaryWriter TakeSaveStream() const;
    static engine::Gzip::Result CompressSaveStream(const engine::BinaryWriter& stream);
    // The stream a file of these contents holds, written as the current version.
    static std::vector<uint8_t> WriteSaveStream(const SaveContents& contents);
    // Reads a whole save file's bytes / its inflated stream. Never throws.
    static ReadResult ReadSaveBytes(std::span<const uint8_t> fileBytes);
    static ReadResult ReadSaveStream(std::span<const uint8_t> stream);

    // File names of the backups (inside the data folder).
    static std::string NumberedBackupName(int32_t number);
    // Index 0 is the one the restore offer uses.
    static std::string EmergencyBackupName(int32_t index);

    Settings settings;
    std::array<std::unique_ptr<GameSession>, MAX_SESSIONS> sessions;
    GameSession* activeSession = nullptr;
    bool startedFirstGame = false;
    bool islandPurchaseTipShown = false;
    int32_t loadedSaveVer = CURRENT_SAVE_FILE_VERSION;
    bool isSetup = false;
    bool restoreBackup = false;
    // Written by the save worker as it ends, read by the main thread.
    std::atomic<bool> saveInProgress{false};
    float lastSaveTime = -100.f;
    float lastSaveBackupTime = 0.f;

    // The language chosen in this run before or during loading; wins over the stored one.
    static inline std::string preliminaryLanguage;
    // Shows the loading indicator with a text for some seconds; the interface sets it.
    static inline std::function<void(const std::string& text, float seconds)> showSavingIndicator;

private:
    void MakeDefaults();
    void MakeActive(GameSession* session);
    void OnStartUpSlotOpened(bool opened);
    void OnStartUpCloudBytes(std::optional<std::vector<uint8_t>> bytes);
    // Reads the save file at start-up; the failed-load road when it cannot be read.
    void LoadAndroid();
    void FailedLoad();
    void FinishSetUp();
    void Apply(SaveContents contents);
    void ApplyLanguage(const std::string& storedLanguage);
    std::optional<SaveContents> ReadSaveFile(std::string& error) const;

    void SaveOnAndroid();
    std::optional<std::vector<uint8_t>> GetByteToSaveAndroid();
    void CommitToCloud(bool opened);
    static void WriteProfileBlock(engine::BinaryWriter& writer, bool startedFirstGame, const std::string& language,
                                  bool islandPurchaseTipShown, const Settings& settings,
                                  const std::array<std::unique_ptr<GameSession>, MAX_SESSIONS>& sessions);

    static std::string NextNumberedBackupName();
    static void RemoveStaleTemporaryFiles();
    void makeBackup();
    void KeepAsNumberedBackup(const std::vector<uint8_t>& bytes);
    static void makeEmergencyBackup();

    static float Now();

    // Set while this profile lives; callbacks of the store's service hold it weakly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // The save file holds what this run read or wrote, so it may become an emergency backup.
    std::atomic<bool> fileKnownGood_{false};
    // Whether saves may go to the cloud slot: only once its copy was read, or found empty, so a
    // save never replaces a cloud copy this run could not read.
    bool cloudSaveAllowed_ = false;
    // Compresses and writes the save taken last; joined before the next save starts.
    std::thread saveWorker_;
};

}  // namespace velmora
