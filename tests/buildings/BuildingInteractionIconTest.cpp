// The building icons of the island scene: when they glow, the tutorial's gates, the first-visit
// dialogues, the camera glide and the tap itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "buildings/processors/CarrotProcessor.h"
#include "core/FactionRelationship.h"
#include "core/Mail.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "tests/buildings/IslandIconsFixture.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora::testing {
namespace {

using Step = GameSession::TUTORIAL_STEP;

// ---- the glow table ----

struct GlowWorld {
    // References to the fixture's own objects, so a change made by a row's setUp is seen by the
    // icon at the next query or frame.
    GameSession& session;
    GameMap& map;
    IslandTileStruct& record;
};

// One row of the table: draw the building named by key, run setUp on the live world, then expect
// the icon to glow or stay dark. setUp runs after the icon is drawn, so the answer must come from
// the current state and not from a value cached at drawing time.
struct GlowCase {
    // Becomes the last part of the generated test's name, so it must be unique within the table
    // and made of letters and digits.
    const char* name;
    const char* key;
    std::function<void(GlowWorld&)> setUp;
    bool glows;
};

// The step is captured by value because the returned closure runs long after this call has ended.
std::function<void(GlowWorld&)> AtStep(Step step) {
    return [step](GlowWorld& w) { w.session.tutorialStep = step; };
}
// Builds a setUp that raises the given flags and, by default, gives the map a multi-part win
// condition, which is what makes it a campaign here. With campaign false the win condition is left
// as it was. The closure keeps the pointers and not the text, so pass string literals. Other rows
// reuse it as Flags({})(w) to get a bare campaign.
std::function<void(GlowWorld&)> Flags(std::vector<const char*> flags, bool campaign = true) {
    return [flags, campaign](GlowWorld& w) {
        if (campaign) w.map.gamemodeSettings.wincondition = std::make_shared<MultipleConditions>(4);
        for (const char* f : flags) w.session.AddFlag(f);
    };
}
// Adds a carrot faction with two tiers, at 10 and 20. Level 2 means both tiers are reached, level
// 1 leaves the last one open. The level is set directly, so no relationship points are earned on
// the way, and it is set before the faction is handed to the map.
void CarrotFriendship(GlowWorld& w, bool complete) {
    FactionRelationship::Faction carrot(IslandTileStruct::CARROT_IDENTIFICATOR, "Carrot",
                                        {{"carrot_friend_acuaintance", "", 10}, {"carrot_friend_friend", "", 20}});
    carrot.relationshipLevel = complete ? 2 : 1;
    w.map.factions.AddFaction(carrot);
}

// A campaign with the wreck still lying there and a ship of that many berths.
void Wrecked(GlowWorld& w, int32_t maxCrew) {
    Flags({})(w);
    // The cast is to a reference, so it throws std::bad_cast if the drawn tile is not a shipwreck
    // record. Use this helper with the shipwreck key.
    dynamic_cast<ShipWreckChickenTileStruct&>(w.record).status = ShipWreckChickenTileStruct::SHIPWRECKED;
    // The table tries 5 berths, which is too few, and 40, which is enough. The exact threshold
    // between them is not pinned here.
    w.session.getPlayerShip()->maxCrew = maxCrew;
}

// Many rows come in pairs that differ in one fact, such as a flag, a ship type or a tutorial step,
// so a failing row points at the condition that broke. When adding a rule, add both its glowing
// and its dark row.
std::vector<GlowCase> GlowCases() {
    return {
        // The tutorial lights the way to its next building and nothing else.
        {"FuelDepotAtStep2", "velmora_fueldepot", AtStep(GameSession::FUEL_THE_SHIP_WAIT), true},
        {"FuelDepotAtStep1", "velmora_fueldepot", AtStep(GameSession::FUEL_THE_SHIP), false},
        {"PostOfficeAtStep4", "velmora_postoffice", AtStep(GameSession::GET_GUILD_TASK_WAIT), true},
        {"PostOfficeAtStep3", "velmora_postoffice", AtStep(GameSession::GET_GUILD_TASK), false},
        {"TradePostAtStep6", "velmora_tradepost", AtStep(GameSession::VISIT_MARKET), true},
        {"TradePostAtStep11", "velmora_tradepost", AtStep(GameSession::TASK_SELL_WAITING), true},
        {"TradePostAtStep12", "velmora_tradepost", AtStep(GameSession::TASK_SELL_DONE), false},
        {"GiantsDuringTutorialWithSparePoints", "velmora_giants",
         [](GlowWorld& w) {
             // Level 3 alone makes the giants glow, as the row GiantsWithSpareSkillPoints shows.
             // The tutorial step is therefore what keeps them dark here.
             w.session.tutorialStep = GameSession::VISIT_MARKET;
             w.session.captain.captainExp.level = 3;
         },
         false},
        // After the tutorial, by building.
        {"GuildOfferingAshsMedicine", "velmora_tradeguild",
         [](GlowWorld& w) {
             w.record.biome = GameMap::BIOME_RED;
             w.session.AddFlag("4");
         },
         true},
        {"GuildMailboxWithNewMail", "velmora_tradeguild",
         [](GlowWorld& w) {
             // The mailbox is switched on in the record itself. The next row receives the same
             // mail without this line and stays dark, so mail alone does not light the guild.
             dynamic_cast<TradeGuildTileStruct&>(w.record).hasMailbox = true;
             w.session.ReceiveMail(Mail(1), false, false);
         },
         true},
        {"GuildMailWithoutMailbox", "velmora_tradeguild",
         [](GlowWorld& w) { w.session.ReceiveMail(Mail(1), false, false); }, false},
        {"PostOfficeWithNewMail", "velmora_postoffice",
         [](GlowWorld& w) { w.session.ReceiveMail(Mail(1), false, false); }, true},
        {"PostOfficeWithReadMail", "velmora_postoffice",
         [](GlowWorld& w) {
             w.session.ReceiveMail(Mail(1), false, false);
             // The mail is the same as in the row above. Reading it is the single difference, so
             // the glow follows unread mail and not mail received.
             w.session.ReadMail(w.session.getNewMail());
         },
         false},
        {"PostOfficeOfferingTheMailboxQuest", "velmora_postoffice", Flags({"6"}), true},
        {"ShipWorkshopBeforeYvosQuest", "velmora_ship_workshop", Flags({}), true},
        {"ShipWorkshopAfterYvosQuest", "velmora_ship_workshop", Flags({"9"}), false},
        {"ShipWorkshopOutsideTheCampaign", "velmora_ship_workshop", Flags({}, false), false},
        {"HouseOfferingIansQuest", "velmora_house",
         [](GlowWorld& w) {
             Flags({})(w);
             w.record.biome = GameMap::BIOME_YELLOW;
             // The ship type decides this row: the next one has the same campaign and biome, keeps
             // the fixture's ship and stays dark.
             w.session.getPlayerShip()->shipType = ShipData::SHIP_TYPE::SMOL;
         },
         true},
        {"HouseWhileSailingTheStarterShip", "velmora_house",
         [](GlowWorld& w) {
             Flags({})(w);
             w.record.biome = GameMap::BIOME_YELLOW;
         },
         false},
        {"GuildOfferingTheSupplyChainInTheCampaign", "velmora_tradeguild",
         [](GlowWorld& w) {
             Flags({})(w);
             w.record.biome = GameMap::BIOME_CENTRAL;
         },
         true},
        {"CarrotAtItsLastTier", "velmora_carrot", [](GlowWorld& w) { CarrotFriendship(w, true); }, true},
        {"CarrotBelowItsLastTier", "velmora_carrot", [](GlowWorld& w) { CarrotFriendship(w, false); }, false},
        {"CarrotSeedAlreadyGiven", "velmora_carrot",
         [](GlowWorld& w) {
             // The friendship is complete, as in the glowing row, so flag S4 on its own must
             // switch the glow off.
             CarrotFriendship(w, true);
             w.session.AddFlag("S4");
         },
         false},
        {"HandsWithArmsBack", "velmora_hands", Flags({"AD"}, false), true},
        {"HandsAlreadyRestored", "velmora_hands", Flags({"AD", "HR"}, false), false},
        {"GiantsWithSpareSkillPoints", "velmora_giants",
         [](GlowWorld& w) { w.session.captain.captainExp.level = 3; }, true},
        {"GiantsWithALimbToReturn", "velmora_giants", Flags({"10", "SB"}), true},
        {"GiantsWithTheLimbReturned", "velmora_giants", Flags({"10", "SB", "BD"}), false},
        {"GiantsWithALimbBeforeTheirStory", "velmora_giants", Flags({"SA"}), false},
        {"MerchantStatueToRestore", "velmora_griette_merchant", Flags({"BD"}), true},
        {"MerchantStatueRestored", "velmora_griette_merchant", Flags({"BD", "G2"}), false},
        {"ExplorerStatueWhenOnlyTheMerchantIsRestored", "velmora_griette_explorer", Flags({"BD", "G2"}), true},
        {"MusicianStatueOutsideTheCampaign", "velmora_griette_musician", Flags({"BD"}, false), false},
        {"ShipwreckNeedsABiggerCrew", "velmora_shipwreck", [](GlowWorld& w) { Wrecked(w, 5); }, false},
        {"ShipwreckWithABigEnoughShip", "velmora_shipwreck", [](GlowWorld& w) { Wrecked(w, 40); }, true},
        {"MarketNever", "velmora_market", Flags({"6", "BD", "AD"}), false},
    };
}

class GlowTableTest : public IslandIconsTest, public ::testing::WithParamInterface<GlowCase> {};

// Checks each row twice: first the decision itself through glowNeeded, then its effect, by running
// one frame and looking at whether the glow object is active. If the first holds and the second
// fails, the fault lies in the per-frame update and not in the rules.
TEST_P(GlowTableTest, GlowsExactlyWhenTheTableSays) {
    const GlowCase& c = GetParam();
    BuildingInteractionIcon* icon = Draw(c.key);
    // The record is the one behind the drawn icon, which is why the icon has to exist before the
    // row's setUp can run.
    GlowWorld world{session, *map, *icon->islandTile()};
    c.setUp(world);
    EXPECT_EQ(icon->glowNeeded(session), c.glows);
    // Nothing is handed in here, so the glow itself follows the table.
    host.Step(1);
    EXPECT_EQ(icon->glow->GetGameObject()->IsActiveSelf(), c.glows);
}

// The generator uses the row's name in place of an index, so a failure reads as
// GlowsExactlyWhenTheTableSays/FuelDepotAtStep2 and a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Buildings, GlowTableTest, ::testing::ValuesIn(GlowCases()),
                         [](const ::testing::TestParamInfo<GlowCase>& info) { return std::string(info.param.name); });

// ---- quests handed in here ----

TEST_F(IslandIconsTest, AQuestThatCannotBeHandedInDoesNotGlowButASecondOneThatCanDoes) {
    // The table keeps the market dark, so a glow seen in this test has to come from a quest.
    BuildingInteractionIcon* icon = Draw("velmora_market");
    const int32_t tile = icon->islandTile()->tileId;
    // Gems the hold does not have.
    auto waiting = Quest(Steps(Delivery(island->islandId, tile, {{"res_gem", 3}})), island->islandId, tile);
    // Confirms the premise that the delivery cannot be completed yet. It must come before the next
    // line, which moves the quest away.
    ASSERT_EQ(waiting->CanComplete(session), Status::NONE);
    ASSERT_TRUE(session.AddQuest(std::move(waiting)));
    host.Step(1);
    EXPECT_FALSE(icon->glow->GetGameObject()->IsActiveSelf());

    // Same island and same tile as the first quest, which stays in the session. The glow must
    // therefore come from looking past the blocked quest to one that can be handed in.
    auto visit = Quest(Steps(Visit(island->islandId, tile)), island->islandId, tile);
    ASSERT_NE(visit->CanComplete(session), Status::NONE);
    ASSERT_TRUE(session.AddQuest(std::move(visit)));
    host.Step(1);
    EXPECT_TRUE(icon->glow->GetGameObject()->IsActiveSelf());
}

TEST_F(IslandIconsTest, AQuestHereOverridesTheTable) {
    // The post office has new mail, but a quest that cannot be handed in yet decides.
    BuildingInteractionIcon* icon = Draw("velmora_postoffice");
    session.ReceiveMail(Mail(1), false, false);
    // Sets the baseline: the table does say glow, so the dark icon at the end can be put down to
    // the quest added in between.
    ASSERT_TRUE(icon->glowNeeded(session));
    const int32_t tile = icon->islandTile()->tileId;
    ASSERT_TRUE(session.AddQuest(Quest(Steps(Delivery(island->islandId, tile, {{"res_gem", 3}})), island->islandId, tile)));
    host.Step(1);
    EXPECT_FALSE(icon->glow->GetGameObject()->IsActiveSelf());
}

// ---- fading in and pulsing ----

TEST_F(IslandIconsTest, IconAndGlowStayInvisibleUntilTheShipDocksThenPulseWithTheIcon) {
    BuildingInteractionIcon* icon = Draw("velmora_postoffice");
    session.ReceiveMail(Mail(1), false, false);
    host.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(icon->sr->GetColor().a, 0.f);
    // The glow object is already active before docking and is hidden by its alpha alone. Being
    // needed and being visible are separate things, so test the one that is meant.
    EXPECT_TRUE(icon->glow->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(icon->glow->GetColor().a, 0.f);
    EXPECT_EQ(icon->glow->GetSprite(), icon->sr->GetSprite());

    // The icon is drawn before this message goes out and so can hear it. The FadeIn test below
    // covers an icon that starts its fade without the message.
    ObserverEngine::instance()->SendGameMessage(BuildingInteractionIcon::SHIP_INFO_CHANNEL,
                                                ObserverEngine::ObserverMessage(BuildingInteractionIcon::SHIP_DOCKED_KEY));
    host.StepSeconds(1.f);
    // Strictly between 0 and 1 after one second and exactly 1 after three, so the fade is gradual
    // and its length is bounded without being fixed.
    const float halfway = icon->sr->GetColor().a;
    EXPECT_GT(halfway, 0.f);
    EXPECT_LT(halfway, 1.f);
    host.StepSeconds(2.f);
    EXPECT_FLOAT_EQ(icon->sr->GetColor().a, 1.f);

    // The glow's alpha is the icon's times |sin(4 t)| x 0.75 + 0.25, t in real seconds, so it
    // keeps pulsing while the game is paused.
    engine::Time::SetTimeScale(0.f);
    for (int frame = 0; frame < 3; ++frame) {
        host.Step(1, 0.05f);
        // Read after the step, so that it is the same real time the icon used for this frame. The
        // icon's alpha is 1 by now and drops out of the product: where the sine is 0 the glow
        // stands at 0.25, where it is 1 or -1 the glow reaches 1.
        const float t = static_cast<float>(engine::Time::RealtimeSinceStartup());
        EXPECT_NEAR(icon->glow->GetColor().a, std::fabs(std::sin(4.f * t)) * 0.75f + 0.25f, 1e-4f) << t;
    }
    // The scale is set through a static call and not held by this test, so it is put back before
    // leaving. The checks above use EXPECT, which lets a failing run get here too.
    engine::Time::SetTimeScale(1.f);
}

// No docking message is sent here; the direct call has to start the fade by itself.
TEST_F(IslandIconsTest, FadeInShowsABuildingDrawnAfterDocking) {
    BuildingInteractionIcon* icon = Draw("velmora_market");
    icon->FadeIn();
    host.StepSeconds(3.f);
    EXPECT_FLOAT_EQ(icon->sr->GetColor().a, 1.f);
}

// ---- the tap ----

TEST_F(IslandIconsTest, ATapSoundsShowsThePressedLookForHalfASecondAndOpensThePanel) {
    BuildingInteractionIcon* icon = Draw("velmora_market");
    // Taken before the tap, since the tap swaps the sprite and the last check needs the original
    // to compare with.
    const engine::SpritePtr normal = icon->sr->GetSprite();
    icon->OnTap();
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_EQ(icon->sr->GetSprite(), icon->pressedSprite);
    EXPECT_TRUE(PanelOpen());
    host.Step(3);  // 0.375 s
    EXPECT_EQ(icon->sr->GetSprite(), icon->pressedSprite);
    // A default step is 0.125 s, so five steps make 0.625 s, past the half second. The earlier
    // check at 0.375 s lies safely inside it.
    host.Step(2);
    EXPECT_EQ(icon->sr->GetSprite(), normal);
}

TEST_F(IslandIconsTest, ATapWhileAnyMenuIsOpenIsIgnored) {
    BuildingInteractionIcon* market = Draw("velmora_market");
    BuildingInteractionIcon* bank = Draw("velmora_bank");
    market->OnTap();
    host.Step(1);
    ASSERT_TRUE(MenuManager::currentManager()->hasMenuOpen());
    // Kept for comparison by address: the same pointer after the second tap shows that the
    // market's rows were not rebuilt.
    BuildingProcessor::BuildingInteractor* marketRows = market->LastProcessor();
    bank->OnTap();
    // The one sound belongs to the market's tap. An ignored tap must stop before the sound, the
    // pressed look and the processor, which this and the next two checks cover in turn.
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_EQ(bank->pressedTime, 0.f);
    EXPECT_EQ(bank->LastProcessor(), nullptr);
    EXPECT_EQ(market->LastProcessor(), marketRows);
}

TEST_F(IslandIconsTest, ABuildingWithoutAProcessorSoundsAndPressesButOpensNothing) {
    BuildingInteractionIcon* tavern = Draw("velmora_tavern");
    // Guards the premise. If someone registers a processor for the tavern, this stops the test
    // with a clear reason, and another unregistered building is needed.
    ASSERT_FALSE(BuildingProcessorFactory::IsRegistered("velmora_tavern"));
    tavern->OnTap();
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_EQ(tavern->sr->GetSprite(), tavern->pressedSprite);
    host.Step(1);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(IslandIconsTest, APointerPressOnTheIconTapsItAndOneBesideItDoesNot) {
    BuildingInteractionIcon* icon = Draw("velmora_market", 3.f);
    // Aims 0.3 units above the icon's origin. The pointer works in screen coordinates, so both
    // this point and the one 3 units to its right go through the camera.
    const engine::Vector3 centre = icon->GetTransform()->Position() + engine::Vector3{0.f, 0.3f, 0.f};
    const engine::Vector2 beside = camera->WorldToScreenPoint(centre + engine::Vector3{3.f, 0.f, 0.f});
    engine::ScriptedInput::MoveMouse(beside.x, beside.y);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Left);
    // The miss is tried first on purpose: a hit opens the panel, and taps are ignored while a menu
    // is open, so a miss tried afterwards would prove nothing.
    host.Step(2);
    EXPECT_EQ(confirmSounds, 0);
    EXPECT_FALSE(PanelOpen());

    const engine::Vector2 on = camera->WorldToScreenPoint(centre);
    engine::ScriptedInput::MoveMouse(on.x, on.y);
    engine::ScriptedInput::TapMouseButton(engine::MouseButton::Left);
    host.Step(2);
    EXPECT_EQ(confirmSounds, 1);
    EXPECT_TRUE(PanelOpen());
}

// ---- tutorial gates ----

struct GateCase {
    const char* name;
    Step step;
    // The key of the building tapped, which need not be the one the tutorial is waiting for.
    const char* building;
    const char* notice;  // nullptr: the panel opens
};

class TutorialGateTest : public IslandIconsTest, public ::testing::WithParamInterface<GateCase> {};

// Taps one building at one tutorial step. A gated tap must show the notice and keep the panel
// shut; an allowed tap must open the panel and show no notice. Both sides are checked, so a gate
// that warns but still opens the panel fails.
TEST_P(TutorialGateTest, HoldsThePlayerToTheNextBuilding) {
    const GateCase& c = GetParam();
    session.tutorialStep = c.step;
    BuildingInteractionIcon* icon = Draw(c.building);
    icon->OnTap();
    host.Step(1);
    if (c.notice) {
        EXPECT_EQ(NoticeText(), T(c.notice));
        EXPECT_FALSE(PanelOpen());
    } else {
        EXPECT_EQ(NoticeText(), "");
        EXPECT_TRUE(PanelOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialGateTest,
    ::testing::Values(GateCase{"Step0Market", GameSession::START_SHOW_INTRO, "velmora_market", "fuel_the_ship_first"},
                      GateCase{"Step2FuelDepot", GameSession::FUEL_THE_SHIP_WAIT, "velmora_fueldepot", nullptr},
                      GateCase{"Step3TradePost", GameSession::GET_GUILD_TASK, "velmora_tradepost",
                               "get_the_postoffice_task_first_new"},
                      GateCase{"Step4PostOffice", GameSession::GET_GUILD_TASK_WAIT, "velmora_postoffice", nullptr},
                      GateCase{"Step5TradePost", GameSession::GOT_GUILD_TASK, "velmora_tradepost", nullptr},
                      GateCase{"Step5Market", GameSession::GOT_GUILD_TASK, "velmora_market", nullptr},
                      GateCase{"Step5Bank", GameSession::GOT_GUILD_TASK, "velmora_bank", nullptr},
                      GateCase{"Step6Market", GameSession::VISIT_MARKET, "velmora_market",
                               "purchase_wood_at_the_trade_post"},
                      GateCase{"Step6PostOffice", GameSession::VISIT_MARKET, "velmora_postoffice",
                               "purchase_wood_at_the_trade_post"},
                      GateCase{"Step6TradePost", GameSession::VISIT_MARKET, "velmora_tradepost", nullptr},
                      GateCase{"Step7Market", GameSession::COMPLETE_QUEST, "velmora_market", nullptr}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

// ---- first visits ----

// Closes the dialogue box that is up, as the player would.
void CloseDialog(FakeIslandScene& scene) {
    // The callback is taken out and the slot cleared before the call, because closing one box can
    // open the next, which puts its own callback in the same slot. Clearing afterwards would wipe
    // that one and the following CloseDialog would fail.
    auto close = std::move(scene.dialogClose);
    scene.dialogClose = nullptr;
    // A failing ASSERT leaves this helper but not the calling test, so callers also check the
    // number of dialogues.
    ASSERT_TRUE(close);
    close();
}

TEST_F(IslandIconsTest, TheCarrotsFirstVisitShowsTwoBoxesWakesTheCarrotAndOpensNoPanel) {
    Campaign();
    // A second building on the island, so the woken tile checked below has to be picked out as the
    // carrot's.
    Draw("velmora_market");
    BuildingInteractionIcon* carrot = Draw("velmora_carrot");
    carrot->OnTap();
    ASSERT_EQ(scene.dialogs.size(), 1u);
    EXPECT_EQ(scene.dialogs[0].character, "sad_carrot");
    EXPECT_EQ(scene.dialogs[0].header, T("velmora_carrot"));
    EXPECT_EQ(scene.dialogs[0].text, T("carrot_intro_1"));
    EXPECT_EQ(scene.dialogs[0].button, T("button_whats_wrong"));
    CloseDialog(scene);
    ASSERT_EQ(scene.dialogs.size(), 2u);
    EXPECT_EQ(scene.dialogs[1].text, T("carrot_intro_2"));
    EXPECT_EQ(scene.dialogs[1].button, T("button_i_can_play"));
    // The flag must wait for the second box. Set any earlier, it would count a half-read
    // introduction as seen.
    EXPECT_FALSE(session.hasFlag("12"));
    CloseDialog(scene);
    EXPECT_TRUE(session.hasFlag("12"));
    // Comparing the whole list shows that exactly one carrot was woken, once, and that it is the
    // one tapped.
    EXPECT_EQ(scene.carrotsWoken, std::vector<int32_t>{carrot->islandTile()->tileId});
    // Gives a panel that opens a frame late the chance to appear before its absence is checked.
    host.Step(1);
    EXPECT_FALSE(PanelOpen());

    carrot->OnTap();
    host.Step(1);
    EXPECT_EQ(scene.dialogs.size(), 2u);
    EXPECT_TRUE(PanelOpen());
}

// Without a campaign the introduction is skipped and flag 12 stays unset, so the visit is not
// recorded as a first one.
TEST_F(IslandIconsTest, OutsideACampaignTheCarrotOpensAtOnce) {
    BuildingInteractionIcon* carrot = Draw("velmora_carrot");
    carrot->OnTap();
    EXPECT_TRUE(scene.dialogs.empty());
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(session.hasFlag("12"));
}

// Unlike the carrot, the wise men open their panel within the first visit, as soon as the second
// box closes. The panel must stay shut between the two boxes.
TEST_F(IslandIconsTest, TheWiseMenGreetOnceInACampaignThenOpenThePanel) {
    Campaign();
    BuildingInteractionIcon* wisemen = Draw("velmora_wisemen");
    wisemen->OnTap();
    ASSERT_EQ(scene.dialogs.size(), 1u);
    EXPECT_EQ(scene.dialogs[0].character, "wiseman");
    EXPECT_EQ(scene.dialogs[0].header, T("wiseman_name"));
    EXPECT_EQ(scene.dialogs[0].text, T("wiseman_intro_1"));
    CloseDialog(scene);
    EXPECT_FALSE(PanelOpen());
    ASSERT_EQ(scene.dialogs.size(), 2u);
    EXPECT_EQ(scene.dialogs[1].button, T("button_wiseman_i_will"));
    CloseDialog(scene);
    EXPECT_TRUE(session.hasFlag("1"));
    EXPECT_TRUE(PanelOpen());
    // Needed before the next tap, which would otherwise be ignored because a menu is open.
    ClosePanel();

    wisemen->OnTap();
    EXPECT_EQ(scene.dialogs.size(), 2u);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(IslandIconsTest, TheHugeFishIntroducesItselfRevealsItsGoalAndLaterTellsItsName) {
    // The test and the map share this one goal, so the test can watch revealed change and later
    // set progress by hand. The amount of 800 puts the quarter mark at 200.
    auto goal = std::make_shared<FeedTheMonsterCondition>(800, false);
    map->gamemodeSettings.wincondition = goal;
    BuildingInteractionIcon* fish = Draw("velmora_hugefish");
    fish->OnTap();
    for (int box = 0; box < 3; ++box) {
        // An ASSERT because the next line indexes the list. It also proves that each close brings
        // up exactly one more box, and the goal must still be hidden before each of the three
        // closes.
        ASSERT_EQ(scene.dialogs.size(), static_cast<size_t>(box + 1));
        EXPECT_EQ(scene.dialogs[static_cast<size_t>(box)].character, "sam");
        EXPECT_FALSE(goal->revealed);
        CloseDialog(scene);
    }
    EXPECT_EQ(scene.dialogs[2].text, T("fish_intro_3"));
    EXPECT_TRUE(goal->revealed);
    EXPECT_TRUE(session.hasFlag("15"));
    EXPECT_TRUE(PanelOpen());
    ClosePanel();

    // A quarter fed is not yet more than a quarter.
    goal->progress = 200;
    fish->OnTap();
    EXPECT_EQ(scene.dialogs.size(), 3u);
    ClosePanel();

    // One above the quarter mark, 800 / 4 = 200, so the name dialogue must now come up. At exactly
    // 200 the tap above added no box.
    goal->progress = 201;
    fish->OnTap();
    ASSERT_EQ(scene.dialogs.size(), 4u);
    EXPECT_EQ(scene.dialogs[3].text, T("fish_clarification_1"));
    CloseDialog(scene);
    ASSERT_EQ(scene.dialogs.size(), 5u);
    EXPECT_EQ(scene.dialogs[4].header, T("sam_name"));
    CloseDialog(scene);
    EXPECT_TRUE(session.hasFlag("16"));
    EXPECT_TRUE(PanelOpen());
}

// ---- the camera ----

TEST_F(IslandIconsTest, ABuildingTwentyUnitsAwayOpensAtOnceWithoutMovingTheCamera) {
    BuildingInteractionIcon* icon = Draw("velmora_market", 20.f);
    icon->OnTap();
    EXPECT_TRUE(PanelOpen());
    // Two more frames would be enough for a glide to finish, so a camera still at 0 shows that
    // none was started.
    host.Step(2);
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().x, 0.f);
}

TEST_F(IslandIconsTest, ABuildingBeyondTwentyFiveUnitsOpensOnceTheCameraHasGlidedOver) {
    // To the left of the camera, so the distance has to be measured without regard to sign: -30
    // counts as 30, beyond the 25 units.
    BuildingInteractionIcon* icon = Draw("velmora_market", -30.f);
    icon->OnTap();
    // The panel must wait for the glide. Together with the check two frames later this shows that
    // the tap is held back and not dropped.
    EXPECT_FALSE(PanelOpen());
    host.Step(2);  // 0.25 s, past the 0.1 s glide
    EXPECT_FLOAT_EQ(camera->GetTransform()->Position().x, -30.f);
    EXPECT_TRUE(PanelOpen());
}

}  // namespace
}  // namespace velmora::testing
