/*
 * Lets the player enter a tune on the note panel, then plays it back and reports completion.
 * StartPlaying sets the range of notes; RegisterInput moves idx forward on a right note and back
 * to noteStartIdx on a wrong one. The last right note calls StartPlayback, after which Update
 * plays the same range on a timer and runs onDone. status keeps the phases apart: presses act only
 * in READING_INPUT, and Update only in PLAYBACK.
 */
#include "island/music/SpellPlaying.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "island/music/NoteSound.h"
#include "ui/AmbientPlayer.h"
#include "ui/MusicHandler.h"
#include "ui/journal/SoundSheet.h"

namespace velmora {

void SpellPlaying::StartPlaying(std::vector<int32_t> tune, const engine::SpritePtr& sheetSprite,
                                Util::VoidCallback doneCallback, Util::VoidCallback cancelCallback,
                                engine::Vector2 noteStartPos, float noteYGap, int32_t overrideStartNote,
                                int32_t overrideEndNote, int32_t notesPerLine, const std::string& header,
                                OnSpecialNotePlayed gapCallback) {
    noteSequence = std::move(tune);
    onDone = std::move(doneCallback);
    onCancel = std::move(cancelCallback);
    onGapNotePlayed = std::move(gapCallback);
    if (MusicHandler* handler = MusicHandler::currentHandler()) handler->FadeOutMusic(0.25f);
    if (AmbientPlayer* ambient = AmbientPlayer::instance()) ambient->FadeOutSounds(false);

    noteStartIdx = overrideStartNote == -1 ? 0 : overrideStartNote;
    // The end is inclusive, hence the minus one. For 10 notes, -1 and -1 give 0 to 9, while 5 and
    // -1 give the second group only.
    noteEndIdx = overrideEndNote == -1 ? static_cast<int32_t>(noteSequence.size()) - 1 : overrideEndNote;
    idx = noteStartIdx;

    if (SoundSheet* noteSheet = sheet.Get())
        noteSheet->Init(colorCodes, noteSequence, false, sheetSprite, noteStartPos, noteYGap, notesPerLine, header);
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) {
        panel->Show(colorCodes, this, PANEL_HEIGHT);
        panel->EnableInput();
    }
    status = Status::READING_INPUT;
    if (SoundSheet* noteSheet = sheet.Get()) noteSheet->ActivateNoteChoice(idx);
}

void SpellPlaying::RegisterInput(int32_t num) {
    if (status != Status::READING_INPUT) return;
    SendFlyingNote(num);
    if (IsTuneNote(idx) && num == noteSequence[static_cast<size_t>(idx)]) {
        PlayNote(num, ENTERED_NOTE_TIME);
        ++idx;
        // idx has already moved on and counts from the start of the tune: entering the note at
        // index 4 makes it 5 and reports group 1. If the callback suspends input on the last note,
        // StartPlayback below overrules it.
        if (idx % NOTES_PER_GROUP == 0 && onGapNotePlayed) onGapNotePlayed(idx / NOTES_PER_GROUP);
        if (idx > noteEndIdx) StartPlayback();
    } else {
        // Groups entered before the mistake are reported again when the player repeats them.
        idx = noteStartIdx;
        if (MusicHandler* handler = MusicHandler::currentHandler())
            if (wrongNote) handler->PlayAudio(wrongNote, 1.0f, 1.0f, 1.0f, true, false, false, false, 0.1f);
    }
    if (SoundSheet* noteSheet = sheet.Get()) noteSheet->ActivateNoteChoice(idx);
}

void SpellPlaying::CancelInput() {
    if (status != Status::READING_INPUT) return;
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Hide();
    if (onCancel) {
        onCancel();
    } else {
        engine::Log::Warning("SpellPlaying.CancelInput - no cancel callback");
    }
}

void SpellPlaying::HoldupPlay() {
    // Only a tune being entered can wait: the last note may already have started the playback.
    if (status == Status::READING_INPUT) status = Status::SUSPENDED;
}

// idx is untouched while suspended, so entry resumes at the same note.
void SpellPlaying::ContinuePlay() {
    if (status == Status::SUSPENDED) status = Status::READING_INPUT;
}

void SpellPlaying::StartPlayback() {
    if (SoundSheet* noteSheet = sheet.Get()) noteSheet->GetGameObject()->SetActive(false);
    lastNote = PLAYBACK_START_DELAY;
    idx = noteStartIdx;
    status = Status::PLAYBACK;
}

void SpellPlaying::Update() {
    if (status != Status::PLAYBACK) return;
    lastNote -= engine::Time::DeltaTime();
    if (lastNote > 0.0f) return;
    const int32_t note = IsTuneNote(idx) ? noteSequence[static_cast<size_t>(idx)] : -1;
    // Serves as both the note's length and the wait for the next. Indices 4, 9 and 14 close a
    // group and get the longer time.
    lastNote = idx % NOTES_PER_GROUP == NOTES_PER_GROUP - 1 ? GROUP_END_INTERVAL : LAST_NOTE_PLAYED_INTERVAL;
    // The final note rings twice as long, 1.24 seconds if it also closes a group. Completion does
    // not wait for it: onDone runs in this same update.
    if (idx == noteEndIdx) lastNote *= 2.0f;
    PlayNote(note, lastNote);
    SendFlyingNote(note);
    ++idx;
    if (idx <= noteEndIdx) return;
    status = Status::DONE;
    engine::Log::Info("DONE");
    if (CarrotMinigameMenu* panel = CarrotMinigameMenu::carrotMenu()) panel->Hide();
    if (MusicHandler* handler = MusicHandler::currentHandler())
        MusicHandler::FadeIn(handler->musicSource, 0.0f, handler->Interface().getMusicVolume(), 1.5f, true);
    if (onDone) onDone();
}

void SpellPlaying::PlayNote(int32_t note, float seconds) {
    NoteSound::PlayFor(NoteSound::Of(notes, note), seconds, NOTE_FADE_IN, Lifetime());
}

void SpellPlaying::SendFlyingNote(int32_t note) {
    if (const auto at = NoteSound::PanelRisePoint()) NoteSound::Rise(flyingNote, *at, colorCodes, note);
}

}  // namespace velmora
