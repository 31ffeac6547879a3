#pragma once
// The store's game service as the game uses it: the cloud saved game the profile opens, reads
// and commits, and achievement unlocks. The front end installs the platform's implementation
// when a store service is there; on desktop none is installed and the profile uses the save file.
// Every answer arrives later, on the main thread; the callbacks are always called, success or not.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class GameServiceWrapper {
public:
    // opened: this open succeeded (a failed open leaves the last opened game in place).
    using OpenCallback = std::function<void(bool opened)>;
    // The bytes read, or nothing when the read failed.
    using ReadCallback = std::function<void(std::optional<std::vector<uint8_t>> bytes)>;

    virtual ~GameServiceWrapper() = default;

    // True once a saved game has been opened in this run.
    virtual bool CanUseCloudSave() const = 0;
    // Opens the saved game of that name; of two conflicting copies the longer played one wins.
    virtual void OpenSavedGame(const std::string& name, OpenCallback callback) = 0;
    // Reads the opened saved game.
    virtual void LoadGameData(ReadCallback callback) = 0;
    // Commits the bytes to the opened saved game; nothing without bytes or an opened game.
    virtual void SaveGame(const std::vector<uint8_t>& bytes) = 0;
    // Unlocks the achievement of that store id.
    virtual void UnlockSuccess(const std::string& achievementId) = 0;

    // The installed wrapper, or nullptr when there is no store service.
    static GameServiceWrapper* Instance() { return instance_; }
    static void SetInstance(GameServiceWrapper* wrapper) { instance_ = wrapper; }

private:
    static inline GameServiceWrapper* instance_ = nullptr;
};

}  // namespace velmora
