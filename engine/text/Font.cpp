/*
 * Holds one SDL_ttf font at a fixed pixel size and rasterises its glyphs on demand into square
 * texture pages. GetGlyph first drops the atlas if the render device has changed, then answers
 * from its cache or runs Rasterise, which crops the drawn glyph to its ink and asks Place for room
 * on a page. Advance and Kerning read font metrics without creating textures, so layout can
 * measure text cheaply. Cached glyphs refer to pages by index, so the glyph map and the page list
 * must be emptied together.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

constexpr int kPageSize = 512;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours into a glyph

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font.Open: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    if (!EnsureTtf()) return nullptr;
    // A size of 0 opens the font at 1, and PixelSize() then reports the clamped value, not the one
    // asked for.
    pixelSize = std::clamp(pixelSize, 1, 512);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("Font.Open: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The constructor is private, so std::make_unique cannot reach it. From here the Font owns the
    // handle and closes it in its destructor.
    return std::unique_ptr<Font>(new Font(font, path, pixelSize));
}

Font::Font(TTF_Font* font, std::string path, int pixelSize)
    : font_(font), path_(std::move(path)), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(font_);
    // SDL_ttf gives the descent as a negative number, so -4 is stored as 4.
    descent_ = std::abs(TTF_FontDescent(font_));
    // A font may state a line skip smaller than its own glyph extent. With ascent 15, descent 4
    // and skip 18, the height becomes 19, so neighbouring lines do not overlap.
    lineHeight_ = std::max(TTF_FontLineSkip(font_), ascent_ + descent_);
    generation_ = Graphics::DeviceGeneration();
}

Font::~Font() {
    // After TTF_Quit the library has already freed its fonts.
    if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

bool Font::HasGlyph(char32_t codepoint) const { return TTF_GlyphIsProvided32(font_, codepoint) != 0; }

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, left, right));
}

const Texture* Font::PageTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<size_t>(page)].texture.get();
}

// Textures belong to the device that made them, so a new generation voids the whole atlas. The
// advances stay, since they depend on the font alone. Glyph references and page pointers handed
// out earlier are dead after this.
void Font::DropAtlasIfDeviceChanged() {
    const uint32_t generation = Graphics::DeviceGeneration();
    if (generation == generation_) return;
    generation_ = generation;
    glyphs_.clear();
    pages_.clear();
}

// The cache key is the character asked for, not its replacement. Map nodes do not move on
// insertion, so the returned reference lasts until the atlas is dropped. A glyph that could not be
// drawn is cached as well and is not tried again before then.
const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    DropAtlasIfDeviceChanged();
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, Rasterise(Shown(codepoint))).first->second;
}

char32_t Font::Shown(char32_t codepoint) const {
    if (HasGlyph(codepoint)) return codepoint;
    return HasGlyph(U'\uFFFD') ? U'\uFFFD' : U'?';
}

float Font::Advance(char32_t codepoint) {
    if (auto it = advances_.find(codepoint); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font_, Shown(codepoint), &minx, &maxx, &miny, &maxy, &advance);
    return advances_.emplace(codepoint, static_cast<float>(advance)).first->second;
}

Font::Glyph Font::Rasterise(char32_t codepoint) {
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    // Set before rendering, so a space or a failed render still returns its advance, with page
    // left at -1.
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // The fixed format puts alpha in the top eight bits of each pixel, which alphaAt relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    SDL_LockSurface(surface);
    // The library draws the glyph on a line-high surface whose top is the line top and whose
    // left is the pen, shifted left by any negative bearing; crop to the ink.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) {
        const int w = right - left + 1;
        const int h = bottom - top + 1;
        int px = 0, py = 0, page = 0;
        if (Place(w, h, px, py, page)) {
            // The pixels stay white and only their alpha is copied; TextLayout supplies the colour
            // through the vertices.
            std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4u, 255);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4u + 3u] = alphaAt(left + x, top + y);
            }
            Texture& texture = *pages_[static_cast<size_t>(page)].texture;
            texture.UpdateRect(px, py, w, h, rgba);
            const float tw = static_cast<float>(texture.Width());
            const float th = static_cast<float>(texture.Height());
            glyph.page = page;
            glyph.uv = {px / tw, py / th, w / tw, h / th};
            // If minx is -2, surface column 0 lies at pen -2, so ink in column 0 gives x = -2. If
            // minx is 3, the surface starts at the pen and the ink is found at column 3. A top of
            // 4 with ascent 15 gives y = -11.
            glyph.box = {static_cast<float>(std::min(0, minx) + left), static_cast<float>(top - ascent_),
                         static_cast<float>(w), static_cast<float>(h)};
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

bool Font::Place(int w, int h, int& x, int& y, int& page) {
    const int pw = w + kPadding;
    const int ph = h + kPadding;
    // Shelf packing: glyphs of one size are similar in height, so rows waste little.
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& p = pages_[i];
        const int size = p.texture->Width();
        // On a 512 page with shelfX at 500, a glyph 20 wide needs 21 and opens a new shelf below.
        // The current shelf is the lowest one, so its height can still grow without running into
        // anything.
        if (p.shelfX + pw > size) {
            p.shelfY += p.shelfHeight;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        if (p.shelfY + ph <= size && p.shelfX + pw <= size) {
            x = p.shelfX;
            y = p.shelfY;
            p.shelfX += pw;
            p.shelfHeight = std::max(p.shelfHeight, ph);
            page = static_cast<int>(i);
            return true;
        }
    }
    // A glyph larger than the usual page gets a page of its own size. Pages must be square,
    // because the fit test above uses the width for both directions.
    const int size = std::max(kPageSize, std::max(pw, ph));
    TexturePtr texture = Graphics::Device().CreateTexture(size, size, {}, TextureFilter::Linear);
    if (!texture) return false;
    texture->SetDebugName(path_ + " " + std::to_string(pixelSize_) + "px");
    pages_.push_back({std::move(texture), pw, 0, ph});
    x = 0;
    y = 0;
    page = static_cast<int>(pages_.size()) - 1;
    return true;
}

}  // namespace engine
