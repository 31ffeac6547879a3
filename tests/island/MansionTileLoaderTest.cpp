/*
 * Checks how a list of tiles becomes one map for each layer, keyed by the stable hash of the
 * tile's name, and how that list is read and adjusted. The first group of tests sets a small list
 * on a loader and lets one frame build the maps; the catalogue test calls FillMaps itself and
 * looks at the game's own list. The XML test needs no scene, since ReadTiles turns a document
 * straight into tiles. The preparation tests call single passes over preloadtiles and compare the
 * list afterwards, so they depend on no frame having run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "engine/io/XmlDocument.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessHost.h"
#include "island/MansionTileLoader.h"

namespace {

using velmora::MansionTileLoader;
using velmora::MansionTileStruct;
using Tile = MansionTileLoader::PredefinedTile;
using Cost = MansionTileLoader::CostRecord;

// Sets only the name, layer and group; costs, icon, template and line break keep the defaults of a
// new tile, and a test adds the ones it is about.
Tile MakeTile(std::string name, MansionTileStruct::MansionLayer layer, std::string group = "") {
    Tile tile;
    tile.name = std::move(name);
    tile.tileStage = layer;
    tile.groupIdx = std::move(group);
    return tile;
}

// Collects names in the map's own iteration order, without sorting, so a comparison with its
// result also checks the order.
std::vector<std::string> Names(const MansionTileLoader::TileMap& map) {
    std::vector<std::string> names;
    for (const auto& [key, image] : map) names.push_back(image.name);
    return names;
}

// googletest builds a new fixture for each test, so no tile or map carries over from one to the
// next.
class MansionTileLoaderTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;

    // A catalogue object with its own authored list, started by one frame.
    MansionTileLoader* Started(std::vector<Tile> tiles) {
        // The list has to be in place before the step, because it is during that frame that the
        // maps are filled from it.
        auto* loader = engine::GameObject::Create("Catalogue")->AddComponent<MansionTileLoader>();
        loader->preloadtiles = std::move(tiles);
        host.Step(1);
        return loader;
    }
};

TEST_F(MansionTileLoaderTest, PiecesAreFoundByTheHashOfTheirNameInTheirOwnLayer) {
    using M = MansionTileStruct;
    MansionTileLoader* loader =
        Started({MakeTile("wall", M::STRUCTURE_BASICS), MakeTile("window", M::STRUCTURE_DECORATIONS),
                 MakeTile("stairs", M::STRUCTURE_FACADE), MakeTile("column", M::FACADE_COLUMNS),
                 MakeTile("bush", M::GROUND_DECOR)});
    // Each name is paired with the one map it must land in. With five tiles in five layers, a size
    // of one in every map shows that none was filed twice or in the wrong place.
    const std::pair<const char*, MansionTileLoader::TileMap*> expected[] = {
        {"wall", &loader->structTileImages},
        {"window", &loader->structureDecorTileImages},
        {"stairs", &loader->facadeTileImages},
        {"column", &loader->columnTileImages},
        {"bush", &loader->groundDecorImages}};
    for (const auto& [name, map] : expected) {
        SCOPED_TRACE(name);
        ASSERT_EQ(map->size(), 1u);
        // The lookup takes the hash, not the text, so the test must use the same hash function as
        // the loader. A miss gives null, hence the assertion before the name is read.
        const velmora::MansionTileImage* image = map->Find(velmora::Util::GetStableHashCode(name));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->name, name);
    }
    // An unknown name, or a known one asked of another layer, finds nothing.
    EXPECT_EQ(loader->structTileImages.Find(velmora::Util::GetStableHashCode("tower")), nullptr);
    // "window" does exist, but in the decorations map; the layers share no common index.
    EXPECT_EQ(loader->structTileImages.Find(velmora::Util::GetStableHashCode("window")), nullptr);
}

// Two tiles named "arch" in one layer collide on their key, while a third in another layer does
// not. The group texts differ only to show which tile was kept.
TEST_F(MansionTileLoaderTest, ADuplicateNameKeepsTheFirstPieceButOtherLayersKeepTheirOwn) {
    using M = MansionTileStruct;
    Tile first = MakeTile("arch", M::STRUCTURE_BASICS, "first");
    Tile again = MakeTile("arch", M::STRUCTURE_BASICS, "second");
    Tile column = MakeTile("arch", M::FACADE_COLUMNS, "column");
    engine::LogCapture log;
    MansionTileLoader* loader = Started({first, again, column});
    // Exactly one message: the second "arch" of the basics is reported, the column is not.
    EXPECT_EQ(log.Count("Key exists: arch"), 1);
    ASSERT_EQ(loader->structTileImages.size(), 1u);
    EXPECT_EQ(loader->structTileImages.begin()->second.subGroupIndex, "first");
    ASSERT_EQ(loader->columnTileImages.size(), 1u);
    EXPECT_EQ(loader->columnTileImages.begin()->second.subGroupIndex, "column");
}

TEST_F(MansionTileLoaderTest, EachLayerListsItsPiecesInAuthoredOrder) {
    using M = MansionTileStruct;
    MansionTileLoader* loader =
        Started({MakeTile("roof", M::STRUCTURE_BASICS), MakeTile("lamp", M::GROUND_DECOR),
                 MakeTile("floor", M::STRUCTURE_BASICS), MakeTile("bush", M::GROUND_DECOR),
                 MakeTile("attic", M::STRUCTURE_BASICS)});
    // Sorted by name, "attic" would come first; the authored order puts it last. The lamp and bush
    // between the basics do not disturb either sequence.
    EXPECT_EQ(Names(loader->structTileImages), (std::vector<std::string>{"roof", "floor", "attic"}));
    EXPECT_EQ(Names(loader->groundDecorImages), (std::vector<std::string>{"lamp", "bush"}));
}

TEST_F(MansionTileLoaderTest, AnImageCarriesItsTileAndKnowsWhetherItHasATemplate) {
    // The template is registered first so that the tile below can hold a valid handle to it.
    const engine::Prefab special = engine::Prefab::Register("MansionTestSpecialPiece", [](engine::Transform* parent) {
        return engine::GameObject::Create("Special", parent);
    });
    Tile plain = MakeTile("plain", MansionTileStruct::STRUCTURE_BASICS, "walls");
    plain.newLineAfter = true;
    plain.costs = {Cost(3, Cost::resType::item, "res_brick")};
    Tile drawnByTemplate = MakeTile("fancy", MansionTileStruct::STRUCTURE_BASICS);
    drawnByTemplate.specialTilePrefab = special;
    MansionTileLoader* loader = Started({plain, drawnByTemplate});

    const auto* a = loader->structTileImages.Find(velmora::Util::GetStableHashCode("plain"));
    const auto* b = loader->structTileImages.Find(velmora::Util::GetStableHashCode("fancy"));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->hasPrefab);
    EXPECT_TRUE(a->newLine);
    EXPECT_EQ(a->subGroupIndex, "walls");
    EXPECT_EQ(a->costs, plain.costs);
    EXPECT_TRUE(b->hasPrefab);
    EXPECT_EQ(b->alternativePrefab, special);
    EXPECT_FALSE(b->newLine);
}

// The game's own list: every piece must be drawable, on even pixel sizes (the cells it covers are
// half its size), uniquely named within its layer, priced, and listed under a group with an
// English title.
TEST_F(MansionTileLoaderTest, TheGamesCatalogueHasAPictureAndAPriceForEveryPiece) {
    velmora::TranslationHandler::getInstance().SetLanguage("en");
    auto* loader = engine::GameObject::Create("Catalogue")->AddComponent<MansionTileLoader>();
    // No list is set by the test here, so what gets mapped is the loader's own.
    loader->FillMaps();
    ASSERT_GE(loader->preloadtiles.size(), 20u);
    size_t mapped = 0;
    for (int32_t layer = 0; layer < MansionTileStruct::LAYER_AMOUNT; ++layer) {
        EXPECT_FALSE(loader->LayerMap(layer).empty()) << MansionTileLoader::LayerName(layer);
        mapped += loader->LayerMap(layer).size();
    }
    // A name used twice in a layer would be listed twice but mapped once, making the sum smaller
    // than the list. Equality therefore proves the names unique within each layer.
    EXPECT_EQ(mapped, loader->preloadtiles.size());
    for (const Tile& tile : loader->preloadtiles) {
        SCOPED_TRACE(tile.name);
        // Stops the test for a missing icon, as the following checks dereference it.
        ASSERT_TRUE(tile.icon);
        EXPECT_FALSE(tile.icon->IsPlaceholder());
        // A width of 64 gives 32 cells, while 65 would give 32 and a half.
        EXPECT_EQ(std::fmod(tile.icon->Width(), 2.0f), 0.0f);
        EXPECT_EQ(std::fmod(tile.icon->Height(), 2.0f), 0.0f);
        EXPECT_FALSE(tile.costs.empty());
        EXPECT_TRUE(velmora::TranslationHandler::getInstance().HasKey(tile.groupIdx)) << tile.groupIdx;
        for (const Cost& cost : tile.costs) EXPECT_GT(cost.amount, 0);
    }
}

// Of the five tiles only "wall" and "lamp" remain: one has no name, one names an unknown layer and
// one gives a path as its icon. An unknown template is milder, costing the tile its template but
// not its place.
TEST(MansionTileReadTest, FaultyTilesAreLeftOutAndCostKindsRead) {
    const auto doc = engine::XmlDocument::FromMemory(R"(<mansion_tiles>
        <tile name="wall" icon="s_wall_brick" layer="STRUCTURE_BASICS" group="g" newline="true">
          <cost amount="3" kind="item" id="res_brick"/>
          <cost amount="20" kind="currency" id="gold"/>
        </tile>
        <tile icon="s_wall_brick" layer="STRUCTURE_BASICS"/>
        <tile name="odd" icon="s_wall_brick" layer="ATTIC"/>
        <tile name="escape" icon="../../secret" layer="GROUND_DECOR"/>
        <tile name="lamp" icon="g_lamp" layer="GROUND_DECOR" prefab="no_such_template"/>
      </mansion_tiles>)");
    engine::LogCapture log;
    const std::vector<Tile> tiles = MansionTileLoader::ReadTiles(doc, "test");
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].name, "wall");
    EXPECT_EQ(tiles[0].tileStage, MansionTileStruct::STRUCTURE_BASICS);
    EXPECT_TRUE(tiles[0].newLineAfter);
    EXPECT_EQ(tiles[0].groupIdx, "g");
    // The kind written as "currency" in the XML is read as resType::resource, and the costs keep
    // their written order.
    EXPECT_EQ(tiles[0].costs, (std::vector<Cost>{Cost(3, Cost::resType::item, "res_brick"),
                                                  Cost(20, Cost::resType::resource, "gold")}));
    EXPECT_EQ(tiles[1].name, "lamp");
    EXPECT_EQ(tiles[1].tileStage, MansionTileStruct::GROUND_DECOR);
    EXPECT_FALSE(tiles[1].specialTilePrefab.IsValid());
    EXPECT_TRUE(log.Contains("no template no_such_template for lamp"));

    // The root element is never closed, so the document does not parse; the result is an empty
    // list and a message carrying the label passed in.
    EXPECT_TRUE(MansionTileLoader::ReadTiles(engine::XmlDocument::FromMemory("<mansion_tiles>"), "broken").empty());
    EXPECT_TRUE(log.Contains("cannot read broken"));
}

class MansionTilePreparationTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    // Declared after the host, so it is created once the host exists. These tests never step a
    // frame, which leaves the list exactly as the test and the called pass made it.
    MansionTileLoader* loader = engine::GameObject::Create("Catalogue")->AddComponent<MansionTileLoader>();
};

TEST_F(MansionTilePreparationTest, DefaultCostsAndGroupsFillOnlyWhatIsMissing) {
    Tile priced = MakeTile("priced", MansionTileStruct::FACADE_COLUMNS, "mine");
    priced.costs = {Cost(7, Cost::resType::resource, "gold")};
    // A group of two spaces counts as missing, just like an empty one.
    Tile bare = MakeTile("bare", MansionTileStruct::STRUCTURE_DECORATIONS, "  ");
    loader->preloadtiles = {priced, bare};
    engine::LogCapture log;
    loader->AssignDefaultValues();
    loader->AssignDefaultGroups();
    EXPECT_EQ(loader->preloadtiles[0].costs, priced.costs);
    EXPECT_EQ(loader->preloadtiles[0].groupIdx, "mine");
    EXPECT_EQ(loader->preloadtiles[1].costs, (std::vector<Cost>{Cost(1, Cost::resType::item, "res_brick")}));
    // The default group is built from the layer: STRUCTURE_DECORATIONS in lower case behind
    // "velmora_".
    EXPECT_EQ(loader->preloadtiles[1].groupIdx, "velmora_structure_decorations");
    EXPECT_EQ(log.Count("Going through preload tile bare stage ?STRUCTURE_DECORATIONS"), 1);
    EXPECT_EQ(log.Count("Costs ?0"), 1);
    EXPECT_EQ(log.Count("Assigned default value to bare"), 1);
    EXPECT_FALSE(log.Contains("Assigned default value to priced"));
}

// One cost with a blank id empties the tile's whole list, so the valid wood entry goes too. The
// conversion depends on the amount: 99 becomes an item, 100 stays a resource.
TEST_F(MansionTilePreparationTest, BadCostsAreClearedAndSmallCurrencyCostsBecomeGoods) {
    Tile blank = MakeTile("blank", MansionTileStruct::STRUCTURE_BASICS);
    blank.costs = {Cost(2, Cost::resType::item, " "), Cost(5, Cost::resType::item, "res_wood")};
    Tile good = MakeTile("good", MansionTileStruct::STRUCTURE_BASICS);
    good.costs = {Cost(99, Cost::resType::resource, "res_stone"), Cost(100, Cost::resType::resource, "gold")};
    loader->preloadtiles = {blank, good};
    engine::LogCapture log;
    loader->ClearBadValues();
    loader->ChangeResourcesToItems();
    EXPECT_TRUE(loader->preloadtiles[0].costs.empty());
    EXPECT_EQ(log.Count("Cleared error costs of blank"), 1);
    EXPECT_EQ(log.Count("Skipping costs of good resource res_stone"), 1);
    EXPECT_EQ(loader->preloadtiles[1].costs, (std::vector<Cost>{Cost(99, Cost::resType::item, "res_stone"),
                                                                 Cost(100, Cost::resType::resource, "gold")}));
}

// Four tiles grow to six while the list is being walked. Stairs whose name already ends in "_alt"
// get no further one, nor do the added tiles, and the wall is passed over. Stairs in last place
// check that the walk reaches the end of the list.
TEST_F(MansionTilePreparationTest, StairsGetAnAlternativeRightAfterThemUpToTheLastEntry) {
    using M = MansionTileStruct;
    loader->preloadtiles = {MakeTile("f_stairs_left_stone", M::STRUCTURE_FACADE), MakeTile("wall", M::STRUCTURE_BASICS),
                            MakeTile("f_stairs_right_alt", M::STRUCTURE_FACADE),
                            MakeTile("f_stairs_right_wood", M::STRUCTURE_FACADE)};
    loader->ExpandTiles();
    std::vector<std::string> names;
    for (const Tile& tile : loader->preloadtiles) names.push_back(tile.name);
    EXPECT_EQ(names, (std::vector<std::string>{"f_stairs_left_stone", "f_stairs_left_stone_alt", "wall",
                                               "f_stairs_right_alt", "f_stairs_right_wood",
                                               "f_stairs_right_wood_alt"}));
    // The added tiles are new, default ones.
    EXPECT_EQ(loader->preloadtiles[1].tileStage, M::STRUCTURE_BASICS);
    // Only the name comes from the stairs; layer and costs are not copied from them.
    EXPECT_TRUE(loader->preloadtiles[1].costs.empty());
}

}  // namespace
