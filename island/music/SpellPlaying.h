#pragma once
// The tune game of the story sites (the giant hands, the statues, the garden): the player repeats
// a tune read from its note sheet on the note panel. A wrong note sends the player back to the
// first note of the part being played; once the whole part is entered it is played back, and the
// site's action completes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Util.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "island/music/CarrotMinigameMenu.h"

namespace velmora {

class SoundSheet;

class SpellPlaying : public engine::Component, public CarrotMinigameMenu::ButtonPressRegisterer {
public:
    enum class Status : int32_t { READING_INPUT = 0, PLAYBACK = 1, DONE = 2, SUSPENDED = 3 };
    // Called with n when the n-th group of five notes has been entered.
    using OnSpecialNotePlayed = std::function<void(int32_t idx)>;

    static constexpr float LAST_NOTE_PLAYED_INTERVAL = 0.31f;
    // After the last note of each group of five the playback breathes twice as long.
    static constexpr float GROUP_END_INTERVAL = 0.62f;
    static constexpr float PLAYBACK_START_DELAY = 0.93f;
    // How long an entered note sounds, and how its sound comes and goes.
    static constexpr float ENTERED_NOTE_TIME = 0.62f;
    static constexpr float NOTE_FADE_IN = 0.35f;
    static constexpr float NOTE_STOP_FADE = 0.1f;
    static constexpr int32_t NOTES_PER_GROUP = 5;
    // The note panel keeps its own listening height (-1), which leaves the sheet in view.
    static constexpr float PANEL_HEIGHT = -1.0f;

    // Starts a tune: the whole tune shows on the sheet, and notes overrideStartNote to
    // overrideEndNote (both included; -1 for the first and the last) are to be entered.
    void StartPlaying(std::vector<int32_t> noteSequence, const engine::SpritePtr& sheetSprite,
                      Util::VoidCallback onDone, Util::VoidCallback onCancel, engine::Vector2 noteStartPos,
                      float noteYGap, int32_t overrideStartNote, int32_t overrideEndNote, int32_t notesPerLine,
                      const std::string& header, OnSpecialNotePlayed onGapNotePlayed = nullptr);

    void RegisterInput(int32_t num) override;
    void CancelInput() override;
    // Input is ignored from HoldupPlay until ContinuePlay (while a garden tree grows).
    void HoldupPlay();
    void ContinuePlay();

    Util::VoidCallback onDone;
    Util::VoidCallback onCancel;
    OnSpecialNotePlayed onGapNotePlayed;
    std::vector<engine::AudioClipPtr> notes;
    std::vector<int32_t> noteSequence;
    int32_t idx = 0;
    std::vector<engine::Color> colorCodes;
    engine::Prefab flyingNote;
    engine::Handle<SoundSheet> sheet;
    engine::AudioClipPtr wrongNote;
    int32_t noteStartIdx = 0;
    int32_t noteEndIdx = 0;
    Status status = Status::DONE;
    float lastNote = 0.0f;

protected:
    void Update() override;

private:
    void StartPlayback();
    // Plays a note for that long; silent when there is no clip or no player.
    void PlayNote(int32_t note, float seconds);
    void SendFlyingNote(int32_t note);
    bool IsTuneNote(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < noteSequence.size();
    }
};

}  // namespace velmora
