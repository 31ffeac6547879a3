#pragma once
// The store's game service as a scene object: it signs in when it starts, opens, reads and
// commits the cloud saved game for the profile, and unlocks achievements. It is the profile's
// GameServiceWrapper while it lives; without it the game keeps to the save file and reports no
// achievements. The service itself is the platform's CloudGameClient.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameServiceWrapper.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "frontend/platform/CloudGameClient.h"

namespace velmora {

class GooglePlayServices_Util : public engine::Component, public GameServiceWrapper {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* NO_SAVED_GAME_CLIENT_LOG =
        "GooglePlayService_Util.OpenSavedGame - failed to get the Saved game";
    static constexpr const char* DESCRIPTION_PREFIX = "Saved game at ";

    // nullptr gives the desktop client (nothing available).
    explicit GooglePlayServices_Util(std::shared_ptr<CloudGameClient> client = nullptr);
    ~GooglePlayServices_Util() override;

    static GooglePlayServices_Util* Instance() { return instance; }

    // An optional picture sent as the cover image of every cloud commit.
    engine::TexturePtr SaveTexture;
    bool isSignedIn = false;
    OpenCallback OpenSaveCallback;
    ReadCallback LoadReadDataCallback;
    std::optional<CloudGameClient::SavedGameMetadata> GameMetadata;
    TimePoint loadTime{};

    bool CanUseCloudSave() const override { return GameMetadata.has_value(); }
    void OpenSavedGame(const std::string& filename, OpenCallback openSaveCallback) override;
    void LoadGameData(ReadCallback loadGameDataCallback) override;
    void SaveGame(const std::vector<uint8_t>& dataByte) override;
    void UnlockSuccess(const std::string& achievementId) override;

    CloudGameClient& Client() { return *client_; }

    // The wall clock the played time and the save description are taken from; tests set it.
    static inline std::function<TimePoint()> clock;
    // "Saved game at " and the local date and time in the system's usual form.
    static std::string Description(TimePoint when);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static TimePoint Now();
    void OnAuthenticated(CloudGameClient::Status status);
    void OnOpened(CloudGameClient::Status status, const CloudGameClient::SavedGameMetadata& game);
    void RunOpenCallback(bool opened);

    static inline GooglePlayServices_Util* instance = nullptr;
    std::shared_ptr<CloudGameClient> client_;
};

}  // namespace velmora
