/*
 * Exercises the planner window together with the display it steers: the list and its tabs, the
 * placement and eraser tools, the price window and the question asked when a changed design is
 * closed. A typical test opens the planner, picks a piece or the eraser, acts on the grid with the
 * pad cursor, ends the tool with Cancel and closes. Until the question is answered the edited
 * design lives in the display alone; buying writes it to the mansion record and takes the price
 * from the session, while refusing brings the record's state back. The longer waits let window
 * transitions finish before results are read.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "island/MansionCostsWindow.h"
#include "island/MansionTileSelector.h"
#include "island/layout/MansionPlannerLayout.h"
#include "tests/island/MansionEditingFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/hud/CostPanels.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/layout/MenuLayouts.h"

namespace mansiontest {
namespace {

using velmora::MansionCostsWindow;
using velmora::MansionTileSelector;

// An item price, unlike Gold, which is a resource: the cost window counts items in the ship's hold
// and the mansion's store, but gold in session.resources.
Cost Bricks(int32_t amount) { return Cost(amount, Cost::resType::item, "res_brick"); }

// A key without a text gives the same raw key on both sides of a comparison, so such a check would
// still pass; MansionPlannerTextsTest covers that gap.
std::string T(const char* key) { return velmora::TranslationHandler::Translate(key); }

// Adds the scene interface and the planner to the mansion scene. The positions, button indices and
// prices expected by the tests follow from this catalogue, so reordering or resizing its pieces
// changes their numbers.
class MansionPlannerTest : public MansionEditingTest {
protected:
    // Structure: two groups of three. Decorations: a group of nine whose third piece ends its row,
    // then a group of two whose first does. Columns: two groups whose pieces take turns in the
    // catalogue. The facade has no pieces.
    std::vector<MansionTileLoader::PredefinedTile> Catalogue() const override {
        // Among the structure pieces a2 is the one of 8 x 8 units, 4 x 4 cells, which the save
        // test uses as its wall, and b1 is the one priced in goods.
        std::vector<MansionTileLoader::PredefinedTile> tiles = {
            Piece("a1", M::STRUCTURE_BASICS, 4, 4, {Gold(3)}, "mansion_group_walls"),
            Piece("a2", M::STRUCTURE_BASICS, 8, 8, {Gold(5)}, "mansion_group_walls"),
            Piece("a3", M::STRUCTURE_BASICS, 4, 4, {Gold(3)}, "mansion_group_walls"),
            Piece("b1", M::STRUCTURE_BASICS, 4, 4, {Bricks(6)}, "mansion_group_roofs"),
            Piece("b2", M::STRUCTURE_BASICS, 4, 4, {Gold(1)}, "mansion_group_roofs"),
            Piece("b3", M::STRUCTURE_BASICS, 4, 4, {Gold(1)}, "mansion_group_roofs"),
            Piece("column", M::FACADE_COLUMNS, 2, 8, {Gold(1)}, "mansion_group_columns"),
            Piece("arch", M::FACADE_COLUMNS, 8, 8, {Gold(4)}, "mansion_group_arches"),
            Piece("pillar", M::FACADE_COLUMNS, 4, 8, {Gold(2)}, "mansion_group_columns"),
            Piece("vault", M::FACADE_COLUMNS, 8, 4, {Gold(4)}, "mansion_group_arches"),
            Piece("post", M::FACADE_COLUMNS, 2, 4, {Gold(1)}, "mansion_group_columns"),
            Piece("bush", M::GROUND_DECOR, 4, 4, {Gold(1)}, "mansion_group_garden"),
        };
        // The break after c3 gives a short row, then a full one from c4 to c8, then c9 left over.
        for (int i = 1; i <= 9; ++i) {
            tiles.push_back(Piece(names[i - 1], M::STRUCTURE_DECORATIONS, 4, 4, {Gold(2)}, "mansion_group_windows",
                                  i == 3));
        }
        tiles.push_back(Piece("d1", M::STRUCTURE_DECORATIONS, 4, 4, {Gold(2)}, "mansion_group_ornaments", true));
        tiles.push_back(Piece("d2", M::STRUCTURE_DECORATIONS, 4, 4, {Gold(2)}, "mansion_group_ornaments"));
        return tiles;
    }

    void SetUp() override {
        // The base creates the host, session and camera that the lines below need, and already
        // asks the overridden Catalogue for the pieces.
        MansionEditingTest::SetUp();
        canvas = velmora::MenuLayouts::BuildSceneInterface();
        planner = velmora::MansionPlannerLayout::Build(canvas);
        // Records each call, so a test can check the order of locking and unlocking and that
        // neither is repeated.
        planner->sceneControlsLock = [this](bool locked) { locks.push_back(locked); };
        auto ship = std::make_unique<velmora::ShipData>(velmora::ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 5.f, 10.f,
                                                        1.0f, 3, 1200, 30.0f);
        session.ships.push_back(std::move(ship));
        // A bush costs 1, so buying one leaves 99, the amount the purchase tests expect.
        session.resources.ChangeResourceBy(velmora::ResourceHolder::GOLD, 100);
        Build();
        UseControls(Control::GAMEPAD);
    }

    void Open() {
        display->Recalc();
        planner->Show(display, true);
        // Lets the window finish opening before a test clicks or reads positions.
        host->StepSeconds(0.5f);
    }
    // The list's entries in the order they were laid out, the cursor frame left out.
    std::vector<engine::RectTransform*> Entries(const char* name) const {
        // The match is on the start of the name, so "Tile" finds Tile_1. Hidden entries are
        // skipped, and the result keeps the order of the container's children, which the position
        // checks index into.
        std::vector<engine::RectTransform*> out;
        for (engine::Transform* child : planner->listContainer->Children()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(child);
            if (rect && child->GetGameObject()->IsActiveSelf() && child->GetGameObject()->Name().rfind(name, 0) == 0) {
                out.push_back(rect);
            }
        }
        return out;
    }
    velmora::GamepadMultiRowMenu* Menu() const { return planner->menu; }
    velmora::MenuManager::Menu* TopMenu() const { return velmora::MenuManager::currentManager()->getCurrentMenu(); }
    // The dialog object is there whether or not a question is on screen; IsAvailable() tells if
    // one is showing.
    velmora::ModalMenu* Dialog() const { return velmora::ModalMenu::currentMenu(); }
    void PlaceBushByPad(int32_t x) {
        // A press and a release on one cell of the ground row, each in its own frame. It works
        // with whatever tool is active: with the eraser on it removes the piece touching cell x,
        // and with a wall chosen it places a wall.
        display->xGamepad = x;
        display->yGamepad = 0;
        engine::ScriptedInput::PressAction("Confirm");
        host->Step(1);
        engine::ScriptedInput::ReleaseAction("Confirm");
        host->Step(1);
    }
    // Picks the bush through the planner, places it, and ends the tool.
    void DesignABush(int32_t x) {
        // Needs the planner open and the gamepad in use. The bush is the ground layer's one piece,
        // hence row 0, button 0. Pressing the button object directly keeps Confirm up, so the tool
        // does not start with a press already held. The final Cancel brings the window back with
        // the design still unpaid.
        planner->SwitchToGroundDecorSelection();
        host->Step(2);
        Menu()->rows[0].buttons[0]->GetGameObject()->GetComponent<engine::Button>()->Press();
        host->Step(1);
        PlaceBushByPad(x);
        engine::ScriptedInput::TapAction("Cancel");
        host->Step(2);
    }

    static constexpr const char* names[9] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"};
    engine::Canvas* canvas = nullptr;
    MansionTileSelector* planner = nullptr;
    std::vector<bool> locks;
};

TEST_F(MansionPlannerTest, GroupsListTheirPiecesInRowsOfFiveUnderTheirHeaders) {
    // Columns are 52 units apart, starting at 35. A group's frame is 52 per row plus 58, so 110
    // for one row, and the next header comes 38 below it: 110 + 38 = 148. Buttons start 44 under
    // their header, which puts the second group's at 148 + 44 = 192.
    Open();
    EXPECT_EQ(planner->header->Text(), T("tab_structure"));
    // Two groups of three: the first group's buttons at -44, the second header at -148 and its
    // buttons at -192.
    auto headers = Entries("Section");
    auto tiles = Entries("Tile");
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(headers[0]->AnchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(headers[1]->AnchoredPosition(), engine::Vector2(0, -148));
    const float xs[] = {35, 87, 139};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tiles[i]->AnchoredPosition(), engine::Vector2(xs[i], -44));
        EXPECT_EQ(tiles[i + 3]->AnchoredPosition(), engine::Vector2(xs[i], -192));
    }
    EXPECT_EQ(headers[0]->SizeDelta().y, 110.0f);
    EXPECT_EQ(headers[0]->GetGameObject()->GetComponentInChildren<engine::Label>()->Text(), T("mansion_group_walls"));
    EXPECT_EQ(headers[1]->GetGameObject()->GetComponentInChildren<engine::Label>()->Text(), T("mansion_group_roofs"));
    // The pad moves through these menu rows, so they have to break where the drawn rows break.
    ASSERT_EQ(Menu()->rows.size(), 2u);
    EXPECT_EQ(Menu()->rows[0].buttons.size(), 3u);
    EXPECT_EQ(Menu()->rows[1].buttons.size(), 3u);
}

TEST_F(MansionPlannerTest, APieceMarkedNewLineSendsTheNextPieceToANewRow) {
    // Eleven pieces make five rows: the mark on c3 ends the first row after three, the limit of
    // five ends the second after c8, c9 stands alone, and the second group starts afresh and is
    // split by the mark on d1.
    Open();
    planner->SwitchToStructureDecorSelection();
    host->Step(1);
    EXPECT_EQ(planner->header->Text(), T("tab_decorations"));
    auto headers = Entries("Section");
    auto tiles = Entries("Tile");
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(tiles.size(), 11u);
    const std::vector<engine::Vector2> expected = {
        {35, -44},  {87, -44},  {139, -44},                            // c3 ends its row
        {35, -96},  {87, -96},  {139, -96},  {191, -96}, {243, -96},  // a full row of five
        {35, -148},                                                    // the sixth starts the next
        {35, -296},                                                    // d1, alone in its row
        {35, -348}};
    for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->AnchoredPosition(), expected[i]) << i;
    // Each header's frame covers its rows and no more: three rows, then two.
    EXPECT_EQ(headers[0]->SizeDelta().y, 3 * 52.0f + 58.0f);
    // The first frame is 3 x 52 + 58 = 214 high, and the gap of 38 brings the next header to 252.
    EXPECT_EQ(headers[1]->AnchoredPosition(), engine::Vector2(0, -252));
    EXPECT_EQ(headers[1]->SizeDelta().y, 2 * 52.0f + 58.0f);
    std::vector<size_t> rowLengths;
    for (const auto& row : Menu()->rows) rowLengths.push_back(row.buttons.size());
    EXPECT_EQ(rowLengths, (std::vector<size_t>{3, 5, 1, 1, 1}));
    // Not taller than the list: nothing to scroll.
    EXPECT_FALSE(planner->adjustable);
}

TEST_F(MansionPlannerTest, GroupsComeInTheOrderTheyFirstAppearWithTheirPiecesInCatalogueOrder) {
    Open();
    // The catalogue runs column, arch, pillar, vault, post. The list must gather them as column,
    // pillar, post and then arch, vault; sorting the groups by name would put the arches first.
    planner->SwitchToStairColumnSelection();
    host->Step(1);
    auto headers = Entries("Section");
    auto tiles = Entries("Tile");
    ASSERT_EQ(headers.size(), 2u);
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(headers[0]->GetGameObject()->GetComponentInChildren<engine::Label>()->Text(), T("mansion_group_columns"));
    EXPECT_EQ(headers[1]->GetGameObject()->GetComponentInChildren<engine::Label>()->Text(), T("mansion_group_arches"));
    EXPECT_EQ(headers[1]->AnchoredPosition(), engine::Vector2(0, -148));

    struct Shown {
        const char* piece;
        engine::Vector2 at;
    };
    const Shown shown[] = {{"column", {35, -44}}, {"pillar", {87, -44}}, {"post", {139, -44}},
                           {"arch", {35, -192}},  {"vault", {87, -192}}};
    ASSERT_EQ(Menu()->rows.size(), 2u);
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(shown[i].piece);
        EXPECT_EQ(tiles[i]->AnchoredPosition(), shown[i].at);
        const auto* piece = CataloguePiece(M::FACADE_COLUMNS, shown[i].piece);
        bool pictured = false;
        // A tile can hold several images, so it is enough that one of them shows the piece.
        // Passing true takes in inactive images as well.
        for (engine::Image* image : tiles[i]->GetGameObject()->GetComponentsInChildren<engine::Image>(true)) {
            pictured = pictured || image->GetSprite() == piece->tileSprite;
        }
        EXPECT_TRUE(pictured);
    }
    // The button at a place of the list places the piece shown there.
    Menu()->rows[1].buttons[1]->GetGameObject()->GetComponent<engine::Button>()->Press();
    host->Step(1);
    // The vault is fifth in the list but fourth in this layer's catalogue order. A button that
    // used its list place as a catalogue index would start the tool with the post instead.
    EXPECT_EQ(display->tileIndex, Key("vault"));
    EXPECT_EQ(display->currentStage, M::FACADE_COLUMNS);
}

TEST_F(MansionPlannerTest, AListLongerThanTheViewScrollsToItsLastGroup) {
    // Set before Open, so the list is laid out against the smaller view from the start.
    planner->baseHeight = 300.0f;
    Open();
    planner->SwitchToStructureDecorSelection();
    host->Step(1);
    // The second group's frame ends 252 + 162 = 414 units down.
    EXPECT_TRUE(planner->adjustable);
    // SizeDelta holds only the part that does not fit in the view: 414 - 300 = 114.
    EXPECT_EQ(planner->listContainer->SizeDelta().y, 414.0f - 300.0f);
    planner->ScrollDown(1.0f);
    // Position 0 is the bottom of the list and 1 the top, so a full step down ends at 0 and a
    // quarter step up from there at 0.25.
    EXPECT_EQ(planner->scrollableRect->VerticalNormalizedPosition(), 0.0f);
    planner->ScrollUp(0.25f);
    EXPECT_EQ(planner->scrollableRect->VerticalNormalizedPosition(), 0.25f);
}

TEST_F(MansionPlannerTest, ALayerWithoutPiecesShowsAnEmptyListWithoutTheSelectionFrame) {
    Open();
    EXPECT_EQ(Menu()->selectionIndicator->LocalScale().x, 1.0f);
    planner->SwitchToFacadeSelection();
    host->Step(1);
    EXPECT_TRUE(Entries("Tile").empty());
    EXPECT_TRUE(Entries("Section").empty());
    EXPECT_TRUE(Menu()->rows.empty());
    // The frame is hidden by scaling it to 0, as there is no button left for it to stand on.
    EXPECT_EQ(Menu()->selectionIndicator->LocalScale().x, 0.0f);
}

TEST_F(MansionPlannerTest, TheShoulderButtonsWalkTheTabsInTheirOrder) {
    Open();
    std::vector<M::MansionLayer> down;
    // From structure there are four tabs to go: columns, facade, decorations, ground. The fifth
    // step has to stay on the last one and not wrap round to structure.
    for (int i = 0; i < 5; ++i) {
        planner->SwapModeDown();
        down.push_back(planner->currentStage);
    }
    EXPECT_EQ(down, (std::vector<M::MansionLayer>{M::FACADE_COLUMNS, M::STRUCTURE_FACADE, M::STRUCTURE_DECORATIONS,
                                                  M::GROUND_DECOR, M::GROUND_DECOR}));
    std::vector<M::MansionLayer> up;
    // The same walk backwards; here too the fifth step stays at the end, now on structure.
    for (int i = 0; i < 5; ++i) {
        planner->SwapModeUp();
        up.push_back(planner->currentStage);
    }
    EXPECT_EQ(up, (std::vector<M::MansionLayer>{M::STRUCTURE_DECORATIONS, M::STRUCTURE_FACADE, M::FACADE_COLUMNS,
                                                M::STRUCTURE_BASICS, M::STRUCTURE_BASICS}));
    // Through the pad: the left shoulder's partner button moves on, and the chosen tab stands out.
    engine::ScriptedInput::TapAction("L2Special");
    // The walk up ended on structure, so a single tap leads to the columns, which are tab 1.
    host->StepSeconds(0.5f);
    EXPECT_EQ(planner->currentStage, M::FACADE_COLUMNS);
    EXPECT_EQ(planner->header->Text(), T("tab_columns"));
    for (int tab = 0; tab < MansionTileSelector::MODE_BUTTONS; ++tab) {
        // The chosen tab stands 15 units further out than the other ones.
        EXPECT_EQ(planner->modeButtons[tab]->AnchoredPosition().x, tab == 1 ? 60.0f : 45.0f) << tab;
    }
    EXPECT_EQ(planner->referenceImage->GetSprite(), planner->sampleImages[1]);
}

TEST_F(MansionPlannerTest, ChoosingAPieceLowersTheWindowUntilCancelEndsTheTool) {
    Open();
    EXPECT_EQ(locks, (std::vector<bool>{true}));
    engine::UiDriver ui(*host);
    // Tile_1 is a2, the second piece of the first row.
    ASSERT_TRUE(ui.Click("Canvas/MansionPlanner/Panel/List/Content/Tile_1"));
    EXPECT_TRUE(display->designEnabled);
    EXPECT_EQ(display->tileIndex, Key("a2"));
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::ADDITION);
    EXPECT_FALSE(planner->menuContainer->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(planner->toolHint->IsActiveSelf());
    // The planner object itself stays active and its backdrop fades to full transparency, while
    // the content was already switched off by the click.
    host->StepSeconds(0.3f);
    EXPECT_EQ(canvas->GetGameObject()->GetTransform()->Find("MansionPlanner")->GetGameObject()
                  ->GetComponent<engine::Image>()->GetColor().a, 0.0f);

    engine::ScriptedInput::TapAction("Cancel");
    host->Step(1);
    EXPECT_FALSE(display->designEnabled);
    EXPECT_TRUE(planner->menuContainer->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(planner->toolHint->IsActiveSelf());
    EXPECT_EQ(TopMenu(), Menu());
    // The Cancel that ended the tool does not also close the window.
    host->Step(2);
    EXPECT_TRUE(planner->IsOpen());
    EXPECT_TRUE(Menu()->IsInteractable());
}

TEST_F(MansionPlannerTest, HoveringAPieceShowsItsPriceAndAnEnlargedPicture) {
    Open();
    engine::UiDriver ui(*host);
    // Tile_5 is b1, the fourth structure piece, so the number is not a plain count of tiles. It
    // fits five places per row: b1 is in row 1, column 0, which gives 1 x 5 + 0 = 5, just as a2 in
    // row 0, column 1 gives 1.
    ASSERT_TRUE(ui.Hover("Canvas/MansionPlanner/Panel/List/Content/Tile_5"));
    host->Step(1);
    EXPECT_EQ(planner->blockPriceHint->header->Text(), T("mansion_block_cost"));
    EXPECT_EQ(planner->activePartTarget->GetSprite(), CataloguePiece(M::STRUCTURE_BASICS, "b1")->tileSprite);
    auto* part = dynamic_cast<engine::RectTransform*>(planner->activePartTarget->GetTransform());
    // The 4 x 4 sprite is shown at three times its size.
    EXPECT_EQ(part->SizeDelta(), engine::Vector2(12, 12));
}

TEST_F(MansionPlannerTest, TheEnlargedPictureKeepsWithinItsBox) {
    // The box is 50 units a side and pictures grow by whole factors up to three. 16 x 16 fits
    // three times (48), 17 x 10 only twice (3 x 17 = 51 is too wide), 32 x 16 once (64 would not
    // fit). The taller side counts just as much: 4 x 20 stops at twice, 8 x 40. A picture larger
    // than the box shrinks in proportion, so 100 x 2 becomes 50 x 1, and an empty one stays at 0.
    struct Case {
        engine::Vector2 sprite;
        engine::Vector2 shown;
    };
    const Case cases[] = {{{16, 16}, {48, 48}},  {{4, 4}, {12, 12}},   {{17, 10}, {34, 20}}, {{32, 16}, {32, 16}},
                          {{4, 20}, {8, 40}},    {{100, 2}, {50, 1}},  {{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(MansionTileSelector::PartPreviewSize(c.sprite), c.shown) << c.sprite.x << " x " << c.sprite.y;
    }
}

TEST_F(MansionPlannerTest, TheEraserKeepsRemovingOnEachLayerUntilTheWindowCloses) {
    Open();
    // The pad's way to the eraser; other tests call EnableDeleteMode directly.
    engine::ScriptedInput::TapAction("YSpecial");
    host->Step(1);
    EXPECT_TRUE(display->designEnabled);
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::REMOVAL);
    EXPECT_EQ(planner->eraserButton->GetGameObject()->GetComponent<engine::Image>()->GetSprite(), planner->eraserDown);
    EXPECT_FALSE(planner->menuContainer->GetGameObject()->IsActiveSelf());

    engine::ScriptedInput::TapAction("Cancel");
    host->Step(3);
    // Cancel stops the tool and shows the eraser button released, but the cursor mode stays on
    // removal, which is why the next tab goes straight back to erasing.
    EXPECT_FALSE(display->designEnabled);
    EXPECT_EQ(planner->eraserButton->GetGameObject()->GetComponent<engine::Image>()->GetSprite(), planner->eraserUp);
    // Another tab erases there at once, with the window out of the way.
    planner->SwitchToGroundDecorSelection();
    // Checked without a step in between: the tab switch itself has to start the tool.
    EXPECT_TRUE(display->designEnabled);
    EXPECT_EQ(display->currentStage, M::GROUND_DECOR);
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::REMOVAL);
    EXPECT_FALSE(planner->menuContainer->GetGameObject()->IsActiveSelf());
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(3);

    planner->Close();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(planner->IsOpen());
    // Closing the window is what puts the mode back, so the eraser does not carry over into the
    // next opening.
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::ADDITION);
}

TEST_F(MansionPlannerTest, ChoosingAPieceAfterTheEraserPlacesAgain) {
    // Build has already read the record in SetUp, so a piece written to it now is unknown to the
    // display. CancelRedesign makes the display take over the record again, bush included.
    record()->layerTiles[M::GROUND_DECOR][Idx(10, 0)] = Key("bush");
    display->CancelRedesign();
    Open();
    planner->SwitchToGroundDecorSelection();
    host->Step(1);
    engine::Image* eraser = planner->eraserButton->GetGameObject()->GetComponent<engine::Image>();

    // The eraser takes the bush away; Cancel brings the window back with the eraser still chosen.
    planner->EnableDeleteMode();
    host->Step(1);
    // The bush stands on cells 10 and 11, so the cursor touches its second column. In removal mode
    // Confirm takes the whole piece away.
    PlaceBushByPad(11);
    EXPECT_TRUE(Layer(M::GROUND_DECOR).currentTiles.empty());
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(2);
    ASSERT_FALSE(display->designEnabled);
    // The tool is off but the mode is still removal; choosing a piece has to clear this leftover
    // state.
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::REMOVAL);

    // A piece chosen now is placed, not erased, and the eraser shows released.
    Menu()->rows[0].buttons[0]->GetGameObject()->GetComponent<engine::Button>()->Press();
    host->Step(1);
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::ADDITION);
    EXPECT_EQ(eraser->GetSprite(), planner->eraserUp);
    // The cursor must show the piece again as well, or the player would aim with the wrong
    // picture.
    EXPECT_EQ(display->spriteCursor->GetComponent<engine::SpriteRenderer>()->GetSprite(),
              CataloguePiece(M::GROUND_DECOR, "bush")->tileSprite);
    PlaceBushByPad(20);
    // Compared as a whole map, so a bush left at cell 10 or a second new one would be noticed too.
    EXPECT_EQ(Layer(M::GROUND_DECOR).currentTiles, (MansionTileStruct::Layer{{Idx(20, 0), Key("bush")}}));
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(2);

    // With the placement tool ended, another tab only shows its list: no tool starts there.
    planner->SwitchToStructureSelection();
    host->Step(1);
    // Unlike the eraser, the placement tool is not carried from tab to tab.
    EXPECT_FALSE(display->designEnabled);
    EXPECT_TRUE(planner->menuContainer->GetGameObject()->IsActiveSelf());
    // And the eraser again, on the layer now shown, removes there while the bush stays.
    planner->EnableDeleteMode();
    host->Step(1);
    EXPECT_EQ(display->getCurrentCursorMode(), MansionDisplay::CURSOR_MODE::REMOVAL);
    EXPECT_EQ(display->currentStage, M::STRUCTURE_BASICS);
    EXPECT_EQ(eraser->GetSprite(), planner->eraserDown);
    // The bush stands on this very cell, but the eraser now works on the structure layer, where
    // nothing is hit.
    PlaceBushByPad(20);
    EXPECT_EQ(Layer(M::GROUND_DECOR).currentTiles.size(), 1u);
}

TEST_F(MansionPlannerTest, ClosingWithoutChangesClosesAtOnce) {
    Open();
    int closed = 0;
    // The callback belongs to the end of the closing, not to the call: the count is still 0 right
    // after Close and 1 half a second later.
    planner->Close([&closed] { ++closed; });
    EXPECT_FALSE(Dialog()->IsAvailable());
    EXPECT_EQ(closed, 0);
    host->StepSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(planner->IsOpen());
    EXPECT_FALSE(planner->menuOverlay->IsActiveSelf());
    EXPECT_FALSE(velmora::MenuManager::currentManager()->hasMenuOpen());
    // One lock from opening and one unlock from closing; without the second the scene's controls
    // would stay locked.
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(display->interactionButton->IsActiveSelf());
}

TEST_F(MansionPlannerTest, BuyingTheChangesPaysAndAppliesTheRedesign) {
    Open();
    DesignABush(4);
    ASSERT_TRUE(display->HasMadeChanges());
    // With changes pending, Close asks first and the window waits for the answer.
    planner->Close();
    host->StepSeconds(0.5f);
    ASSERT_TRUE(Dialog()->IsAvailable());
    EXPECT_EQ(Dialog()->desc->Text(), T("mansion_changed_confirm_purchase"));
    EXPECT_EQ(Dialog()->yesText->Text(), T("mansion_yes"));
    EXPECT_EQ(Dialog()->noText->Text(), T("mansion_no"));
    Dialog()->Confirm();
    host->StepSeconds(0.5f);

    EXPECT_EQ(session.resources.GetValue(velmora::ResourceHolder::GOLD), 99);
    // The purchase has copied the design into the record, with the bush under the index of its
    // lower-left cell.
    EXPECT_EQ(record()->layerTiles[M::GROUND_DECOR], (MansionTileStruct::Layer{{Idx(4, 0), Key("bush")}}));
    EXPECT_FALSE(planner->IsOpen());
    // The bought design is now the state that changes are measured against, so it is not offered
    // for sale again.
    EXPECT_FALSE(display->HasMadeChanges());
    EXPECT_EQ(display->groundDecorContainer->GetTransform()->ChildCount(), 1);
}

TEST_F(MansionPlannerTest, WithoutAShipTheRedesignIsStillPaidFor) {
    Open();
    DesignABush(4);
    // The ship goes after the design is made but before Close, so the question and the payment
    // both run without one. Gold belongs to the session, not the ship, so the price of 1 can still
    // be paid.
    session.ships.clear();
    planner->Close();
    host->StepSeconds(0.5f);
    ASSERT_EQ(Dialog()->desc->Text(), T("mansion_changed_confirm_purchase"));
    Dialog()->Confirm();
    host->StepSeconds(0.5f);
    EXPECT_EQ(session.resources.GetValue(velmora::ResourceHolder::GOLD), 99);
    EXPECT_EQ(record()->layerTiles[M::GROUND_DECOR], (MansionTileStruct::Layer{{Idx(4, 0), Key("bush")}}));
}

TEST_F(MansionPlannerTest, RefusingTheChangesThrowsThemAway) {
    Open();
    DesignABush(4);
    planner->Close();
    host->StepSeconds(0.5f);
    // Cancel is the dialog's No. The display returns to what the record holds, so the bush leaves
    // both the layer and the scene, and the gold stays at 100.
    Dialog()->Cancel();
    host->StepSeconds(0.5f);
    EXPECT_EQ(session.resources.GetValue(velmora::ResourceHolder::GOLD), 100);
    EXPECT_TRUE(record()->layerTiles[M::GROUND_DECOR].empty());
    EXPECT_TRUE(Layer(M::GROUND_DECOR).currentTiles.empty());
    EXPECT_EQ(display->groundDecorContainer->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(planner->IsOpen());
}

TEST_F(MansionPlannerTest, AnUnaffordableRedesignCanOnlyBeChangedOrThrownAway) {
    // Takes all 100 gold away, so even a bush at 1 is out of reach.
    session.resources.ChangeResourceBy(velmora::ResourceHolder::GOLD, -100);
    Open();
    DesignABush(4);
    planner->Close();
    host->StepSeconds(0.5f);
    ASSERT_TRUE(Dialog()->IsAvailable());
    // The same dialog with other meanings for its buttons: Yes goes back to the planner and No
    // discards the design, so Confirm must not buy anything here.
    EXPECT_EQ(Dialog()->desc->Text(), T("mansion_not_enough_resources"));
    EXPECT_EQ(Dialog()->yesText->Text(), T("mansion_go_back"));
    EXPECT_EQ(Dialog()->noText->Text(), T("mansion_discard"));

    // Going back keeps the window and the design.
    Dialog()->Confirm();
    host->StepSeconds(0.5f);
    EXPECT_TRUE(planner->IsOpen());
    EXPECT_EQ(TopMenu(), Menu());
    EXPECT_TRUE(Layer(M::GROUND_DECOR).currentTiles.contains(Idx(4, 0)));

    // Going back left the change in place, so a second Close asks the same question again.
    planner->Close();
    host->StepSeconds(0.5f);
    Dialog()->Cancel();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(planner->IsOpen());
    EXPECT_TRUE(record()->layerTiles[M::GROUND_DECOR].empty());
    EXPECT_EQ(session.resources.GetValue(velmora::ResourceHolder::GOLD), 0);
}

TEST_F(MansionPlannerTest, RemovingAPieceIsAChangeThatCostsNothing) {
    // The bush starts out in the record, so to the display it is an existing piece and not a new
    // purchase.
    record()->layerTiles[M::GROUND_DECOR][Idx(4, 0)] = Key("bush");
    display->CancelRedesign();
    Open();
    planner->SwitchToGroundDecorSelection();
    planner->EnableDeleteMode();
    host->Step(1);
    // The second column of the bush, whose own index belongs to cell 4.
    display->xGamepad = 5;
    engine::ScriptedInput::PressAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(2);
    ASSERT_TRUE(display->HasMadeChanges());
    // There is a change but no price. Closing goes by the change, so the question still comes
    // although nothing is to be paid.
    EXPECT_TRUE(display->mansionCosts.empty());

    planner->Close();
    host->StepSeconds(0.5f);
    EXPECT_EQ(Dialog()->desc->Text(), T("mansion_changed_confirm_purchase"));
    Dialog()->Confirm();
    host->StepSeconds(0.5f);
    EXPECT_TRUE(record()->layerTiles[M::GROUND_DECOR].empty());
    // The removal is neither charged nor refunded.
    EXPECT_EQ(session.resources.GetValue(velmora::ResourceHolder::GOLD), 100);
}

TEST_F(MansionPlannerTest, TheCostWindowCountsTheHoldAndTheStoreTogether) {
    MansionCostsWindow* costs = planner->mansionCostWindow;
    velmora::ShipData* ship = session.getPlayerShip();
    // The hold's 5 and the store's 4 make 9 bricks, still short of the 12 asked for below.
    ship->mainShipContainer.Add("res_brick", 5, 20);
    record()->inventory.Add("res_brick", 4, 20);
    MansionCostsWindow::Costs price;
    // The rows checked further down come in the order in which the prices are set: bricks first,
    // gold second.
    price.Set("res_brick", Bricks(12));
    price.Set("gold", Gold(30));
    for (const char* good : {"res_stone", "res_glass", "res_iron", "res_lumber", "res_wood"}) {
        price.Set(good, Cost(1, Cost::resType::item, good));
    }
    costs->Show(&price, ship, record());
    std::vector<engine::RectTransform*> rows;
    for (engine::Transform* child : costs->container->Children()) {
        if (child->GetGameObject()->IsActiveSelf()) rows.push_back(dynamic_cast<engine::RectTransform*>(child));
    }
    ASSERT_EQ(rows.size(), 7u);
    auto* bricks = rows[0]->GetGameObject()->GetComponentInChildren<engine::Label>(true);
    // The price stands before the slash and the amount at hand after it; the colour warns when the
    // second is smaller.
    EXPECT_EQ(bricks->Text(), "12/9");
    EXPECT_EQ(bricks->GetColor(), costs->insufficientColor);
    auto* gold = rows[1]->GetGameObject()->GetComponentInChildren<engine::Label>(true);
    EXPECT_EQ(gold->Text(), "30/100");
    EXPECT_EQ(gold->GetColor(), costs->normalColor);
    // Six to a line, the seventh on the next.
    const float step = velmora::MansionPlannerLayout::COSTS_W / 6.0f;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(rows[i]->AnchoredPosition(), engine::Vector2(step * i + 25, -55)) << i;
    EXPECT_EQ(rows[6]->AnchoredPosition(), engine::Vector2(25, -55 - 44));
    EXPECT_FALSE(costs->emptyNote->IsActiveSelf());

    // A null price shows the note for an unchanged design. The old rows must be gone at once,
    // since no frame is stepped before they are counted.
    costs->Show(nullptr, ship, record());
    EXPECT_TRUE(costs->emptyNote->IsActiveSelf());
    EXPECT_EQ(costs->container->ChildCount(), 0);
}

TEST_F(MansionPlannerTest, ABoughtDesignIsSavedAndReloadedExactly) {
    session.resources.ChangeResourceBy(velmora::ResourceHolder::GOLD, 1000);
    Open();
    // A wall, then a lattice of four more beside it, and a bush.
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Click("Canvas/MansionPlanner/Panel/List/Content/Tile_1"));
    // The click made the mouse the device in use; the design goes on with the pad.
    UseControls(Control::GAMEPAD);
    display->xGamepad = 8;
    display->yGamepad = 0;
    // The chosen piece is the wall a2, so despite the helper's name this places a wall at (8, 0).
    PlaceBushByPad(8);
    // The cursor is moved before the step, so the press is first seen at (0, 0). Dragging on to
    // (4, 4) with a piece of 4 x 4 cells lays walls at (0, 0), (4, 0), (0, 4) and (4, 4), the
    // upper two standing on the lower two.
    engine::ScriptedInput::PressAction("Confirm");
    display->xGamepad = 0;
    display->yGamepad = 0;
    host->Step(1);
    display->xGamepad = 4;
    display->yGamepad = 4;
    host->Step(1);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(2);
    DesignABush(0);
    // One wall and the lattice of four, plus the bush: 5 x 5 + 1 = 26 gold.
    ASSERT_EQ(Layer(M::STRUCTURE_BASICS).currentTiles.size(), 5u);
    ASSERT_EQ(Layer(M::GROUND_DECOR).currentTiles.size(), 1u);
    planner->Close();
    host->StepSeconds(0.5f);
    Dialog()->Confirm();
    host->StepSeconds(0.5f);
    ASSERT_FALSE(planner->IsOpen());
    // A copy, because the record is freed when session.currentMap is replaced further down.
    const auto applied = record()->layerTiles;
    ASSERT_EQ(applied[M::STRUCTURE_BASICS].size(), 5u);

    engine::BinaryWriter writer;
    map()->Save(writer);
    const std::vector<uint8_t> bytes = writer.Bytes();
    engine::BinaryReader reader(bytes);
    auto loaded = std::make_unique<velmora::GameMap>(reader, velmora::Profile::CURRENT_SAVE_FILE_VERSION);
    // Bytes left over would mean that loading reads less than saving writes.
    EXPECT_EQ(reader.Remaining(), 0u);
    auto* home = dynamic_cast<MansionTileStruct*>(loaded->islands.front()->tiles.front().get());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->layerTiles, applied);
    EXPECT_EQ(home->partsBought, record()->partsBought);

    // Drawn again from the loaded game, the design covers the same cells with the same pieces.
    std::vector<MansionDisplay::CellMap> cells;
    // The record has one entry per piece, while tileFill names the piece covering each cell.
    // Keeping both lets the redrawn mansion be checked for its covered cells as well as its
    // pieces.
    for (const auto& layer : display->editingLayers) cells.push_back(layer.tileFill);
    // From here on map() and record() lead to the loaded game.
    session.currentMap = std::move(loaded);
    MansionDisplay* again = velmora::MansionDisplayLayout::Build(nullptr, {kX, kY, 0.0f});
    host->Step(1);
    for (size_t layer = 0; layer < cells.size(); ++layer) {
        EXPECT_EQ(again->editingLayers[layer].tileFill, cells[layer]) << layer;
        EXPECT_EQ(again->editingLayers[layer].currentTiles, applied[layer]) << layer;
    }
    EXPECT_EQ(again->structureContainer->GetTransform()->ChildCount(), 5);
    engine::BinaryWriter twice;
    map()->Save(twice);
    // Saving the loaded map must give the same bytes, so nothing is lost or reordered by a round
    // of loading and saving.
    EXPECT_EQ(twice.Bytes(), bytes);
}

// A text missing from the English file would show its raw key in the planner.
TEST(MansionPlannerTextsTest, EveryTextThePlannerShowsHasAnEnglishLine) {
    velmora::TranslationHandler& texts = velmora::TranslationHandler::getInstance();
    texts.SetLanguage("en");
    // This list is kept by hand: a new text in the planner is checked only once its key is added
    // here.
    std::vector<std::string> keys = {"mansion_block_cost",       "mansion_changed_confirm_purchase",
                                     "mansion_yes",              "mansion_no",
                                     "mansion_not_enough_resources", "mansion_go_back",
                                     "mansion_discard",          "mansion_tool_place_hint",
                                     "mansion_tool_remove_hint", "mansion_eraser",
                                     "mansion_planner_controls", "mansion_redesign_costs",
                                     "mansion_no_changes"};
    // The titles come from TitleKey for each layer up to LAYER_AMOUNT, so an added layer is
    // checked without touching this test.
    for (int32_t layer = 0; layer < M::LAYER_AMOUNT; ++layer) {
        keys.emplace_back(MansionTileSelector::TitleKey(static_cast<M::MansionLayer>(layer)));
    }
    for (const std::string& key : keys) EXPECT_TRUE(texts.HasKey(key)) << key;
}

}  // namespace
}  // namespace mansiontest
