#pragma once
// The fog over the sea map. It is drawn at one pixel per map unit as a grid of square fog tiles,
// one runtime texture per map cell, laid over the map content. Revealers clear it in circles;
// each newly uncovered pixel fades out over a few frames, and once clear its unit is marked in
// the map's reveal record, which the map owns and saves.
//
// A pixel's alpha is the fog state of its map unit: 255 fog, 254 to 1 clearing, 0 clear. The
// pixels are kept with map y growing upward (index x + width * y within a tile, as the map
// content places things) and turned upside down on upload, textures being stored top row first.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "world/RevealMap.h"

namespace engine {
class RawImage;
class RectTransform;
}  // namespace engine

namespace velmora {

class GameMap;
class Revealer;

class FogOfWar : public engine::Component {
public:
    // One row of fog art; tiles take their art by row and column, repeating.
    struct TextureRow {
        std::vector<engine::TexturePtr> textures;
    };

    // The circle and the record are updated at most this often (seconds).
    static constexpr float ALLOWED_UPDATE_INTERVAL = 0.1f;
    // Alpha a clearing pixel loses each frame.
    static constexpr int32_t COLOR_REDUCTION_PER_FRAME = 12;

    std::vector<engine::Handle<Revealer>> _revealers;
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    engine::Vector2 mapSize;
    // One fog tile picture: an object with a raw image, anchored by its lower-left corner.
    engine::Prefab fogTileTexturePrefab;
    engine::Handle<engine::RectTransform> fogTileContainer;
    // [i][j], tile column outer.
    std::vector<std::vector<engine::Handle<engine::RawImage>>> rawImages;
    std::vector<std::vector<engine::TexturePtr>> shadowMaps;
    std::vector<std::vector<std::vector<uint8_t>>> pixels;
    std::vector<TextureRow> originalTextures;
    // The record in use (the map's), or nullptr.
    RevealMap* activeMap = nullptr;
    // The map covered; the active session's when left unset.
    GameMap* map = nullptr;
    float lastUpdateTime = 0.2f;
    // The next frame finishes every partly cleared pixel at once.
    bool updateAll = true;

    // Takes the map's record into the fog and paints the fog from it. Without one, a new
    // all-hidden record of the fog's size is made and stored in `record`.
    void LoadRevealMap(std::unique_ptr<RevealMap>& record);
    // The record's flag of a map unit; false without a record or outside it.
    bool IsRevealed(int32_t x, int32_t y) const;
    // IsRevealed at the floor of both coordinates.
    bool IsRevealed(engine::Vector2 point) const;
    RevealMap* GetRevealMap() const { return activeMap; }
    // Makes the fog tile pictures, one per map cell (called once from the setup).
    void Init(int32_t textureWidth, int32_t textureHeight);

    // Map units the fog covers (0 before the setup).
    int32_t FogWidth() const { return tilesX_ * textureWidth; }
    int32_t FogHeight() const { return tilesY_ * textureHeight; }
    // The fog alpha of a map unit; -1 outside the fog.
    int32_t FogAlpha(int32_t x, int32_t y) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // An inclusive range of pixel columns or rows; empty while lo > hi.
    struct Span {
        int32_t lo = std::numeric_limits<int32_t>::max();
        int32_t hi = -1;
        bool Empty() const { return lo > hi; }
        void Add(int32_t from, int32_t to) {
            lo = std::min(lo, from);
            hi = std::max(hi, to);
        }
    };

    // A revealer's centre (whole map units) and sight.
    struct RevealSquare {
        int64_t cx = 0, cy = 0, r = 0;
    };

    void MakeTextures();
    bool SquareOf(const Revealer& revealer, RevealSquare& square) const;
    void RevealCircle(const RevealSquare& square);
    void FillRow(int64_t row, int64_t from, int64_t to);
    void UpdateFlags(const RevealSquare& square);
    void Fade();
    void FadeTile(int32_t i, int32_t j);
    void Upload(int32_t i, int32_t j);
    void CountPartial(int32_t i, int32_t j);
    size_t TileIndex(int32_t i, int32_t j) const { return static_cast<size_t>(i) * static_cast<size_t>(tilesY_) + static_cast<size_t>(j); }
    size_t SpanIndex(size_t tile, int32_t row) const { return tile * static_cast<size_t>(textureHeight) + static_cast<size_t>(row); }
    void MarkAllChanged(size_t tile) { dirty_[tile] = Span{0, textureHeight - 1}; }

    int32_t tilesX_ = 0;
    int32_t tilesY_ = 0;
    // Per tile: the rows changed since the last upload (only those are pushed to the texture),
    // pixels between 0 and 255 (fading ones, so tiles with nothing to fade are skipped), reached
    // by a revealer this frame.
    std::vector<Span> dirty_;
    std::vector<int32_t> partial_;
    std::vector<uint8_t> reached_;
    // Per tile row: the columns its fading pixels lie within, and per tile the rows that have
    // any. A reveal step uncovers a thin crescent, so the fade walks that instead of the tile.
    std::vector<Span> fadeColumns_;
    std::vector<Span> fadeRows_;
    std::vector<uint8_t> uploadScratch_;
};

}  // namespace velmora
