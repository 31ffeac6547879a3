/*
 * Plays a guessing game with notes: a secret sequence is drawn, and each full attempt is scored
 * against it. Show draws the secret and opens the input; RegisterInput collects notes until the
 * attempt is as long as the secret, then Summarize shows the score and schedules Outcome, which
 * ends the battle or leads back to AllowInput. The status field is the gate between these steps:
 * notes that arrive while an attempt is being judged are dropped. noteIdx and attemptCounter give
 * the column and row in the history log.
 */
#include "encounter/OctoBattle.h"

#include <algorithm>
#include <utility>

#include "core/VelmoraPoolManager.h"
#include "encounter/Octopus.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/music/NoteSound.h"
#include "ui/MusicHandler.h"
#include "ui/hud/InfoPanels.h"

namespace velmora {

namespace {

// A note outside the list gives nullptr, and ShowDoubled then leaves the image's size as it was.
engine::SpritePtr SpriteOf(const std::vector<engine::SpritePtr>& sprites, int32_t note) {
    return note >= 0 && static_cast<size_t>(note) < sprites.size() ? sprites[static_cast<size_t>(note)] : nullptr;
}

engine::Color ColorOf(const std::vector<engine::Color>& colors, int32_t note) {
    return note >= 0 && static_cast<size_t>(note) < colors.size() ? colors[static_cast<size_t>(note)]
                                                                   : engine::Color::White();
}

// An image of twice its sprite's size, as the history log shows its notes.
void ShowDoubled(engine::Image* image, const engine::SpritePtr& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    if (sprite) image->GetRectTransform()->SetSizeDelta(sprite->Size() * 2.0f);
}

// A pooled copy laid into the history log at a place of the log.
engine::GameObject* IntoLog(const engine::Prefab& prefab, engine::RectTransform* log, engine::Vector2 at) {
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, {}, 0.0f);
    auto* rect = copy ? dynamic_cast<engine::RectTransform*>(copy->GetTransform()) : nullptr;
    if (!rect) return copy;
    rect->SetParent(log, false);
    // A reused copy keeps the scale of its last use, so it is set back to one here; its place in
    // the log is likewise set only after it has joined the log.
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetAnchoredPosition(at);
    return copy;
}

}  // namespace

// Sorts each note of the secret into one of three counts, which therefore add up to the secret's
// length. If the secret starts 3 5 1 and the attempt starts 3 1 6 and holds no 5, then 3 is in
// place, 5 is a wrong note and 1 is in the wrong position. An attempt that is too short is
// allowed; its absent places cannot match.
OctoBattle::Score OctoBattle::ScoreAttempt(const std::array<int32_t, SEQUENCE_LENGTH>& secret,
                                           const std::vector<int32_t>& attempt) {
    Score score;
    for (size_t i = 0; i < secret.size(); ++i) {
        const bool inPlace = i < attempt.size() && attempt[i] == secret[i];
        if (inPlace) {
            ++score.correctNotePositions;
        } else if (std::find(attempt.begin(), attempt.end(), secret[i]) != attempt.end()) {
            ++score.wrongPosition;
        } else {
            ++score.wrongNote;
        }
    }
    return score;
}

void OctoBattle::Show(Util::VoidCallback winCallback, Util::VoidCallback lossCallback) {
    GetGameObject()->SetActive(true);
    OnWin = std::move(winCallback);
    OnLoss = std::move(lossCallback);
    std::vector<int32_t> pool = Util::FillIndexList(NOTE_COUNT);
    Util::ShuffleList(pool);
    // The front of a shuffled index list holds no note twice. RegisterInput refuses repeats, so a
    // secret with a repeated note could never be matched.
    std::copy_n(pool.begin(), SEQUENCE_LENGTH, sequence.begin());
    if (historyLog) {
        // Returning a note deactivates it but leaves it a child of the log, so the child list does
        // not change during the loop. Children that are already idle, or not from the pool, are
        // refused and left as they are.
        for (engine::Transform* child : historyLog->Children()) VelmoraPoolManager::Return(child->GetGameObject());
    }
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Show(colorCodes, this, -1.0f);
    AllowInput();
}

// Starts a new attempt: the entered notes and the column go back to zero together, while
// attemptCounter stays, so the next notes go into their own row.
void OctoBattle::AllowInput() {
    status = Status::READING_INPUT;
    noteIdx = 0;
    playerSequence.clear();
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->EnableInput();
}

void OctoBattle::RegisterInput(int32_t num) {
    if (status != Status::READING_INPUT) return;
    // An attempt never plays a note twice.
    if (std::find(playerSequence.begin(), playerSequence.end(), num) != playerSequence.end()) return;
    playerSequence.push_back(num);
    NoteSound::PlayFor(NoteSound::Of(notes, num), ENTERED_NOTE_TIME, ENTERED_NOTE_FADE_IN, Lifetime());
    LaunchFlyingNote(num);
    AddHistoryNote(num);
    // Raised only after AddHistoryNote has used it, so the first note lands in column 0. After the
    // last note it equals the secret's length, the column Summarize uses for the result.
    ++noteIdx;
    if (playerSequence.size() < sequence.size()) return;
    // Closes the input before scoring; further notes are ignored until AllowInput opens it again.
    status = Status::CHECKING_INPUT;
    const Score score = ScoreAttempt(sequence, playerSequence);
    correctNotePositions = score.correctNotePositions;
    wrongPosition = score.wrongPosition;
    wrongNote = score.wrongNote;
    Summarize();
}

void OctoBattle::LaunchFlyingNote(int32_t note) {
    if (const auto at = NoteSound::PanelRisePoint()) NoteSound::Rise(notePrefab, *at, colorCodes, note);
}

void OctoBattle::AddHistoryNote(int32_t note) {
    if (!historyLog) return;
    // The third note of the second attempt has noteIdx 2 and attemptCounter 1: two column steps
    // from BASE_X and one row step off BASE_Y.
    const engine::Vector2 at{BASE_X + NOTE_X_DISTANCE * static_cast<float>(noteIdx),
                             BASE_Y - NOTE_Y_DISTANCE * static_cast<float>(attemptCounter)};
    engine::GameObject* copy = IntoLog(noteUIPrefab, historyLog, at);
    if (!copy) return;
    auto* outline = copy->GetComponent<engine::Image>();
    ShowDoubled(outline, SpriteOf(noteOutlines, note));
    // The note itself is the first image below the outline.
    for (engine::Transform* child : copy->GetTransform()->Children()) {
        if (auto* body = child->GetGameObject()->GetComponent<engine::Image>()) {
            ShowDoubled(body, SpriteOf(noteVariations, note));
            body->SetColor(ColorOf(colorCodes, note));
            break;
        }
    }
}

void OctoBattle::Summarize() {
    if (historyLog) {
        // Outcome raises attemptCounter later, so the result still lands in the row of the attempt
        // it judges.
        const engine::Vector2 at{RESULT_X + NOTE_X_DISTANCE * static_cast<float>(noteIdx),
                                 BASE_Y - NOTE_Y_DISTANCE * static_cast<float>(attemptCounter)};
        if (engine::GameObject* copy = IntoLog(resultPrefab, historyLog, at))
            if (auto* result = copy->GetComponent<MusicResultDisplay>())
                result->Init(correctNotePositions, wrongPosition, wrongNote);
    }
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->DisableInput();

    // An earlier sequence still running would call Outcome a second time.
    summary_.Kill();
    summary_ = engine::TweenManager::NewSequence();
    if (FullMatch()) {
        const std::weak_ptr<const void> lifetime = Lifetime();
        for (int32_t repeat = 0; repeat < MELODY_REPEATS; ++repeat) {
            if (repeat > 0) summary_.AppendInterval(MELODY_REPEAT_GAP);
            for (int32_t note : sequence) {
                // The gap comes before the note, so even the first note of the melody waits;
                // repeats after the first pass add MELODY_REPEAT_GAP in front.
                summary_.AppendInterval(MELODY_NOTE_GAP);
                summary_.AppendCallback([this, note, lifetime] {
                    const engine::AudioClipPtr clip = NoteSound::Of(notes, note);
                    MusicHandler* handler = MusicHandler::currentHandler();
                    if (!clip || !handler) return;
                    const int32_t channel = handler->PlayAudio(clip, 1.0f, 1.0f, 1.0f, false, false, false, true,
                                                               MELODY_FADE_IN);
                    if (channel >= 0) {
                        // The stop runs in a sequence of its own, so the time a note sounds does
                        // not push back the next note of the melody.
                        engine::TweenManager::NewSequence()
                            .AppendInterval(MELODY_NOTE_TIME)
                            .AppendCallback([channel] {
                                if (MusicHandler* current = MusicHandler::currentHandler())
                                    current->StopChannel(channel, NoteSound::STOP_FADE);
                            })
                            .SetLifetime(lifetime);
                    }
                    LaunchFlyingNote(note);
                });
            }
        }
    }
    // Appended for hit and miss alike: after a miss this delay is the whole wait, after a match it
    // starts once the melody's steps are through.
    summary_.AppendInterval(OUTCOME_DELAY);
    summary_.AppendCallback([this] { Outcome(); });
    // The callbacks hold a bare this, so the sequence is tied to the battle's lifetime and also
    // killed in OnDestroy.
    summary_.SetLifetime(Lifetime());
}

void OctoBattle::Outcome() {
    // From here on it counts finished attempts. The match is tested before the limit, so a hit on
    // the last attempt still wins.
    ++attemptCounter;
    if (FullMatch()) {
        PlayEffect(success);
        if (OnWin) OnWin();
        Hide();
        return;
    }
    if (attemptCounter < MAX_ATTEMPTS) {
        PlayEffect(tentacleHit);
        engine::Handle<OctoBattle> self(this);
        auto next = [self] {
            if (OctoBattle* battle = self.Get()) battle->AllowInput();
        };
        if (Octopus* creature = octopus.Get()) {
            // Counts misses from zero: the first miss passes 0, the second 1. Input opens again
            // only through next, which is why it is called directly when there is no octopus.
            creature->Attack(attemptCounter - 1, next);
        } else {
            next();
        }
        return;
    }
    PlayEffect(wrongBeep);
    if (OnLoss) OnLoss();
    Hide();
}

void OctoBattle::PlayEffect(const engine::AudioClipPtr& clip) {
    if (MusicHandler* handler = MusicHandler::currentHandler(); handler && clip)
        handler->PlayAudio(clip, 1.0f, 1.0f, 1.0f, true, false, false, false, 0.0f);
}

void OctoBattle::Hide() {
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Hide();
    GetGameObject()->SetActive(false);
}

void OctoBattle::OnDestroy() { summary_.Kill(); }

}  // namespace velmora
