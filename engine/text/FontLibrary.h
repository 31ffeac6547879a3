#pragma once
// The game's fonts (DejaVu Sans, regular and bold) found on the system at run time and opened
// once per pixel size. A missing font file is logged once and gives no font: text then draws
// nothing, and nothing crashes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

enum class FontStyle { Regular, Bold };

class FontLibrary {
public:
    // The font of that style and size (clamped to 1..512); bold falls back to regular when its
    // file is missing. Nothing when no font file is found.
    static Font* Get(FontStyle style, int pixelSize);
    static std::string_view FileName(FontStyle style);
    // The first folder of the search list holding the file.
    static std::optional<std::string> FindFontFile(std::string_view fileName);
    // Folders searched in order; an empty list restores the built-in ones (the environment
    // variable VELMORA_FONT_DIR, the game's assets/fonts, then the usual system font folders).
    static void SetSearchPaths(std::vector<std::string> folders);
    static std::vector<std::string> SearchPaths();
    // Closes every font (tests, or before the font library shuts down).
    static void Clear();
};

}  // namespace engine
