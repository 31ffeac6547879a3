/*
 * Keeps one process-wide folder choice and checks file names against it. Path settles the folder
 * lazily, from SetDataFolder or else the environment, and keeps the answer until SetDataFolder or
 * Reset clears the resolved flag. Resolve checks a name before it asks for Path, so a refused name
 * does not create the folder.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct FolderState {
    std::filesystem::path path;
    bool resolved = false;
    int generation = 0;
};

FolderState& State() {
    static FolderState state;
    return state;
}

std::filesystem::path FromEnvironment() {
    const char* explicitDir = std::getenv("VELMORA_DATA_DIR");
    // An empty variable counts as unset, and the value is taken as it stands, without an added
    // sub-folder.
    if (explicitDir && *explicitDir) return explicitDir;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return {};
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    FolderState& s = State();
    if (!s.resolved) {
        // Set before the attempt, so a failure is logged once and not on each call. A folder that
        // could not be created is still returned.
        s.resolved = true;
        if (s.path.empty()) s.path = FromEnvironment();
        if (s.path.empty()) {
            Log::Error("DataFolder.Path: no home folder, nothing can be saved");
        } else {
            std::error_code ec;
            std::filesystem::create_directories(s.path, ec);
            if (ec) Log::Error("DataFolder.Path: cannot create " + s.path.string() + ": " + ec.message());
        }
    }
    return s.path;
}

void DataFolder::SetDataFolder(const std::filesystem::path& path) {
    FolderState& s = State();
    s.path = path;
    s.resolved = false;
    // Rises on each call, even when the path is the same as before.
    ++s.generation;
}

// An empty path is what makes Path() consult the environment.
void DataFolder::Reset() { SetDataFolder({}); }

int DataFolder::Generation() { return State().generation; }

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    bool hasFileName = false;
    for (const auto& part : relative) {
        // Compared by component, so "a..b" passes while "a/../b" is refused.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") hasFileName = true;
    }
    // Names such as "." would mean the folder itself.
    if (!hasFileName) return std::nullopt;
    const std::filesystem::path& base = Path();
    if (base.empty()) return std::nullopt;
    return base / relative;
}

}  // namespace engine
