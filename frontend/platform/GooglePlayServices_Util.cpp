/*
 * Connects the game's service wrapper to a cloud client: it signs in on Start, then opens, reads
 * and commits a saved game. A successful open must come first, because it fills the GameMetadata
 * that loading and saving work on; without it a load answers with nothing and a save is skipped.
 * Open and load each hold their caller's callback in a member until the client answers. Callbacks
 * given to the client hold a handle to this object, so an answer arriving after its destruction is
 * dropped.
 */
#include "frontend/platform/GooglePlayServices_Util.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "core/Profile.h"
#include "engine/io/PngWriter.h"
#include "engine/platform/Log.h"
#include "engine/scene/Handle.h"
#include "frontend/platform/DesktopCloudGameClient.h"
#include "frontend/platform/PersistentSingle.h"

namespace velmora {

using Status = CloudGameClient::Status;

// A null client is replaced by the desktop one, so the other methods use client_ without checking
// it.
GooglePlayServices_Util::GooglePlayServices_Util(std::shared_ptr<CloudGameClient> client)
    : client_(client ? std::move(client) : std::make_shared<DesktopCloudGameClient>()) {}

GooglePlayServices_Util::~GooglePlayServices_Util() {
    // Cleared only when it points here, so destroying a duplicate leaves the working wrapper
    // registered.
    if (GameServiceWrapper::Instance() == this) GameServiceWrapper::SetInstance(nullptr);
    ReleasePersistentInstance(instance, this);
}

GooglePlayServices_Util::TimePoint GooglePlayServices_Util::Now() {
    // A clock that has been set takes the place of the system time, for the description and the
    // play time alike.
    return clock ? clock() : std::chrono::system_clock::now();
}

std::string GooglePlayServices_Util::Description(TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << DESCRIPTION_PREFIX << std::put_time(&local, "%c");
    return text.str();
}

void GooglePlayServices_Util::Awake() {
    // A duplicate that fails to claim the instance must not replace the registered wrapper.
    if (!ClaimPersistentInstance(instance, this, false)) return;
    GameServiceWrapper::SetInstance(this);
}

void GooglePlayServices_Util::Start() {
    // Keeps such a duplicate from signing in a second time.
    if (instance != this) return;
    engine::Handle<GooglePlayServices_Util> self(this);
    client_->Authenticate([self](Status status) {
        if (GooglePlayServices_Util* wrapper = self.Get()) wrapper->OnAuthenticated(status);
    });
}

void GooglePlayServices_Util::OnDestroy() {
    if (GameServiceWrapper::Instance() == this) GameServiceWrapper::SetInstance(nullptr);
    ReleasePersistentInstance(instance, this);
}

void GooglePlayServices_Util::OnAuthenticated(Status status) {
    isSignedIn = status == Status::Success;
    // Asking for the profile makes it, and so starts its load through the cloud slot.
    if (isSignedIn) Profile::getInstance();
}

void GooglePlayServices_Util::OpenSavedGame(const std::string& filename, OpenCallback openSaveCallback) {
    // Stored before the client is asked, since an answer may come inside the call itself.
    OpenSaveCallback = std::move(openSaveCallback);
    CloudGameClient::SavedGameClient* savedGames = client_->SavedGames();
    if (!savedGames) {
        engine::Log::Warning(NO_SAVED_GAME_CLIENT_LOG);
        RunOpenCallback(false);
        return;
    }
    engine::Handle<GooglePlayServices_Util> self(this);
    savedGames->OpenWithAutomaticConflictResolution(
        filename, CloudGameClient::DataSource::ReadCacheOrNetwork,
        CloudGameClient::ConflictResolution::UseLongestPlaytime,
        [self](Status status, const CloudGameClient::SavedGameMetadata& game) {
            if (GooglePlayServices_Util* wrapper = self.Get()) wrapper->OnOpened(status, game);
        });
}

void GooglePlayServices_Util::OnOpened(Status status, const CloudGameClient::SavedGameMetadata& game) {
    if (status != Status::Success) {
        // The caller goes on without the cloud slot, or with the one opened before.
        RunOpenCallback(false);
        return;
    }
    // Both are kept for SaveGame: the metadata names the copy to commit to and holds its earlier
    // play time, and loadTime marks where the new play time starts.
    GameMetadata = game;
    loadTime = Now();
    RunOpenCallback(true);
}

void GooglePlayServices_Util::RunOpenCallback(bool opened) {
    // Taken before it runs: an open answered twice, or a callback that opens again, must not run
    // the same save or load twice.
    OpenCallback callback = std::move(OpenSaveCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    OpenSaveCallback = nullptr;
    if (callback) callback(opened);
}

void GooglePlayServices_Util::LoadGameData(ReadCallback loadGameDataCallback) {
    LoadReadDataCallback = std::move(loadGameDataCallback);
    CloudGameClient::SavedGameClient* savedGames = client_->SavedGames();
    // Used when there is nothing to read from: no saved-game client, or no slot opened yet.
    auto fail = [this] {
        // The profile falls back to its save file on an empty answer rather than waiting forever.
        ReadCallback callback = std::move(LoadReadDataCallback);
        LoadReadDataCallback = nullptr;
        if (callback) callback(std::nullopt);
    };
    if (!savedGames || !GameMetadata) {
        fail();
        return;
    }
    engine::Handle<GooglePlayServices_Util> self(this);
    savedGames->ReadBinaryData(*GameMetadata, [self](Status status, const std::vector<uint8_t>& bytes) {
        GooglePlayServices_Util* wrapper = self.Get();
        if (!wrapper) return;
        // Taken out of the member first, so a callback that starts another load does not have its
        // new callback wiped afterwards.
        ReadCallback callback = std::move(wrapper->LoadReadDataCallback);
        wrapper->LoadReadDataCallback = nullptr;
        if (!callback) return;
        if (status == Status::Success) {
            callback(bytes);
        } else {
            // A failed read gives nullopt, which the caller can tell from a successful read of
            // zero bytes.
            callback(std::nullopt);
        }
    });
}

void GooglePlayServices_Util::SaveGame(const std::vector<uint8_t>& dataByte) {
    // Empty data is never committed, so it cannot replace a good save.
    if (dataByte.empty() || !GameMetadata) return;
    CloudGameClient::SavedGameClient* savedGames = client_->SavedGames();
    if (!savedGames) return;
    const TimePoint now = Now();
    CloudGameClient::MetadataUpdate update;
    // A slot opened with 60 minutes and saved 15 minutes later is committed with 75. Neither
    // GameMetadata nor loadTime changes here, so a second save at 25 minutes writes 85 and counts
    // no time twice. Conflicts are settled by the longest play time, so this total decides which
    // copy survives.
    update.playedTime =
        GameMetadata->totalTimePlayed + std::chrono::duration_cast<std::chrono::milliseconds>(now - loadTime);
    update.description = Description(now);
    // Without a texture the image bytes stay empty, which means no cover.
    if (SaveTexture) {
        update.coverImagePng =
            engine::PngWriter::EncodeRgba(SaveTexture->Pixels().data(), SaveTexture->Width(), SaveTexture->Height());
    }
    // The commit's outcome changes nothing here: the next save opens the slot again.
    savedGames->CommitUpdate(*GameMetadata, update, dataByte, nullptr);
}

void GooglePlayServices_Util::UnlockSuccess(const std::string& achievementId) {
    client_->ReportProgress(achievementId, 100.0, nullptr);
}

}  // namespace velmora
