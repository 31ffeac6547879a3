// The mansion's design option in the island scene itself: the planner opens over the island on
// the game's own catalogue, holds the island's controls while it is open, and what the player
// buys there is in the mansion record when it closes.
#include <gtest/gtest.h>

#include "buildings/processors/StorySceneActions.h"
#include "core/ControllerEngine.h"
#include "core/Util.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileSelector.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/ModalMenu.h"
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

}  // namespace
}  // namespace islandscenetest
