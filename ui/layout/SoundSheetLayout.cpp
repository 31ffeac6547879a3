/*
 * Builds a music sheet window and supplies the pictures, colours and note templates it works with.
 * BuildSoundSheet makes the dimming, the sheet with its header and cursor, and a menu that holds
 * input, then passes the sprite lists, prefabs and colours to the SoundSheet component. The
 * prefabs and the colour table are created on first use and shared by later calls, while the
 * sprite lists are made anew on each call. FillSheetPictures stands apart from the build and can
 * run before or after it.
 */
#include "ui/layout/SoundSheetLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/hud/UILookup.h"
#include "ui/journal/SoundSheet.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// Looks up prefix0 to prefix(count - 1), so a sprite's index in the list equals the number in its
// name: with count 3, "music/glyph_" gives glyph_0, glyph_1 and glyph_2. Each lookup result is
// appended as it comes, which keeps the indices aligned. A count of 0 gives an empty list.
std::vector<engine::SpritePtr> Numbered(const std::string& prefix, int count) {
    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(engine::SpriteRegistry::Find(prefix + std::to_string(i)));
    return sprites;
}

// Both anchors sit on the parent's top left corner, so the size stays 48 x 48 whatever the
// parent's size, and positions are measured from that corner. A note at {100, -60} lies 100 to the
// right and 60 down.
engine::RectTransform* NoteRect(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetSizeDelta({48.0f, 48.0f});
    return rect;
}

}  // namespace

// The table is a function-local static, so the returned reference stays valid after the call and
// the colours are built once.
const std::vector<engine::Color>& SoundSheetLayout::NoteColors() {
    static const std::vector<engine::Color> colors{
        engine::Color::FromBytes(0xc9, 0x47, 0x2b), engine::Color::FromBytes(0xe3, 0xc1, 0x4b),
        engine::Color::FromBytes(0x3f, 0x9a, 0x4a), engine::Color::FromBytes(0x2f, 0x86, 0xb5)};
    return colors;
}

// This list and the two below share the length NOTE_COUNT and the same numbering, so one index
// picks the matching body, outline and glyph.
std::vector<engine::SpritePtr> SoundSheetLayout::NoteBodies() { return Numbered("music/note_body_", NOTE_COUNT); }
std::vector<engine::SpritePtr> SoundSheetLayout::NoteOutlines() { return Numbered("music/note_outline_", NOTE_COUNT); }
std::vector<engine::SpritePtr> SoundSheetLayout::Glyphs() { return Numbered("music/glyph_", NOTE_COUNT); }

// The static makes registration happen once, on the first call; later calls return the same
// prefab. The body child takes its name from SoundSheet::BODY_NAME, so a lookup by that constant
// finds it.
engine::Prefab SoundSheetLayout::SheetNote() {
    static const engine::Prefab prefab = engine::Prefab::Register("music/SheetNote", [](engine::Transform* parent) {
        engine::RectTransform* rect = NoteRect("SheetNote", parent);
        rect->GetGameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        // The body is drawn first, so the outline lies over it.
        engine::RectTransform* body = engine::RectTransform::Create(SoundSheet::BODY_NAME, rect->GetGameObject());
        body->SetSizeDelta({48.0f, 48.0f});
        body->GetGameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        body->SetAsFirstSibling();
        return rect->GetGameObject();
    });
    return prefab;
}

// Registered once like SheetNote, but with a single image and no body child, so a lookup of
// BODY_NAME on it finds nothing.
engine::Prefab SoundSheetLayout::HiddenSheetNote() {
    static const engine::Prefab prefab = engine::Prefab::Register("music/HiddenSheetNote", [](engine::Transform* parent) {
        engine::RectTransform* rect = NoteRect("HiddenSheetNote", parent);
        rect->GetGameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
        return rect->GetGameObject();
    });
    return prefab;
}

SoundSheet* SoundSheetLayout::BuildSoundSheet(engine::Canvas* canvas) {
    // Keeps creation hooks waiting until the function returns, by which time the fields are set
    // and the root is inactive.
    engine::BuildScope build;
    engine::RectTransform* root = engine::RectTransform::Create("SoundSheet", canvas->GetGameObject());
    root->StretchToParent();
    auto* sheet = root->GetGameObject()->AddComponent<SoundSheet>();

    engine::RectTransform* dim = engine::RectTransform::Create("Overlay", root->GetGameObject());
    dim->StretchToParent();
    auto* overlay = dim->GetGameObject()->AddComponent<engine::Image>();
    // In bytes this is about 27, 42, 58, a dark blue; at 0.45 alpha a little over half of the
    // scene behind still shows.
    overlay->SetColor(engine::Color{0.106f, 0.165f, 0.227f, 0.45f});
    sheet->overlay = overlay;

    engine::RectTransform* picture = engine::RectTransform::Create("Sheet", root->GetGameObject());
    // Anchored to the centre, so HIDDEN_Y is an offset from the middle of the root.
    picture->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    picture->SetAnchoredPosition({0.0f, SoundSheet::HIDDEN_Y});
    picture->SetSizeDelta({720.0f, 400.0f});
    auto* image = picture->GetGameObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    sheet->sheetImage = image;

    engine::Label* header = HudStyle::Text(picture->GetGameObject(), "Header", {0.0f, 40.0f}, {720.0f, 44.0f}, 32, true);
    header->SetAlignment(engine::UiAlignment::MiddleCenter);
    header->GetGameObject()->SetActive(false);
    sheet->header = header;

    // The glow behind the note to play next: made before the notes, so drawn beneath them.
    engine::RectTransform* cursor = NoteRect("Cursor", picture);
    // Larger than the 48 unit notes, so the glow shows 8 units beyond a note on each side when
    // centred on it. Sharing NoteRect's anchors lets the cursor use a note's position unchanged.
    cursor->SetSizeDelta({64.0f, 64.0f});
    auto* marker = cursor->GetGameObject()->AddComponent<engine::Image>();
    marker->SetSprite(engine::SpriteRegistry::Find("music/note_cursor"));
    marker->SetRaycastTarget(false);
    cursor->GetGameObject()->SetActive(false);
    sheet->noteCursor = cursor;

    // The menu a caller opens while a scroll is read, so nothing else takes input meanwhile.
    engine::RectTransform* blocker = engine::RectTransform::Create("Menu", root->GetGameObject());
    blocker->StretchToParent();
    // The object covers the whole root but has no image, so activating it draws nothing.
    auto* menu = blocker->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    blocker->GetGameObject()->SetActive(false);
    sheet->fakeMenu = menu;

    sheet->noteOutlines = NoteOutlines();
    sheet->noteVariations = NoteBodies();
    sheet->encryptionVariations = Glyphs();
    sheet->noteTemplate = SheetNote();
    sheet->hiddenNoteTemplate = HiddenSheetNote();
    sheet->colors = NoteColors();
    // Unlike the overlay and window popups, the whole window is switched off, so the root must be
    // activated before anything in it can show.
    root->GetGameObject()->SetActive(false);
    return sheet;
}

// Overwrites these four fields of the caller's lookup and leaves its other fields alone.
void SoundSheetLayout::FillSheetPictures(UILookup& lookup) {
    lookup.sheetSpriteGiants = engine::SpriteRegistry::Find(SHEET_GIANTS);
    lookup.sheetSpriteStatues3 = engine::SpriteRegistry::Find(SHEET_STATUES);
    lookup.sheetSpriteFourthStatue = engine::SpriteRegistry::Find(SHEET_FOURTH_STATUE);
    lookup.sheetBotanical = engine::SpriteRegistry::Find(SHEET_BOTANICAL);
}

}  // namespace velmora
