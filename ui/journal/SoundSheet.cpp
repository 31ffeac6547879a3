/*
 * Shows a melody as a sheet of note images, either readable or covered by random cipher images.
 * Init stores the melody and layout, fills the sheet with pooled notes and slides it in;
 * ActivateNoteChoice then marks one note. Reveal uncovers the notes one after another and ends by
 * calling Hide, which slides the sheet out, gives the notes back to the pool and deactivates the
 * object. createdNotes holds the pooled copies between Init and ReturnNotes, while the reveal_ and
 * slide_ tweens are killed before new ones start, so that two never run against each other.
 */
#include "ui/journal/SoundSheet.h"

#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/ToastPanel.h"
#include "ui/UiSounds.h"

namespace velmora {

namespace {

// Gives null both for a missing object and for one whose transform is not a RectTransform, so
// callers need a single check.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// The coloured body of a shown note: the template's second image.
engine::Image* BodyOf(engine::GameObject* note) {
    engine::Transform* body = note ? note->GetTransform()->Find(SoundSheet::BODY_NAME) : nullptr;
    return body ? body->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

// Sheet and note images are drawn at twice their sprite size. A missing sprite gives an empty size
// rather than an error.
engine::Vector2 Doubled(const engine::SpritePtr& sprite) { return sprite ? sprite->Size() * 2.0f : engine::Vector2{}; }

// The clip is passed as a pointer to member, so callers can name it without first checking that a
// MusicHolder exists. Nothing plays when the holder, the handler or the clip is missing.
void PlayHolderClip(MusicHolder::Clip MusicHolder::*clip, float low, float high, float volume, bool fadeIn,
                    float fadeTime) {
    MusicHolder* holder = MusicHolder::instance();
    MusicHandler* handler = MusicHandler::currentHandler();
    if (holder && handler && holder->*clip)
        handler->PlayAudio(holder->*clip, low, high, volume, true, false, false, fadeIn, fadeTime);
}

}  // namespace

engine::RectTransform* SoundSheet::SheetRect() const {
    engine::Image* image = sheetImage.Get();
    return image ? image->GetRectTransform() : nullptr;
}

// A note number outside the list gives no sprite, which Doubled in turn treats as size zero.
engine::SpritePtr SoundSheet::NoteSprite(const std::vector<engine::SpritePtr>& sprites, int32_t note) const {
    return note >= 0 && static_cast<size_t>(note) < sprites.size() ? sprites[static_cast<size_t>(note)] : nullptr;
}

engine::Color SoundSheet::NoteColor(int32_t note) const {
    return note >= 0 && static_cast<size_t>(note) < colors.size() ? colors[static_cast<size_t>(note)]
                                                                    : engine::Color::White();
}

engine::Vector2 SoundSheet::NotePosition(int32_t i) const {
    // A count of zero or less would break the division and remainder below, so the default
    // replaces it.
    const int32_t perLine = NOTES_PER_LINE > 0 ? NOTES_PER_LINE : DEFAULT_NOTES_PER_LINE;
    const int32_t note = i >= 0 && static_cast<size_t>(i) < notes.size() ? notes[static_cast<size_t>(i)] : 0;
    const float width = Doubled(NoteSprite(noteOutlines, note)).x;
    return {startPivot_.x + 1.5f * width * static_cast<float>(i % perLine),
            startPivot_.y - (extraYGap_ + ROW_STEP) * static_cast<float>(i / perLine)};
}

// The short form rests the sheet at the origin of its anchors, with the dimming overlay on.
void SoundSheet::Init(const std::vector<engine::Color>& colorList, const std::vector<int32_t>& noteList,
                      bool isEncrypted, const engine::SpritePtr& sheetSprite, engine::Vector2 startPivot,
                      float extraYGap, int32_t notesPerLine, const std::string& headerText) {
    Init(colorList, noteList, isEncrypted, sheetSprite, startPivot, extraYGap, notesPerLine, headerText, {0.0f, 0.0f},
         true);
}

void SoundSheet::Init(const std::vector<engine::Color>& colorList, const std::vector<int32_t>& noteList,
                      bool isEncrypted, const engine::SpritePtr& sheetSprite, engine::Vector2 startPivot,
                      float extraYGap, int32_t notesPerLine, const std::string& headerText, engine::Vector2 anchodPos,
                      bool hasOverlay) {
    // These fields have to be set before the loop below, because NotePosition, NoteSprite and
    // NoteColor read them rather than the arguments.
    NOTES_PER_LINE = notesPerLine;
    colors = colorList;
    notes = noteList;
    encrypted = isEncrypted;
    startPivot_ = startPivot;
    extraYGap_ = extraYGap;
    // A sheet shown again in the middle of its reveal or its way out starts over here.
    reveal_.Kill();
    slide_.Kill();
    // Otherwise only the end of the slide out clears this flag. Left set, it would make the next
    // Hide return without doing anything.
    hiding_ = false;

    GetGameObject()->SetActive(true);
    engine::RectTransform* sheet = SheetRect();
    if (engine::Image* image = sheetImage.Get()) {
        image->SetSprite(sheetSprite);
        if (sheet) sheet->SetSizeDelta(Doubled(sheetSprite));
    }
    if (engine::Image* dim = overlay.Get()) dim->GetGameObject()->SetActive(hasOverlay);
    if (engine::Label* label = header.Get()) {
        label->SetText(headerText);
        label->GetGameObject()->SetActive(false);
    }

    // Notes of an earlier showing go back to the pool before the new ones are taken, so repeated
    // calls do not pile them up.
    ReturnNotes();
    for (size_t i = 0; i < notes.size(); ++i) {
        const int32_t k = notes[i];
        engine::GameObject* copy =
            VelmoraPoolManager::Create(encrypted ? hiddenNoteTemplate : noteTemplate, engine::Vector3{}, 0.0f);
        engine::RectTransform* rect = RectOf(copy);
        if (!rect) {
            // A copy without a RectTransform cannot be laid out, so it goes straight back to the
            // pool.
            if (copy) VelmoraPoolManager::Return(copy);
            continue;
        }
        if (sheet) rect->SetParent(sheet, false);
        // A pooled copy may still be running the scale tween from its last selection, which would
        // override the scale set below.
        engine::TweenManager::Kill(rect);
        auto* image = copy->GetComponent<engine::Image>();
        if (encrypted) {
            if (image) {
                // The cover is drawn at random and has no link to note k. An empty list is handled
                // first, since there would be nothing to pick from.
                image->SetSprite(encryptionVariations.empty()
                                     ? nullptr
                                     : encryptionVariations[static_cast<size_t>(engine::Random::Range(
                                           0, static_cast<int32_t>(encryptionVariations.size())))]);
                // White also restores the opacity of a reused copy whose fade was cut short in the
                // middle of a reveal.
                image->SetColor(engine::Color::White());
            }
        } else {
            if (image) {
                image->SetSprite(NoteSprite(noteOutlines, k));
                image->SetColor(engine::Color::White());
            }
            // A readable note has two layers: the outline on the copy itself, and the body in the
            // note's colour, sized by its own sprite.
            if (engine::Image* body = BodyOf(copy)) {
                const engine::SpritePtr sprite = NoteSprite(noteVariations, k);
                body->SetSprite(sprite);
                body->SetColor(NoteColor(k));
                body->GetRectTransform()->SetSizeDelta(Doubled(sprite));
            }
        }
        rect->SetLocalScale(engine::Vector3::One());
        // Covered notes also take the size and place of the real note, so Reveal only has to
        // change sprite and colour.
        rect->SetSizeDelta(Doubled(NoteSprite(noteOutlines, k)));
        // Anchored to the sheet's top left corner, which is why NotePosition counts to the right
        // and downwards from there.
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetAnchoredPosition(NotePosition(static_cast<int32_t>(i)));
        createdNotes.emplace_back(copy);
    }
    activeSelectedNote = {};
    if (engine::RectTransform* cursor = noteCursor.Get()) cursor->GetGameObject()->SetActive(false);

    if (MusicHolder* holder = MusicHolder::instance())
        if (MusicHandler* handler = MusicHandler::currentHandler())
            handler->PlayRandomizedAudio(holder->menuSlides, 0.95f, 1.05f, 0.5f);
    // Unscaled time keeps the sheet moving while the game's time is slowed or stopped. The slide
    // starts wherever the sheet stands now, so a sheet called back on its way out turns round from
    // there.
    if (sheet)
        slide_ = engine::UiTween::AnchorPos(*sheet, anchodPos, SLIDE_IN_TIME).SetEase(engine::Ease::OutSine).SetUnscaled();
}

// An index outside the created notes, such as -1, only hides the cursor and leaves the selected
// note as it is.
void SoundSheet::ActivateNoteChoice(int32_t noteIdx) {
    const bool isNote = noteIdx >= 0 && static_cast<size_t>(noteIdx) < createdNotes.size();
    if (engine::RectTransform* cursor = noteCursor.Get()) {
        if (isNote) {
            cursor->GetGameObject()->SetActive(true);
            engine::TweenManager::Kill(cursor);
            engine::UiTween::AnchorPos(*cursor, NotePosition(noteIdx), NOTE_FADE_TIME).SetUnscaled();
        } else {
            cursor->GetGameObject()->SetActive(false);
        }
    }
    if (!isNote) return;
    // Choosing the same note twice works: the shrink started here is killed again below before the
    // note grows.
    if (engine::RectTransform* previous = activeSelectedNote.Get()) {
        engine::TweenManager::Kill(previous);
        engine::UiTween::Scale(*previous, 1.0f, NOTE_FADE_TIME).SetUnscaled();
    }
    engine::RectTransform* chosen = RectOf(createdNotes[static_cast<size_t>(noteIdx)].Get());
    activeSelectedNote = chosen;
    if (chosen) {
        engine::TweenManager::Kill(chosen);
        engine::UiTween::Scale(*chosen, SELECTED_SCALE, NOTE_FADE_TIME).SetUnscaled();
    }
}

// Runs as one sequence: a pause, then for each note a fade out, a swap of sprite and colour, a
// fade in and a sound. Three notes therefore take REVEAL_DELAY plus six times NOTE_FADE_TIME.
void SoundSheet::Reveal() {
    PlayHolderClip(&MusicHolder::lightningThunder, 0.95f, 1.05f, 0.25f, true, 0.1f);
    reveal_.Kill();
    reveal_ = engine::TweenManager::NewSequence();
    // The callbacks capture this, so the sequence is tied to the component's lifetime.
    reveal_.SetUnscaled().SetLifetime(Lifetime());
    reveal_.AppendInterval(REVEAL_DELAY);
    for (size_t i = 0; i < createdNotes.size() && i < notes.size(); ++i) {
        engine::GameObject* note = createdNotes[i].Get();
        auto* image = note ? note->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        const int32_t k = notes[i];
        reveal_.Append(engine::UiTween::Fade(*image, 0.0f, NOTE_FADE_TIME));
        // The swap happens later than this loop, so it goes through a handle that tells whether
        // the image still exists.
        engine::Handle<engine::Image> handle(image);
        reveal_.AppendCallback([this, handle, k] {
            if (engine::Image* shown = handle.Get()) {
                shown->SetSprite(NoteSprite(noteVariations, k));
                // The new sprite starts fully transparent; otherwise it would pop up at once
                // instead of fading in.
                shown->SetColor(NoteColor(k).WithAlpha(0.0f));
            }
        });
        reveal_.Append(engine::UiTween::Fade(*image, 1.0f, NOTE_FADE_TIME));
        reveal_.AppendCallback([] { PlayHolderClip(&MusicHolder::noteRevealed, 1.0f, 1.0f, 1.0f, false, 0.1f); });
    }
    reveal_.AppendCallback([this] {
        // Cleared only after the last note. A Hide in the middle of the reveal kills the sequence
        // and leaves the sheet encrypted.
        encrypted = false;
        UiSounds::Success();
        if (ToastPanel* toast = ToastPanel::activeToastPanel())
            toast->Show(TranslationHandler::Translate(SCROLL_UPDATED_KEY), true, false);
        Hide();
    });
}

void SoundSheet::Hide() {
    // A second hide on the way out would play the sounds again.
    if (!GetGameObject()->IsActiveSelf() || hiding_) return;
    hiding_ = true;
    // Stops the reveal before its notes return to the pool, where another user could already have
    // them.
    reveal_.Kill();
    UiSounds::MenuSlide();
    PlayHolderClip(&MusicHolder::appearDone, 1.0f, 1.0f, 1.0f, false, 0.1f);
    engine::RectTransform* sheet = SheetRect();
    // Runs once the sheet is out of view, so the notes do not vanish while it is still sliding.
    auto done = [this] {
        if (GamepadMultiRowMenu* menu = fakeMenu.Get()) MenuManager::AttemptClose(menu);
        ReturnNotes();
        hiding_ = false;
        GetGameObject()->SetActive(false);
    };
    // With no sheet image there is nothing to slide, so the cleanup runs directly.
    if (!sheet) {
        done();
        return;
    }
    slide_.Kill();
    // Only y is animated; x stays where Init put it.
    slide_ = engine::UiTween::AnchorPosY(*sheet, HIDDEN_Y, HIDE_TIME)
                 .SetEase(engine::Ease::InSine)
                 .SetUnscaled()
                 .SetLifetime(Lifetime())
                 .OnComplete(std::move(done));
}

// Copies that no longer exist are skipped. Clearing the list keeps a second call from returning a
// note twice, and dropping the selection keeps ActivateNoteChoice from scaling a note that is back
// in the pool.
void SoundSheet::ReturnNotes() {
    for (const auto& note : createdNotes)
        if (engine::GameObject* object = note.Get()) VelmoraPoolManager::Return(object);
    createdNotes.clear();
    activeSelectedNote = {};
}

// Being disabled can cut a slide short, so the sheet is put at its hidden height at once and the
// next Init slides it in from there.
void SoundSheet::OnDisable() {
    if (engine::RectTransform* sheet = SheetRect()) {
        slide_.Kill();
        engine::Vector2 at = sheet->AnchoredPosition();
        sheet->SetAnchoredPosition({at.x, HIDDEN_Y});
    }
}

}  // namespace velmora
