#pragma once
// What the music games do with one note: sound it for a while, and let a coloured note of its
// shape rise where it was sung or played.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class NoteSound {
public:
    static constexpr float STOP_FADE = 0.1f;
    // Notes played on the note panel rise from this far right of it (screen pixels), then this
    // many world units further right.
    static constexpr float PANEL_RISE_SHIFT = 263.0f;
    static constexpr float PANEL_RISE_OFFSET_X = 40.0f;

    // Plays the clip (pitch 1, volume 1, duplicates allowed), fading in over fadeIn seconds when
    // that is above 0, and fades it out after heldSeconds of game time. The stop is dropped when
    // the owner is gone or the channel has moved on to another clip meanwhile, so it never cuts
    // a later sound. The channel, or -1 when nothing played.
    static int32_t PlayFor(const engine::AudioClipPtr& clip, float heldSeconds, float fadeIn,
                           const std::weak_ptr<const void>& owner);
    // The clip of a note from a voice; nullptr outside the voice.
    static engine::AudioClipPtr Of(const std::vector<engine::AudioClipPtr>& voice, int32_t note);
    // Where a note played on the open note panel starts to rise, in the world; none without a
    // panel or a camera.
    static std::optional<engine::Vector3> PanelRisePoint();
    // A flying note from the pool at a world position, tinted and shaped by the note.
    static void Rise(const engine::Prefab& flyingNote, engine::Vector3 position, const std::vector<engine::Color>& colors,
                     int32_t note);
};

}  // namespace velmora
