#pragma once
// The note sheet's scene data: the four notes' colours, bodies and outlines, the glyphs of the
// old script, the sheet pictures of the story's scrolls, the pooled note images, and the sheet
// itself under a canvas. Paths below the canvas: SoundSheet/Overlay, SoundSheet/Sheet/{Header,Cursor},
// and SoundSheet/Menu, the sheet's menu for callers that reveal a scroll.
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
}

namespace velmora {

class SoundSheet;
class UILookup;

class SoundSheetLayout {
public:
    static constexpr int NOTE_COUNT = 4;
    static constexpr const char* SHEET_GIANTS = "music/sheet_giants";
    static constexpr const char* SHEET_STATUES = "music/sheet_statues";
    static constexpr const char* SHEET_FOURTH_STATUE = "music/sheet_fourth_statue";
    static constexpr const char* SHEET_BOTANICAL = "music/sheet_botanical";

    // Red, yellow, green and blue: the notes 0 to 3 of every music game.
    static const std::vector<engine::Color>& NoteColors();
    static std::vector<engine::SpritePtr> NoteBodies();
    static std::vector<engine::SpritePtr> NoteOutlines();
    static std::vector<engine::SpritePtr> Glyphs();

    // A note on the sheet (its outline, its body in the child "Body"), and a hidden one.
    static engine::Prefab SheetNote();
    static engine::Prefab HiddenSheetNote();

    static SoundSheet* BuildSoundSheet(engine::Canvas* canvas);
    // The four scroll pictures of the interface lookup.
    static void FillSheetPictures(UILookup& lookup);
};

}  // namespace velmora
