#pragma once
// The octopus's note battle: it hums a secret of three different notes out of the four on the
// note panel, and the captain has five attempts to play it back. Each attempt is written into
// the history log as its three notes and how many were right and in place, right but in the
// wrong place, or wrong. A right attempt replays the melody and wins; every wrong one but the
// last brings a tentacle attack before the next attempt; the fifth wrong one loses.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Util.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"
#include "island/music/CarrotMinigameMenu.h"

namespace engine {
class RectTransform;
}

namespace velmora {

class Octopus;

class OctoBattle : public engine::Component, public CarrotMinigameMenu::ButtonPressRegisterer {
public:
    enum class Status : int32_t { READING_INPUT = 0, CHECKING_INPUT = 1 };

    // How one attempt against the secret came out; the three always add up to the secret's length.
    struct Score {
        int32_t correctNotePositions = 0;
        int32_t wrongPosition = 0;
        int32_t wrongNote = 0;
        bool operator==(const Score&) const = default;
    };

    static constexpr int32_t MAX_ATTEMPTS = 5;
    static constexpr int32_t SEQUENCE_LENGTH = 3;
    static constexpr int32_t NOTE_COUNT = 4;
    static constexpr float NOTE_X_DISTANCE = 30.0f;
    static constexpr float NOTE_Y_DISTANCE = 36.0f;
    static constexpr float BASE_X = 40.0f;
    static constexpr float BASE_Y = -30.0f;
    // The result stands right of its row's notes.
    static constexpr float RESULT_X = 65.0f;
    // An entered note sounds this long, fading in.
    static constexpr float ENTERED_NOTE_TIME = 0.62f;
    static constexpr float ENTERED_NOTE_FADE_IN = 0.35f;
    // The winning melody: a pause before each note, a breath between the three times it plays.
    static constexpr float MELODY_NOTE_GAP = 0.4f;
    static constexpr float MELODY_NOTE_TIME = 0.4f;
    static constexpr float MELODY_FADE_IN = 0.1f;
    static constexpr float MELODY_REPEAT_GAP = 0.25f;
    static constexpr int32_t MELODY_REPEATS = 3;
    static constexpr float OUTCOME_DELAY = 1.5f;

    // Each position: the same note is right and in place; a secret note played elsewhere in the
    // attempt is right but misplaced; anything else is wrong.
    static Score ScoreAttempt(const std::array<int32_t, SEQUENCE_LENGTH>& secret, const std::vector<int32_t>& attempt);

    void Show(Util::VoidCallback winCallback, Util::VoidCallback lossCallback);
    void RegisterInput(int32_t num) override;
    // The panel's cancel: a battle cannot be given up.
    void CancelInput() override {}
    void AllowInput();
    void Summarize();
    void Hide();

    engine::RectTransform* historyLog = nullptr;
    engine::Prefab noteUIPrefab;
    std::vector<engine::AudioClipPtr> notes;
    std::vector<engine::Color> colorCodes;
    engine::Prefab notePrefab;
    engine::Prefab resultPrefab;
    engine::AudioClipPtr success;
    engine::AudioClipPtr tentacleHit;
    engine::AudioClipPtr wrongBeep;
    Util::VoidCallback OnWin;
    Util::VoidCallback OnLoss;
    std::vector<engine::SpritePtr> noteVariations;
    std::vector<engine::SpritePtr> noteOutlines;
    int32_t attemptCounter = 0;
    std::array<int32_t, SEQUENCE_LENGTH> sequence{};
    std::vector<int32_t> playerSequence;
    engine::Handle<Octopus> octopus;
    Status status = Status::READING_INPUT;
    int32_t noteIdx = 0;
    int32_t wrongNote = 0;
    int32_t wrongPosition = 0;
    int32_t correctNotePositions = 0;

protected:
    void OnDestroy() override;

private:
    bool FullMatch() const { return correctNotePositions == SEQUENCE_LENGTH; }
    void Outcome();
    void PlayEffect(const engine::AudioClipPtr& clip);
    void LaunchFlyingNote(int32_t note);
    void AddHistoryNote(int32_t note);

    engine::Sequence summary_;
};

}  // namespace velmora
