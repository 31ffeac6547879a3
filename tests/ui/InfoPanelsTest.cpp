/*
 * Compares the text of two HUD displays with strings built from the same translation keys, so
 * rewording a text breaks nothing while a changed number or order of parts does. The profile line
 * comes from a static function that only needs a session, so its test is a plain one. The water
 * tower display is a component writing into labels and therefore needs the fixture's canvas. Both
 * load the English table themselves, since the translation handler is shared by the whole run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/ui/Label.h"
#include "tests/ui/HudTestSupport.h"
#include "tests/world/GoalFixtures.h"
#include "ui/layout/HudStyle.h"
#include "ui/hud/InfoPanels.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/records/WaterTowerTileStruct.h"

using namespace velmora;

TEST(ProfileInfoDisplay, SlotLineNamesTheModeAndTheGold) {
    // The game's own English file under the goal texts, whichever table an earlier test left.
    TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    velmora::testing::LoadGoalTestTexts();
    // No session and a session that was never started give the same line.
    EXPECT_EQ(ProfileInfoDisplay::Describe(nullptr), TranslationHandler::Translate("start_new_game"));
    GameSession unstarted;
    EXPECT_EQ(ProfileInfoDisplay::Describe(&unstarted), TranslationHandler::Translate("start_new_game"));

    auto session = velmora::testing::SessionWithGoal(std::make_unique<GatherGoldWincondition>(1000, true));
    session->gameStarted = true;
    session->resources.gameResources[ResourceHolder::GOLD].resourceValue = 420.0;
    std::string gold = TranslationHandler::Translate("game_gold");
    // The placeholder is three characters long; in a text without it, find returns npos and
    // replace throws. The stored 420.0 has to appear as 420, without decimals.
    gold = "\n" + gold.replace(gold.find("{0}"), 3, "420");
    Wincondition* goal = session->GetMajorGoal(Wincondition::GET_RICH);
    EXPECT_EQ(ProfileInfoDisplay::Describe(session.get()), goal->getModeDescription(*session) + gold);

    // Without a major goal the infinite mode text stands in for the goal's description, and the
    // gold line stays the same.
    auto sandbox = velmora::testing::SessionWithGoal(nullptr);
    sandbox->gameStarted = true;
    sandbox->resources.gameResources[ResourceHolder::GOLD].resourceValue = 420.0;
    EXPECT_EQ(ProfileInfoDisplay::Describe(sandbox.get()), TranslationHandler::Translate("infinite_mode") + gold);
}

namespace {

class InfoPanelsTest : public hudtest::HudTest {};

}  // namespace

TEST_F(InfoPanelsTest, WaterTowerShowsWaterLeftOfTheMaximumAndThePerDayFigure) {
    // The game's own English file, whichever table an earlier test left loaded under "en".
    TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    WaterTowerTileStruct tower("water_tower", 1, 0);
    tower.waterLeft = 100;
    auto* display = canvas->GetGameObject()->AddComponent<WaterTowerInfoDisplay>();
    display->header = HudStyle::Text(canvas->GetGameObject(), "Header", {0, 0}, {300, 40}, 24, true);
    display->waterValue = HudStyle::Text(canvas->GetGameObject(), "Value", {0, -40}, {300, 40}, 24, false);
    display->Init("Tower", tower);
    EXPECT_EQ(display->header->Text(), "Tower");
    std::string perDay = TranslationHandler::Translate("water_per_day");
    perDay.replace(perDay.find("{0}"), 3, "4");
    // The daily figure follows the maximum directly, so any space or line break between them has
    // to be part of the translated text.
    EXPECT_EQ(display->waterValue->Text(), "100/240" + perDay);
}
