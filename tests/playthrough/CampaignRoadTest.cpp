// The very first start of the game, played with the hands only: the loading scene, Play on the
// main menu going straight into a campaign on a sea of 10 x 10 at the capital, and the tutorial's
// steps as the uncle gives them (the welcome, the ship fuelled at the depot, the task taken at the
// post office), each dialogue read to its end and closed; then the game saved by leaving for the
// main menu, the profile thrown away and the slot continued from the file on the island it was
// left on, its session read back equal to the one left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Files.h"
#include "tests/playthrough/GameSteps.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "world/GameMap.h"

namespace playthrough {
namespace {

using Step = velmora::GameSession::TUTORIAL_STEP;

class CampaignRoadTest : public PlaythroughTest {};

std::string T(const char* key) { return velmora::TranslationHandler::Translate(key); }

bool AtStep(Player& p, Step step) {
    return p.Check(p.Within(3.0f, [step] { return ActiveGame()->tutorialStep == step; }),
                   "the tutorial is at step " + std::to_string(ActiveGame()->tutorialStep) + ", not " +
                       std::to_string(step));
}

// The uncle's dialogue with the text of this key, read and closed.
bool TheUncleSays(Player& p, const char* key) {
    std::string text;
    return island::ReadTheDialog(p, &text) && p.Check(text == T(key), "the uncle said \"" + text + "\", not the line of " + key);
}

TEST_F(CampaignRoadTest, TheFirstGameFollowsTheTutorialsStepsAndComesBackFromTheFile) {
    std::vector<uint8_t> left;
    const std::vector<RoadStep> road = {
        steps::StartTheGame(),
        {"Play starts the first game: a campaign of 10 x 10 at the capital",
         [](Player& p) {
             if (!p.Click("Canvas/MainMenu/Panel/Play")) return false;
             if (!p.Check(p.Within(10.0f, [] { return island::Open() && island::Docked(); }),
                          "the island scene did not open with the ship docked"))
                 return false;
             velmora::GameSession* game = ActiveGame();
             return p.Check(game->isCampaign(), "the first game is not the campaign") &&
                    p.Check(ActiveMap()->mapTileWidth == 10, "the sea is not 10 x 10") &&
                    p.Check(game->islandId == ActiveMap()->GetCapitalIslandId(), "the game does not start at the capital") &&
                    p.Check(game->tutorialStep == velmora::GameSession::START_SHOW_INTRO, "the tutorial has not begun");
         }},
        {"the uncle welcomes the captain and points at the fuel depot",
         [](Player& p) {
             return TheUncleSays(p, "tutorial_1") && TheUncleSays(p, "tutorial_2") &&
                    AtStep(p, velmora::GameSession::FUEL_THE_SHIP_WAIT);
         }},
        {"the ship fuelled at the depot; the uncle sends the captain to the post office",
         [](Player& p) {
             return steps::RefuelAtTheDepot().play(p) && TheUncleSays(p, "tutorial_3") &&
                    AtStep(p, velmora::GameSession::GET_GUILD_TASK_WAIT);
         }},
        {"the task taken at the post office; the uncle names the market",
         [](Player& p) {
             const int32_t office = island::BuildingIndex("velmora_postoffice");
             return p.Check(office >= 0, "the capital has no post office") &&
                    island::TakeQuest(p, office, T("letter_delivery_task")) &&
                    p.Check(island::ReadTheDialog(p, nullptr), "the uncle said nothing about the market") &&
                    AtStep(p, velmora::GameSession::VISIT_MARKET);
         }},
        steps::LeaveForTheMainMenu(),
        {"the profile thrown away and the game started again",
         [&left](Player& p) {
             velmora::Profile::FinishSaving();
             if (!p.Check(engine::Files::Exists(velmora::Profile::SAVE_FILE), "no save file was written")) return false;
             left = SessionBytes(*ActiveGame());
             GameWorld::ThrowProfileAway();
             return steps::StartTheGame().play(p);
         }},
        {"the slot read back from the file equals the game left",
         [&left](Player& p) {
             const std::string difference = FirstDifference(left, SessionBytes(*SlotGame(0)));
             return p.Check(difference == "equal", "the session read back differs: " + difference);
         }},
        steps::ContinueSlot(0, "MapScene"),
        {"the continued game is at the market step of the tutorial",
         [](Player& p) {
             return p.Check(p.Within(10.0f, [] { return island::Open() && island::Docked(); }),
                            "the island scene did not open with the ship docked") &&
                    AtStep(p, velmora::GameSession::VISIT_MARKET);
         }},
    };
    PlayRoad("the campaign road", *player, road);
}

}  // namespace
}  // namespace playthrough
