#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/island/MansionEditingFixture.h"

namespace mansiontest {
namespace {

// Pieces: block 2 x 2 cells and wall 4 x 4 (structure), window 2 x 2, balcony 4 x 2, column
// 1 x 4, bush 2 x 2. The grid is 48 columns by 40 rows.
struct RuleCase {
    const char* what;
    std::vector<Placed> design;
    M::MansionLayer layer;
    const char* piece;
    int32_t x;
    int32_t y;
    bool allowed;
};

const M::MansionLayer S = M::STRUCTURE_BASICS;
const M::MansionLayer D = M::STRUCTURE_DECORATIONS;
const M::MansionLayer F = M::STRUCTURE_FACADE;
const M::MansionLayer C = M::FACADE_COLUMNS;
const M::MansionLayer G = M::GROUND_DECOR;

const RuleCase kRules[] = {
    {"structure in the ground row at the left edge", {}, S, "block", 0, 0, true},
    {"structure in the ground row against the right edge", {}, S, "block", 46, 0, true},
    {"structure reaching past the right edge", {}, S, "block", 47, 0, false},
    {"structure against the top edge, on structure", {{S, 0, 34, "wall"}}, S, "block", 0, 38, true},
    {"structure reaching past the top edge", {{S, 0, 35, "wall"}}, S, "block", 0, 39, false},
    {"structure in the air", {}, S, "block", 10, 10, false},
    {"structure on structure in the row below", {{S, 8, 0, "wall"}}, S, "block", 10, 4, true},
    {"structure with structure below only beside it", {{S, 8, 0, "wall"}}, S, "block", 12, 4, false},
    {"structure over structure", {{S, 8, 0, "wall"}}, S, "block", 8, 0, true},
    {"decoration wholly over structure", {{S, 0, 0, "wall"}}, D, "window", 1, 1, true},
    {"decoration half over a hole", {{S, 0, 0, "wall"}}, D, "window", 3, 1, false},
    {"decoration over nothing", {}, D, "window", 1, 1, false},
    {"decoration over a decoration", {{S, 0, 0, "wall"}, {D, 0, 0, "window"}}, D, "window", 1, 1, false},
    {"decoration in the top right corner over structure", {{S, 44, 36, "wall"}}, D, "window", 46, 38, true},
    {"decoration past the top right corner", {{S, 44, 36, "wall"}}, D, "window", 47, 39, false},
    {"facade wholly over structure", {{S, 0, 0, "wall"}}, F, "balcony", 0, 2, true},
    {"facade half over a hole", {{S, 0, 0, "wall"}}, F, "balcony", 2, 0, false},
    {"column over structure", {{S, 0, 0, "wall"}}, C, "column", 0, 0, true},
    {"column in the air", {}, C, "column", 10, 5, false},
    {"column on a column", {{C, 10, 0, "column"}}, C, "column", 10, 4, true},
    {"column just right of a column in the same bottom row", {{C, 10, 5, "column"}}, C, "column", 11, 5, true},
    {"column three left of a column in the same bottom row", {{C, 10, 5, "column"}}, C, "column", 7, 5, true},
    {"column four left of a column", {{C, 10, 5, "column"}}, C, "column", 6, 5, false},
    {"column where a column stands", {{S, 8, 0, "wall"}, {C, 10, 0, "column"}}, C, "column", 10, 0, false},
    {"ground decoration in row 0", {}, G, "bush", 0, 0, true},
    {"ground decoration against the right edge", {}, G, "bush", 46, 0, true},
    {"ground decoration past the right edge", {}, G, "bush", 47, 0, false},
    {"ground decoration on ground decoration in row 0", {{G, 0, 0, "bush"}}, G, "bush", 1, 0, false},
    {"ground decoration on structure", {{S, 0, 0, "wall"}}, G, "bush", 0, 4, true},
    {"ground decoration on structure beside ground decoration below",
     {{S, 0, 0, "wall"}, {G, 0, 2, "bush"}}, G, "bush", 0, 4, false},
    {"ground decoration in the air", {}, G, "bush", 0, 4, false},
    // The foundation test looks one column past the piece's right side.
    {"ground decoration with structure below only just past it", {{S, 4, 0, "wall"}}, G, "bush", 2, 4, true},
};

class MansionRulesTest : public MansionEditingTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MansionRulesTest, APieceIsAllowedByItsLayersRule) {
    const RuleCase& c = GetParam();
    Build(c.design);
    display->SwitchToStage(c.layer);
    const auto& sprite = CataloguePiece(c.layer, c.piece)->tileSprite;
    const int32_t w = MansionDisplay::CellsOf(MansionDisplay::PixelSize(sprite->Width()));
    const int32_t h = MansionDisplay::CellsOf(MansionDisplay::PixelSize(sprite->Height()));
    const bool allowed = display->canPlaceArea(c.x, c.y, c.x + w - 1, c.y + h - 1) &&
                         display->canPlaceTile(c.x, c.y, w, h, Layer(c.layer).tileFill);
    EXPECT_EQ(allowed, c.allowed);

    // The tool places exactly what the rule allows: a click with the gamepad cursor on the cell.
    // (Structure snaps the cursor to its own lattice, so only cells on it are reached that way.)
    if (c.layer == S && (c.x % w != 0 || c.y % h != 0)) return;
    UseControls(Control::GAMEPAD);
    Place(c.layer, c.piece);
    display->xGamepad = c.x;
    display->yGamepad = c.y;
    MansionTileStruct::Layer expected = Layer(c.layer).currentTiles;
    if (c.allowed) expected[Idx(c.x, c.y)] = Key(c.piece);
    engine::ScriptedInput::PressAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    EXPECT_EQ(Layer(c.layer).currentTiles, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryLayer, MansionRulesTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST_F(MansionEditingTest, TheGridEdgesBelongToTheLastColumnAndRow) {
    Build();
    const float left = display->topLeft.x;
    const float right = display->bottomRight.x;
    const float bottom = display->bottomRight.y;
    const float top = display->topLeft.y;
    EXPECT_TRUE(display->tileSelected({right, top}));
    EXPECT_TRUE(display->tileSelected({left, bottom}));
    EXPECT_FALSE(display->tileSelected({right + 0.01f, top}));
    EXPECT_FALSE(display->tileSelected({right, top + 0.01f}));

    struct Snap {
        float at;
        int32_t pixels;
        int32_t column;
        int32_t row;
    };
    // A point snaps to the lattice of the picture's size; the far edges snap like the last cell.
    const Snap snaps[] = {{0.0f, 2, 0, 0},    {1.99f, 2, 0, 0},   {2.0f, 2, 1, 1},     {95.0f, 2, 47, 39},
                          {96.0f, 2, 47, 39}, {96.0f, 4, 46, 38}, {96.0f, 8, 44, 36},  {80.0f, 2, 40, 39},
                          {80.0f, 4, 40, 38}, {80.0f, 8, 40, 36}, {7.0f, 8, 0, 0},     {9.0f, 0, 0, 0}};
    for (const Snap& s : snaps) {
        SCOPED_TRACE(s.at);
        SCOPED_TRACE(s.pixels);
        EXPECT_EQ(display->getTileX(left + s.at, s.pixels), s.column);
        EXPECT_EQ(display->getTileY(bottom + s.at, s.pixels), s.row);
    }
}

TEST_F(MansionEditingTest, ThePointerOnTheTopRightCornerPlacesAndRemovesTheCornerPiece) {
    Build({{S, 44, 34, "wall"}, {S, 40, 36, "wall"}, {D, 46, 38, "window"}});
    UseControls(Control::MOUSE_AND_KEYBOARD);
    const engine::Vector2 corner{display->bottomRight.x, display->topLeft.y};

    // The window covering the corner cell goes, and nothing outside the grid is read.
    Remove(D);
    Drag({corner});
    EXPECT_FALSE(Layer(D).currentTiles.contains(Idx(46, 38)));
    EXPECT_TRUE(display->HasMadeChanges());

    // A block snaps to the lattice of its own size: the corner point gives the last two cells.
    display->GoBackToTileChoice();
    Place(S, "block");
    Drag({corner});
    ASSERT_TRUE(Layer(S).currentTiles.contains(Idx(46, 38)));
    EXPECT_EQ(Layer(S).FillAt(47, 39), Idx(46, 38));
    EXPECT_EQ(GoldPrice(), 3);

    // A window there now reaches past neither edge: the pointer's cell is the corner cell, where
    // a 2 x 2 piece would stick out, so it is refused.
    display->GoBackToTileChoice();
    Place(D, "window");
    Drag({corner});
    EXPECT_TRUE(Layer(D).currentTiles.empty());
}

TEST_F(MansionEditingTest, RemovalCornersPastTheGridReachOnlyItsCells) {
    struct Corners {
        int32_t xFrom, yFrom, xTo, yTo;
        int32_t anchor;  // the one piece marked and removed, or EMPTY_TILE_KEY for none
    };
    const Corners cases[] = {{46, 38, 48, 40, Idx(44, 36)},
                             {47, 39, 60, 80, Idx(44, 36)},
                             {-3, -3, 0, 0, Idx(0, 0)},
                             {48, 40, 50, 45, MansionDisplay::EMPTY_TILE_KEY}};
    for (const Corners& c : cases) {
        SCOPED_TRACE(c.xFrom);
        Build({{S, 44, 36, "wall"}, {S, 0, 0, "wall"}});
        Remove(S);
        display->MarkTilesForDeletion(c.xFrom, c.yFrom, c.xTo, c.yTo);
        EXPECT_EQ(Overlays(), c.anchor == MansionDisplay::EMPTY_TILE_KEY ? 0u : 1u);
        display->FinalizeDeletedSprites(c.xFrom, c.yFrom, c.xTo, c.yTo);
        EXPECT_EQ(Layer(S).currentTiles.size(), c.anchor == MansionDisplay::EMPTY_TILE_KEY ? 2u : 1u);
        if (c.anchor != MansionDisplay::EMPTY_TILE_KEY) {
            EXPECT_FALSE(Layer(S).currentTiles.contains(c.anchor));
        }
    }
}

TEST_F(MansionEditingTest, DraggingASquarePieceLaysALatticeWhereEachPieceFits) {
    Build();
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(S, "block");
    PointAt(CellPoint(0, 0));
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    EXPECT_EQ(Overlays(), 1u);
    PointAt(CellPoint(4, 2));
    host->Step(1);
    // Three across and two up, previewed in the approving colour.
    ASSERT_EQ(Overlays(), 6u);
    for (engine::GameObject* preview : display->potentialSprites) {
        EXPECT_EQ(preview->GetComponent<engine::SpriteRenderer>()->GetColor(), display->placementApprovedColor);
    }
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);

    std::set<int32_t> anchors;
    for (const auto& [anchor, key] : Layer(S).currentTiles) {
        anchors.insert(anchor);
        EXPECT_EQ(key, Key("block"));
    }
    EXPECT_EQ(anchors, (std::set<int32_t>{Idx(0, 0), Idx(0, 2), Idx(2, 0), Idx(2, 2), Idx(4, 0), Idx(4, 2)}));
    EXPECT_EQ(display->structureContainer->GetTransform()->ChildCount(), 6);
    EXPECT_EQ(Overlays(), 0u);
    EXPECT_EQ(GoldPrice(), 18);
    EXPECT_EQ(priceChanges, 1);
    // The tool stays on for the next drag.
    EXPECT_TRUE(display->designEnabled);
}

TEST_F(MansionEditingTest, ADecorationLatticeSkipsTheCellsWithoutStructure) {
    Build({{S, 0, 0, "wall"}});
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(D, "window");
    Drag({CellPoint(0, 0), CellPoint(5, 3)});
    std::set<int32_t> anchors;
    for (const auto& entry : Layer(D).currentTiles) anchors.insert(entry.first);
    EXPECT_EQ(anchors, (std::set<int32_t>{Idx(0, 0), Idx(0, 2), Idx(2, 0), Idx(2, 2)}));
    EXPECT_EQ(GoldPrice(), 8);
}

TEST_F(MansionEditingTest, AnAreaWithoutFoundationIsPreviewedDeniedAndPlacesNothing) {
    Build();
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(S, "block");
    PointAt(CellPoint(10, 10));
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    PointAt(CellPoint(13, 10));
    host->Step(1);
    ASSERT_EQ(Overlays(), 2u);
    for (engine::GameObject* preview : display->potentialSprites) {
        EXPECT_EQ(preview->GetComponent<engine::SpriteRenderer>()->GetColor(), display->placementDeniedColor);
    }
    EXPECT_EQ(display->spriteCursor->GetComponent<engine::SpriteRenderer>()->GetColor(),
              display->forbiddenPlacementColor);
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);
    EXPECT_TRUE(Layer(S).currentTiles.empty());
    EXPECT_EQ(priceChanges, 0);
    EXPECT_EQ(Overlays(), 0u);
}

TEST_F(MansionEditingTest, CancelEndsADragFirstAndTheToolOnTheSecondPress) {
    Build();
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(G, "bush");
    PointAt(CellPoint(0, 0));
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    ASSERT_TRUE(display->btnDown);

    engine::ScriptedInput::TapAction("Cancel");
    host->Step(1);
    EXPECT_FALSE(display->btnDown);
    EXPECT_EQ(Overlays(), 0u);
    EXPECT_TRUE(display->designEnabled);
    EXPECT_EQ(toolsEnded, 0);
    // Letting go of the dropped drag places nothing.
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);
    EXPECT_TRUE(Layer(G).currentTiles.empty());

    // The right button drops a drag too, and does nothing more outside one.
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    host->Step(1);
    EXPECT_FALSE(display->btnDown);
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Right);
    host->Step(1);
    EXPECT_TRUE(display->designEnabled);

    engine::ScriptedInput::TapAction("Cancel");
    host->Step(1);
    EXPECT_FALSE(display->designEnabled);
    EXPECT_EQ(toolsEnded, 1);
    EXPECT_FALSE(display->spriteCursor->IsActiveSelf());
    EXPECT_TRUE(Layer(G).currentTiles.empty());
}

TEST_F(MansionEditingTest, ThePressThatStartsAToolDoesNotPlaceAPiece) {
    Build();
    UseControls(Control::GAMEPAD);
    // The pad's Confirm chose the piece in the planner in this very frame.
    engine::ScriptedInput::PressAction("Confirm");
    host->Step(1);
    display->StartDesign(Key("bush"), CataloguePiece(G, "bush")->tileSprite, G, nullptr, nullptr);
    host->Step(1);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(2);
    EXPECT_TRUE(Layer(G).currentTiles.empty());
}

TEST_F(MansionEditingTest, RemovingAreaTouchingPartOfAPieceRemovesItWholeWithoutRefund) {
    Build({{S, 0, 0, "wall"}, {S, 8, 0, "wall"}, {D, 1, 1, "window"}});
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Remove(S);
    PointAt(CellPoint(3, 3));
    engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
    host->Step(1);
    PointAt(CellPoint(5, 3));
    host->Step(1);
    // One mark for the one piece the frame touches, drawn where the piece stands.
    ASSERT_EQ(Overlays(), 1u);
    engine::GameObject* mark = display->potentialSprites.front();
    EXPECT_EQ(mark->GetComponent<engine::SpriteRenderer>()->GetColor(), MansionDisplay::removalMarkColor);
    EXPECT_EQ(mark->GetTransform()->Position().x, display->getTilePos(0, 0, 8, 8).x);
    EXPECT_EQ(display->deleteTiles.size(), 4u);
    engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
    host->Step(1);

    EXPECT_FALSE(Layer(S).currentTiles.contains(Idx(0, 0)));
    EXPECT_TRUE(Layer(S).currentTiles.contains(Idx(8, 0)));
    EXPECT_EQ(Layer(S).FillAt(3, 3), MansionDisplay::EMPTY_TILE_KEY);
    // Other layers keep their pieces; nothing is paid back.
    EXPECT_TRUE(Layer(D).currentTiles.contains(Idx(1, 1)));
    EXPECT_TRUE(display->mansionCosts.empty());
    EXPECT_TRUE(display->HasMadeChanges());
    EXPECT_EQ(priceChanges, 1);
    EXPECT_TRUE(display->deleteTiles.empty());

    // The mark fades to nothing and goes back to the pool.
    EXPECT_TRUE(mark->IsActiveSelf());
    host->Step(1);
    EXPECT_LT(mark->GetComponent<engine::SpriteRenderer>()->GetColor().a, MansionDisplay::removalMarkColor.a);
    host->StepSeconds(0.6f);
    EXPECT_FALSE(mark->IsActiveSelf());
}

TEST_F(MansionEditingTest, RemovingOverEmptyCellsChangesNothing) {
    Build({{S, 8, 0, "wall"}});
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Remove(S);
    Drag({CellPoint(0, 0), CellPoint(3, 5)});
    EXPECT_EQ(Layer(S).currentTiles.size(), 1u);
    EXPECT_FALSE(display->HasMadeChanges());
    EXPECT_EQ(priceChanges, 0);
}

TEST_F(MansionEditingTest, ThePadCursorPlacesWhereItStandsWhereverThePointerIs) {
    Build();
    UseControls(Control::GAMEPAD);
    PointAt({-40.0f, 15.0f});  // far off the grid
    Place(G, "bush");
    display->xGamepad = 7;
    host->Step(1);
    // The cursor stands on the pad's cell, and a plain piece there is allowed.
    EXPECT_TRUE(display->spriteCursor->IsActiveSelf());
    EXPECT_EQ(display->spriteCursor->GetTransform()->Position().x, display->getTilePos(7, 0, 4, 4).x);
    EXPECT_EQ(display->spriteCursor->GetComponent<engine::SpriteRenderer>()->GetColor(), display->placementColor);

    engine::ScriptedInput::PressAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::SetAxis("Move Horizontal", 1.0f);
    host->Step(1);
    engine::ScriptedInput::SetAxis("Move Horizontal", 0.0f);
    host->Step(1);
    ASSERT_EQ(display->xGamepad, 8);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    // The drag from cell 7 to cell 8 lays one bush: the second would overlap the first.
    EXPECT_EQ(Layer(G).currentTiles.size(), 1u);
    EXPECT_TRUE(Layer(G).currentTiles.contains(Idx(7, 0)));
}

TEST_F(MansionEditingTest, TheMovementKeysSteerTheCursorUntilTheMouseMoves) {
    Build();
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(G, "bush");
    PointAt(CellPoint(5, 0));
    host->Step(1);
    engine::ScriptedInput::PressKey(SDL_SCANCODE_RIGHT);
    host->Step(1);
    engine::ScriptedInput::ReleaseKey(SDL_SCANCODE_RIGHT);
    host->Step(1);
    // The keys start from the pointer's cell.
    EXPECT_EQ(display->xGamepad, 6);
    engine::ScriptedInput::PressKey(SDL_SCANCODE_RETURN);
    host->Step(1);
    engine::ScriptedInput::ReleaseKey(SDL_SCANCODE_RETURN);
    host->Step(1);
    EXPECT_TRUE(Layer(G).currentTiles.contains(Idx(6, 0)));

    // Moving the mouse hands the cursor back to the pointer.
    PointAt(CellPoint(20, 0));
    host->Step(1);
    EXPECT_FALSE(display->keyboardCursor);
    EXPECT_EQ(display->spriteCursor->GetTransform()->Position().x, display->getTilePos(20, 0, 4, 4).x);
    Drag({CellPoint(20, 0)});
    EXPECT_TRUE(Layer(G).currentTiles.contains(Idx(20, 0)));
}

TEST_F(MansionEditingTest, TheCameraFollowsAPadCursorThatLeavesTheView) {
    Build();
    UseControls(Control::GAMEPAD);
    engine::Transform* view = camera->GetTransform();
    view->SetPosition({-60.0f, kCameraY, 0.0f});
    Place(G, "bush");
    display->xGamepad = 46;
    host->Step(1);
    const float cursorX = display->spriteCursor->GetTransform()->Position().x;
    const float afterOne = view->Position().x;
    EXPECT_GT(afterOne, -60.0f);
    EXPECT_EQ(view->Position().y, kCameraY);
    host->StepSeconds(5.0f);
    // It comes to rest within a few units of the cursor.
    EXPECT_NEAR(view->Position().x, cursorX, MansionDisplay::CAMERA_SETTLE_DISTANCE + 0.001f);

    // A cursor within reach of the camera leaves it where it is.
    const float rest = view->Position().x;
    display->xGamepad = 40;
    host->Step(10);
    EXPECT_EQ(view->Position().x, rest);
}

TEST_F(MansionEditingTest, ThePointerNearTheCameraKeepsItStill) {
    Build();
    UseControls(Control::MOUSE_AND_KEYBOARD);
    Place(G, "bush");
    // The pointer at the screen's left quarter, over the grid and within 50 units of the camera.
    camera->GetTransform()->SetPosition({60.0f, kCameraY, 0.0f});
    PointAt(CellPoint(0, 0));
    host->Step(5);
    EXPECT_EQ(camera->GetTransform()->Position().x, 60.0f);
}

// Frames of 1/128 s, exact in binary: the repeat delays fall to zero on known frames.
class MansionCursorTest : public MansionEditingTest {
protected:
    MansionCursorTest() : MansionEditingTest(1.0f / 128.0f) {}

    // The frames (from the first held one) on which the cursor moved.
    std::vector<int> HoldAndRecord(const char* axis, float value, int frames, int32_t* coordinate) {
        std::vector<int> moves;
        engine::ScriptedInput::SetAxis(axis, value);
        int32_t last = *coordinate;
        for (int f = 0; f < frames; ++f) {
            host->Step(1);
            if (*coordinate != last) moves.push_back(f);
            last = *coordinate;
        }
        engine::ScriptedInput::SetAxis(axis, 0.0f);
        host->Step(1);
        return moves;
    }
};

TEST_F(MansionCursorTest, HoldingTheStickRepeatsEvery0044sThenEvery0022s) {
    Build();
    UseControls(Control::GAMEPAD);
    Place(G, "bush");
    // Up: 0.044 s (six frames) between moves until the stick has been held over 0.132 s.
    EXPECT_EQ(HoldAndRecord("Move Vertical", 1.0f, 30, &display->yGamepad),
              (std::vector<int>{0, 6, 12, 18, 21, 24, 27}));
    EXPECT_EQ(display->yGamepad, 7);
    EXPECT_EQ(display->holdTimeY, 0.0f);
    // Down stops at the bottom row.
    HoldAndRecord("Move Vertical", -1.0f, 100, &display->yGamepad);
    EXPECT_EQ(display->yGamepad, 0);

    // Sideways the hold time only grows on the frames that move, so the quicker pace comes after
    // eighteen moves.
    const std::vector<int> moves = HoldAndRecord("Move Horizontal", 1.0f, 112, &display->xGamepad);
    ASSERT_GE(moves.size(), 20u);
    for (size_t i = 1; i < 18; ++i) EXPECT_EQ(moves[i] - moves[i - 1], 6) << i;
    EXPECT_EQ(moves[18] - moves[17], 3);
    EXPECT_EQ(moves[19] - moves[18], 3);
    // And stops at the last column.
    HoldAndRecord("Move Horizontal", 1.0f, 200, &display->xGamepad);
    EXPECT_EQ(display->xGamepad, 47);
    // A light push inside the dead zone does nothing.
    HoldAndRecord("Move Horizontal", -0.3f, 20, &display->xGamepad);
    EXPECT_EQ(display->xGamepad, 47);
}

}  // namespace
}  // namespace mansiontest
