#pragma once
// Key-value preferences kept in "preferences.txt" in the data folder: strings, ints and floats.
// Loaded on first use (and again when the data folder changes); changes stay in memory until
// Save, which replaces the file atomically. A corrupt file is dropped with a warning and the
// preferences start empty, so a bad file can never stop the game from starting.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.txt";

    static bool HasKey(std::string_view key);
    // A missing key, or one stored with another type, gives the fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
    // Drops unsaved changes and reads the file again.
    static void Reload();
};

}  // namespace engine
