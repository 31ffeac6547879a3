#pragma once
// Whole-file operations inside the persistent data folder. Every name is resolved through
// DataFolder::Resolve, so a name that is absolute or climbs out with ".." is refused.
// Failures return false (or no bytes) and, when asked, say why in *error.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static bool Exists(std::string_view name);
    static std::optional<std::vector<uint8_t>> ReadAll(std::string_view name, std::string* error = nullptr);
    // Truncates and writes in place: quick, but a crash midway leaves a partial file.
    static bool WriteAll(std::string_view name, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Writes a temporary file beside the target, syncs it, renames it over the target and syncs
    // the folder: the target holds either the old or the new bytes, never a mix, whatever fails.
    static bool WriteAtomic(std::string_view name, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Copies over an existing target, atomically.
    static bool Copy(std::string_view from, std::string_view to, std::string* error = nullptr);
    static bool Remove(std::string_view name, std::string* error = nullptr);
    // Deletes what atomic writes of `name` left behind when the process died midway: regular
    // files named `name` + ".tmp-" + six letters or digits, as WriteAtomic makes them. Nothing
    // else in the folder is touched, and a temporary file that a running write still holds is
    // kept. Returns the names removed.
    static std::vector<std::string> RemoveStaleTemporaries(std::string_view name);

    // The steps of an atomic write; a test hook may fail any of them to prove the old file survives.
    enum class Step { CreateTemporary, Write, Sync, Rename };
    using FailureHook = std::function<bool(Step)>;
    static void SetFailureHook(FailureHook hook);
};

}  // namespace engine
