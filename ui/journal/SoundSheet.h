#pragma once
// The note sheet: a scroll picture with one note image per note of a tune, rows filling left to
// right and downwards. The tune game shows it beside the note panel and marks the note to play
// next; the journal shows the player's scrolls on it; the giants' scroll decoding shows it with
// every note hidden behind an old glyph and then reveals them one by one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class SoundSheet : public engine::Component {
public:
    static constexpr int32_t DEFAULT_NOTES_PER_LINE = 8;
    static constexpr engine::Vector2 DEFAULT_NOTE_POSITIONS{95.0f, -150.0f};
    // Rows are this far apart, plus the extra gap a sheet asks for.
    static constexpr float ROW_STEP = 50.0f;
    // Where the picture waits while the sheet is off.
    static constexpr float HIDDEN_Y = -1500.0f;
    static constexpr float SLIDE_IN_TIME = 0.25f;
    static constexpr float HIDE_TIME = 1.5f;
    static constexpr float REVEAL_DELAY = 1.5f;
    static constexpr float NOTE_FADE_TIME = 0.1f;
    static constexpr float SELECTED_SCALE = 1.5f;
    static constexpr const char* SCROLL_UPDATED_KEY = "scroll_info_updated";
    // The note template's child that shows the note's coloured body.
    static constexpr const char* BODY_NAME = "Body";

    // Lays the tune out on the sheet picture and slides the picture to anchodPos. With encrypted
    // every note shows a glyph instead. The short form stands at (0, 0) with the overlay on.
    void Init(const std::vector<engine::Color>& colorList, const std::vector<int32_t>& noteList, bool isEncrypted,
              const engine::SpritePtr& sheetSprite, engine::Vector2 startPivot, float extraYGap, int32_t notesPerLine,
              const std::string& headerText);
    void Init(const std::vector<engine::Color>& colorList, const std::vector<int32_t>& noteList, bool isEncrypted,
              const engine::SpritePtr& sheetSprite, engine::Vector2 startPivot, float extraYGap, int32_t notesPerLine,
              const std::string& headerText, engine::Vector2 anchodPos, bool hasOverlay);
    // Marks the note to play next (enlarged, with the cursor under it); past the last note the
    // cursor goes away.
    void ActivateNoteChoice(int32_t noteIdx);
    // Thunder, then every glyph turns into its note in turn; then the sheet goes away.
    void Reveal();
    // Slides the picture away and switches the sheet off.
    void Hide();

    bool IsRevealing() const { return reveal_.IsActive(); }
    bool IsHiding() const { return hiding_; }
    // Where note i stands on the picture (anchored to its top-left corner) in the layout of the
    // last Init.
    engine::Vector2 NotePosition(int32_t i) const;

    engine::Handle<engine::Image> sheetImage;
    // The sheet's own dimming overlay, shown only when Init asks for it.
    engine::Handle<engine::Image> overlay;
    std::vector<engine::SpritePtr> noteOutlines;
    std::vector<engine::SpritePtr> noteVariations;
    engine::Prefab noteTemplate;
    std::vector<engine::SpritePtr> encryptionVariations;
    engine::Prefab hiddenNoteTemplate;
    engine::Handle<engine::Label> header;
    std::vector<engine::Color> colors;
    std::vector<int32_t> notes;
    int32_t NOTES_PER_LINE = DEFAULT_NOTES_PER_LINE;
    bool encrypted = false;
    std::vector<engine::Handle<engine::GameObject>> createdNotes;
    engine::Handle<engine::RectTransform> activeSelectedNote;
    engine::Handle<engine::RectTransform> noteCursor;
    engine::Handle<GamepadMultiRowMenu> fakeMenu;

protected:
    void OnDisable() override;

private:
    void ReturnNotes();
    engine::SpritePtr NoteSprite(const std::vector<engine::SpritePtr>& sprites, int32_t note) const;
    engine::Color NoteColor(int32_t note) const;
    engine::RectTransform* SheetRect() const;

    engine::Vector2 startPivot_ = DEFAULT_NOTE_POSITIONS;
    float extraYGap_ = 0.0f;
    bool hiding_ = false;
    engine::Sequence reveal_;
    engine::Tween slide_;
};

}  // namespace velmora
