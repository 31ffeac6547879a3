/*
 * Finds the font files on disk, opens them at the sizes asked for and keeps them in one shared
 * state. Get tries the opened fonts, then the resolved path for the style, then opens the file,
 * and it remembers failures as well as successes. The state owns the fonts, so pointers from Get
 * die in Clear, which SetSearchPaths also runs.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct State {
    std::vector<std::string> customPaths;
    // A null font marks a file that failed to open at that size.
    std::map<std::pair<FontStyle, int>, std::unique_ptr<Font>> fonts;
    std::map<FontStyle, std::optional<std::string>> files;  // resolved paths, looked up once
    std::set<FontStyle> reported;
};

State& GetState() {
    static State state;
    return state;
}

std::vector<std::string> DefaultPaths() {
    std::vector<std::string> paths;
    // FindFontFile takes the first match, so this folder overrides the game's own fonts.
    if (const char* dir = std::getenv("VELMORA_FONT_DIR"); dir && *dir) paths.emplace_back(dir);
    paths.emplace_back(std::string(VELMORA_ASSET_DIR) + "/fonts");
    // Debian and most Linux systems, then other common layouts.
    paths.emplace_back("/usr/share/fonts/truetype/dejavu");
    paths.emplace_back("/usr/share/fonts/dejavu");
    paths.emplace_back("/usr/share/fonts/TTF");
    paths.emplace_back("/usr/share/fonts/truetype");
    paths.emplace_back("/usr/local/share/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        paths.emplace_back(std::string(home) + "/.local/share/fonts");
        paths.emplace_back(std::string(home) + "/.fonts");
    }
    return paths;
}

}  // namespace

std::string_view FontLibrary::FileName(FontStyle style) {
    return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::vector<std::string> FontLibrary::SearchPaths() {
    const State& s = GetState();
    return s.customPaths.empty() ? DefaultPaths() : s.customPaths;
}

void FontLibrary::SetSearchPaths(std::vector<std::string> folders) {
    // Paths and fonts found through the old folders must go first; Clear leaves customPaths alone.
    Clear();
    GetState().customPaths = std::move(folders);
}

std::optional<std::string> FontLibrary::FindFontFile(std::string_view fileName) {
    for (const std::string& folder : SearchPaths()) {
        std::error_code ec;
        const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        // With an error code, a missing or unreadable folder counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    State& s = GetState();
    // Clamping before the key is made lets sizes 600 and 512 share one font.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_pair(style, pixelSize);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) {
        // The recursion ends after one step, because Regular has no further fallback.
        if (!it->second && style == FontStyle::Bold) return Get(FontStyle::Regular, pixelSize);
        return it->second.get();
    }

    // A failed search is stored too, so the disk is not searched again until Clear.
    if (!s.files.contains(style)) s.files[style] = FindFontFile(FileName(style));
    const std::optional<std::string>& file = s.files[style];
    if (!file) {
        if (s.reported.insert(style).second) {
            Log::Error("FontLibrary.Get: font " + std::string(FileName(style)) + " not found; text is not drawn");
        }
        if (style == FontStyle::Bold) return Get(FontStyle::Regular, pixelSize);
        return nullptr;
    }
    std::unique_ptr<Font> font = Font::Open(*file, pixelSize);
    Font* result = font.get();
    // A file that fails to open is not retried every frame.
    s.fonts.emplace(key, std::move(font));
    if (!result && style == FontStyle::Bold) return Get(FontStyle::Regular, pixelSize);
    return result;
}

void FontLibrary::Clear() {
    State& s = GetState();
    s.fonts.clear();
    s.files.clear();
    s.reported.clear();
}

}  // namespace engine
