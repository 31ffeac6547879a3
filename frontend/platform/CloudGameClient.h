#pragma once
// The store's cloud game service as the wrapper talks to it: sign-in, saved games, achievements.
// Each platform supplies its own (the phone's store client on Android, DesktopCloudGameClient
// elsewhere); every answer arrives later, on the main thread. The client holds the platform's own
// credentials: nothing secret passes through the game or is kept by it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CloudGameClient {
public:
    enum class Status { Success = 0, NotAvailable, NotAuthenticated, Timeout, NetworkError, InternalError };
    enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
    enum class ConflictResolution { UseLongestPlaytime };

    // One copy of a saved game as the service describes it.
    struct SavedGameMetadata {
        std::string filename;
        std::chrono::milliseconds totalTimePlayed{0};
        std::string description;
        // The service's own handle of this copy.
        int64_t handle = 0;
    };

    // What a commit changes in the saved game's description.
    struct MetadataUpdate {
        std::chrono::milliseconds playedTime{0};
        std::string description;
        // PNG bytes; empty means no cover image.
        std::vector<uint8_t> coverImagePng;
    };

    // The saved-game part of the service.
    class SavedGameClient {
    public:
        using OpenCallback = std::function<void(Status, const SavedGameMetadata&)>;
        using ReadCallback = std::function<void(Status, const std::vector<uint8_t>&)>;
        using CommitCallback = std::function<void(Status)>;

        virtual ~SavedGameClient() = default;
        virtual void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource source,
                                                         ConflictResolution resolution, OpenCallback callback) = 0;
        virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
        virtual void CommitUpdate(const SavedGameMetadata& game, const MetadataUpdate& update,
                                  const std::vector<uint8_t>& bytes, CommitCallback callback) = 0;
    };

    virtual ~CloudGameClient() = default;

    virtual void Authenticate(std::function<void(Status)> callback) = 0;
    // nullptr when the service offers no saved games.
    virtual SavedGameClient* SavedGames() = 0;
    // Progress 100 unlocks the achievement.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> callback) = 0;

    // Of two copies in conflict, the one the rule keeps; on a tie the first (the service's own
    // "original") is kept, so a resolution never flips between equal copies.
    static const SavedGameMetadata& Resolve(ConflictResolution resolution, const SavedGameMetadata& original,
                                            const SavedGameMetadata& unmerged);
};

}  // namespace velmora
