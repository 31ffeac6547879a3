/*
 * Covers the sea map with a grid of fog textures and clears circles around the revealers, with
 * each pixel's alpha byte in the shared pixel buffers serving as the fog state. Init fixes the
 * grid, and MakeTextures then builds the buffers and must run before anything is painted. Each
 * frame Update may start new pixels clearing and copy finished ones to the active record, then
 * Fade lowers the alphas and uploads the changed rows. The per-tile counts and spans say where
 * fading or changed pixels lie, so code that writes alphas has to keep them in step.
 */
#include "seamap/FogOfWar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "seamap/Revealer.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"

namespace velmora {

namespace {

// FillRow starts a pixel only when it is exactly kFog and sets it to kClearing. That one step of
// alpha marks it as started, so overlapping or repeated circles never restart a fade in progress.
constexpr uint8_t kFog = 255;
constexpr uint8_t kClearing = 254;

// Far beyond any map (the largest hold about 3200 units a side), yet small enough that a
// broken sight or position cannot stall the frame in the circle loop.
constexpr int64_t kMaxSight = 1 << 16;
// Up to 2^24 a float holds whole numbers exactly, so a clamped position converts to an integer
// without overflow.
constexpr float kMaxCoordinate = static_cast<float>(1 << 24);

// Tiles without art (none given, or a row shorter than the first) show this opaque grey-blue.
constexpr uint8_t kPlainFog[4] = {172, 190, 200, 255};

}  // namespace

// If Init has already run, its grid is kept; otherwise the map's standard tile size is used. When
// Init refuses, tilesX_ stays 0, and MakeTextures and Update then return at once.
void FogOfWar::Awake() {
    if (!map) map = ActiveSession::Map();
    if (!map) {
        engine::Log::Error("FogOfWar.Awake - no map to cover");
        return;
    }
    if (tilesX_ == 0) Init(GameMap::TILE_W, GameMap::TILE_H);
    MakeTextures();
    // MakeTextures paints from the map's record without attaching it. Until LoadRevealMap sets
    // activeMap, IsRevealed answers false and Update writes no flags.
    activeMap = nullptr;
}

void FogOfWar::Init(int32_t width, int32_t height) {
    if (!map) map = ActiveSession::Map();
    if (!map || width <= 0 || height <= 0 || map->mapTileWidth <= 0 || map->mapTileHeight <= 0) {
        engine::Log::Error("FogOfWar.Init - no map or no fog tile size");
        return;
    }
    // A nonzero tilesX_ is the mark that the grid exists. A second call is refused because the
    // buffers and pictures are sized for the first one.
    if (tilesX_ != 0) {
        engine::Log::Warning("FogOfWar.Init - the fog tiles are made already");
        return;
    }
    textureWidth = width;
    textureHeight = height;
    tilesX_ = map->mapTileWidth;
    tilesY_ = map->mapTileHeight;
    mapSize = {static_cast<float>(width * tilesX_), static_cast<float>(height * tilesY_)};
    rawImages.assign(static_cast<size_t>(tilesX_), std::vector<engine::Handle<engine::RawImage>>(static_cast<size_t>(tilesY_)));
    if (!fogTileTexturePrefab.IsValid()) {
        // The fog still works (and answers IsRevealed); it is just not drawn.
        engine::Log::Warning("FogOfWar.Init - no fog tile template, the fog is not drawn");
        return;
    }
    for (int32_t i = 0; i < tilesX_; ++i) {
        for (int32_t j = 0; j < tilesY_; ++j) {
            engine::GameObject* tile = VelmoraPoolManager::Create(fogTileTexturePrefab, {0.0f, 0.0f, 0.0f}, 0.0f);
            // A tile that could not be created leaves its handle empty. Upload checks for that, so
            // the fog state of the tile still works without a picture.
            if (!tile) continue;
            if (engine::RectTransform* container = fogTileContainer.Get()) tile->GetTransform()->SetParent(container, false);
            tile->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* rect = dynamic_cast<engine::RectTransform*>(tile->GetTransform()))
                rect->SetAnchoredPosition({static_cast<float>(width * i), static_cast<float>(height * j)});
            rawImages[static_cast<size_t>(i)][static_cast<size_t>(j)] = tile->GetComponent<engine::RawImage>();
        }
    }
}

// Builds the pixel buffers, the bookkeeping and the textures from the fog art and the map's
// record. The bookkeeping is sized first, since CountPartial and Upload index into it for each
// tile.
void FogOfWar::MakeTextures() {
    if (tilesX_ == 0) return;
    const size_t tiles = static_cast<size_t>(tilesX_) * static_cast<size_t>(tilesY_);
    const size_t bytes = static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight) * 4u;
    shadowMaps.assign(static_cast<size_t>(tilesX_), std::vector<engine::TexturePtr>(static_cast<size_t>(tilesY_)));
    pixels.assign(static_cast<size_t>(tilesX_), std::vector<std::vector<uint8_t>>(static_cast<size_t>(tilesY_)));
    dirty_.assign(tiles, Span{});
    partial_.assign(tiles, 0);
    reached_.assign(tiles, 0);
    fadeColumns_.assign(tiles * static_cast<size_t>(textureHeight), Span{});
    fadeRows_.assign(tiles, Span{});
    const RevealMap* record = map->revealMap.get();
    const size_t rows = originalTextures.size();
    // The first row's length sets the repeat for the whole grid. With 2 rows of 3 pictures, tile
    // column 5 and tile row 4 take row 5 % 2 = 1, picture 4 % 3 = 1.
    const size_t perRow = rows > 0 ? originalTextures[0].textures.size() : 0;
    for (int32_t i = 0; i < tilesX_; ++i) {
        for (int32_t j = 0; j < tilesY_; ++j) {
            const engine::Texture* art = nullptr;
            if (perRow > 0) {
                const auto& row = originalTextures[static_cast<size_t>(i) % rows].textures;
                const size_t column = static_cast<size_t>(j) % perRow;
                if (column < row.size() && row[column] && row[column]->Width() > 0 && row[column]->Height() > 0)
                    art = row[column].get();
            }
            std::vector<uint8_t>& px = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
            px.resize(bytes);
            for (int32_t y = 0; y < textureHeight; ++y) {
                for (int32_t x = 0; x < textureWidth; ++x) {
                    uint8_t* p = &px[(static_cast<size_t>(x) + static_cast<size_t>(textureWidth) * static_cast<size_t>(y)) * 4u];
                    if (art) {
                        // Art is stored top row first; the fog's rows grow upward.
                        const int32_t ax = x % art->Width();
                        // With art 64 pixels high, fog row 0 reads art row 63 and fog row 63 reads
                        // art row 0; fog row 64 starts again at 63.
                        const int32_t ay = art->Height() - 1 - y % art->Height();
                        std::memcpy(p, &art->Pixels()[(static_cast<size_t>(ay) * static_cast<size_t>(art->Width()) + static_cast<size_t>(ax)) * 4u], 4);
                    } else {
                        std::memcpy(p, kPlainFog, 4);
                    }
                    // The record replaces the art's alpha. Without a record the art's own alpha
                    // stays, so values between clear and opaque can occur here and CountPartial
                    // has to look for them.
                    if (record) p[3] = record->IsRevealed(textureWidth * i + x, textureHeight * j + y) ? 0 : kFog;
                }
            }
            CountPartial(i, j);
            shadowMaps[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                engine::Graphics::Device().CreateTexture(textureWidth, textureHeight, {}, engine::TextureFilter::Point);
            MarkAllChanged(TileIndex(i, j));
            Upload(i, j);
        }
    }
}

// Attaches the record and repaints the alphas from it, leaving the colours alone. The caller's
// pointer keeps ownership; activeMap merely points at the record, which must outlive that use.
void FogOfWar::LoadRevealMap(std::unique_ptr<RevealMap>& record) {
    // With nothing to load, the new record takes the fog's size, or the map's size before the grid
    // exists. The pixels are not repainted in this case.
    if (!record) {
        const int32_t w = tilesX_ > 0 ? FogWidth() : (map ? map->GetMapW() : 0);
        const int32_t h = tilesY_ > 0 ? FogHeight() : (map ? map->GetMapH() : 0);
        record = std::make_unique<RevealMap>(w, h);
        activeMap = record.get();
        return;
    }
    activeMap = record.get();
    if (tilesX_ == 0) return;
    if (record->w > FogWidth() || record->h > FogHeight())
        engine::Log::Warning("FogOfWar.LoadRevealMap - the record is larger than the map, the units beyond it are left out");
    // The painted area is the overlap of record and fog, also limited by the columns really
    // stored. Pixels outside it keep the alpha they had.
    const int32_t w = std::min({record->w, FogWidth(), static_cast<int32_t>(record->revealedCoordinates.size())});
    const int32_t h = std::min(record->h, FogHeight());
    if (w <= 0 || h <= 0) return;
    const int32_t lastTileX = (w - 1) / textureWidth;
    const int32_t lastTileY = (h - 1) / textureHeight;
    for (int32_t i = 0; i <= lastTileX; ++i) {
        for (int32_t j = 0; j <= lastTileY; ++j) {
            std::vector<uint8_t>& px = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
            const size_t stride = static_cast<size_t>(textureWidth) * 4u;
            // With tiles 256 wide and w = 600, the last tile column is 599 / 256 = 2 and gets
            // min(256, 600 - 512) = 88 columns. Such a tile is not whole, so its remaining pixels
            // may still be fading and are counted again.
            const int32_t xEnd = std::min(textureWidth, w - textureWidth * i);
            bool whole = xEnd == textureWidth;
            for (int32_t lx = 0; lx < xEnd; ++lx) {
                const std::vector<bool>& column = record->revealedCoordinates[static_cast<size_t>(textureWidth * i + lx)];
                const int32_t columnH = std::min(h, static_cast<int32_t>(column.size()));
                const int32_t yEnd = std::min(textureHeight, columnH - textureHeight * j);
                whole = whole && yEnd == textureHeight;
                const auto flags = column.begin() + textureHeight * j;
                uint8_t* alpha = px.data() + static_cast<size_t>(lx) * 4u + 3u;
                for (int32_t ly = 0; ly < yEnd; ++ly, alpha += stride) *alpha = flags[ly] ? 0 : kFog;
            }
            // A tile painted all over has nothing left fading.
            const size_t idx = TileIndex(i, j);
            if (whole) {
                partial_[idx] = 0;
                fadeRows_[idx] = Span{};
                std::fill_n(fadeColumns_.begin() + static_cast<std::ptrdiff_t>(SpanIndex(idx, 0)), textureHeight, Span{});
            } else {
                CountPartial(i, j);
            }
            MarkAllChanged(idx);
        }
    }
}

bool FogOfWar::IsRevealed(int32_t x, int32_t y) const { return activeMap && activeMap->IsRevealed(x, y); }

bool FogOfWar::IsRevealed(engine::Vector2 point) const {
    const float fx = std::floor(point.x);
    const float fy = std::floor(point.y);
    // Beyond the int range (or not a number) is beyond any record.
    constexpr float limit = 2147483520.0f;
    // A comparison with NaN is false, so the negated form rejects it together with values too
    // large for int. The limit, 2^31 - 128, is the largest float below 2^31.
    if (!(fx >= -limit && fx <= limit && fy >= -limit && fy <= limit)) return false;
    return IsRevealed(static_cast<int32_t>(fx), static_cast<int32_t>(fy));
}

int32_t FogOfWar::FogAlpha(int32_t x, int32_t y) const {
    // The pixel check covers the time between Init and MakeTextures, when the fog has a size but
    // no buffers yet.
    if (x < 0 || y < 0 || x >= FogWidth() || y >= FogHeight() || pixels.empty()) return -1;
    const std::vector<uint8_t>& px = pixels[static_cast<size_t>(x / textureWidth)][static_cast<size_t>(y / textureHeight)];
    return px[(static_cast<size_t>(x % textureWidth) + static_cast<size_t>(textureWidth) * static_cast<size_t>(y % textureHeight)) * 4u + 3u];
}

void FogOfWar::Update() {
    if (tilesX_ == 0 || pixels.empty()) return;
    lastUpdateTime += engine::Time::DeltaTime();
    // The timer restarts from zero rather than carrying the excess over. With frames of 0.04 s,
    // the sums 0.04 and 0.08 do nothing and 0.12 triggers the pass, so it runs each third frame.
    if (lastUpdateTime > ALLOWED_UPDATE_INTERVAL) {
        for (const engine::Handle<Revealer>& handle : _revealers) {
            const Revealer* revealer = handle.Get();
            RevealSquare square;
            if (!revealer || !SquareOf(*revealer, square)) continue;
            RevealCircle(square);
            // The flags are read before this frame's Fade. A pixel that reaches 0 below is
            // therefore recorded by a later pass whose square still covers it.
            if (activeMap) UpdateFlags(square);
        }
        lastUpdateTime = 0.0f;
    }
    // Runs each frame, not just on the timed pass, so clearing stays smooth between two reveal
    // steps.
    Fade();
    updateAll = false;
}

bool FogOfWar::SquareOf(const Revealer& revealer, RevealSquare& square) const {
    const engine::Vector2 at = revealer.MapPosition();
    // Must come before the clamp, which lets NaN through, and converting NaN to an integer is
    // undefined.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
    // Whole units toward zero, as the map positions are cut.
    square.cx = static_cast<int64_t>(std::clamp(at.x, -kMaxCoordinate, kMaxCoordinate));
    square.cy = static_cast<int64_t>(std::clamp(at.y, -kMaxCoordinate, kMaxCoordinate));
    // Only the upper end is limited. A sight of 0 gives an empty row and a negative one never
    // enters the circle loop, so neither clears anything.
    square.r = std::min<int64_t>(revealer.sight, kMaxSight);
    return true;
}

// The filled circle by the midpoint method, each row filled once.
void FogOfWar::RevealCircle(const RevealSquare& square) {
    // For r = 2 the first pass fills row cy from cx-2 to cx+1 and e goes from -1 to 2. The second
    // fills rows cy±1 with the same span, then rows cy±2 from cx-1 to cx. x drops to 1 while y is
    // 2, and the loop ends.
    const int64_t cx = square.cx;
    const int64_t cy = square.cy;
    int64_t x = square.r;
    int64_t y = 0;
    int64_t e = 1 - square.r;
    while (x >= y) {
        FillRow(cy + y, cx - x, cx + x);
        if (y != 0) FillRow(cy - y, cx - x, cx + x);
        ++y;
        if (e < 0) {
            e += 2 * y + 1;
        } else {
            // y has already been advanced here. Once x is below y, rows cy±x were filled by the
            // calls above, and filling them again would be wasted work.
            if (x >= y) {
                FillRow(cy + x, cx - (y - 1), cx + (y - 1));
                FillRow(cy - x, cx - (y - 1), cx + (y - 1));
            }
            --x;
            e += 2 * (y - x + 1);
        }
    }
}

// Units from..to-1 of a row start to clear.
void FogOfWar::FillRow(int64_t row, int64_t from, int64_t to) {
    // Clips the row to the fog, so circles may hang over the map's edge or lie wholly outside it.
    if (row < 0 || row >= FogHeight()) return;
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(std::max<int64_t>(to, 0), FogWidth());
    if (from >= to) return;
    const int32_t j = static_cast<int32_t>(row / textureHeight);
    const size_t rowStart = static_cast<size_t>(row % textureHeight) * static_cast<size_t>(textureWidth);
    for (int64_t x = from; x < to;) {
        const int32_t i = static_cast<int32_t>(x / textureWidth);
        // Cuts the run at tile borders. With tiles 256 wide, 250 to 260 becomes columns 250..255
        // of tile 0 and then 0..3 of tile 1.
        const int64_t tileEnd = std::min<int64_t>(to, static_cast<int64_t>(textureWidth) * (i + 1));
        const int64_t tileX = static_cast<int64_t>(textureWidth) * i;
        uint8_t* alpha = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)].data() +
                         (rowStart + static_cast<size_t>(x - tileX)) * 4u + 3u;
        int32_t marked = 0;
        int32_t first = 0;
        int32_t last = 0;
        for (int32_t lx = static_cast<int32_t>(x - tileX); lx < static_cast<int32_t>(tileEnd - tileX); ++lx, alpha += 4) {
            if (*alpha != kFog) continue;
            *alpha = kClearing;
            if (marked++ == 0) first = lx;
            last = lx;
        }
        x = tileEnd;
        if (marked == 0) continue;
        const size_t idx = TileIndex(i, j);
        const int32_t tileRow = static_cast<int32_t>(row % textureHeight);
        // The count rises by newly started pixels alone, while the span merely has to enclose
        // them. It may also take in untouched or cleared pixels, which FadeTile skips.
        partial_[idx] += marked;
        fadeColumns_[SpanIndex(idx, tileRow)].Add(first, last);
        fadeRows_[idx].Add(tileRow, tileRow);
        dirty_[idx].Add(tileRow, tileRow);
    }
}

// A unit counts as revealed once its pixel has cleared completely.
void FogOfWar::UpdateFlags(const RevealSquare& square) {
    // Mirrors the alphas of the whole bounding square into the record, corners outside the circle
    // included. A pixel that is still fogged or fading writes false, so inside the square the
    // record follows the pixels.
    std::vector<std::vector<bool>>& flags = activeMap->revealedCoordinates;
    if (flags.empty() || flags[0].empty()) return;
    const int64_t lastColumn = std::min<int64_t>(std::min<int64_t>(activeMap->w, static_cast<int64_t>(flags.size())), FogWidth()) - 1;
    const int64_t lastRow = std::min<int64_t>(static_cast<int64_t>(flags[0].size()), FogHeight()) - 1;
    const int64_t x0 = std::max<int64_t>(square.cx - square.r, 0);
    const int64_t x1 = std::min(square.cx + square.r, lastColumn);
    const int64_t y0 = std::max<int64_t>(square.cy - square.r, 0);
    const int64_t y1 = std::min(square.cy + square.r, lastRow);
    for (int64_t x = x0; x <= x1; ++x) {
        std::vector<bool>& column = flags[static_cast<size_t>(x)];
        // Columns may differ in length, so each one limits its own rows besides the limit taken
        // from the first.
        const int64_t yEnd = std::min(y1, static_cast<int64_t>(column.size()) - 1);
        const std::vector<std::vector<uint8_t>>& tileColumn = pixels[static_cast<size_t>(x / textureWidth)];
        const size_t lx = static_cast<size_t>(x % textureWidth);
        const size_t stride = static_cast<size_t>(textureWidth) * 4u;
        for (int64_t y = y0; y <= yEnd;) {
            const int64_t j = y / textureHeight;
            const int64_t tileEnd = std::min<int64_t>(yEnd, static_cast<int64_t>(textureHeight) * (j + 1) - 1);
            const uint8_t* alpha = tileColumn[static_cast<size_t>(j)].data() + lx * 4u + 3u +
                                   static_cast<size_t>(y - static_cast<int64_t>(textureHeight) * j) * stride;
            for (; y <= tileEnd; ++y, alpha += stride) column[static_cast<size_t>(y)] = *alpha == 0;
        }
    }
}

void FogOfWar::Fade() {
    if (updateAll) {
        // Lets each tile with fading pixels finish in this frame, even far from the revealers.
        std::fill(reached_.begin(), reached_.end(), uint8_t{1});
    } else {
        std::fill(reached_.begin(), reached_.end(), uint8_t{0});
        for (const engine::Handle<Revealer>& handle : _revealers) {
            const Revealer* revealer = handle.Get();
            RevealSquare square;
            if (!revealer || !SquareOf(*revealer, square)) continue;
            // Whole-number division toward zero, then kept to the tiles that exist.
            const int64_t i0 = std::max<int64_t>((square.cx - square.r) / textureWidth, 0);
            const int64_t i1 = std::min<int64_t>((square.cx + square.r) / textureWidth, tilesX_ - 1);
            const int64_t j0 = std::max<int64_t>((square.cy - square.r) / textureHeight, 0);
            const int64_t j1 = std::min<int64_t>((square.cy + square.r) / textureHeight, tilesY_ - 1);
            for (int64_t i = i0; i <= i1; ++i)
                for (int64_t j = j0; j <= j1; ++j) reached_[TileIndex(static_cast<int32_t>(i), static_cast<int32_t>(j))] = 1;
        }
    }
    for (int32_t i = 0; i < tilesX_; ++i) {
        for (int32_t j = 0; j < tilesY_; ++j) {
            const size_t idx = TileIndex(i, j);
            // Fading pauses in a tile that no revealer's square touches and resumes from the
            // stored alpha when one does.
            if (reached_[idx] && partial_[idx] > 0) FadeTile(i, j);
            // Tiles the record painted are shown too, even when no revealer is near them.
            if (!dirty_[idx].Empty()) Upload(i, j);
        }
    }
}

// Walks only the columns of each row that hold fading pixels, narrowing them as they clear.
void FogOfWar::FadeTile(int32_t i, int32_t j) {
    std::vector<uint8_t>& px = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
    const size_t idx = TileIndex(i, j);
    // Taken as a copy, and the narrowed spans are gathered separately, because the loops still
    // need the old bounds while the new ones grow.
    const Span rows = fadeRows_[idx];
    Span stillRows;
    int32_t still = 0;
    for (int32_t y = rows.lo; y <= rows.hi; ++y) {
        Span& columns = fadeColumns_[SpanIndex(idx, y)];
        if (columns.Empty()) continue;
        uint8_t* alpha = px.data() + (static_cast<size_t>(textureWidth) * static_cast<size_t>(y) + static_cast<size_t>(columns.lo)) * 4u + 3u;
        Span left;
        bool changed = false;
        for (int32_t x = columns.lo; x <= columns.hi; ++x, alpha += 4) {
            const uint8_t a = *alpha;
            if (a == 0 || a == kFog) continue;
            changed = true;
            // Comparing before subtracting keeps the byte from wrapping below 0. Starting at 254,
            // 21 steps of 12 leave 2, and the 22nd sets 0.
            if (a <= COLOR_REDUCTION_PER_FRAME || updateAll) {
                *alpha = 0;
            } else {
                *alpha = static_cast<uint8_t>(a - COLOR_REDUCTION_PER_FRAME);
                left.Add(x, x);
                ++still;
            }
        }
        columns = left;
        if (!left.Empty()) stillRows.Add(y, y);
        if (changed) dirty_[idx].Add(y, y);
    }
    fadeRows_[idx] = stillRows;
    partial_[idx] = still;
}

// Rebuilds the count and both kinds of span by scanning the whole tile. It serves bulk painting;
// FillRow and FadeTile update the same values in small steps instead.
void FogOfWar::CountPartial(int32_t i, int32_t j) {
    const std::vector<uint8_t>& px = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
    const size_t idx = TileIndex(i, j);
    Span rows;
    int32_t count = 0;
    for (int32_t y = 0; y < textureHeight; ++y) {
        Span columns;
        const uint8_t* alpha = px.data() + static_cast<size_t>(textureWidth) * static_cast<size_t>(y) * 4u + 3u;
        int32_t inRow = 0;
        for (int32_t x = 0; x < textureWidth; ++x, alpha += 4) {
            // Opaque and clear both end at 0 after adding one: a single test for the rest.
            if (static_cast<uint8_t>(*alpha + 1u) <= 1u) continue;
            if (inRow++ == 0) columns.lo = x;
            columns.hi = x;
        }
        count += inRow;
        fadeColumns_[SpanIndex(idx, y)] = columns;
        if (!columns.Empty()) rows.Add(y, y);
    }
    fadeRows_[idx] = rows;
    partial_[idx] = count;
}

// Pushes the changed rows, turned upside down as the texture stores them.
void FogOfWar::Upload(int32_t i, int32_t j) {
    const size_t idx = TileIndex(i, j);
    const Span rows = dirty_[idx];
    // Cleared before the texture check, so a tile without a texture does not come back here each
    // frame for the same rows.
    dirty_[idx] = Span{};
    const engine::TexturePtr& texture = shadowMaps[static_cast<size_t>(i)][static_cast<size_t>(j)];
    if (!texture || rows.Empty()) return;
    const std::vector<uint8_t>& px = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
    const size_t rowBytes = static_cast<size_t>(textureWidth) * 4u;
    const int32_t count = rows.hi - rows.lo + 1;
    uploadScratch_.resize(static_cast<size_t>(count) * rowBytes);
    for (int32_t y = rows.lo; y <= rows.hi; ++y)
        std::memcpy(&uploadScratch_[static_cast<size_t>(rows.hi - y) * rowBytes], &px[static_cast<size_t>(y) * rowBytes], rowBytes);
    if (count == textureHeight) {
        texture->Update(uploadScratch_);
    } else {
        // In a texture 256 high, changed rows 10..12 go to texture rows 243..245. The scratch
        // buffer starts with map row 12, which lands at 256 - 1 - 12 = 243.
        texture->UpdateRect(0, textureHeight - 1 - rows.hi, textureWidth, count, uploadScratch_);
    }
    if (engine::RawImage* image = rawImages.empty() ? nullptr : rawImages[static_cast<size_t>(i)][static_cast<size_t>(j)].Get())
        image->SetTexture(texture);
}

void FogOfWar::OnDestroy() {
    // The pictures are not destroyed here, so they are made to let go of the fog textures before
    // the fog drops its own references.
    for (auto& column : rawImages)
        for (auto& image : column)
            if (engine::RawImage* raw = image.Get()) raw->SetTexture(nullptr);
    rawImages.clear();
    shadowMaps.clear();
    pixels.clear();
    // Nothing is left to paint or fade.
    tilesX_ = 0;
    tilesY_ = 0;
    dirty_.clear();
    partial_.clear();
    reached_.clear();
    fadeColumns_.clear();
    fadeRows_.clear();
    uploadScratch_.clear();
    // clear() alone keeps the capacity; this asks for the upload buffer's memory to be given back.
    uploadScratch_.shrink_to_fit();
}

}  // namespace velmora
