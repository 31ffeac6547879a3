#pragma once
// The persistent data folder: save file, preferences, log, screenshots. Chosen once, in order:
// SetDataFolder (the --data-dir option), $VELMORA_DATA_DIR, $XDG_DATA_HOME/velmora,
// ~/.local/share/velmora. It is created on first use.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // The folder, resolved and created on first call. Empty only when no home can be found.
    static const std::filesystem::path& Path();
    static void SetDataFolder(const std::filesystem::path& path);
    // Forgets the choice so the next Path() looks at the environment again (tests).
    static void Reset();
    // Counts folder changes, so caches of folder content (preferences) know to reload.
    static int Generation();

    // A caller's file name as a path inside the folder. Names are relative and may hold
    // sub-folders; absolute names, empty names and ".." components are refused, so no name
    // can reach outside the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view name);
};

}  // namespace engine
