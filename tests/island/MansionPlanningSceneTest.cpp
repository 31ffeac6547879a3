// The mansion's design option in the island scene itself: the planner opens over the island on
// the game's own catalogue, holds the island's controls while it is open, and what the player
// buys there is in the mansion record when it closes, and comes back from the save file.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buildings/processors/StorySceneActions.h"
#include "core/ControllerEngine.h"
#include "core/Util.h"
#include "engine/ui/Button.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileSelector.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/ModalMenu.h"
#include "ui/UiSession.h"
#include "world/records/MansionTileStruct.h"

namespace islandscenetest {
namespace {

using velmora::MansionTileStruct;

TEST_F(IslandSceneTest, TheMansionsDesignOptionOpensThePlannerAndKeepsWhatIsBought) {
    IslandMapStruct& island = AddIsland(Type::Mansion, Owner::ByPlayer, {"velmora_mansion"});
    auto* mansion = dynamic_cast<MansionTileStruct*>(island.tiles.front().get());
    ASSERT_NE(mansion, nullptr);
    mansion->partsBought = MansionTileStruct::START_PARTS;
    Ship().mainShipContainer.Add("res_brick", 2, 99);
    SetGold(50);
    Load(false);
    Settle();

    // The mansion processor's option goes through the scene's story actions.
    ASSERT_NE(velmora::StorySceneActions::Active(), nullptr);
    velmora::StorySceneActions::Active()->StartMansionPlanning();
    velmora::MansionTileSelector* planner = controls->mansionTileSelector;
    ASSERT_NE(planner, nullptr);
    Seconds(0.5f);
    ASSERT_TRUE(planner->IsOpen());
    EXPECT_TRUE(controls->disableControls);

    // The walls group: three pieces, then the wooden wall ends its row and the floor has one of
    // its own; the roofs' header comes after both rows.
    std::vector<engine::RectTransform*> tiles;
    std::vector<engine::RectTransform*> headers;
    for (engine::Transform* child : planner->listContainer->Children()) {
        if (!child->GetGameObject()->IsActiveSelf()) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (child->GetGameObject()->Name().rfind("Tile", 0) == 0) tiles.push_back(rect);
        if (child->GetGameObject()->Name().rfind("Section", 0) == 0) headers.push_back(rect);
    }
    ASSERT_EQ(tiles.size(), 7u);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(tiles[2]->AnchoredPosition(), engine::Vector2(139, -44));
    EXPECT_EQ(tiles[3]->AnchoredPosition(), engine::Vector2(35, -96));
    EXPECT_EQ(headers[0]->SizeDelta().y, 2 * 52.0f + 58.0f);
    EXPECT_EQ(headers[1]->AnchoredPosition(), engine::Vector2(0, -200));
    EXPECT_EQ(headers[1]->GetGameObject()->GetComponentInChildren<engine::Label>()->Text(),
              velmora::TranslationHandler::Translate("mansion_group_roofs"));

    // A plaster wall on the ground row, chosen and placed with the pad.
    velmora::ControllerEngine::instance()->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::GAMEPAD);
    engine::ScriptedInput::TapAction("Confirm");
    host->Step(2);
    velmora::MansionDisplay* display = planner->mansionDisplay;
    ASSERT_TRUE(display && display->designEnabled);
    display->xGamepad = 0;
    display->yGamepad = 0;
    engine::ScriptedInput::PressAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::ReleaseAction("Confirm");
    host->Step(1);
    engine::ScriptedInput::TapAction("Cancel");
    host->Step(2);
    ASSERT_TRUE(display->HasMadeChanges());

    planner->Close();
    Seconds(0.5f);
    velmora::ModalMenu::currentMenu()->Confirm();
    Seconds(0.5f);
    EXPECT_FALSE(planner->IsOpen());
    EXPECT_FALSE(controls->disableControls);
    EXPECT_EQ(mansion->layerTiles[MansionTileStruct::STRUCTURE_BASICS],
              (MansionTileStruct::Layer{{0, velmora::Util::GetStableHashCode("s_wall_plaster")}}));
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(Ship().mainShipContainer.CountAmount("res_brick"), 0);
    EXPECT_EQ(display->structureContainer->GetTransform()->ChildCount(), 1);
}

// What a drawn layer shows: each piece's picture and where it stands.
std::vector<std::pair<std::string, engine::Vector3>> Drawn(engine::GameObject* container) {
    std::vector<std::pair<std::string, engine::Vector3>> pieces;
    for (engine::Transform* piece : container->GetTransform()->Children()) {
        auto* picture = piece->GetGameObject()->GetComponentInChildren<engine::SpriteRenderer>();
        pieces.emplace_back(picture && picture->GetSprite() ? picture->GetSprite()->Name() : "", piece->Position());
    }
    return pieces;
}

TEST_F(IslandSceneTest, ABoughtRedesignComesBackFromTheSaveFileAsItWasBuilt) {
    using M = MansionTileStruct;
    IslandMapStruct& island = AddIsland(Type::Mansion, Owner::ByPlayer, {"velmora_mansion"});
    auto* mansion = dynamic_cast<MansionTileStruct*>(island.tiles.front().get());
    ASSERT_NE(mansion, nullptr);
    mansion->partsBought = MansionTileStruct::START_PARTS;
    mansion->inventory.Add("res_brick", 5, 99);
    Ship().mainShipContainer.Add("res_brick", 3, 99);
    Ship().mainShipContainer.Add("res_glass", 1, 99);
    Ship().mainShipContainer.Add("res_stone", 4, 99);
    SetGold(200);
    Load(false);
    Settle();
    velmora::ControllerEngine::instance()->AssignNewControlType(0, velmora::ControllerEngine::CONTROL_TYPE::GAMEPAD);
    velmora::StorySceneActions::Active()->StartMansionPlanning();
    velmora::MansionTileSelector* planner = controls->mansionTileSelector;
    Seconds(0.5f);
    ASSERT_TRUE(planner->IsOpen());
    velmora::MansionDisplay* display = planner->mansionDisplay;
    ASSERT_NE(display, nullptr);

    // Chooses the piece at a place of the list, drags it with the pad from one cell to another
    // and ends the tool.
    const auto padDrag = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        display->xGamepad = x0;
        display->yGamepad = y0;
        engine::ScriptedInput::PressAction("Confirm");
        host->Step(1);
        display->xGamepad = x1;
        display->yGamepad = y1;
        host->Step(1);
        engine::ScriptedInput::ReleaseAction("Confirm");
        host->Step(1);
        engine::ScriptedInput::TapAction("Cancel");
        host->Step(2);
    };
    const auto place = [&](void (velmora::MansionTileSelector::*tab)(), size_t row, size_t column, int32_t x0,
                           int32_t y0, int32_t x1, int32_t y1) {
        (planner->*tab)();
        host->Step(1);
        ASSERT_GT(planner->menu->rows.size(), row);
        ASSERT_GT(planner->menu->rows[row].buttons.size(), column);
        planner->menu->rows[row].buttons[column]->GetGameObject()->GetComponent<engine::Button>()->Press();
        host->Step(1);
        ASSERT_TRUE(display->designEnabled);
        padDrag(x0, y0, x1, y1);
    };
    using Planner = velmora::MansionTileSelector;
    // Two plaster walls in one drag and a brick wall beside them, a round window and a balcony
    // on the first wall, a column and a bush in front; then the brick wall is rubbed out again.
    place(&Planner::SwitchToStructureSelection, 0, 0, 0, 0, 8, 0);
    place(&Planner::SwitchToStructureSelection, 0, 1, 16, 0, 16, 0);
    place(&Planner::SwitchToStructureDecorSelection, 0, 0, 2, 2, 2, 2);
    place(&Planner::SwitchToFacadeSelection, 0, 0, 0, 4, 0, 4);
    place(&Planner::SwitchToStairColumnSelection, 0, 0, 9, 0, 9, 0);
    place(&Planner::SwitchToGroundDecorSelection, 0, 0, 30, 0, 30, 0);
    planner->SwitchToStructureSelection();
    planner->EnableDeleteMode();
    host->Step(1);
    padDrag(17, 3, 17, 3);

    const auto key = [](const char* name) { return velmora::Util::GetStableHashCode(name); };
    const auto idx = [](int32_t x, int32_t y) { return velmora::MansionDisplay::getArrayIdx(x, y); };
    const std::array<M::Layer, M::LAYER_AMOUNT> designed = {
        M::Layer{{idx(0, 0), key("s_wall_plaster")}, {idx(8, 0), key("s_wall_plaster")}},
        M::Layer{{idx(2, 2), key("d_window_round")}},
        M::Layer{{idx(0, 4), key("f_balcony")}},
        M::Layer{{idx(9, 0), key("c_column_white")}},
        M::Layer{{idx(30, 0), key("g_bush")}}};
    for (size_t layer = 0; layer < designed.size(); ++layer) {
        ASSERT_EQ(display->editingLayers[layer].currentTiles, designed[layer]) << layer;
    }

    // Bought: 4 bricks, a glass, 4 stone and 85 gold; the bricks come from the hold first.
    planner->Close();
    Seconds(0.5f);
    velmora::ModalMenu::currentMenu()->Confirm();
    Seconds(0.5f);
    ASSERT_FALSE(planner->IsOpen());
    EXPECT_EQ(mansion->layerTiles, designed);
    EXPECT_EQ(Gold(), 115);
    EXPECT_EQ(Ship().mainShipContainer.CountAmount("res_brick"), 0);
    EXPECT_EQ(Ship().mainShipContainer.CountAmount("res_stone"), 0);
    EXPECT_EQ(mansion->inventory.CountAmount("res_brick"), 4);

    std::vector<velmora::MansionDisplay::CellMap> cells;
    for (const auto& layer : display->editingLayers) cells.push_back(layer.tileFill);
    engine::GameObject* containers[] = {display->structureContainer, display->structureDecorContainer,
                                        display->facadeContainer, display->columnContainter,
                                        display->groundDecorContainer};
    std::vector<std::vector<std::pair<std::string, engine::Vector3>>> drawn;
    for (engine::GameObject* container : containers) drawn.push_back(Drawn(container));

    // Through the save file and back, as a game is continued.
    {
        velmora::Profile saver;
        saver.sessions[1] = std::move(session);
        saver.Save(true);
        velmora::Profile::FinishSaving();
        session = std::move(saver.sessions[1]);
    }
    velmora::Profile reader;
    ASSERT_FALSE(reader.restoreBackup);
    std::unique_ptr<GameSession> played = std::move(session);
    session = std::move(reader.sessions[1]);
    ASSERT_NE(session, nullptr);
    auto* home = dynamic_cast<MansionTileStruct*>(Map().GetIslandWithId(island.islandId)->tiles.front().get());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->layerTiles, designed);
    EXPECT_EQ(home->partsBought, MansionTileStruct::START_PARTS);
    EXPECT_EQ(home->inventory.CountAmount("res_brick"), 4);

    // The island scene of the continued game draws the mansion as it was left.
    GameSession* continued = session.get();
    velmora::ActiveSession::Set(continued);
    velmora::UiSession::source = [continued] { return continued; };
    Load(false);
    played.reset();
    auto* again = engine::SceneManager::FindObjectOfType<velmora::MansionDisplay>();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->mansion, home);
    engine::GameObject* containersAgain[] = {again->structureContainer, again->structureDecorContainer,
                                             again->facadeContainer, again->columnContainter,
                                             again->groundDecorContainer};
    for (size_t layer = 0; layer < cells.size(); ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(again->editingLayers[layer].currentTiles, designed[layer]);
        EXPECT_EQ(again->editingLayers[layer].tileFill, cells[layer]);
        EXPECT_EQ(Drawn(containersAgain[layer]), drawn[layer]);
    }
    EXPECT_FALSE(again->HasMadeChanges());
}

}  // namespace
}  // namespace islandscenetest
