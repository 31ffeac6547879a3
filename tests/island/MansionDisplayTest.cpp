/*
 * Builds a mansion's display from a saved record and checks its grid, the drawing of pieces, and
 * the pricing, payment, approval and cancelling of a redesign. The fixture sets up a session with
 * one player-owned island and a small catalogue of pieces; a test adds its record first and builds
 * the display afterwards. Edits go straight into the currentTiles of the editing layers, and
 * CalculateCosts compares them with the applied design. ApproveRedesign makes them the new design,
 * while CancelRedesign brings the old one back. Grid cells are 2 by 2 units.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ObserverEngine.h"
#include "core/ResourceContainer.h"
#include "core/ResourceHolder.h"
#include "core/Util.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/HeadlessHost.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileLoader.h"
#include "island/layout/MansionDisplayLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/MansionTileStruct.h"

namespace {

using velmora::MansionDisplay;
using velmora::MansionTileLoader;
using velmora::MansionTileStruct;
using M = MansionTileStruct;
using Cost = MansionTileLoader::CostRecord;
using Layer = MansionTileStruct::Layer;

// A design stores pieces by the hash of their name, so the tests must build their keys with the
// same function.
int32_t Key(const char* name) { return velmora::Util::GetStableHashCode(name); }
// Packs a column and a row into one number. It serves both as the key of a piece's anchor in a
// layer and as the value found in the cells that the piece covers.
int32_t Idx(int32_t x, int32_t y) { return MansionDisplay::getArrayIdx(x, y); }

// The size is what counts here, as it decides how many cells a piece covers: 8 by 4 units is 4
// columns by 2 rows.
engine::SpritePtr Picture(float w, float h) {
    return std::make_shared<const engine::Sprite>("piece", nullptr, engine::RectF{0, 0, w, h}, engine::Vector2{w, h});
}

MansionTileLoader::PredefinedTile Piece(const char* name, M::MansionLayer layer, float w, float h,
                                        std::vector<Cost> costs) {
    MansionTileLoader::PredefinedTile tile;
    tile.name = name;
    tile.icon = Picture(w, h);
    tile.tileStage = layer;
    tile.costs = std::move(costs);
    return tile;
}

// Direct children only, in the transform's own order. Tests that compare by index rely on that
// order.
std::vector<engine::GameObject*> Children(engine::GameObject* parent) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* child : parent->GetTransform()->Children()) out.push_back(child->GetGameObject());
    return out;
}

// The kind decides the purse: resources such as gold and guild tickets are paid from a
// ResourceHolder, items such as bricks from the containers of goods.
const Cost gold3(3, Cost::resType::resource, "gold");
const Cost gold2(2, Cost::resType::resource, "gold");
const Cost bricks3(3, Cost::resType::item, "res_brick");
const Cost ticket1(1, Cost::resType::resource, "guild_ticket");

class MansionDisplayTest : public ::testing::Test {
protected:
    // The display stands at (10, 20): the grid starts 12 to the right, on the body's top edge.
    static constexpr float kX = 10.0f;
    static constexpr float kY = 20.0f;

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>();
        // The map, the island and the active session are in place before any display is built,
        // because the display finds its mansion through them.
        session.currentMap = std::make_unique<velmora::GameMap>(4, 4, velmora::GameMap::MapSettings{});
        map()->AddIsland(std::make_unique<velmora::IslandMapStruct>(
            engine::Vector2{0.f, 0.f}, 0, velmora::IslandMapStruct::IslandType::City,
            velmora::IslandMapStruct::Ownership::ByPlayer));
        session.islandId = map()->islands.back()->islandId;
        velmora::ActiveSession::Set(&session);
        auto* catalogue = engine::GameObject::Create("Catalogue")->AddComponent<MansionTileLoader>();
        catalogue->preloadtiles = {Piece("wall", M::STRUCTURE_BASICS, 8, 8, {gold3}),
                                   Piece("beam", M::STRUCTURE_BASICS, 8, 4, {gold2}),
                                   Piece("window", M::STRUCTURE_DECORATIONS, 4, 4, {bricks3}),
                                   Piece("flag", M::STRUCTURE_DECORATIONS, 4, 6, {ticket1}),
                                   Piece("bush", M::GROUND_DECOR, 6, 4, {})};
    }
    void TearDown() override {
        // The host goes first, while the session its objects may read is still alive and set. Left
        // to the destructor, the order would be the reverse: session is declared after host and so
        // would be destroyed before it.
        host.reset();
        // ActiveSession was given the address of a member of this fixture, which must not stay set
        // once the fixture is gone.
        velmora::ActiveSession::Set(nullptr);
    }

    // The session holds its map through a base type; the cast is right because SetUp put a GameMap
    // there.
    velmora::GameMap* map() { return static_cast<velmora::GameMap*>(session.currentMap.get()); }
    velmora::IslandMapStruct& island() { return *map()->islands.back(); }

    // Puts the record on the island as its first building, the way a saved game brings it back.
    MansionTileStruct* AddMansion(const MansionTileStruct& saved) {
        engine::BinaryWriter writer;
        saved.Save(writer);
        auto loaded = std::make_unique<MansionTileStruct>();
        engine::BinaryReader reader(writer.Bytes());
        loaded->Load(reader, velmora::Profile::CURRENT_SAVE_FILE_VERSION);
        // Taken before ownership moves to the island. Moving the unique_ptr leaves the record
        // where it is, so the pointer holds for as long as the island keeps the tile.
        MansionTileStruct* record = loaded.get();
        island().AddTile(std::move(loaded));
        return record;
    }
    MansionDisplay* Display() {
        MansionDisplay* display = velmora::MansionDisplayLayout::Build(nullptr, {kX, kY, 0.0f});
        // One frame lets the display start up. The island's buildings have to be in place by now,
        // or the display finds no mansion.
        host->Step(1);
        return display;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    velmora::GameSession session;
};

TEST_F(MansionDisplayTest, ANewMansionHasAGridOf48By40CellsOn96By80Units) {
    AddMansion(MansionTileStruct("velmora_mansion", 0, 0));
    MansionDisplay* display = Display();
    EXPECT_EQ(display->GetWidthInTiles(), 48);
    // The 96 units of the grid and 28 more for what lies beside it.
    EXPECT_EQ(display->GetWidth(), 124.0f);
    EXPECT_EQ(display->topLeft.x, kX + 12.0f);
    EXPECT_EQ(display->bottomRight.x - display->topLeft.x, 96.0f);
    EXPECT_EQ(display->topLeft.y - display->bottomRight.y, 80.0f);
    // The bottom edge lies at 20 + 17.5 = 37.5, and the top edge 80 higher at 117.5, so y grows
    // upwards with the rows.
    EXPECT_EQ(display->bottomRight.y, kY + 17.5f);
    ASSERT_EQ(display->editingLayers.size(), 5u);
    for (const auto& layer : display->editingLayers) {
        ASSERT_EQ(layer.FillWidth(), 48);
        // -1 marks a free cell. Each column is a vector of 40 rows.
        for (const auto& column : layer.tileFill) EXPECT_EQ(column, std::vector<int32_t>(40, -1));
    }
    // Three middle parts side by side from the left end, the right end after them.
    const auto parts = Children(display->partContainer);
    ASSERT_EQ(parts.size(), 3u);
    // The parts stand at x = 38, 70 and 102. They are 32 units apart, which is 16 columns of the
    // grid, so three of them carry the 48 columns.
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i]->GetTransform()->Position().x, kX + 28.0f + 32.0f * static_cast<float>(i));
        EXPECT_EQ(parts[i]->GetTransform()->Position().y, kY - 8.5f);
        EXPECT_EQ(parts[i]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), static_cast<int>(i) + 1);
    }
    // One more step of 32 after the last middle part: 102 + 32 = 134.
    EXPECT_EQ(display->rightPart->GetTransform()->Position().x, kX + 28.0f + 96.0f);
    EXPECT_EQ(display->rightPart->GetComponentInChildren<engine::SpriteRenderer>()->SortingOrder(), 5);
}

TEST_F(MansionDisplayTest, PartTemplatesRepeatInTheirPattern) {
    std::vector<int32_t> used;
    // Only the remainder after division by 4 is compared, so the raw index may be larger. The
    // pattern is not a plain count: positions 2 and 3 both give 2, and 3 first appears at position
    // 6.
    for (int32_t i = 0; i < 12; ++i) used.push_back(MansionDisplay::PartTemplateIndex(i) % 4);
    EXPECT_EQ(used, (std::vector<int32_t>{0, 1, 2, 2, 1, 0, 3, 1, 2, 1, 2, 3}));
}

TEST_F(MansionDisplayTest, ASavedDesignIsDrawnLayerByLayer) {
    MansionTileStruct saved("velmora_mansion", 0, 0);
    // A wall covers 4 by 4 cells, so the first one takes columns 0 to 3 and rows 0 to 3, which
    // includes the beam's anchor. The wall at column 4 is still drawn, because the beam that would
    // have reached into it takes no cells.
    saved.layerTiles[M::STRUCTURE_BASICS] = {
        {Idx(0, 0), Key("wall")},
        {Idx(2, 1), Key("beam")},           // its anchor lies under the first wall
        {Idx(4, 0), Key("wall")},
        {Idx(10, 0), Key("old_tower")},     // a piece the catalogue no longer has
        {Idx(46, 38), Key("wall")},         // sticks out past the grid's corner
        {Idx(48, 5), Key("wall")},          // anchored past the last column
    };
    saved.layerTiles[M::STRUCTURE_DECORATIONS] = {{Idx(1, 1), Key("window")}};
    saved.layerTiles[M::GROUND_DECOR] = {{Idx(0, 0), Key("bush")}};
    AddMansion(saved);
    MansionDisplay* display = Display();

    // Structure: the three walls on the grid; the covered beam, the unknown piece and the
    // off-grid anchor are not drawn.
    const auto walls = Children(display->structureContainer);
    ASSERT_EQ(walls.size(), 3u);
    // Positions are centres: the grid's corner at (22, 37.5), plus 2 units per cell, plus half the
    // piece. The wall at (4, 0) thus stands at 22 + 8 + 4 = 34 and 37.5 + 4 = 41.5. The last wall
    // keeps its full size and place although half of it lies outside the grid.
    const engine::Vector3 expected[] = {{kX + 12 + 4, kY + 17.5f + 4, 0}, {kX + 12 + 8 + 4, kY + 17.5f + 4, 0},
                                        {kX + 12 + 92 + 4, kY + 17.5f + 76 + 4, 0}};
    for (size_t i = 0; i < walls.size(); ++i) {
        EXPECT_EQ(walls[i]->GetTransform()->Position(), expected[i]);
        auto* picture = walls[i]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(picture->GetSprite()->Width(), 8.0f);
        EXPECT_EQ(picture->SortingOrder(), 100);
        EXPECT_EQ(picture->SortingLayerName(), "Buildings");
    }
    const auto& structure = display->editingLayers[M::STRUCTURE_BASICS];
    // A covered cell holds the anchor of the piece on it, so (3, 3), the far corner of the first
    // wall, leads back to (0, 0).
    EXPECT_EQ(structure.FillAt(3, 3), Idx(0, 0));
    EXPECT_EQ(structure.FillAt(2, 1), Idx(0, 0));
    EXPECT_EQ(structure.FillAt(4, 0), Idx(4, 0));
    EXPECT_EQ(structure.FillAt(8, 0), -1);
    // The unknown piece takes no cells, so its anchor stays free.
    EXPECT_EQ(structure.FillAt(10, 0), -1);
    // Only the part inside the grid is filled: columns 46 and 47, rows 38 and 39.
    EXPECT_EQ(structure.FillAt(47, 39), Idx(46, 38));
    // Pieces that are not drawn stay in the design.
    EXPECT_EQ(structure.currentTiles.size(), 6u);

    const auto windows = Children(display->structureDecorContainer);
    ASSERT_EQ(windows.size(), 1u);
    // The sorting orders stack the layers: 100 for the structure, 500 for its decorations and 2000
    // for the garden.
    EXPECT_EQ(windows[0]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 500);
    EXPECT_EQ(windows[0]->GetTransform()->Position(), engine::Vector3(kX + 12 + 2 + 2, kY + 17.5f + 2 + 2, 0));
    // Each layer has its own cells: the bush shares the wall's anchor and is drawn.
    const auto bushes = Children(display->groundDecorContainer);
    ASSERT_EQ(bushes.size(), 1u);
    EXPECT_EQ(bushes[0]->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 2000);
    const auto& garden = display->editingLayers[M::GROUND_DECOR];
    // The bush is 6 by 4 units, so it covers columns 0 to 2 and rows 0 and 1. Column 3 and row 2
    // are the first free ones.
    EXPECT_EQ(garden.FillAt(2, 1), Idx(0, 0));
    EXPECT_EQ(garden.FillAt(3, 0), -1);
    EXPECT_EQ(garden.FillAt(0, 2), -1);
    EXPECT_TRUE(Children(display->facadeContainer).empty());
    EXPECT_TRUE(Children(display->columnContainter).empty());
}

// A piece is charged in full when its anchor was empty or held another piece in the applied
// design. Nothing is given back for what is removed or replaced: a beam in place of a wall costs
// its 2 gold, with no credit for the wall's 3.
TEST_F(MansionDisplayTest, ARedesignIsPricedByWhatIsNewAtItsAnchor) {
    MansionTileStruct saved("velmora_mansion", 0, 0);
    saved.layerTiles[M::STRUCTURE_BASICS] = {{Idx(0, 0), Key("wall")}, {Idx(8, 0), Key("wall")}};
    AddMansion(saved);
    MansionDisplay* display = Display();
    int callbacks = 0;
    display->calculateCb = [&callbacks] { ++callbacks; };

    // The price and the changed flag are separate because a change can be free: removing a piece,
    // or placing one the catalogue lacks, changes the design but adds no cost line.
    struct Case {
        const char* what;
        std::function<void(Layer& structure, Layer& decor)> edit;
        std::vector<Cost> price;
        bool changed;
    };
    const Case cases[] = {
        {"placed and removed again",
         [](Layer& s, Layer&) {
             // Only the end state is compared with the applied design, so the detour leaves no
             // trace.
             s[Idx(16, 0)] = Key("wall");
             s.erase(Idx(16, 0));
         },
         {}, false},
        {"moved to another anchor",
         [](Layer& s, Layer&) {
             // The same wall at a new anchor counts as a new piece, so the move costs a full wall.
             s.erase(Idx(8, 0));
             s[Idx(8, 8)] = Key("wall");
         },
         {Cost(3, Cost::resType::resource, "gold")}, true},
        {"replaced at the same anchor", [](Layer& s, Layer&) { s[Idx(0, 0)] = Key("beam"); },
         {Cost(2, Cost::resType::resource, "gold")}, true},
        {"removed", [](Layer& s, Layer&) { s.erase(Idx(8, 0)); }, {}, true},
        {"two walls and a beam",
         [](Layer& s, Layer&) {
             // Costs of the same resource add up in one line: 3 + 3 + 2 = 8 gold.
             s[Idx(16, 0)] = Key("wall");
             s[Idx(24, 0)] = Key("wall");
             s[Idx(32, 0)] = Key("beam");
         },
         {Cost(8, Cost::resType::resource, "gold")}, true},
        {"pieces of two layers",
         [](Layer& s, Layer& d) {
             // Both layers go into one price: a wall for 3 gold, two windows for 2 x 3 = 6 bricks
             // and a flag for 1 ticket.
             s[Idx(16, 0)] = Key("wall");
             d[Idx(1, 1)] = Key("window");
             d[Idx(9, 1)] = Key("window");
             d[Idx(5, 1)] = Key("flag");
         },
         {Cost(3, Cost::resType::resource, "gold"), Cost(6, Cost::resType::item, "res_brick"),
          Cost(1, Cost::resType::resource, "guild_ticket")},
         true},
        {"a piece the catalogue lacks", [](Layer& s, Layer&) { s[Idx(16, 0)] = Key("old_tower"); }, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, so that calls made while the previous case was being undone don't
        // count.
        callbacks = 0;
        c.edit(display->editingLayers[M::STRUCTURE_BASICS].currentTiles,
               display->editingLayers[M::STRUCTURE_DECORATIONS].currentTiles);
        display->CalculateCosts();
        std::vector<Cost> price;
        for (const auto& [id, cost] : display->mansionCosts) price.push_back(cost);
        // The vectors are compared in order, so a case with several cost lines has to list them in
        // the order mansionCosts yields them.
        EXPECT_EQ(price, c.price);
        EXPECT_EQ(display->HasMadeChanges(), c.changed);
        EXPECT_EQ(callbacks, c.changed ? 1 : 0);
        // Both calls are needed before the next case: cancelling puts the saved pieces back, and
        // finalizing clears the price and the changed state.
        display->CancelRedesign();
        display->FinalizeDesign();
    }
    // Pricing never touched the applied design.
    EXPECT_EQ(island().tiles.front()->buildingType, "velmora_mansion");
    EXPECT_EQ(static_cast<MansionTileStruct*>(island().tiles.front().get())->layerTiles[M::STRUCTURE_BASICS],
              saved.layerTiles[M::STRUCTURE_BASICS]);
}

TEST_F(MansionDisplayTest, GoodsArePaidFromTheHoldFirstThenFromTheMansion) {
    MansionTileStruct* mansion = AddMansion(MansionTileStruct("velmora_mansion", 0, 0));
    MansionDisplay* display = Display();
    auto& decor = display->editingLayers[M::STRUCTURE_DECORATIONS].currentTiles;
    // Nothing is written to the record here. CalculateCosts prices the edited layers, and
    // CanAfford and Purchase then work from that price.
    decor[Idx(0, 0)] = Key("window");
    decor[Idx(4, 0)] = Key("window");
    decor[Idx(8, 0)] = Key("flag");
    display->editingLayers[M::STRUCTURE_BASICS].currentTiles[Idx(0, 4)] = Key("wall");
    display->CalculateCosts();  // 6 bricks, 1 guild ticket, 3 gold

    velmora::ResourceContainer hold(6);
    hold.Add("res_brick", 4, 20);
    mansion->inventory.Add("res_brick", 10, 20);
    velmora::ResourceHolder funds;
    funds.ChangeResourceBy(velmora::ResourceHolder::GOLD, 3);
    funds.ChangeResourceBy(velmora::ResourceHolder::GUILD_TICKET, 1);
    // Hold and mansion count together: 4 + 10 bricks cover the 6 needed. Gold and tickets match
    // the price exactly, and that is enough.
    EXPECT_TRUE(display->CanAfford(funds, hold, mansion->inventory));

    // Each line must be covered on its own: one short line is enough to refuse.
    {
        velmora::ResourceContainer smallHold(6);
        velmora::ResourceContainer smallStore(6);
        // 5 bricks in all, one short of the 6.
        smallStore.Add("res_brick", 5, 20);
        EXPECT_FALSE(display->CanAfford(funds, smallHold, smallStore));
        velmora::ResourceHolder noTickets;
        // Plenty of gold doesn't stand in for the missing ticket.
        noTickets.ChangeResourceBy(velmora::ResourceHolder::GOLD, 1000);
        EXPECT_FALSE(display->CanAfford(noTickets, hold, mansion->inventory));
        velmora::ResourceHolder poor;
        // One gold short, although there are tickets to spare.
        poor.ChangeResourceBy(velmora::ResourceHolder::GOLD, 2);
        poor.ChangeResourceBy(velmora::ResourceHolder::GUILD_TICKET, 5);
        EXPECT_FALSE(display->CanAfford(poor, hold, mansion->inventory));
    }

    display->Purchase(funds, hold, mansion->inventory);
    EXPECT_EQ(hold.CountAmount("res_brick"), 0);
    // The hold gives its 4 bricks first, and the mansion only the 2 still missing: 10 - 2 = 8.
    EXPECT_EQ(mansion->inventory.CountAmount("res_brick"), 8);
    EXPECT_EQ(funds.GetValue(velmora::ResourceHolder::GOLD), 0);
    EXPECT_EQ(funds.GetValue(velmora::ResourceHolder::GUILD_TICKET), 0);
}

TEST_F(MansionDisplayTest, ApprovingWritesTheRecordAndCancellingGoesBack) {
    MansionTileStruct saved("velmora_mansion", 0, 0);
    saved.layerTiles[M::STRUCTURE_BASICS] = {{Idx(0, 0), Key("wall")}};
    MansionTileStruct* mansion = AddMansion(saved);
    MansionDisplay* display = Display();
    auto& structure = display->editingLayers[M::STRUCTURE_BASICS];

    // An edit touches only currentTiles. The record and the pictures stay as they are until the
    // design is approved.
    structure.currentTiles[Idx(8, 0)] = Key("wall");
    display->CancelRedesign();
    EXPECT_EQ(structure.currentTiles, saved.layerTiles[M::STRUCTURE_BASICS]);
    EXPECT_EQ(Children(display->structureContainer).size(), 1u);

    structure.currentTiles[Idx(8, 0)] = Key("wall");
    display->ApproveRedesign();
    const Layer expected = {{Idx(0, 0), Key("wall")}, {Idx(8, 0), Key("wall")}};
    EXPECT_EQ(mansion->layerTiles[M::STRUCTURE_BASICS], expected);
    EXPECT_EQ(Children(display->structureContainer).size(), 2u);
    // The cells are filled again on approval: the new wall covers columns 8 to 11 and rows 0 to 3,
    // so (9, 1) leads to its anchor.
    EXPECT_EQ(structure.FillAt(9, 1), Idx(8, 0));
    // The approved design is the new base: it costs nothing more, and a later cancel keeps it.
    display->CalculateCosts();
    EXPECT_TRUE(display->mansionCosts.empty());
    // Even an emptied layer comes back whole, and with both walls, since cancelling returns to the
    // design approved last and not to the one first loaded.
    structure.currentTiles.clear();
    display->CancelRedesign();
    EXPECT_EQ(structure.currentTiles, expected);
}

TEST_F(MansionDisplayTest, ClosingThePlannerClearsThePriceAndTheEditingState) {
    AddMansion(MansionTileStruct("velmora_mansion", 0, 0));
    MansionDisplay* display = Display();
    // The state of an open planner, set by hand: button hidden, cursor shown, both flags on, and
    // one grid line in the container.
    display->interactionButton->SetActive(false);
    display->spriteCursor->SetActive(true);
    display->designEnabled = true;
    display->uiInitialized = true;
    engine::GameObject::Create("GridLine", display->emptyTileUIContainer);
    display->editingLayers[M::STRUCTURE_BASICS].currentTiles[Idx(0, 0)] = Key("wall");
    display->CalculateCosts();
    // Makes sure that there is a price and a change to clear; otherwise the checks after closing
    // would prove nothing.
    ASSERT_TRUE(display->HasMadeChanges());

    display->FinalizeDesign();
    EXPECT_TRUE(display->interactionButton->IsActiveSelf());
    EXPECT_FALSE(display->spriteCursor->IsActiveSelf());
    EXPECT_FALSE(display->designEnabled);
    EXPECT_FALSE(display->uiInitialized);
    EXPECT_TRUE(display->mansionCosts.empty());
    EXPECT_FALSE(display->HasMadeChanges());
    // The grid lines are gone from the container at once, without a frame in between.
    EXPECT_EQ(display->emptyTileUIContainer->GetTransform()->ChildCount(), 0);
}

TEST_F(MansionDisplayTest, AnExpansionWidensTheGridAndKeepsThePieces) {
    MansionTileStruct saved("velmora_mansion", 0, 0);
    // The second wall covers columns 44 to 47, the last ones before the expansion, so it would
    // show if pieces shifted or lost cells at the old edge.
    saved.layerTiles[M::STRUCTURE_BASICS] = {{Idx(0, 0), Key("wall")}, {Idx(44, 0), Key("wall")}};
    MansionTileStruct* mansion = AddMansion(saved);
    MansionDisplay* display = Display();

    // The record grows first and the message follows, so that the display finds the new size when
    // it reacts.
    mansion->LevelUp();
    velmora::ObserverEngine::instance()->SendGameMessage(MansionDisplay::MANSION_CHANNEL,
                                                         velmora::ObserverEngine::ObserverMessage(
                                                             MansionDisplay::MANSION_EXPAND_MSG));
    const auto& structure = display->editingLayers[M::STRUCTURE_BASICS];
    // One expansion adds a middle part and its 16 columns: 48 + 16 = 64.
    ASSERT_EQ(structure.FillWidth(), 64);
    EXPECT_EQ(structure.FillAt(47, 3), Idx(44, 0));
    EXPECT_EQ(structure.FillAt(0, 0), Idx(0, 0));
    for (int32_t x = 48; x < 64; ++x) EXPECT_EQ(structure.tileFill[x], std::vector<int32_t>(40, -1));
    EXPECT_EQ(Children(display->partContainer).size(), 4u);
    // The right end moves on by one part, from 134 to 166.
    EXPECT_EQ(display->rightPart->GetTransform()->Position().x, kX + 28.0f + 128.0f);
    // The grid rectangle follows at the next recalculation.
    EXPECT_EQ(display->bottomRight.x, kX + 12.0f + 96.0f);
    display->Recalc();
    EXPECT_EQ(display->bottomRight.x, kX + 12.0f + 128.0f);
    EXPECT_EQ(display->GetWidthInTiles(), 64);
}

TEST_F(MansionDisplayTest, AnIslandWithoutAMansionFirstDrawsNothing) {
    // The island does have a building, but its first one is an inn, so the display is left without
    // a mansion.
    island().AddTile(std::make_unique<velmora::IslandTileStruct>("velmora_inn", 0, 0, 0));
    MansionDisplay* display = Display();
    EXPECT_EQ(display->mansion, nullptr);
    EXPECT_TRUE(Children(display->partContainer).empty());
    // A piece in the layer shows that the refresh draws nothing for want of a mansion, and not for
    // want of pieces.
    display->editingLayers[M::STRUCTURE_BASICS].currentTiles[Idx(0, 0)] = Key("wall");
    display->Refresh(true);
    EXPECT_TRUE(Children(display->structureContainer).empty());
    display->ApproveRedesign();  // nothing to write into, and no crash
    EXPECT_EQ(display->GetWidthInTiles(), 0);
}

}  // namespace
