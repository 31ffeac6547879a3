/*
 * Keeps the player's one profile, with its settings and save slots, and moves it between memory,
 * the save file and the cloud. At start-up the cloud copy is tried first when the game service is
 * there, and the save file is read if that fails; isSetup marks the end of either path. Reading
 * parses a whole save before any of it is applied. Saving to the file takes a snapshot on the
 * calling thread and leaves compression and disk work to a worker, while a cloud save is built in
 * the service's callback. saveInProgress lets one save run at a time.
 */
#include "core/Profile.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "core/ActiveSessionSlot.h"
#include "core/GameServiceWrapper.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/io/Gzip.h"
#include "engine/io/GzipWriter.h"
#include "engine/io/PackedFlags.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace velmora {

namespace {

// Empty until getInstance makes the profile and again after DestroyInstance, so a later
// getInstance builds a new one.
std::unique_ptr<Profile>& Instance() {
    static std::unique_ptr<Profile> profileInstance;
    return profileInstance;
}

constexpr int32_t VersionNumber(Profile::Version v) { return static_cast<int32_t>(v); }

GameSession::SessionSettings DefaultSlotSettings() {
    return GameSession::SessionSettings(ShipData::SHIP_TYPE::STARTER, 150, true, 1, false);
}

// Slots are filled with a real session rather than left null, because WriteProfileBlock refuses to
// save a missing slot.
std::unique_ptr<GameSession> DefaultSlot() {
    auto session = std::make_unique<GameSession>();
    session->init(false, DefaultSlotSettings());
    return session;
}

// Saves still being written by any profile's worker, so the end of the application (and a test
// that reads the file) can wait for all of them.
struct SaveCounter {
    std::mutex lock;
    std::condition_variable ended;
    int count = 0;
    void Begin() {
        std::lock_guard<std::mutex> hold(lock);
        ++count;
    }
    // The count changes under the same lock FinishSaving waits with, so a waiter cannot test the
    // count and then miss this wake-up.
    void End() {
        std::lock_guard<std::mutex> hold(lock);
        --count;
        ended.notify_all();
    }
};
SaveCounter& RunningSaves() {
    static SaveCounter counter;
    return counter;
}

bool ValidSlot(int32_t index) { return index >= 0 && index < Profile::MAX_SESSIONS; }

// The stream inside a save file: the gzip member inflated, with a sane limit.
std::vector<uint8_t> Inflate(std::span<const uint8_t> fileBytes) {
    engine::Gzip::Result inflated = engine::Gzip::Decompress(fileBytes, Profile::MAX_SAVE_STREAM_BYTES);
    if (!inflated.Ok()) throw engine::ReadError(inflated.error);
    return std::move(inflated.bytes);
}

}  // namespace

// ---- the single profile ----

Profile* Profile::getInstance() {
    std::unique_ptr<Profile>& instance = Instance();
    if (!instance) {
        // Nothing is remembered about the refusal, so a call after the catalogue is loaded
        // succeeds. Callers must be ready for nullptr until then.
        if (!ResourceLoader::activeLoader) {
            engine::Log::Error("Profile.getInstance - No goods catalogue loaded, the profile is not made yet");
            return nullptr;
        }
        // The instance stays empty until the constructor returns. Code run by the constructor must
        // therefore not call getInstance, which would start building another profile.
        instance = std::make_unique<Profile>();
        ISaveService::SetActive(instance.get());
    }
    return instance.get();
}

void Profile::DestroyInstance() { Instance().reset(); }

Profile::Profile() {
    // Starting in the past lets an early save through: 2 seconds into the run, CanSave compares 2
    // - (-100) = 102 with the interval. The backup clock starts at the present instead, so the
    // first rotation waits a full interval.
    lastSaveTime = -100.f;
    lastSaveBackupTime = Now();
    restoreBackup = false;
    RemoveStaleTemporaryFiles();
    // Must come before any loading: a failed load changes none of these values and relies on them
    // being there.
    MakeDefaults();

    GameServiceWrapper* wrapper = GameServiceWrapper::Instance();
    if (!wrapper) {
        LoadAndroid();
        FinishSetUp();
        return;
    }
    // The answer may arrive after this profile is destroyed. alive_ goes with the profile, so the
    // callback tests it before touching this. Until the answer comes the profile holds defaults
    // and isSetup is not yet set.
    std::weak_ptr<bool> alive = alive_;
    wrapper->OpenSavedGame(ANDROID_SAVE_NAME, [this, alive](bool opened) {
        if (!alive.expired()) OnStartUpSlotOpened(opened);
    });
}

Profile::~Profile() {
    // The worker holds this profile and may still be writing the file.
    WaitForSave();
    // Both checks compare first, so a service or session registered by someone else is left in
    // place.
    if (ISaveService::Active() == this) ISaveService::SetActive(nullptr);
    if (activeSession && ActiveSessionSlot::Get() == activeSession) ActiveSessionSlot::Set(nullptr);
}

// Call this with nullptr before destroying or replacing the active session. The slot is cleared
// only when it holds this profile's session, and skipping the call would leave both pointers aimed
// at a deleted object.
void Profile::MakeActive(GameSession* session) {
    // The world's rules act on the same session the screens show.
    if (activeSession && ActiveSessionSlot::Get() == activeSession) ActiveSessionSlot::Set(nullptr);
    activeSession = session;
    if (session) ActiveSessionSlot::Set(session);
}

float Profile::Now() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

void Profile::MakeDefaults() {
    settings = Settings();
    MakeActive(nullptr);
    for (auto& slot : sessions) slot = DefaultSlot();
}

void Profile::FinishSetUp() { isSetup = true; }

// ---- start-up load ----

void Profile::GiveUpWaitingForCloud(const std::string& reason) {
    // Whichever path finishes first wins. A cloud answer that comes after this finds isSetup set
    // and is dropped, and as cloudSaveAllowed_ is not set here, giving up does not open the cloud
    // for saving.
    if (isSetup) return;
    engine::Log::Warning("Profile.GiveUpWaitingForCloud - " + reason + ", reading the save file");
    LoadAndroid();
    FinishSetUp();
}

void Profile::OnStartUpSlotOpened(bool opened) {
    if (isSetup) return;
    // The service is looked up again because it may have gone away since the request was made.
    GameServiceWrapper* wrapper = GameServiceWrapper::Instance();
    if (wrapper && opened && wrapper->CanUseCloudSave()) {
        std::weak_ptr<bool> alive = alive_;
        wrapper->LoadGameData([this, alive](std::optional<std::vector<uint8_t>> bytes) {
            if (!alive.expired()) OnStartUpCloudBytes(std::move(bytes));
        });
        return;
    }
    engine::Log::Info("Profile - The cloud save could not be opened, reading the save file");
    LoadAndroid();
    FinishSetUp();
}

// No value means the read failed, while an empty vector means the slot holds nothing. Only an
// empty slot or a copy that parses in full sets cloudSaveAllowed_; both failures fall through to
// the save file.
void Profile::OnStartUpCloudBytes(std::optional<std::vector<uint8_t>> bytes) {
    if (isSetup) return;
    if (bytes && bytes->empty()) {
        // A cloud slot that was never written: nothing there to lose, so later saves go to it.
        engine::Log::Info("Profile - The cloud save is empty, reading the save file");
        cloudSaveAllowed_ = true;
        LoadAndroid();
        FinishSetUp();
        return;
    }
    if (bytes) {
        ReadResult read = ReadSaveBytes(*bytes);
        if (read.contents) {
            Apply(std::move(*read.contents));
            cloudSaveAllowed_ = true;
            FinishSetUp();
            return;
        }
        engine::Log::Error("LOAD FAILED: " + read.error);
        KeepAsNumberedBackup(*bytes);
    } else {
        engine::Log::Error("LOAD FAILED: the cloud save could not be read");
    }
    // The cloud copy may be fine and only this read have failed: leave it alone for this run and
    // keep the player's progress in the save file instead.
    engine::Log::Warning("Profile - The cloud save is left untouched in this run, saving to the save file");
    LoadAndroid();
    FinishSetUp();
}

void Profile::LoadAndroid() {
    // A save of this run still on its worker is the newest state: read what it writes.
    FinishSaving();
    // A missing file is treated as a failed load too: there is nothing to copy aside, but an
    // emergency backup, if one exists, is still offered.
    if (!engine::Files::Exists(SAVE_FILE)) {
        FailedLoad();
        return;
    }
    std::string error;
    std::optional<SaveContents> contents = ReadSaveFile(error);
    if (!contents) {
        engine::Log::Error("LOAD FAILED: " + error);
        FailedLoad();
        return;
    }
    Apply(std::move(*contents));
    // Set only after a full parse or a finished write. SaveOnAndroid asks for it before rotating,
    // so that a file that failed to load is not copied over the emergency backups.
    fileKnownGood_ = true;
}

void Profile::FailedLoad() {
    engine::Log::Warning("Failed to load save file properly");
    makeBackup();
    // Nothing partly read reached the profile, so the defaults made at construction still stand.
    if (engine::Files::Exists(EmergencyBackupName(0))) {
        engine::Log::Info("Offering to restore backup");
        restoreBackup = true;
    }
}

std::optional<Profile::SaveContents> Profile::ReadSaveFile(std::string& error) const {
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAll(SAVE_FILE, &error);
    if (!bytes) return std::nullopt;
    ReadResult read = ReadSaveBytes(*bytes);
    error = read.error;
    return std::move(read.contents);
}

// Unlike LoadAndroid, a failure here only returns false: the profile keeps what it had, no copy is
// made and no restore is offered.
bool Profile::Load() {
    FinishSaving();
    std::string error;
    std::optional<SaveContents> contents = ReadSaveFile(error);
    if (!contents) {
        engine::Log::Error("LOAD FAILED: " + error);
        return false;
    }
    Apply(std::move(*contents));
    fileKnownGood_ = true;
    return true;
}

void Profile::Apply(SaveContents contents) {
    loadedSaveVer = contents.version;
    startedFirstGame = contents.startedFirstGame;
    islandPurchaseTipShown = contents.islandPurchaseTipShown;
    settings = contents.settings;
    // Moving the new sessions in destroys the old ones, and the active session is one of those. No
    // slot is active after a load until SetSession or PrepareNewSession picks one.
    MakeActive(nullptr);
    sessions = std::move(contents.sessions);
    ApplyLanguage(contents.language);
}

// With "de" chosen in this run and "fr" stored, "de" is used; with both empty it is "en".
void Profile::ApplyLanguage(const std::string& storedLanguage) {
    // A choice made in this run wins over the stored one.
    std::string language = preliminaryLanguage;
    if (language.empty()) language = storedLanguage;
    if (language.empty()) language = "en";
    TranslationHandler& translations = TranslationHandler::getInstance();
    if (engine::Files::Exists(EXPERIMENTAL_TRANSLATION_FILE)) {
        engine::Log::Info("Setting experimental file");
        // The experimental file is loaded under "en" whatever language was picked above.
        translations.SetLanguage("en", engine::DataFolder::Path() / EXPERIMENTAL_TRANSLATION_FILE);
    } else {
        engine::Log::Info("Experimental translation file " +
                          (engine::DataFolder::Path() / EXPERIMENTAL_TRANSLATION_FILE).string() +
                          " not found, loading default one");
        translations.SetLanguage(language);
    }
    // From here on the choice is never empty, so a second load in the same run keeps this language
    // even if its file stores another.
    preliminaryLanguage = language;
}

// ---- reading the save bytes ----

Profile::ReadResult Profile::ReadSaveBytes(std::span<const uint8_t> fileBytes) {
    try {
        const std::vector<uint8_t> stream = Inflate(fileBytes);
        return ReadSaveStream(stream);
    } catch (const std::exception& e) {
        ReadResult failed;
        failed.error = e.what();
        return failed;
    }
}

// Fields are read in the order WriteProfileBlock writes them, and those added later are read only
// from versions that have them. The contents reach the result after the last slot has parsed, so
// an error halfway leaves none.
Profile::ReadResult Profile::ReadSaveStream(std::span<const uint8_t> stream) {
    ReadResult result;
    try {
        engine::BinaryReader reader(stream);
        SaveContents contents;
        contents.version = reader.ReadInt32();
        const int32_t version = contents.version;
        // A version above the current one is refused, since its layout is not known here.
        if (version < 0 || version > CURRENT_SAVE_FILE_VERSION) {
            throw engine::ReadError("unknown save file version " + std::to_string(version));
        }
        // The first format had no marker; anyone with such a file has played before.
        contents.startedFirstGame =
            version != VersionNumber(Version::BASE) ? reader.ReadBool() : true;
        contents.language = reader.ReadString();
        if (version >= VersionNumber(Version::EXTRA_TUTORIAL_SETTINGS_ADDED)) {
            contents.islandPurchaseTipShown = reader.ReadBool();
        }
        contents.settings = Settings(reader, version);
        // The stream holds no slot count: the fixed size of the array decides how many are read,
        // so changing it changes the format.
        for (auto& slot : contents.sessions) slot = std::make_unique<GameSession>(reader, version);
        if (!reader.AtEnd()) {
            engine::Log::Warning("Profile - " + std::to_string(reader.Remaining()) +
                                 " bytes after the last slot ignored");
        }
        result.contents = std::move(contents);
    } catch (const std::exception& e) {
        result.contents.reset();
        result.error = e.what();
    }
    return result;
}

// Finds the stored language without building any session: the file is inflated whole, but parsing
// stops after the third field. The profile is not changed, and any failure gives back the language
// already chosen, which may be empty.
std::string Profile::PreloadLanguage() {
    FinishSaving();
    if (!engine::Files::Exists(SAVE_FILE)) return preliminaryLanguage;
    engine::Log::Info("Has save file, trying to read it");
    std::string stored;
    try {
        std::string error;
        std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAll(SAVE_FILE, &error);
        if (!bytes) throw engine::ReadError(error);
        const std::vector<uint8_t> stream = Inflate(*bytes);
        engine::BinaryReader reader(stream);
        const int32_t version = reader.ReadInt32();
        if (version < 0 || version > CURRENT_SAVE_FILE_VERSION) {
            throw engine::ReadError("unknown save file version " + std::to_string(version));
        }
        // Read only to step over the marker; the language follows it.
        if (version != VersionNumber(Version::BASE)) reader.ReadBool();
        stored = reader.ReadString();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Game language loading error!") + e.what() + "\n");
        engine::Log::Error(e.what());
        return preliminaryLanguage;
    }
    return stored.empty() ? preliminaryLanguage : stored;
}

// ---- saving ----

bool Profile::CanSave() const { return Now() - lastSaveTime > SAVE_SAFETY_INTERVAL; }

// force skips the waiting time but not the check for a running save.
void Profile::Save(bool force) {
    // Dropped, not queued: the running save already holds everything.
    if (saveInProgress) return;
    if (!force && !CanSave()) return;
    lastSaveTime = Now();
    // Every way out from here must clear this again, or all later saves would be dropped. The file
    // worker, the catch in SaveOnAndroid, the failed open in CommitToCloud and
    // GetByteToSaveAndroid each do so.
    saveInProgress = true;
    if (showSavingIndicator) showSavingIndicator(TranslationHandler::Translate("saving"), SAVING_INDICATOR_SECONDS);

    GameServiceWrapper* wrapper = GameServiceWrapper::Instance();
    if (!wrapper || !wrapper->CanUseCloudSave() || !cloudSaveAllowed_) {
        SaveOnAndroid();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The model is written out when the slot has opened, not now, so changes made in between are
    // part of the save.
    wrapper->OpenSavedGame(ANDROID_SAVE_NAME, [this, alive](bool opened) {
        if (!alive.expired()) CommitToCloud(opened);
    });
}

// A failed open does not fall back to the file. lastSaveTime was already set, so the next unforced
// save still waits out the interval.
void Profile::CommitToCloud(bool opened) {
    GameServiceWrapper* wrapper = GameServiceWrapper::Instance();
    if (!opened || !wrapper) {
        engine::Log::Warning("Profile.Save - The cloud save could not be opened, nothing was saved");
        saveInProgress = false;
        return;
    }
    if (std::optional<std::vector<uint8_t>> bytes = GetByteToSaveAndroid()) wrapper->SaveGame(*bytes);
}

void Profile::SaveOn(SaveTrigger trigger) { Save(ForcesSave(trigger)); }

void Profile::Quit() {
    // Asks for the existing instance rather than calling getInstance, so quitting never creates a
    // profile just to save it.
    if (Profile* profile = Instance().get()) profile->SaveOn(SaveTrigger::QUIT);
    engine::Platform::RequestQuit();
}

void Profile::ChooseLanguage(const std::string& language) {
    // Remembered first so that a load finishing later does not bring back the stored language. The
    // handler must be switched before the save, which writes the handler's current language.
    preliminaryLanguage = language;
    TranslationHandler::getInstance().SetLanguage(language);
    SaveOn(SaveTrigger::LANGUAGE_CHOSEN);
}

// This order is the file format, shared with ReadSaveStream and, for the first three fields,
// PreloadLanguage. Only the newest layout is written, so a new field needs a new version number
// and a matching version test in the reader.
void Profile::WriteProfileBlock(engine::BinaryWriter& writer, bool startedFirstGame, const std::string& language,
                                bool islandPurchaseTipShown, const Settings& settings,
                                const std::array<std::unique_ptr<GameSession>, MAX_SESSIONS>& sessions) {
    writer.WriteInt32(CURRENT_SAVE_FILE_VERSION);
    writer.WriteBool(startedFirstGame);
    writer.WriteString(language);
    writer.WriteBool(islandPurchaseTipShown);
    settings.Save(writer);
    for (const auto& slot : sessions) {
        // Thrown while the stream is still in memory, so the last save on disk is untouched.
        if (!slot) throw std::runtime_error("Profile.Save - A save slot is missing");
        slot->Save(writer);
    }
}

// The version inside contents is ignored: an old save written through here comes out in the
// current format.
std::vector<uint8_t> Profile::WriteSaveStream(const SaveContents& contents) {
    engine::BinaryWriter writer;
    WriteProfileBlock(writer, contents.startedFirstGame, contents.language, contents.islandPurchaseTipShown,
                      contents.settings, contents.sessions);
    return writer.TakeBytes();
}

engine::BinaryWriter Profile::TakeSaveStream() const {
    engine::BinaryWriter writer;
    // Runs of flags stay packed in the snapshot, which keeps it small, and CompressSaveStream
    // expands them later.
    writer.KeepFlagsPacked();
    // The language in use is what the next start should show.
    WriteProfileBlock(writer, startedFirstGame, TranslationHandler::getInstance().GetLanguage(),
                      islandPurchaseTipShown, settings, sessions);
    return writer;
}

// Feeds the stream to the compressor in order: plain bytes go in as they are, flag runs are
// expanded to one byte per flag on the way.
engine::Gzip::Result Profile::CompressSaveStream(const engine::BinaryWriter& stream) {
    engine::GzipWriter gzip(engine::Gzip::kDefaultLevel);
    stream.ForEachPiece([&](std::span<const uint8_t> bytes) { gzip.Write(bytes); },
                        [&](const engine::BinaryWriter::FlagRun& run) {
                            // Expanded straight into the compressor's chunk, never held whole.
                            const size_t stored = std::min(run.flags.size(), run.count);
                            // A run may count more flags than it stores, and the rest are written
                            // as zeros. With 10 stored, a count of 16 and room for 8, the first
                            // pass writes 8 flags; the second writes the last 2 and then 6 zeros.
                            for (size_t done = 0; done < run.count;) {
                                const std::span<uint8_t> room = gzip.Space();
                                const size_t n = std::min(room.size(), run.count - done);
                                const size_t fromFlags = done < stored ? std::min(n, stored - done) : 0;
                                engine::PackedFlags::ToBytes(run.flags, done, fromFlags, room.data());
                                std::fill(room.begin() + static_cast<std::ptrdiff_t>(fromFlags),
                                          room.begin() + static_cast<std::ptrdiff_t>(n), uint8_t{0});
                                gzip.Advance(n);
                                done += n;
                            }
                        });
    return gzip.Finish();
}

// Takes the snapshot and compresses it in one go on the calling thread, for the cloud path. A
// failure is thrown.
std::vector<uint8_t> Profile::BuildSaveBytes() const {
    engine::Gzip::Result compressed = CompressSaveStream(TakeSaveStream());
    if (!compressed.Ok()) throw std::runtime_error(compressed.error);
    return std::move(compressed.bytes);
}

void Profile::SaveOnAndroid() {
    // The worker of the last save has cleared saveInProgress and is ending, if not gone.
    WaitForSave();
    // Tells the catch below whether Begin has run. If starting the thread throws, the count must
    // be taken back, or FinishSaving would wait forever.
    bool counted = false;
    try {
        // Everything of the model the save needs is taken here, on the main thread: the game may
        // change the model again as soon as this returns.
        auto stream = std::make_shared<engine::BinaryWriter>(TakeSaveStream());
        // Decided here so that the worker never touches the backup clock. The clock restarts even
        // if this save then fails.
        const bool rotate = fileKnownGood_ && Now() - lastSaveBackupTime > EMERGENCY_BACKUP_INTERVAL;
        if (rotate) lastSaveBackupTime = Now();
        RunningSaves().Begin();
        counted = true;
        // Assigning to a std::thread that is still joinable ends the program, so the WaitForSave
        // at the top must stay.
        saveWorker_ = std::thread([this, stream, rotate]() mutable {
            try {
                engine::Gzip::Result compressed = CompressSaveStream(*stream);
                // Frees the uncompressed snapshot before the disk work starts.
                stream.reset();
                if (!compressed.Ok()) throw std::runtime_error(compressed.error);
                // Must come before the write, because it copies the previous save; afterwards it
                // would copy the new one. Coming after compression, it leaves the backups alone
                // when that step fails.
                if (rotate) makeEmergencyBackup();
                std::string error;
                // Written beside the file and renamed over it: a crash or a full disk leaves the
                // last save.
                if (!engine::Files::WriteAtomic(SAVE_FILE, compressed.bytes, &error)) throw std::runtime_error(error);
                fileKnownGood_ = true;
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("SAVE FAILED: ") + e.what());
            }
            // Reached after success and failure alike. The flag is cleared before the count drops,
            // so whoever returns from FinishSaving finds this save no longer marked as running.
            saveInProgress = false;
            RunningSaves().End();
        });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SAVE FAILED: ") + e.what());
        if (counted) RunningSaves().End();  // the worker never started
        saveInProgress = false;
    }
}

// Joins this profile's own worker and returns at once when there is none, so it can be called
// repeatedly. It must not be called from the worker itself.
void Profile::WaitForSave() {
    if (saveWorker_.joinable()) saveWorker_.join();
}

// Waits for the saves of all profiles, including one already replaced, but joins no thread: a
// worker may still be in its last steps when this returns.
void Profile::FinishSaving() {
    std::unique_lock<std::mutex> hold(RunningSaves().lock);
    RunningSaves().ended.wait(hold, [] { return RunningSaves().count == 0; });
}

std::optional<std::vector<uint8_t>> Profile::GetByteToSaveAndroid() {
    engine::Log::Info("GetByteToSaveAndroid...");
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = BuildSaveBytes();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SAVE FAILED: ") + e.what());
    }
    // Cleared whether or not the bytes could be built, and before the caller hands them to the
    // service, so the flag does not cover the upload.
    saveInProgress = false;
    return bytes;
}

// ---- slots ----

void Profile::Reset() {
    // Works in memory only: the save file stays as it is until the next save.
    MakeDefaults();
}

void Profile::PrepareNewSession(int32_t index, bool skipGeneration, const GameSession::SessionSettings& sessionSettings) {
    if (!ValidSlot(index)) {
        engine::Log::Error("Profile.PrepareNewSession - No save slot " + std::to_string(index));
        return;
    }
    // The new session is finished before the old one is touched, so an exception in init leaves
    // the slot and the active session as they were.
    auto session = std::make_unique<GameSession>();
    session->init(skipGeneration, sessionSettings);
    // The active session may be the very one the next line destroys.
    MakeActive(nullptr);
    sessions[static_cast<size_t>(index)] = std::move(session);
    MakeActive(sessions[static_cast<size_t>(index)].get());
}

void Profile::SetSession(int32_t index) {
    engine::Log::Info("setting active session to " + std::to_string(index));
    // A bad index leaves the current session active.
    if (!ValidSlot(index)) {
        engine::Log::Error("Profile.SetSession - No save slot " + std::to_string(index));
        return;
    }
    MakeActive(sessions[static_cast<size_t>(index)].get());
}

// ---- backups ----

std::string Profile::GetFileSavePath() { return (engine::DataFolder::Path() / SAVE_FILE).string(); }

std::string Profile::NumberedBackupName(int32_t number) {
    return std::string(SAVE_FILE) + std::to_string(number) + ".bak";
}

// Index 0 is the newest and ends in ".bkp"; index 2 ends in ".bk2".
std::string Profile::EmergencyBackupName(int32_t index) {
    return std::string(SAVE_FILE) + (index == 0 ? ".bkp" : ".bk" + std::to_string(index));
}

// A save or backup copy killed during its write leaves a full-size temporary file beside its
// target; nothing else would ever delete it.
void Profile::RemoveStaleTemporaryFiles() {
    std::vector<std::string> targets = {SAVE_FILE};
    // The last index is included because the rotation copies up to and including
    // EMERGENCY_BACKUP_AMOUNT.
    for (int32_t index = 0; index <= EMERGENCY_BACKUP_AMOUNT; ++index) targets.push_back(EmergencyBackupName(index));
    // The copy that died was going to the first free number.
    for (int32_t number = 1;; ++number) {
        // Added before the test, so the first free number is on the list too: with 1 and 2 taken,
        // the names for 1, 2 and 3 are searched.
        targets.push_back(NumberedBackupName(number));
        if (!engine::Files::Exists(NumberedBackupName(number))) break;
    }
    for (const std::string& target : targets) {
        for (const std::string& removed : engine::Files::RemoveStaleTemporaries(target)) {
            engine::Log::Warning("Profile.RemoveStaleTemporaryFiles - Removed " + removed +
                                 ", left by a write that did not finish");
        }
    }
}

// Older numbered backups are never replaced: the first free number is taken.
std::string Profile::NextNumberedBackupName() {
    int32_t number = 1;
    while (engine::Files::Exists(NumberedBackupName(number))) ++number;
    return NumberedBackupName(number);
}

void Profile::makeBackup() {
    if (!engine::Files::Exists(SAVE_FILE)) return;
    std::string error;
    // Copies rather than moves, so the unreadable file also stays under its own name until a save
    // replaces it.
    if (!engine::Files::Copy(SAVE_FILE, NextNumberedBackupName(), &error)) {
        engine::Log::Error("Profile.makeBackup - Could not keep the unreadable save file: " + error);
    }
}

void Profile::KeepAsNumberedBackup(const std::vector<uint8_t>& bytes) {
    std::string error;
    if (!engine::Files::WriteAtomic(NextNumberedBackupName(), bytes, &error)) {
        engine::Log::Error("Profile.makeBackup - Could not keep the unreadable cloud save: " + error);
    }
}

// Runs on the save worker; the caller keeps lastSaveBackupTime.
void Profile::makeEmergencyBackup() {
    // Goes from the oldest to the newest so that each copy is moved on before it is overwritten.
    // With an amount of 3 the steps are 2 to 3, 1 to 2 and 0 to 1, and the save file then becomes
    // 0; the old 3 is lost. Gaps are skipped, and a failed copy is logged without stopping the
    // rest.
    for (int32_t index = EMERGENCY_BACKUP_AMOUNT - 1; index >= 0; --index) {
        const std::string from = EmergencyBackupName(index);
        if (!engine::Files::Exists(from)) continue;
        std::string error;
        if (!engine::Files::Copy(from, EmergencyBackupName(index + 1), &error)) {
            engine::Log::Error("Profile.makeEmergencyBackup - " + error);
        }
    }
    std::string error;
    if (engine::Files::Exists(SAVE_FILE) && !engine::Files::Copy(SAVE_FILE, EmergencyBackupName(0), &error)) {
        engine::Log::Error("Profile.makeEmergencyBackup - " + error);
    }
}

bool Profile::RestoreEmergencyBackup() {
    // A save still being written would land over the restored file.
    WaitForSave();
    // The offer is withdrawn even if the copy fails. Only the file changes here; the sessions in
    // memory stay until Load reads it.
    restoreBackup = false;
    std::string error;
    if (!engine::Files::Copy(EmergencyBackupName(0), SAVE_FILE, &error)) {
        engine::Log::Error("Profile.RestoreEmergencyBackup - " + error);
        return false;
    }
    return true;
}

}  // namespace velmora
