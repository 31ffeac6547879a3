#pragma once
// The player's settings: sound, display and control options, kept in the profile and saved with
// it. It also answers the sound player's mute and volume queries.
#include <array>
#include <cstdint>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class Settings {
public:
    // Target frames per second by frameLimitIndex; -1 means no cap.
    static constexpr std::array<int32_t, 6> FRAMERATE_CAPS{30, 60, 90, 120, 144, -1};
    // Steepness of the volume curve: e^(6.9 v) / 1000 runs from 0.001 at 0 to just under 1 at 1.
    static constexpr float MAGIC_CONSTANT = 6.9f;

    // Save-file versions that added settings fields.
    static constexpr int32_t VERSION_NEW_SETTINGS = 10;
    static constexpr int32_t VERSION_FIXED_ISLAND_SCROLL = 13;

    static constexpr int32_t DEFAULT_FRAME_LIMIT_INDEX = 1;
    static constexpr float DEFAULT_SOUND_VOLUME = 1.f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.5f;

    // The defaults of a new profile; window size and full screen as the screen is now.
    Settings();
    // Reads the settings block of a file of that version; fields it lacks keep their defaults.
    Settings(engine::BinaryReader& reader, int32_t version);
    void Save(engine::BinaryWriter& writer) const;

    // The sound player's queries.
    bool isSoundOn() const { return soundVolume > 0.01f; }
    float getSoundVolume() const;
    bool isMusicOn() const { return musicVolume > 0.01f; }
    float getMusicVolume() const;

    // The frame cap of frameLimitIndex (an index outside the table reads as the default's cap).
    int32_t GetFrameRateCap() const;

    float soundVolume = DEFAULT_SOUND_VOLUME;
    float musicVolume = DEFAULT_MUSIC_VOLUME;
    int32_t screenW = 0;
    int32_t screenH = 0;
    bool fullScreenMode = false;
    int32_t frameLimitIndex = DEFAULT_FRAME_LIMIT_INDEX;
    bool dockingAnimations = true;
    int32_t islandScrollSensitivity = 3;
    int32_t mouseScrollwheelSensitivity = 1;
    bool hardwareCursor = false;
    bool showWeeklySummary = true;
    bool showUpgradeCosts = true;
    bool fixedIslandScrollSpeed = false;
    // The chosen monitor; a setting of the graphics menu that is not saved.
    int32_t displayIndex = 0;

private:
    // Values a damaged or hand-edited file may hold that the game cannot use.
    void MendReadValues();
};

}  // namespace velmora
