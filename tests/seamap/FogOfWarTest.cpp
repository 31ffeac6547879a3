// The sea-map fog: circles cleared around revealers, the per-frame fade, the reveal record it
// fills and paints from, and what it shows on its tile textures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/Profile.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "seamap/FogOfWar.h"
#include "seamap/Revealer.h"
#include "seamap/layout/FogOfWarLayout.h"
#include "world/GameMap.h"
#include "world/RevealMap.h"

namespace velmora::testing {
namespace {

constexpr int32_t kCell = GameMap::TILE_W;

// Tests build a fog with MakeFog, place revealers, advance frames through host.Step and then
// compare three views of one map unit: the fog's own pixel (FogAlpha), the texture drawn on screen
// (TextureAlpha) and the saved flag (IsRevealed). The host is declared first, so the engine exists
// before the map and outlives it.
class FogOfWarTest : public ::testing::Test {
protected:
    // Every frame long enough for a reveal step unless a test says otherwise.
    engine::HeadlessHost host{0.15f};
    std::unique_ptr<GameMap> map;
    engine::RectTransform* content = nullptr;
    FogOfWar* fog = nullptr;

    // Sizes are in cells, so MakeFog(3, 2) covers 3 * kCell by 2 * kCell units. The record moves
    // into the map before the layout is built, because the fog paints an existing record during
    // its setup. A second call frees the previous map, so tests that loop destroy the old fog and
    // content first.
    FogOfWar* MakeFog(int32_t w, int32_t h, std::unique_ptr<RevealMap> record = nullptr) {
        map = std::make_unique<GameMap>(w, h, GameMap::MapSettings{});
        map->revealMap = std::move(record);
        engine::Canvas* canvas = engine::Canvas::CreateRoot("Canvas");
        content = engine::RectTransform::Create("Map", canvas->GetGameObject());
        content->SetSizeDelta({static_cast<float>(map->GetMapW()), static_cast<float>(map->GetMapH())});
        // Build gets a plain pointer; the fixture keeps ownership of the map.
        fog = FogOfWarLayout::Build(content, map.get());
        return fog;
    }

    // The ship is a child of the map content and anchored to its (0, 0) corner, so its position
    // counts in map units from there. It goes straight into the fog's list, and a test can change
    // its sight or position between frames.
    Revealer* AddRevealer(engine::Vector2 at, int32_t sight) {
        engine::RectTransform* ship = engine::RectTransform::Create("Ship", content->GetGameObject());
        ship->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        ship->SetAnchoredPosition(at);
        auto* revealer = ship->GetGameObject()->AddComponent<Revealer>();
        revealer->sight = sight;
        fog->_revealers.push_back(revealer);
        return revealer;
    }

    static void MoveTo(Revealer* revealer, engine::Vector2 at) {
        dynamic_cast<engine::RectTransform*>(revealer->GetTransform())->SetAnchoredPosition(at);
    }

    // Counts the fog's own pixels over the whole map, not the textures. Checking a total beside
    // single units also catches pixels changed where no test looks.
    int CountAlpha(int32_t alpha) const {
        int n = 0;
        for (int32_t x = 0; x < fog->FogWidth(); ++x)
            for (int32_t y = 0; y < fog->FogHeight(); ++y) n += fog->FogAlpha(x, y) == alpha;
        return n;
    }

    // The alpha the tile texture shows for a map unit (textures are stored top row first).
    int32_t TextureAlpha(int32_t x, int32_t y) const {
        // Tiles are indexed [column][row] counted from the lower-left corner, while the pixel row
        // inside a tile is flipped. With kCell at 198, unit (0, 198) lies in tile (0, 1), local
        // row 0, which is texture row 197: byte (197 * 198 + 0) * 4 + 3 = 156027.
        const engine::Texture& texture = *fog->shadowMaps[static_cast<size_t>(x / kCell)][static_cast<size_t>(y / kCell)];
        const size_t row = static_cast<size_t>(kCell - 1 - y % kCell);
        return texture.Pixels()[(row * kCell + static_cast<size_t>(x % kCell)) * 4u + 3u];
    }
};

TEST_F(FogOfWarTest, SetupLaysOneFogTilePerCellOverTheMap) {
    MakeFog(3, 2);
    EXPECT_EQ(fog->textureWidth, kCell);
    EXPECT_EQ(fog->mapSize, engine::Vector2(3.f * kCell, 2.f * kCell));
    ASSERT_EQ(fog->rawImages.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(fog->rawImages[static_cast<size_t>(i)].size(), 2u);
        for (int32_t j = 0; j < 2; ++j) {
            engine::RawImage* image = fog->rawImages[static_cast<size_t>(i)][static_cast<size_t>(j)].Get();
            ASSERT_NE(image, nullptr);
            auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform());
            // Tile (i, j) sits kCell * i to the right and kCell * j up, so map unit x belongs to
            // column x / kCell without any offset.
            EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(static_cast<float>(kCell * i), static_cast<float>(kCell * j)));
            EXPECT_EQ(rect->Parent(), fog->fogTileContainer.Get());
            const engine::Texture* texture = image->GetTexture().get();
            ASSERT_NE(texture, nullptr);
            // The image must show the very texture object kept in shadowMaps. With a copy, later
            // uploads to shadowMaps would not reach the screen.
            EXPECT_EQ(texture, fog->shadowMaps[static_cast<size_t>(i)][static_cast<size_t>(j)].get());
            EXPECT_EQ(texture->Width(), kCell);
            EXPECT_EQ(texture->Filter(), engine::TextureFilter::Point);
        }
    }
    // Without a record the art's own (opaque) alpha stays: all fog.
    EXPECT_EQ(CountAlpha(255), 6 * kCell * kCell);
    EXPECT_EQ(fog->GetRevealMap(), nullptr);
}

TEST_F(FogOfWarTest, ANewGameGetsAnAllHiddenRecordOfTheMapsSizeThatIsSavedWithTheMap) {
    MakeFog(3, 2);
    ASSERT_EQ(map->revealMap, nullptr);
    // The owning pointer is passed by reference: it is null here, and the call puts a new record
    // into it. The map therefore owns the record while the fog only points at it, which is why the
    // record is written out when the map is saved.
    fog->LoadRevealMap(map->revealMap);
    ASSERT_NE(map->revealMap, nullptr);
    EXPECT_EQ(fog->GetRevealMap(), map->revealMap.get());
    EXPECT_EQ(map->revealMap->w, 3 * kCell);
    EXPECT_EQ(map->revealMap->h, 2 * kCell);
    ASSERT_EQ(map->revealMap->revealedCoordinates.size(), static_cast<size_t>(3 * kCell));
    for (const auto& column : map->revealMap->revealedCoordinates) {
        ASSERT_EQ(column.size(), static_cast<size_t>(2 * kCell));
        for (bool flag : column) ASSERT_FALSE(flag);
    }

    engine::BinaryWriter writer;
    map->Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    // The bytes were just written by Save, so they are read back as the current save version.
    GameMap loaded(reader, Profile::CURRENT_SAVE_FILE_VERSION);
    ASSERT_NE(loaded.revealMap, nullptr);
    EXPECT_EQ(loaded.revealMap->w, 3 * kCell);
    EXPECT_EQ(loaded.revealMap->h, 2 * kCell);
}

// Units on both sides of every tile border, and the map's corners.
const std::vector<std::pair<int32_t, int32_t>> kBorderUnits = {
    {0, 0}, {197, 0}, {198, 0}, {0, 197}, {0, 198}, {197, 197}, {198, 198}, {395, 197}, {396, 395}, {593, 395}};

// Builds a record in which only the listed units are revealed, so a test can expect exactly that
// many clear pixels.
RevealMap RecordWith(int32_t w, int32_t h, const std::vector<std::pair<int32_t, int32_t>>& units) {
    RevealMap record(w, h);
    for (const auto& [x, y] : units) record.Reveal(x, y);
    return record;
}

TEST_F(FogOfWarTest, ALoadedRecordPaintsTheFogOnEveryTileUpToItsBorders) {
    MakeFog(3, 2);
    host.Step(1);  // the first frame uploads everything; later changes must upload again
    auto record = std::make_unique<RevealMap>(RecordWith(3 * kCell, 2 * kCell, kBorderUnits));
    fog->LoadRevealMap(record);
    // The record was handed over by reference and stays owned by this test; the fog reads it
    // through a pointer, so it has to outlive the queries below.
    EXPECT_EQ(fog->GetRevealMap(), record.get());
    host.Step(1);
    for (const auto& [x, y] : kBorderUnits) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        EXPECT_EQ(fog->FogAlpha(x, y), 0);
        EXPECT_EQ(TextureAlpha(x, y), 0);
        EXPECT_TRUE(fog->IsRevealed(x, y));
    }
    // The ten border units are distinct, so a total of ten proves that no neighbour was cleared
    // along with them, for example by a unit painted into the wrong tile.
    EXPECT_EQ(CountAlpha(0), static_cast<int>(kBorderUnits.size()));
    EXPECT_EQ(fog->FogAlpha(1, 0), 255);
    EXPECT_EQ(fog->FogAlpha(199, 198), 255);
}

TEST_F(FogOfWarTest, AMapThatHasARecordIsPaintedFromItWhenTheFogIsSetUp) {
    MakeFog(3, 2, std::make_unique<RevealMap>(RecordWith(3 * kCell, 2 * kCell, kBorderUnits)));
    // No frame has run yet, so the setup itself must have painted the record into the textures.
    for (const auto& [x, y] : kBorderUnits) EXPECT_EQ(TextureAlpha(x, y), 0) << x << ", " << y;
    EXPECT_EQ(CountAlpha(0), static_cast<int>(kBorderUnits.size()));
    // Painting alone does not take the record: the window loads it when it opens.
    EXPECT_FALSE(fog->IsRevealed(0, 0));
}

TEST_F(FogOfWarTest, ARecordLargerThanTheMapPaintsOnlyTheMap) {
    MakeFog(2, 1);
    // The capture has to exist before the call that logs.
    engine::LogCapture log;
    // The map is 396 by 198 units. (395, 197) is its last unit, (396, 10) lies one past the right
    // edge and (10, 198) one past the top, so two of the four units can be painted.
    auto record = std::make_unique<RevealMap>(RecordWith(1000, 1000, {{10, 10}, {395, 197}, {396, 10}, {10, 198}}));
    fog->LoadRevealMap(record);
    EXPECT_TRUE(log.Contains("FogOfWar.LoadRevealMap - the record is larger than the map"));
    EXPECT_EQ(fog->FogAlpha(10, 10), 0);
    EXPECT_EQ(fog->FogAlpha(395, 197), 0);
    EXPECT_EQ(CountAlpha(0), 2);
    // The record stays whole; the units beyond the map still read from it.
    EXPECT_TRUE(fog->IsRevealed(396, 10));
}

TEST_F(FogOfWarTest, ARecordSmallerThanTheMapLeavesTheRestOfTheFogAsItWas) {
    MakeFog(2, 2);
    auto record = std::make_unique<RevealMap>(RecordWith(100, 100, {{99, 99}}));
    fog->LoadRevealMap(record);
    EXPECT_EQ(fog->FogAlpha(99, 99), 0);
    EXPECT_EQ(CountAlpha(0), 1);
    // The unit is on the map but outside the 100 by 100 record, so the query has to check the
    // record's own size and answer false.
    EXPECT_FALSE(fog->IsRevealed(150, 150));
}

// Around centre 300 the columns 298 to 301 hold 3, 5, 5 and 3 units, 16 together. Column 302 stays
// fogged although 298, equally far to the left, is cleared. The first frame completes its fade at
// once, so cleared units already read 0.
TEST_F(FogOfWarTest, TheClearedCircleOfSightTwoIsTheMidpointDiscWithItsOpenRightEdge) {
    MakeFog(3, 2);
    AddRevealer({300.9f, 200.9f}, 2);  // positions are cut toward zero
    host.Step(1);
    std::vector<std::pair<int32_t, int32_t>> cleared;
    // Walking x outside and y inside gives the units in the same order as the expected list, so
    // the vectors compare directly.
    for (int32_t x = 290; x < 310; ++x)
        for (int32_t y = 190; y < 210; ++y)
            if (fog->FogAlpha(x, y) == 0) cleared.emplace_back(x, y);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {298, 199}, {298, 200}, {298, 201}, {299, 198}, {299, 199}, {299, 200}, {299, 201}, {299, 202},
        {300, 198}, {300, 199}, {300, 200}, {300, 201}, {300, 202}, {301, 199}, {301, 200}, {301, 201}};
    EXPECT_EQ(cleared, expected);
    // The scan above covers 20 by 20 units; the total shows that nothing was cleared outside it.
    EXPECT_EQ(CountAlpha(0), 16);
}

// The exact rim is left open. Units within sight - 2 must be clear and units beyond sight + 1 must
// be fogged: for sight 25 that means squared distances up to 529 and above 676.
TEST_F(FogOfWarTest, ACircleClearsTheDiscOfItsSightInMapUnits) {
    for (int32_t sight : {0, 1, 25, 150}) {
        SCOPED_TRACE(sight);
        MakeFog(3, 2);
        AddRevealer({300.f, 200.f}, sight);
        host.Step(1);
        int inside = 0;
        for (int32_t x = 0; x < fog->FogWidth(); ++x) {
            for (int32_t y = 0; y < fog->FogHeight(); ++y) {
                const int64_t dx = x - 300, dy = y - 200;
                const int64_t d2 = dx * dx + dy * dy;
                const int32_t alpha = fog->FogAlpha(x, y);
                // Squaring loses the sign: for sight 0 the limit would be (-2) * (-2) = 4 and
                // would demand a cleared disc. The first condition keeps sights 0 and 1 out.
                if (sight > 1 && d2 <= static_cast<int64_t>(sight - 2) * (sight - 2)) {
                    ASSERT_EQ(alpha, 0) << x << ", " << y;
                    ++inside;
                }
                if (d2 > static_cast<int64_t>(sight + 1) * (sight + 1)) {
                    ASSERT_EQ(alpha, 255) << x << ", " << y;
                }
            }
        }
        // The outer bound alone would still accept cleared units within distance 1, so sight 0 is
        // checked separately.
        if (sight == 0) {
            EXPECT_EQ(CountAlpha(0), 0);
        }
        // A disc of about pi r squared, on both sides of the tile border it crosses at y = 198.
        if (sight == 150) {
            // The area is about 70686 units. The tolerance is the circumference times two, about
            // 1885, which allows for a rim up to two units off.
            EXPECT_NEAR(CountAlpha(0), 3.14159 * 150 * 150, 3.14159 * 2 * 150 * 2);
            EXPECT_EQ(TextureAlpha(300, 340), 0);
            EXPECT_EQ(TextureAlpha(300, 60), 0);
        }
        // The next round's MakeFog replaces the map this fog points to, so the old objects are
        // destroyed and a frame is run first.
        engine::Object::Destroy(fog->GetGameObject());
        engine::Object::Destroy(content->GetGameObject());
        host.Step(1);
    }
}

TEST_F(FogOfWarTest, ANewlyUncoveredPixelFadesByTwelveAFrameAndIsFlaggedOnceClear) {
    MakeFog(3, 2);
    // Flags live in the record. Without one the fog still clears, but IsRevealed answers false.
    fog->LoadRevealMap(map->revealMap);
    Revealer* ship = AddRevealer({100.f, 100.f}, 20);
    host.Step(1);  // the first frame finishes its fade at once...
    EXPECT_EQ(fog->FogAlpha(100, 100), 0);
    EXPECT_FALSE(fog->IsRevealed(100, 100));
    host.Step(1);  // ...and the next reveal step flags it
    EXPECT_TRUE(fog->IsRevealed(100, 100));

    MoveTo(ship, {400.f, 300.f});
    std::vector<int32_t> alphas;
    // The uncovering frame takes 255 to 242 and each later one subtracts 12: 21 values from 242
    // down to 2, then 0, which makes 22 frames.
    for (int frame = 0; frame < 22; ++frame) {
        host.Step(1);
        alphas.push_back(fog->FogAlpha(400, 300));
        // This holds even in the last frame, where the alpha reaches 0: the reveal step runs
        // before the fade, so it still saw 2 and sets the flag one step later.
        EXPECT_FALSE(fog->IsRevealed(400, 300)) << "frame " << frame;
    }
    std::vector<int32_t> expected;
    for (int32_t a = 242; a >= 2; a -= 12) expected.push_back(a);
    // A full step from 2 would give -10; the fade stops at 0.
    expected.push_back(0);
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(TextureAlpha(400, 300), 0);
    host.Step(1);
    EXPECT_TRUE(fog->IsRevealed(400, 300));
    // The old disc, no longer under a revealer's square, keeps its flags.
    EXPECT_TRUE(fog->IsRevealed(100, 100));
}

// The reveal step needs more than 0.08 s and no more than 0.12 s to have passed, and short frames
// add up toward it. The fade does not wait for it.
TEST_F(FogOfWarTest, TheCircleAndTheFlagsWaitForTheUpdateIntervalButTheFadeRunsEveryFrame) {
    MakeFog(2, 2);
    fog->LoadRevealMap(map->revealMap);
    Revealer* ship = AddRevealer({100.f, 100.f}, 10);
    host.Step(2, 0.15f);  // cleared and flagged
    MoveTo(ship, {300.f, 300.f});
    host.Step(1, 0.04f);  // 0.04 s since the last step: no circle yet
    EXPECT_EQ(fog->FogAlpha(300, 300), 255);
    host.Step(1, 0.04f);
    EXPECT_EQ(fog->FogAlpha(300, 300), 255);
    host.Step(1, 0.04f);  // 0.12 s: the circle, then this frame's fade
    EXPECT_EQ(fog->FogAlpha(300, 300), 242);
    // Only 0.04 s have passed since the last reveal step, so this drop from 242 to 230 comes from
    // the fade alone.
    host.Step(1, 0.04f);
    EXPECT_EQ(fog->FogAlpha(300, 300), 230);
}

TEST_F(FogOfWarTest, APixelLeftMidFadeKeepsItsAlphaAndStaysUnrevealedUntilARevealerComesBack) {
    MakeFog(4, 1);
    fog->LoadRevealMap(map->revealMap);
    Revealer* ship = AddRevealer({60.f, 99.f}, 30);
    host.Step(1);
    MoveTo(ship, {120.f, 99.f});
    // Unit 145 is 25 from the ship at 120 and so inside its sight of 30. Two frames bring it to
    // 242 and then 230.
    host.Step(2);
    ASSERT_EQ(fog->FogAlpha(145, 99), 230);
    MoveTo(ship, {700.f, 99.f});  // its square reaches only the last tile
    // Thirty frames would be enough to finish the fade, so an unchanged 230 shows that tiles out
    // of reach are not faded at all.
    host.Step(30);
    EXPECT_EQ(fog->FogAlpha(145, 99), 230);
    EXPECT_FALSE(fog->IsRevealed(145, 99));
    EXPECT_TRUE(fog->IsRevealed(700, 99));
    MoveTo(ship, {60.f, 99.f});  // the square reaches the first tile again
    host.Step(1);
    // From 60 the circle ends near 90 and does not cover unit 145. The fade works on the whole
    // tile that the square reaches, so 230 still drops to 218.
    EXPECT_EQ(fog->FogAlpha(145, 99), 218);
    host.Step(25);
    EXPECT_EQ(fog->FogAlpha(145, 99), 0);
    // The pixel is clear by now, but its flag is written by a reveal step, so the ship is brought
    // over it once more.
    MoveTo(ship, {140.f, 99.f});
    host.Step(1);
    EXPECT_TRUE(fog->IsRevealed(145, 99));
}

TEST_F(FogOfWarTest, TheFirstFrameFinishesEveryPartlyClearedPixel) {
    map = std::make_unique<GameMap>(2, 1, GameMap::MapSettings{});
    // Art of two columns, red and half-clear green: the half-clear pixels fade on their own.
    const std::vector<uint8_t> rgba = {200, 0, 0, 255, 0, 200, 0, 128};
    engine::TexturePtr art = engine::Graphics::Device().CreateTexture(2, 1, rgba, engine::TextureFilter::Point);
    engine::GameObject* holder = engine::GameObject::Create("Fog");
    // The component wakes as soon as it is added to an active object, and it needs its map and art
    // by then. Keeping the holder inactive delays that until both are set.
    holder->SetActive(false);
    fog = holder->AddComponent<FogOfWar>();
    fog->map = map.get();
    fog->originalTextures = {FogOfWar::TextureRow{{art}}};
    holder->SetActive(true);
    EXPECT_EQ(fog->FogAlpha(0, 5), 255);
    EXPECT_EQ(fog->FogAlpha(1, 5), 128);
    EXPECT_EQ(fog->FogAlpha(300, 0), 255);
    // Unit 301 is column 103 of the second tile. The art is two pixels wide, so odd columns show
    // the half-clear green, and 300 (column 102) shows the opaque red.
    EXPECT_EQ(fog->FogAlpha(301, 0), 128);
    // This is the green byte of column 3, row 7 in the second tile.
    EXPECT_EQ(fog->pixels[1][0][(3u + kCell * 7u) * 4u + 1u], 200);  // the art repeats over the tile
    // There is no revealer here, and an ordinary fade step would only take 128 to 116. Reaching 0
    // at once is special to the first frame, which handles every tile and then drops updateAll.
    host.Step(1);
    // Two tiles, half of their columns from the half-clear art.
    EXPECT_EQ(CountAlpha(0), kCell * kCell);
    // Opaque pixels are not part of any fade, so the red columns keep their 255.
    EXPECT_EQ(CountAlpha(255), kCell * kCell);
    EXPECT_FALSE(fog->updateAll);
}

struct EdgeCase {
    const char* name;
    engine::Vector2 at;
    std::pair<int32_t, int32_t> cleared;  // a unit that must clear, or (-1, -1) for none
};

TEST_F(FogOfWarTest, ARevealerAtOrBeyondTheMapsEdgeClearsOnlyWhatLiesOnTheMap) {
    // The last two positions cannot be converted to int32_t: in C++ such a cast is undefined for
    // NaN and for values out of range. They have to be turned away before any cast.
    const std::vector<EdgeCase> cases = {
        {"lower-left corner", {5.f, 5.f}, {0, 0}},
        {"left of the map", {-10.f, 200.f}, {0, 200}},
        {"upper-right corner", {395.f, 395.f}, {395, 395}},
        {"above the map", {200.f, 410.f}, {200, 395}},
        {"far away", {-1000.f, -1000.f}, {-1, -1}},
        {"not a number", {std::numeric_limits<float>::quiet_NaN(), 5.f}, {-1, -1}},
        {"huge", {3.0e38f, -3.0e38f}, {-1, -1}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFog(2, 2);
        fog->LoadRevealMap(map->revealMap);
        AddRevealer(c.at, 30);
        // The first frame clears the circle and the second one flags it.
        host.Step(2);
        if (c.cleared.first < 0) {
            EXPECT_EQ(CountAlpha(0), 0);
        } else {
            EXPECT_EQ(fog->FogAlpha(c.cleared.first, c.cleared.second), 0);
            EXPECT_TRUE(fog->IsRevealed(c.cleared.first, c.cleared.second));
            // A quarter of a disc of sight 30 is about 700 units, so 100 is a low bar that still
            // rules out a few stray pixels.
            EXPECT_GT(CountAlpha(0), 100);
        }
        // Only clear and fully fogged units may remain; a unit stuck in between would make the sum
        // too small.
        EXPECT_EQ(CountAlpha(0) + CountAlpha(255), 4 * kCell * kCell);
        engine::Object::Destroy(fog->GetGameObject());
        engine::Object::Destroy(content->GetGameObject());
        host.Step(1);
    }
}

TEST_F(FogOfWarTest, OnlyTheTilesARevealersSquareReachesAreUploadedAfterTheFirstFrame) {
    MakeFog(4, 4);
    Revealer* ship = AddRevealer({250.f, 250.f}, 40);  // inside tile (1, 1)
    host.Step(1);
    // Versions are taken after the first frame, because that one uploads every tile. They are
    // pushed column by column, so tile (i, j) is at i * 4 + j, for example (1, 1) at 5.
    std::vector<int> versions;
    for (const auto& column : fog->shadowMaps)
        for (const auto& texture : column) versions.push_back(texture->Version());
    // The square spans x from 160 to 240, across the border at 198, and y from 210 to 290, which
    // stays inside row 1.
    MoveTo(ship, {200.f, 250.f});  // its square now reaches tiles (0, 1) and (1, 1)
    host.Step(3);
    for (int32_t i = 0; i < 4; ++i) {
        for (int32_t j = 0; j < 4; ++j) {
            const bool reached = (i == 0 || i == 1) && j == 1;
            const int before = versions[static_cast<size_t>(i * 4 + j)];
            const int now = fog->shadowMaps[static_cast<size_t>(i)][static_cast<size_t>(j)]->Version();
            if (reached) {
                EXPECT_GT(now, before) << i << ", " << j;
            } else {
                EXPECT_EQ(now, before) << i << ", " << j;
            }
        }
    }
    // Unit (170, 250) is 30 from the ship, inside its sight of 40, and has faded for three frames:
    // 242, 230, 218.
    EXPECT_EQ(TextureAlpha(170, 250), 218);
}

TEST_F(FogOfWarTest, PixelsUncoveredByEarlierStepsOfTheSameRowKeepFadingOnTheirOwnCount) {
    MakeFog(2, 1);
    fog->LoadRevealMap(map->revealMap);
    Revealer* ship = AddRevealer({100.f, 100.f}, 20);
    host.Step(1);
    MoveTo(ship, {130.f, 100.f});
    host.Step(1);
    EXPECT_EQ(fog->FogAlpha(145, 100), 242);
    // Unit 145 is 15 from both 130 and 160, so this circle covers it a second time. It must carry
    // on from 242 and not start again.
    MoveTo(ship, {160.f, 100.f});
    host.Step(1);
    EXPECT_EQ(fog->FogAlpha(145, 100), 230);
    EXPECT_EQ(fog->FogAlpha(175, 100), 242);
    // Across the tile border the next step starts a row of the second tile.
    MoveTo(ship, {190.f, 100.f});
    host.Step(1);
    // The ship's circle has left unit 145 behind, but its square still touches the first tile from
    // 170 on, so the fade goes on there.
    EXPECT_EQ(fog->FogAlpha(145, 100), 218);
    EXPECT_EQ(fog->FogAlpha(175, 100), 230);
    EXPECT_EQ(fog->FogAlpha(205, 100), 242);
    EXPECT_EQ(TextureAlpha(145, 100), 218);
    EXPECT_EQ(TextureAlpha(205, 100), 242);
}

TEST_F(FogOfWarTest, AShipSailingAcrossTheTilesLeavesEveryTextureShowingItsPixelsAndNoPixelStuckMidFade) {
    MakeFog(3, 2);
    fog->LoadRevealMap(map->revealMap);
    Revealer* ship = AddRevealer({30.f, 30.f}, 40);
    host.Step(1);
    // Diagonally up across four tiles, then back along a row over ground partly cleared.
    std::vector<engine::Vector2> route;
    for (float t = 0.f; t <= 1.f; t += 0.05f) route.push_back({30.f + 400.f * t, 30.f + 330.f * t});
    // At y = 200 and with sight 40 the ship reaches both rows of tiles on the way back.
    for (float x = 430.f; x >= 30.f; x -= 25.f) route.push_back({x, 200.f});
    for (size_t step = 0; step < route.size(); ++step) {
        MoveTo(ship, route[step]);
        host.Step(1);
        // Each step compares every unit of the map, so a tile whose pixels changed without an
        // upload is caught in the step where it happens.
        int mismatches = 0;
        for (int32_t x = 0; x < fog->FogWidth(); ++x)
            for (int32_t y = 0; y < fog->FogHeight(); ++y) mismatches += TextureAlpha(x, y) != fog->FogAlpha(x, y);
        ASSERT_EQ(mismatches, 0) << "step " << step;
    }
    // A sight over the whole map reaches every tile: whatever was still fading finishes.
    MoveTo(ship, {297.f, 198.f});
    // The farthest corner is about 357 units from the ship, so the circle covers the whole map.
    // The 25 frames exceed the 22 a full fade takes.
    ship->sight = 600;
    host.Step(25);
    EXPECT_EQ(CountAlpha(0) + CountAlpha(255), 6 * kCell * kCell);
    EXPECT_EQ(CountAlpha(255), 0);
    for (int32_t x = 0; x < fog->FogWidth(); x += 7)
        for (int32_t y = 0; y < fog->FogHeight(); y += 7) ASSERT_EQ(TextureAlpha(x, y), 0) << x << ", " << y;
}

TEST_F(FogOfWarTest, TheRevealedQueryReadsTheFlagAtTheFloorOfAPosition) {
    MakeFog(2, 1);
    EXPECT_FALSE(fog->IsRevealed({10.f, 20.f}));  // no record yet
    auto record = std::make_unique<RevealMap>(RecordWith(2 * kCell, kCell, {{10, 20}, {0, 0}, {395, 197}}));
    fog->LoadRevealMap(record);
    // Positions are floored, not cut toward zero: -0.5 becomes -1 and lies off the map, whereas
    // cutting would give unit (0, 0), which is revealed. On the right, 395.9 still belongs to unit
    // 395, while 396 is already outside.
    const std::vector<std::pair<engine::Vector2, bool>> cases = {
        {{10.f, 20.f}, true},      {{10.99f, 20.5f}, true},   {{9.999f, 20.f}, false},
        {{10.f, 19.99f}, false},   {{0.5f, 0.5f}, true},      {{-0.5f, 0.5f}, false},
        {{395.9f, 197.9f}, true},  {{396.f, 197.f}, false},   {{395.f, 198.f}, false},
        {{std::numeric_limits<float>::quiet_NaN(), 0.f}, false}, {{1.0e20f, 0.f}, false},
    };
    for (const auto& [at, revealed] : cases) EXPECT_EQ(fog->IsRevealed(at), revealed) << at.x << ", " << at.y;
}

TEST_F(FogOfWarTest, DestroyingTheFogTakesTheTexturesOffItsTiles) {
    MakeFog(2, 1);
    engine::RawImage* image = fog->rawImages[1][0].Get();
    ASSERT_NE(image->GetTexture(), nullptr);
    // A weak pointer does not keep the texture alive, so its expiry proves that neither the fog
    // nor the tile image still holds a reference.
    std::weak_ptr<engine::Texture> texture = fog->shadowMaps[1][0];
    // Only the fog component goes: its tiles stay and must not keep showing the textures.
    engine::Object::Destroy(fog);
    host.Step(1);
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_TRUE(texture.expired());
}

TEST_F(FogOfWarTest, WithoutAMapTheFogLogsAndStaysInert) {
    // The holder is active, so adding the component wakes it immediately; the capture has to be
    // listening before that.
    engine::LogCapture log;
    engine::GameObject* holder = engine::GameObject::Create("Fog");
    fog = holder->AddComponent<FogOfWar>();
    EXPECT_TRUE(log.Contains("FogOfWar.Awake - no map to cover"));
    // Frames must also pass without a map: the update may not touch tiles that were never built.
    host.Step(2);
    EXPECT_EQ(fog->FogWidth(), 0);
    EXPECT_FALSE(fog->IsRevealed(0, 0));
}

}  // namespace
}  // namespace velmora::testing
