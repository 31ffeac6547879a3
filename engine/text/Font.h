#pragma once
// One font file at one pixel size: metrics for layout (no window needed) and a glyph atlas of
// textures on the current render device, filled as glyphs are first used.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    struct Glyph {
        float advance = 0.0f;
        // The inked box relative to the pen position on the baseline (y grows down, so a box
        // above the baseline has a negative y). Empty for spaces.
        RectF box;
        int page = -1;  // atlas page holding the picture; -1 when there is no ink
        RectF uv;       // where on that page, 0..1
    };

    // Nothing (and a logged error) when the file cannot be opened.
    static std::unique_ptr<Font> Open(const std::string& path, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return pixelSize_; }
    int Ascent() const { return ascent_; }    // baseline below the line top
    int Descent() const { return descent_; }  // below the baseline, positive
    int LineHeight() const { return lineHeight_; }
    const std::string& Path() const { return path_; }

    bool HasGlyph(char32_t codepoint) const;
    // The pen advance alone, without touching the atlas (layout and measuring).
    float Advance(char32_t codepoint);
    // The glyph, rasterised into the atlas on first use. A character the font lacks shows as
    // its replacement glyph.
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;
    const Texture* PageTexture(int page) const;

private:
    Font(TTF_Font* font, std::string path, int pixelSize);
    Glyph Rasterise(char32_t codepoint);
    char32_t Shown(char32_t codepoint) const;
    bool Place(int w, int h, int& x, int& y, int& page);
    void DropAtlasIfDeviceChanged();

    struct Page {
        TexturePtr texture;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };

    TTF_Font* font_ = nullptr;
    std::string path_;
    int pixelSize_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
    int lineHeight_ = 0;
    uint32_t generation_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, float> advances_;
    std::vector<Page> pages_;
};

}  // namespace engine
