/*
 * Loads, mends and saves the player's settings and turns the stored values into what the sound
 * player and frame limiter use. Volumes are stored as slider positions from 0 to 1 and pass
 * through VolumeCurve only when asked for. Reading and Save share one field order, and
 * MendReadValues runs once the whole block is read.
 */
#include "core/Settings.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace velmora {

namespace {

// Gives an exponential response: 0.5 becomes about 0.032 and 1 about 0.992. Position 0 still gives
// 0.001, so silence has to come from isSoundOn and isMusicOn.
float VolumeCurve(float volume) { return std::exp(Settings::MAGIC_CONSTANT * volume) / 1000.f; }

// A volume outside 0 to 1 would blow up the curve; NaN falls back to the default.
float MendVolume(float volume, float fallback) {
    // Needed ahead of the clamp, where fmax would turn NaN into 0 and so mute the sound.
    if (std::isnan(volume)) return fallback;
    return std::fmin(1.f, std::fmax(0.f, volume));
}

bool IsFrameLimitIndex(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(Settings::FRAMERATE_CAPS.size());
}

}  // namespace

Settings::Settings()
    : screenW(engine::Screen::Width()),
      screenH(engine::Screen::Height()),
      fullScreenMode(engine::Screen::IsFullScreen()) {}

Settings::Settings(engine::BinaryReader& reader, int32_t version) {
    soundVolume = reader.ReadFloat();
    musicVolume = reader.ReadFloat();
    screenW = reader.ReadInt32();
    screenH = reader.ReadInt32();
    fullScreenMode = reader.ReadBool();
    // Older files end before these fields, so reading them anyway would consume the bytes of
    // whatever follows.
    if (version >= VERSION_NEW_SETTINGS) {
        frameLimitIndex = reader.ReadInt32();
        dockingAnimations = reader.ReadBool();
        islandScrollSensitivity = reader.ReadInt32();
        mouseScrollwheelSensitivity = reader.ReadInt32();
        hardwareCursor = reader.ReadBool();
        showWeeklySummary = reader.ReadBool();
        showUpgradeCosts = reader.ReadBool();
    }
    if (version >= VERSION_FIXED_ISLAND_SCROLL) fixedIslandScrollSpeed = reader.ReadBool();
    MendReadValues();
}

void Settings::MendReadValues() {
    soundVolume = MendVolume(soundVolume, DEFAULT_SOUND_VOLUME);
    musicVolume = MendVolume(musicVolume, DEFAULT_MUSIC_VOLUME);
    // The graphics menu indexes the cap table with this directly.
    if (!IsFrameLimitIndex(frameLimitIndex)) frameLimitIndex = DEFAULT_FRAME_LIMIT_INDEX;
}

// Always writes the newest layout, without version tests; a new field belongs at the end here and
// behind its own version test in the reading constructor.
void Settings::Save(engine::BinaryWriter& writer) const {
    writer.WriteFloat(soundVolume);
    writer.WriteFloat(musicVolume);
    writer.WriteInt32(screenW);
    writer.WriteInt32(screenH);
    writer.WriteBool(fullScreenMode);
    writer.WriteInt32(frameLimitIndex);
    writer.WriteBool(dockingAnimations);
    writer.WriteInt32(islandScrollSensitivity);
    writer.WriteInt32(mouseScrollwheelSensitivity);
    writer.WriteBool(hardwareCursor);
    writer.WriteBool(showWeeklySummary);
    writer.WriteBool(showUpgradeCosts);
    writer.WriteBool(fixedIslandScrollSpeed);
}

float Settings::getSoundVolume() const { return VolumeCurve(soundVolume); }

float Settings::getMusicVolume() const { return VolumeCurve(musicVolume); }

// The index is a public field that may change after loading, so it is tested again here: 1 gives
// 60, and 9 falls back to 60 as well.
int32_t Settings::GetFrameRateCap() const {
    return FRAMERATE_CAPS[static_cast<size_t>(IsFrameLimitIndex(frameLimitIndex) ? frameLimitIndex
                                                                                 : DEFAULT_FRAME_LIMIT_INDEX)];
}

}  // namespace velmora
