// The special buildings of the island scene show their records' state and follow the model's
// news: the lighthouse's storeys, the mailboxes and their new-mail marker, the trade post's
// crates, the abandoned town, Ora's workshop, the giant hands and Griette's statues, the
// shipwreck and its chicken, the botanical garden and its trees, the giant fish, and the
// creatures that only bring the scene to life.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Mail.h"
#include "core/ObserverEngine.h"
#include "core/VelmoraPoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "island/Customer.h"
#include "island/displays/AbandonedProcessor.h"
#include "island/displays/BotanicalDisplay.h"
#include "island/displays/BotanicalTree.h"
#include "island/displays/ChickenCharacter.h"
#include "island/displays/CutsceneClouds.h"
#include "island/displays/FishGod.h"
#include "island/displays/GiantArms.h"
#include "island/displays/GrietteStatue.h"
#include "island/displays/MailChecker.h"
#include "island/displays/OldTower.h"
#include "island/displays/OraWorkshop.h"
#include "island/displays/ShipwreckChicken.h"
#include "island/displays/StaticMobSpawner.h"
#include "island/displays/TradeGuild.h"
#include "island/displays/WisemenTurtleDisplay.h"
#include "island/story/QuestAnimator.h"
#include "tests/core/BusRecorder.h"
#include "tests/island/IslandSceneFixture.h"
#include "trade/TradePost.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/GraduallyFillingText.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace islandscenetest {
namespace {

using velmora::ObserverEngine;
using Wreck = velmora::ShipWreckChickenTileStruct;

// A missing renderer or one without a sprite gives "", so a picture that is not there fails the
// comparison with a readable name mismatch instead of crashing the test.
std::string SpriteName(const engine::SpriteRenderer* renderer) {
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->Name() : "";
}
// The displays' own art only. The everyday building pictures lie under "island/buildings/" and are
// spelled out where a test expects them.
std::string Art(const std::string& name) { return "island/displays/" + name; }

// Shared steps for the building tests. A test lays out an island, sets records, goals or session
// flags, loads, and then looks up the display. What should show on arrival has to be set before
// the load; a later change needs a message or a call on the scene or the display.
class BuildingDisplaysTest : public IslandSceneTest {
protected:
    // The player's ship at an island of these buildings; the scene loaded and the ship docked.
    IslandMapStruct& Island(std::initializer_list<const char*> keys, Type type = Type::City) {
        // The keys become tiles in the order given, so the first key is tile 0 for DisplayAt,
        // Picture and Record.
        return AddIsland(type, Owner::ByAiNonPurchasable, keys);
    }
    void LoadDocked() {
        Load();
        Settle();
    }
    template <class T>
    T* DisplayAt(int32_t tile) {
        engine::GameObject* building = Renderer()->DrawnBuilding(tile);
        // Null when nothing is drawn on the tile or the building has no such component, which is
        // why tests assert on the result before they read from it.
        return building ? building->GetComponentInChildren<T>(true) : nullptr;
    }
    engine::SpriteRenderer* Picture(int32_t tile) {
        // Looked up afresh at each call, so a check after a change reads the sprite shown at that
        // moment.
        return velmora::IslandChainRenderer::BuildingSprite(Renderer()->DrawnBuilding(tile));
    }
    template <class T>
    T& Record(IslandMapStruct& island, int32_t tile) {
        // Casting to a reference throws std::bad_cast if the record is of another type, so a wrong
        // key ends the test at once. The result refers to the island's own record, and writing
        // through it changes the model the scene reads.
        return dynamic_cast<T&>(*island.tiles[static_cast<size_t>(tile)]);
    }
    static void Send(const char* channel, ObserverEngine::ObserverMessage message) {
        // Tests check displays straight after this with no frame in between, so a listener that is
        // expected to react has to do so during the call.
        ObserverEngine::instance()->SendGameMessage(channel, message);
    }
    void LighthouseGoal(int32_t progress) {
        // Call this before LoadDocked, because the arrival look is taken from the goal's progress.
        // The map shares ownership, so the goal outlives this helper.
        auto goal = std::make_shared<velmora::BuildLighthouseWincondition>(5, true);
        goal->progress = progress;
        Map().gamemodeSettings.wincondition = goal;
    }
};

// ---- the lighthouse ----

class LighthouseDisplayTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<int32_t> {};

// The progress is the number in the art's name: progress 3 shows "lighthouse_3", and 0 has a
// picture of its own.
TEST_P(LighthouseDisplayTest, ShowsTheStoreysOfTheGoalsProgressOnArrival) {
    LighthouseGoal(GetParam());
    Island({"velmora_lighthouse"});
    LoadDocked();
    EXPECT_EQ(SpriteName(Picture(0)), Art("lighthouse_" + std::to_string(GetParam())));
}

// Both ends of the range and one storey between them.
INSTANTIATE_TEST_SUITE_P(Progress, LighthouseDisplayTest, ::testing::Values(0, 3, 5));

// The step to storey n plays upgradeAnimations[n - 1]: going from 3 to 4 enables index 3 and
// leaves index 2, the step before it, alone. The animation's first frame shows at once, and the
// finished storey's picture replaces it at the end.
TEST_F(BuildingDisplaysTest, ABuildingStepPlaysItsAnimationAndEndsOnTheNewStorey) {
    LighthouseGoal(3);
    Island({"velmora_lighthouse"});
    LoadDocked();
    auto* tower = DisplayAt<velmora::OldTower>(0);
    ASSERT_NE(tower, nullptr);
    // Five animations for the steps to storeys 1 to 5. The indexing below depends on there being
    // none for storey 0.
    ASSERT_EQ(tower->upgradeAnimations.size(), 5u);
    ObserverEngine::ObserverMessage step(velmora::BuildLighthouseWincondition::BUILD_PROGRESS_KEY);
    // The goal itself still says 3 here, so the 4 the tower shows has to come from the message.
    // The int32_t is written out so that the stored value has exactly that type.
    step.Set(velmora::BuildLighthouseWincondition::PROGRESS_IDX, int32_t{4});
    Send(velmora::BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL, step);
    EXPECT_TRUE(tower->upgradeAnimations[3]->IsEnabled());
    EXPECT_FALSE(tower->upgradeAnimations[2]->IsEnabled());
    EXPECT_EQ(SoundCount("buildingDoneBuilt"), 1);
    EXPECT_EQ(SpriteName(Picture(0)), Art("lighthouse_build_4_0"));
    // Long enough for the animation to run out. Switching it off and showing the plain storey
    // picture both belong to its end.
    Seconds(2.0f);
    EXPECT_FALSE(tower->upgradeAnimations[3]->IsEnabled());
    EXPECT_EQ(SpriteName(Picture(0)), Art("lighthouse_4"));
}

TEST_F(BuildingDisplaysTest, AStepWithoutAnAnimationShowsTheNewStoreyAtOnce) {
    LighthouseGoal(3);
    Island({"velmora_lighthouse"});
    LoadDocked();
    auto* tower = DisplayAt<velmora::OldTower>(0);
    ASSERT_NE(tower, nullptr);
    // With the list empty there is no entry for storey 4, so Refresh has to find that out before
    // indexing, go straight to the final picture and leave out the building sound as well.
    tower->upgradeAnimations.clear();
    tower->Refresh(4, true);
    EXPECT_EQ(SpriteName(Picture(0)), Art("lighthouse_4"));
    EXPECT_EQ(SoundCount("buildingDoneBuilt"), 0);
    // Other news on the lighthouse's channel changes nothing.
    Send(velmora::BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL, ObserverEngine::ObserverMessage("something_else"));
    EXPECT_EQ(SpriteName(Picture(0)), Art("lighthouse_4"));
}

// ---- the post ----

// Notes are never marked read, so only letters count.
TEST_F(BuildingDisplaysTest, TheNewMailMarkerShowsWhileAnyLetterIsUnread) {
    Island({"velmora_postoffice"});
    // Two letters and a note; the last argument is true for the note alone. The reads below take
    // the front and the back of playerMail, so the test counts on the letters lying at the two
    // ends with the note between them, although the note came last.
    session->ReceiveMail(velmora::Mail(1), true, false);
    session->ReceiveMail(velmora::Mail(3), true, false);
    session->ReceiveMail(velmora::Mail(2), true, true);
    LoadDocked();
    auto* checker = DisplayAt<velmora::MailChecker>(0);
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->MarkerShown());
    // Drawn two orders in front of the post office.
    auto* marker = checker->newMailSprite->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(marker->SortingOrder(), Picture(0)->SortingOrder() + 2);
    // It bobs.
    const float y = checker->newMailSprite->GetTransform()->LocalPosition().y;
    // The check asks only for a different height. A bob that repeats within exactly half a second
    // would be back where it began and fail, so keep this in mind when changing its speed.
    Seconds(0.5f);
    EXPECT_NE(checker->newMailSprite->GetTransform()->LocalPosition().y, y);
    // ReadMail is handed a plain pointer while playerMail keeps owning the letter. One letter read
    // leaves one unread, so the marker has to stay up.
    session->ReadMail(session->playerMail.front().get());
    EXPECT_TRUE(checker->MarkerShown()) << "the second letter is still unread";
    session->ReadMail(session->playerMail.back().get());
    EXPECT_FALSE(checker->MarkerShown()) << "an unread note keeps no marker up";
}

TEST_F(BuildingDisplaysTest, AGuildShowsItsMailboxOnceOneIsBuiltThere) {
    IslandMapStruct& island = Island({"velmora_tradeguild"});
    session->ReceiveMail(velmora::Mail(1), true, false);
    LoadDocked();
    auto* guild = DisplayAt<velmora::TradeGuild>(0);
    ASSERT_NE(guild, nullptr);
    ASSERT_NE(guild->mailbox, nullptr);
    auto* checker = guild->mailbox->GetComponent<velmora::MailChecker>();
    // Two separate switches are checked: the mailbox object is inactive and its checker component
    // is disabled. The marker depends on the mailbox as well as on unread mail, and the letter
    // received above is there to prove that.
    EXPECT_FALSE(guild->mailbox->IsActiveSelf());
    EXPECT_FALSE(checker->IsEnabled());
    EXPECT_FALSE(checker->MarkerShown()) << "no mailbox, no marker, whatever is unread";
    // A letter read elsewhere does not bring the marker of a guild without a mailbox.
    Send(velmora::Mail::MAIL_CHANNEL, ObserverEngine::ObserverMessage(velmora::Mail::MAIL_READ_KEY));
    EXPECT_FALSE(checker->MarkerShown());
    // The record changes first and the message follows, because the guild looks at its record when
    // the news comes. Sent the other way round, the message would find no mailbox.
    Record<velmora::TradeGuildTileStruct>(island, 0).InstallMailbox();
    Send(velmora::Mail::MAIL_CHANNEL, ObserverEngine::ObserverMessage(velmora::Mail::MAILBOX_BUILT_KEY));
    EXPECT_TRUE(guild->mailbox->IsActiveSelf());
    // The mailbox object turns active during the message, while the checker and its marker are
    // given a few frames to follow.
    Seconds(0.25f);
    EXPECT_TRUE(checker->IsEnabled());
    EXPECT_TRUE(checker->MarkerShown());
}

TEST_F(BuildingDisplaysTest, AGuildBuiltWithAMailboxShowsItOnArrival) {
    IslandMapStruct& island = Island({"velmora_tradeguild"});
    // Set before the load and without a message, so this covers the look on arrival rather than
    // the reaction to news.
    Record<velmora::TradeGuildTileStruct>(island, 0).InstallMailbox();
    LoadDocked();
    auto* guild = DisplayAt<velmora::TradeGuild>(0);
    ASSERT_NE(guild, nullptr);
    EXPECT_TRUE(guild->mailbox->IsActiveSelf());
    EXPECT_FALSE(guild->mailbox->GetComponent<velmora::MailChecker>()->MarkerShown()) << "nothing unread";
}

// ---- the trade post ----

struct CratesCase {
    // Levels count from zero, so level n shows n + 1 stacks. The flags in shown follow the order
    // of storageTiles.
    int32_t level;
    std::vector<bool> shown;
};

class TradePostCratesTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<CratesCase> {};

TEST_P(TradePostCratesTest, ShowsOneStackMorePerLevel) {
    IslandMapStruct& island = Island({"velmora_tradepost"});
    // Has to be set before the load, since no message about the level is sent afterwards.
    Record<velmora::TradePostTileStruct>(island, 0).buildingLevel = GetParam().level;
    LoadDocked();
    auto* post = DisplayAt<velmora::TradePost>(0);
    ASSERT_NE(post, nullptr);
    // Compares addresses: the display must point at the island's own record, not at a copy that
    // would miss later changes.
    EXPECT_EQ(post->tile, &Record<velmora::TradePostTileStruct>(island, 0));
    std::vector<bool> shown;
    // Gathering the flags into one vector checks the number of stacks too: a fifth stack, or a
    // missing one, fails the comparison even if the others are right.
    for (engine::GameObject* crates : post->storageTiles) shown.push_back(crates->IsActiveSelf());
    EXPECT_EQ(shown, GetParam().shown);
}

// Level 0 shows one stack, level 2 shows three and level 3 shows all four.
INSTANTIATE_TEST_SUITE_P(Levels, TradePostCratesTest,
                         ::testing::Values(CratesCase{0, {true, false, false, false}}, CratesCase{2, {true, true, true, false}},
                                           CratesCase{3, {true, true, true, true}}));

// ---- the abandoned town ----

struct TownCase {
    const char* key;
    bool abandoned;
};

class AbandonedTownDisplayTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<TownCase> {
protected:
    // The three record types are cast to one by one to reach their abandoned fields. The last cast
    // is to a reference, so any other record throws instead of giving a null. Returning a
    // reference lets the caller set the flag in place.
    static bool& Abandoned(IslandTileStruct& record) {
        if (auto* house = dynamic_cast<velmora::HouseTileStruct*>(&record)) return house->abandoned;
        if (auto* post = dynamic_cast<velmora::TradePostTileStruct*>(&record)) return post->abandoned;
        return dynamic_cast<velmora::ShipVendorTileStruct&>(record).abandoned;
    }
};

TEST_P(AbandonedTownDisplayTest, AnAbandonedBuildingLooksEmptyAndNobodyStandsAboutIt) {
    IslandMapStruct& island = Island({GetParam().key});
    Abandoned(*island.tiles[0]) = GetParam().abandoned;
    LoadDocked();
    auto* empty = DisplayAt<velmora::AbandonedProcessor>(0);
    ASSERT_NE(empty, nullptr);
    const std::string normal = std::string("island/buildings/") + GetParam().key;
    // The two looks come from different folders: for "velmora_house" the normal one is
    // "island/buildings/velmora_house" and the empty one
    // "island/displays/velmora_house_abandoned".
    EXPECT_EQ(SpriteName(Picture(0)), GetParam().abandoned ? Art(std::string(GetParam().key) + "_abandoned") : normal);
    auto* spawner = DisplayAt<velmora::StaticMobSpawner>(0);
    ASSERT_NE(spawner, nullptr);
    if (GetParam().abandoned) {
        // The flag is set before the load, so the spawner must already see the building as
        // abandoned when it would place its figures.
        EXPECT_TRUE(spawner->spawnedMobs.empty());
        // The rescued crew moves in: the normal look comes back.
        velmora::QuestAnimator::OnQuestOverProcessor("swq");
        // Checked without a frame in between, so the picture has to change during the call. The
        // test does not clear the record's flag itself.
        EXPECT_EQ(SpriteName(Picture(0)), normal);
    } else {
        // The first spot always gets someone with the default chances.
        EXPECT_FALSE(spawner->spawnedMobs.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Town, AbandonedTownDisplayTest,
                         ::testing::Values(TownCase{"velmora_house", true}, TownCase{"velmora_house", false},
                                           TownCase{"velmora_tradepost", true}, TownCase{"velmora_shipshop", true},
                                           TownCase{"velmora_shipshop", false}),
                         [](const auto& info) {
                             // Cuts the eight characters of "velmora_", so the house gives
                             // "house_abandoned" and "house_lived_in". Test names must be unique
                             // within the suite, and the suffix keeps the two runs of one key
                             // apart.
                             return std::string(info.param.key).substr(8) + (info.param.abandoned ? "_abandoned" : "_lived_in");
                         });

// Chances are percentages, and a diminish value is taken off its chance after a figure of that
// kind is made. The last two numbers are the figures expected over the five spots.
struct SpawnCase {
    const char* name;
    int32_t animalChance, animalDiminish, humanChance, humanDiminish;
    int animals, people;
};

class StandingFiguresTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<SpawnCase> {};

// Three spots for an animal or a person and two for people; chances of 0 or 100 make the draws
// certain, so the thinning out is what is counted.
TEST_P(StandingFiguresTest, ChancesThinOutWithEveryFigureMade) {
    Island({"velmora_market"});
    LoadDocked();
    const SpawnCase& c = GetParam();
    // The spawner is built by hand on an object of its own, so its spots and chances can be set
    // before its first frame. No building's own figures get into the count.
    engine::GameObject* street = engine::GameObject::Create("Street");
    for (const char* name : {"A0", "A1", "A2", "H0", "H1"}) engine::GameObject::Create(name, street);
    auto* spawner = street->AddComponent<velmora::StaticMobSpawner>();
    // The spots are picked by child index, which follows the order of creation above: children 0
    // to 2 are the mixed spots, 3 and 4 those for people. Adding a name in the middle of that list
    // would shift them.
    for (int i = 0; i < 3; ++i) spawner->packAnimalOrHumanPositions.push_back(street->GetTransform()->Children()[i]);
    for (int i = 3; i < 5; ++i) spawner->humanPositions.push_back(street->GetTransform()->Children()[i]);
    spawner->animalChance = c.animalChance;
    spawner->animalChanceDiminish = c.animalDiminish;
    spawner->humanSpawnChance = c.humanChance;
    spawner->humanChanceDiminish = c.humanDiminish;
    // The figures are made in this first frame, so spots and chances set any later would not
    // count.
    host->Step(1);
    int animals = 0, people = 0;
    // The list holds handles, which are checked for a live object before use. A Customer component
    // marks a person, and a figure without one counts as an animal.
    for (auto& mob : spawner->spawnedMobs) {
        ASSERT_NE(mob.Get(), nullptr);
        (mob.Get()->GetComponent<velmora::Customer>() ? people : animals) += 1;
    }
    EXPECT_EQ(animals, c.animals);
    EXPECT_EQ(people, c.people);
    // Spawning twice makes no more.
    spawner->Spawn();
    // The list is already filled, so a second call has to leave it alone; otherwise the street
    // would fill up with doubles.
    EXPECT_EQ(static_cast<int>(spawner->spawnedMobs.size()), c.animals + c.people);
}

// The first case also fixes the order of the draws: with both chances at 100 the three mixed spots
// all go to animals, so the animal is drawn before the person. In the second case the animal
// chance falls from 100 to 0 after one, leaving two mixed spots and two human ones for four
// people.
INSTANTIATE_TEST_SUITE_P(Chances, StandingFiguresTest,
                         ::testing::Values(SpawnCase{"AnimalsEverywhere", 100, 0, 100, 0, 3, 2},
                                           // 100, then 0 after the first animal: the rest are people.
                                           SpawnCase{"OneAnimalThenPeople", 100, 100, 100, 0, 1, 4},
                                           // 100, then 0 after the first person: nobody else.
                                           SpawnCase{"OnePersonOnly", 0, 0, 100, 100, 0, 1},
                                           SpawnCase{"Nobody", 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Ora's workshop, the hands and the statues ----

TEST_F(BuildingDisplaysTest, OrasWorkshopShowsBuiltFromItsRecordAndWhenTheSceneIsTold) {
    // Tile 0 is a house so that the call can be refused at the end. Tile 1 stays a ruin and tile 2
    // is built by its record, which shows that two workshops on one island keep separate looks.
    IslandMapStruct& island = Island({"velmora_house", "velmora_ora_workshop", "velmora_ora_workshop"});
    Record<velmora::OrasWorkshopTileStruct>(island, 2).isBuilt = true;
    LoadDocked();
    auto* ruin = DisplayAt<velmora::OraWorkshop>(1);
    auto* built = DisplayAt<velmora::OraWorkshop>(2);
    ASSERT_NE(ruin, nullptr);
    EXPECT_FALSE(ruin->IsShownBuilt());
    EXPECT_TRUE(built->IsShownBuilt());
    // Takes the tile's index and answers whether a workshop is drawn there. The record of tile 1
    // is not set by the test, so the new look comes from this call.
    EXPECT_TRUE(scene->MarkOraWorkshopBuilt(1));
    EXPECT_TRUE(ruin->IsShownBuilt());
    EXPECT_EQ(SpriteName(Picture(1)), Art("ora_workshop_built"));
    EXPECT_FALSE(scene->MarkOraWorkshopBuilt(0)) << "a house has no workshop look";
}

TEST_F(BuildingDisplaysTest, TheHandsRiseWhenRestoredAndStandIdleFromThenOn) {
    Island({"velmora_hands"}, Type::GiantHands);
    LoadDocked();
    auto* arms = DisplayAt<velmora::GiantArms>(0);
    ASSERT_NE(arms, nullptr);
    EXPECT_EQ(SpriteName(Picture(0)), Art("hands_broken"));
    EXPECT_FALSE(arms->idleAnimation->IsEnabled());
    // The flag is what an arrival goes by, as the next test shows; the call after it starts the
    // rise during the current visit. The first frame of the rise has to show before any time
    // passes.
    session->AddFlag("HR");
    scene->RebuildGiantArms();
    EXPECT_TRUE(arms->buildingAnimation->IsEnabled());
    EXPECT_EQ(SpriteName(Picture(0)), Art("hands_rise_0"));
    Seconds(2.0f);
    EXPECT_FALSE(arms->buildingAnimation->IsEnabled());
    EXPECT_TRUE(arms->idleAnimation->IsEnabled());
    // rfind with position 0 tests for a prefix. The idle animation keeps changing its frames, so
    // the exact one shown after two seconds is left open.
    EXPECT_EQ(SpriteName(Picture(0)).rfind(Art("hands_idle_"), 0), 0u);
}

TEST_F(BuildingDisplaysTest, RestoredHandsStandIdleOnArrival) {
    Island({"velmora_hands"}, Type::GiantHands);
    // With the flag set before the load there is nothing left to play: the idle animation runs
    // from the start and no rebuild is asked for.
    session->AddFlag("HR");
    LoadDocked();
    EXPECT_TRUE(DisplayAt<velmora::GiantArms>(0)->idleAnimation->IsEnabled());
}

struct StatueCase {
    const char* key;
    const char* flag;
};

class StatueDisplayTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<StatueCase> {};

TEST_P(StatueDisplayTest, ItsOwnFlagShowsItRestoredAndARestorationEndsInTheCallbackOnce) {
    // The house on tile 1 is there for the second half, as a record without a statue.
    IslandMapStruct& island = Island({GetParam().key, "velmora_house"});
    LoadDocked();
    auto* statue = DisplayAt<velmora::GrietteStatue>(0);
    ASSERT_NE(statue, nullptr);
    // Each statue checks a flag of its own, so restoring one does not make the others look
    // restored.
    EXPECT_EQ(statue->RESTORATION_FLAG_CHECK, GetParam().flag);
    EXPECT_FALSE(statue->restoredAnimation->IsEnabled());
    int done = 0;
    // The callback writes to a local by reference, so it has to run before the test ends; the wait
    // below sees to that. It must come after the restoration animation and exactly once, because a
    // second call would move the story on twice.
    scene->RebuildStatue(*island.tiles[0], [&] { ++done; });
    EXPECT_TRUE(statue->restorationAnimation->IsEnabled());
    EXPECT_EQ(done, 0) << "the story waits for the restoration";
    Seconds(3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(statue->restoredAnimation->IsEnabled());
    // A record that is not drawn here goes on at once.
    int elsewhere = 0;
    // There is no animation to wait for, so the callback runs inside the call. Dropping it would
    // leave the story waiting for good. The first statue's callback must not run again either.
    scene->RebuildStatue(*island.tiles[1], [&] { ++elsewhere; });
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(done, 1);
}

TEST_P(StatueDisplayTest, AStatueRestoredInAnEarlierVisitShowsRestored) {
    Island({GetParam().key});
    // The flag alone, set before the load, brings the restored look; no restoration is played and
    // no callback is involved.
    session->AddFlag(GetParam().flag);
    LoadDocked();
    EXPECT_TRUE(DisplayAt<velmora::GrietteStatue>(0)->restoredAnimation->IsEnabled());
}

// The name generator cuts the sixteen characters of "velmora_griette_", which leaves "explorer",
// "merchant" and so on as test names.
INSTANTIATE_TEST_SUITE_P(Statues, StatueDisplayTest,
                         ::testing::Values(StatueCase{"velmora_griette_explorer", "G1"}, StatueCase{"velmora_griette_merchant", "G2"},
                                           StatueCase{"velmora_griette_builder", "G3"}, StatueCase{"velmora_griette_musician", "G4"}),
                         [](const auto& info) { return std::string(info.param.key).substr(16); });

// ---- the shipwreck and its chicken ----

TEST(ShipwreckChickenLooks, AGrowingChickenNeverWearsTheGrownLook) {
    struct Case {
        int32_t growth, variants, look;
    };
    // The last variant is the grown look, so a growing chicken stops one short of it. Of four
    // variants it may wear 0 to 2, and growth 15 stays at 2. Of two, only 0 is left. With a single
    // variant the limit would fall below zero, and the result still has to be a valid index, 0.
    for (const Case& c : {Case{0, 4, 0}, Case{7, 4, 1}, Case{10, 4, 2}, Case{15, 4, 2}, Case{15, 2, 0}, Case{8, 1, 0}}) {
        SCOPED_TRACE("growth " + std::to_string(c.growth) + " of " + std::to_string(c.variants));
        EXPECT_EQ(velmora::ShipwreckChicken::GrowingVariant(c.growth, c.variants), c.look);
    }
}

// One row gives the record's state and everything the island should show for it. The icon name
// also stands for the pressed picture, which is the same name with "_pressed" added.
struct WreckCase {
    const char* name;
    int16_t status, stage;
    int32_t growth;
    std::string island;  // "" for the wreck's own picture
    std::string icon;
    bool debris;
    int32_t chicken;  // the chicken's look, -1 for none
};

class ShipwreckDisplayTest : public BuildingDisplaysTest, public ::testing::WithParamInterface<WreckCase> {};

TEST_P(ShipwreckDisplayTest, TheIslandItsIconAndTheChickenFollowTheRecord) {
    const WreckCase& c = GetParam();
    IslandMapStruct& island = Island({"velmora_shipwreck"}, Type::Shipwreck);
    auto& wreck = Record<Wreck>(island, 0);
    // All three fields go in before the load, so the display meets a consistent record on arrival
    // and has no chance to show an in-between state.
    wreck.status = c.status;
    wreck.chickenStage = c.stage;
    wreck.chickenGrowth = c.growth;
    LoadDocked();
    auto* display = DisplayAt<velmora::ShipwreckChicken>(0);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(SpriteName(Picture(0)), c.island.empty() ? "island/buildings/velmora_shipwreck" : Art(c.island));
    auto* icon = Renderer()->DrawnBuilding(0)->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
    EXPECT_EQ(SpriteName(icon->sr), Art(c.icon));
    EXPECT_EQ(icon->pressedSprite->Name(), Art(c.icon + "_pressed"));
    EXPECT_EQ(display->debris->IsActiveSelf(), c.debris);
    // The wrecked island counts as visible only when both its component is enabled and its object
    // is active. It has to come and go together with the debris.
    EXPECT_EQ(display->wreckedisle->IsEnabled() && display->wreckedisle->GetGameObject()->IsActiveSelf(), c.debris);
    EXPECT_EQ(display->ChickenVariant(), c.chicken);
    // The look and the object must agree: a variant of -1 means there is no chicken at all, and
    // any look from 0 up means there is one.
    EXPECT_EQ(display->Chicken() != nullptr, c.chicken >= 0);
}

// "FullyGrownButWaiting" and "Hen" have the same stage and growth and differ in status alone.
// Growth 15 therefore still gives look 2, and it takes the CHICKEN status to give look 3.
INSTANTIATE_TEST_SUITE_P(
    States, ShipwreckDisplayTest,
    ::testing::Values(WreckCase{"Normal", Wreck::NORMAL, Wreck::NEEDS_WHEAT, 0, "", "icon_empty", false, -1},
                      WreckCase{"Wrecked", Wreck::SHIPWRECKED, Wreck::NEEDS_WHEAT, 0, "", "icon_wreck", true, -1},
                      WreckCase{"ClearedNeedsWheat", Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_WHEAT, 0, "shipwreck_cleared", "icon_chicken", false, -1},
                      WreckCase{"NestNeedsEgg", Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_EGG, 0, "shipwreck_nest", "icon_chicken", false, -1},
                      WreckCase{"ChickJustHatched", Wreck::WAITING_FOR_CHICKEN, Wreck::GROWING, 0, "shipwreck_nest", "icon_chicken", false, 0},
                      WreckCase{"FullyGrownButWaiting", Wreck::WAITING_FOR_CHICKEN, Wreck::GROWING, 15, "shipwreck_nest", "icon_chicken", false, 2},
                      WreckCase{"Hen", Wreck::CHICKEN, Wreck::GROWING, 15, "shipwreck_nest", "icon_chicken", false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildingDisplaysTest, ADeliveryRedrawsTheIslandAndSwapsTheChicken) {
    IslandMapStruct& island = Island({"velmora_shipwreck"}, Type::Shipwreck);
    auto& wreck = Record<Wreck>(island, 0);
    wreck.status = Wreck::SHIPWRECKED;
    LoadDocked();
    auto* display = DisplayAt<velmora::ShipwreckChicken>(0);
    wreck.status = Wreck::WAITING_FOR_CHICKEN;
    wreck.chickenStage = Wreck::GROWING;
    wreck.chickenGrowth = 6;
    // Writing to the record tells nobody, so the display has to be asked to read it again. Growth
    // 6 then gives look 1, and the debris goes in the same call.
    scene->RefreshChicken();
    EXPECT_FALSE(display->debris->IsActiveSelf());
    EXPECT_EQ(display->ChickenVariant(), 1);
    engine::GameObject* chick = display->Chicken();
    ASSERT_NE(chick, nullptr);
    // The chick hangs below the building's object, so it moves with the island.
    EXPECT_TRUE(chick->GetTransform()->IsChildOf(Renderer()->DrawnBuilding(0)->GetTransform()));
    // Stage and growth keep their old values; the change of status alone has to swap the chick for
    // the hen.
    wreck.status = Wreck::CHICKEN;
    scene->RefreshChicken();
    EXPECT_EQ(display->ChickenVariant(), 3);
    // One chicken at a time: the chick went back to the pool.
    int chickens = 0;
    // The search must not turn up the chick that was handed back, so a character left standing
    // beside the hen would make the count two.
    for (auto* character : engine::SceneManager::FindObjectsOfType<velmora::ChickenCharacter>()) chickens += character != nullptr;
    EXPECT_EQ(chickens, 1);
    // Petting it puts a heart over it.
    const size_t before = engine::SceneManager::FindObjectsOfType<velmora::BasicAnimation>().size();
    // The heart is noticed as an additional BasicAnimation. The count is taken just before,
    // because other animations may already be in the scene.
    scene->ShowChickenHeart();
    EXPECT_GT(engine::SceneManager::FindObjectsOfType<velmora::BasicAnimation>().size(), before);
}

TEST_F(BuildingDisplaysTest, TheChickenStrutsTwentyUnitsEitherWayAndTurns) {
    IslandMapStruct& island = Island({"velmora_shipwreck"}, Type::Shipwreck);
    Record<Wreck>(island, 0).status = Wreck::CHICKEN;
    LoadDocked();
    auto* character = DisplayAt<velmora::ShipwreckChicken>(0)->Chicken()->GetComponent<velmora::ChickenCharacter>();
    ASSERT_NE(character, nullptr);
    // One order behind the island's picture, so the island covers whatever part of the chicken it
    // overlaps.
    EXPECT_EQ(character->sr->SortingOrder(), Picture(0)->SortingOrder() - 1);
    const float start = character->startingLocalPos.x;
    float lowest = start, highest = start;
    bool turnedLeft = false, turnedRight = false;
    // Stepping frame by frame catches the furthest points and the turns. The turn animations are
    // noted as soon as they are seen enabled, since they may be over again by the end of the loop.
    for (int frame = 0; frame < 16 * 20; ++frame) {
        host->Step(1);
        const float x = character->GetTransform()->LocalPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        turnedLeft = turnedLeft || character->turnLeft->IsEnabled();
        turnedRight = turnedRight || character->turnRight->IsEnabled();
        // The chicken may move up or down by one unit around its starting height; the small extra
        // allows for float rounding.
        EXPECT_LE(std::abs(character->GetTransform()->LocalPosition().y - character->startingLocalPos.y), 1.0001f);
    }
    EXPECT_TRUE(turnedLeft);
    EXPECT_TRUE(turnedRight);
    // It turns at the first end of a walk loop past twenty units: never a loop further out.
    EXPECT_LT(lowest, start - 20.0f);
    // The overshoot past twenty may be up to six units. With a start at 0 the left end has to lie
    // between -26 and -20 and the right end between 20 and 26. A faster or longer walk loop needs
    // these limits looked at again.
    EXPECT_GE(lowest, start - 26.0f);
    EXPECT_GT(highest, start + 20.0f);
    EXPECT_LE(highest, start + 26.0f);
}

// ---- the botanical garden ----

class GardenDisplayTest : public BuildingDisplaysTest {
protected:
    // The progress is written before the load, and the record is kept in garden_ so that a test
    // can raise the progress later, during the visit. That pointer is valid as long as the island
    // keeps its tile.
    velmora::BotanicalDisplay* LoadGarden(int32_t progress) {
        IslandMapStruct& island = Island({"velmora_botanical"}, Type::Botanical);
        Record<velmora::BotanicalGardenTileStruct>(island, 0).upgradeProgress = progress;
        garden_ = &Record<velmora::BotanicalGardenTileStruct>(island, 0);
        LoadDocked();
        return DisplayAt<velmora::BotanicalDisplay>(0);
    }
    velmora::BotanicalGardenTileStruct* garden_ = nullptr;
};

class GardenLevelDisplayTest : public GardenDisplayTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(GardenLevelDisplayTest, ShowsItsRestorationLevel) {
    velmora::BotanicalDisplay* display = LoadGarden(GetParam());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->ShownLevel(), GetParam());
    // Levels index this list directly, level 0 included, unlike the highlights, where stage 1
    // plays entry 0. The picture is checked by its prefix because the level's animation goes on
    // changing frames.
    EXPECT_TRUE(display->levelAnimations[static_cast<size_t>(GetParam())]->IsEnabled());
    EXPECT_EQ(SpriteName(Picture(0)).rfind(Art("garden_" + std::to_string(GetParam()) + "_"), 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, GardenLevelDisplayTest, ::testing::Values(0, 2, 3));

TEST_F(GardenDisplayTest, AStageRestoredPlaysItsHighlightThenShowsTheNewLevelAndTheIconAgain) {
    velmora::BotanicalDisplay* display = LoadGarden(0);
    // The record is raised before the scene is told. Stage 1 then plays highlight 0, and until
    // that is over the icon is hidden and the old level is still on show for a while.
    garden_->upgradeProgress = 1;
    scene->RestoreGarden(1);
    EXPECT_FALSE(display->targetIcon->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(display->highlighterAnimations[0]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(display->ShownLevel(), 0) << "the new level shows when the highlight is at its height";
    EXPECT_EQ(SoundCount("botanicalRestored"), 1);
    Seconds(2.0f);
    EXPECT_EQ(display->ShownLevel(), 1);
    EXPECT_FALSE(display->highlighterAnimations[0]->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(display->targetIcon->GetGameObject()->IsActiveSelf());
    // Past the last highlight nothing plays and the icon stays hidden.
    display->Bump(9);
    // Stage 9 has no highlight, so Bump must not index the list with it. As it is the end of a
    // highlight that brings the icon back, the icon is still hidden after a second.
    Seconds(1.0f);
    EXPECT_FALSE(display->targetIcon->GetGameObject()->IsActiveSelf());
}

TEST_F(GardenDisplayTest, TreesGrowOneAGroupOnceEachAndTheCountWrapsRound) {
    velmora::BotanicalDisplay* display = LoadGarden(2);
    const size_t trees = display->trees.size();
    // The checks below need a second tree that stays small while the first one grows.
    ASSERT_GT(trees, 1u);
    for (auto* tree : display->trees) EXPECT_FALSE(tree->IsGrown());
    int grown = 0;
    // The result says whether a tree was started. The tree is chosen by the running index treeIdx
    // rather than by the group number, so the first accepted group gets trees[0].
    EXPECT_TRUE(display->GrowTree(1, [&] { ++grown; }));
    EXPECT_FALSE(display->GrowTree(1, [&] { ++grown; })) << "the same group grows no second tree";
    // Group 0 is refused as well. The refused calls leave no trace: the callback count below is 1,
    // and the second tree is still small.
    EXPECT_FALSE(display->GrowTree(0, nullptr));
    Seconds(3.0f);
    EXPECT_EQ(grown, 1);
    EXPECT_TRUE(display->trees[0]->IsGrown());
    EXPECT_FALSE(display->trees[1]->IsGrown());
    // Each further group takes the next tree, and the index goes back to 0 after the last. With
    // three trees, groups 1, 2 and 3 would leave treeIdx at 1, 2 and 0. A null callback is allowed
    // here.
    for (int32_t group = 2; group <= static_cast<int32_t>(trees); ++group) EXPECT_TRUE(display->GrowTree(group, nullptr));
    EXPECT_EQ(display->treeIdx, 0);
    Seconds(3.0f);
    for (auto* tree : display->trees) EXPECT_TRUE(tree->IsGrown());
    // Once round, any later group grows the first tree again.
    EXPECT_TRUE(display->GrowTree(1, nullptr));
    // Group 1, refused earlier when it came twice in a row, is accepted again after the full
    // round, and the index moves on from 0 to 1.
    EXPECT_EQ(display->treeIdx, 1);
}

TEST_F(GardenDisplayTest, GrietteAppearsAndSpeaksHerTwoLinesBeforeTheEnd) {
    velmora::BotanicalDisplay* display = LoadGarden(2);
    ASSERT_NE(display->finalText, nullptr) << "the caption is part of the island scene";
    int done = 0;
    std::vector<std::string> lines;
    const float cameraX = CameraX();
    display->Appear([&] { ++done; });
    // Runs until the callback comes, with an upper limit on frames, so a callback that is lost
    // fails the check below instead of hanging the test.
    for (int frame = 0; frame < 16 * 60 && done == 0; ++frame) {
        host->Step(1);
        // plannedText is the whole line even while the caption is still filling, so half-written
        // text is not taken for a new line. A line is added only when it differs from the last
        // one, which makes one entry of the many frames it stays up.
        const std::string planned = display->finalText->plannedText;
        if (!planned.empty() && (lines.empty() || lines.back() != planned)) lines.push_back(planned);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{velmora::TranslationHandler::Translate("griette_1"),
                                               velmora::TranslationHandler::Translate("griette_2")}));
    // A line that still starts with "griette_" would be the bare translation key shown to the
    // player.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("griette_", 0), std::string::npos) << "a line without English words";
    EXPECT_TRUE(display->grietteSprite->GetGameObject()->IsActiveSelf());
    // At the end Griette is fully opaque, the cloud is gone and the camera stands further left
    // than before the scene.
    EXPECT_FLOAT_EQ(display->grietteSprite->GetColor().a, 1.0f);
    EXPECT_FALSE(display->spriteCloud->GetGameObject()->IsActiveSelf());
    EXPECT_LT(CameraX(), cameraX);
}

// ---- the giant fish ----

class FishGodTest : public BuildingDisplaysTest {
protected:
    velmora::FishGod* LoadFish() {
        Island({"velmora_hugefish"}, Type::HugeFish);
        LoadDocked();
        return DisplayAt<velmora::FishGod>(0);
    }
};

TEST_F(FishGodTest, ItRisesOnceTheShipHasDockedAndOpensItsMouth) {
    velmora::FishGod* fish = LoadFish();
    ASSERT_NE(fish, nullptr);
    // Enough time for the whole rise. The tests on feeding wait just as long, so they begin with
    // the fish up and its icon showing.
    Seconds(5.0f);
    EXPECT_TRUE(fish->appeared);
    EXPECT_EQ(fish->CurrentState(), velmora::FishGod::State::APPEARED);
    // The rise has to end exactly at the fish's base height, not merely near it.
    EXPECT_FLOAT_EQ(fish->GetTransform()->LocalPosition().y, fish->baseFishY);
    EXPECT_TRUE(fish->overlay->IsActiveSelf());
    EXPECT_TRUE(fish->icon->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(SoundCount("fishAppearRumble"), 1);
}

TEST_F(FishGodTest, FeedingThrowsAtMostTenDropsButCountsTheWholeAmount) {
    velmora::FishGod* fish = LoadFish();
    Seconds(5.0f);
    // Set up before the meal, as it has to be listening when the count goes out.
    velmora::testing::BusRecorder monster({"monster"});
    int fed = 0;
    // The icon goes away during this call, so the player cannot start another meal from it while
    // the drops fly.
    fish->Feed({-300.0f, 40.0f, 0.0f}, 25, [&] { ++fed; });
    EXPECT_FALSE(fish->icon->GetGameObject()->IsActiveSelf());
    // Ten drops, 0.3 s apart: the last is thrown 2.7 s after the first.
    Seconds(1.0f);
    const int early = SoundCount("fishThrowDrop");
    // After one second the drops thrown at 0, 0.3, 0.6 and 0.9 s make four. The limits leave room
    // for one more or less, depending on how the frames fall.
    EXPECT_GE(early, 3);
    EXPECT_LE(early, 5);
    Seconds(2.5f);
    // By now 3.5 seconds have gone by, well past the last throw at 2.7 s, so the limit of ten
    // shows although 25 were given.
    EXPECT_EQ(SoundCount("fishThrowDrop"), 10);
    EXPECT_EQ(monster.Count("apples"), 0) << "counted only once the fish is down again";
    Seconds(12.0f);
    EXPECT_EQ(SoundCount("fishThrowDrop"), 10);
    // One message with the whole 25, not one for each drop and not the ten that were thrown.
    EXPECT_EQ(monster.KeysWithValue(), (std::vector<std::string>{"apples=25"}));
    EXPECT_EQ(fed, 1);
    EXPECT_EQ(fish->CurrentState(), velmora::FishGod::State::FED);
    EXPECT_FALSE(fish->visual->IsActiveSelf());
    // It stays down for the rest of the visit.
    Send(velmora::BuildingInteractionIcon::SHIP_INFO_CHANNEL, ObserverEngine::ObserverMessage("ship_docked"));
    // Docking makes the fish rise in the first test, and five seconds were enough there. Still
    // hidden after the same wait, it has to have ignored the news because it is already fed.
    Seconds(5.0f);
    EXPECT_FALSE(fish->visual->IsActiveSelf());
}

TEST_F(FishGodTest, ASecondMealBeforeTheFirstIsOverCountsBoth) {
    velmora::FishGod* fish = LoadFish();
    Seconds(5.0f);
    velmora::testing::BusRecorder monster({"monster"});
    int fed = 0;
    fish->Feed({-300.0f, 40.0f, 0.0f}, 4, [&] { ++fed; });
    // Short enough that the first meal is still being thrown: its four drops take 0.9 s.
    Seconds(0.5f);
    fish->Feed({-300.0f, 40.0f, 0.0f}, 6, [&] { ++fed; });
    // The second call settles the first meal at once, before any further frame. If it simply
    // replaced the running meal, the first four would be lost.
    EXPECT_EQ(monster.KeysWithValue(), (std::vector<std::string>{"apples=4"}));
    Seconds(15.0f);
    // Two messages in the order of the meals, not one of ten, and both callbacks have run by the
    // end.
    EXPECT_EQ(monster.KeysWithValue(), (std::vector<std::string>{"apples=4", "apples=6"}));
    EXPECT_EQ(fed, 2);
}

// ---- creatures ----

TEST_F(BuildingDisplaysTest, TheWiseMensTurtleBobsAndTheGiantsCloudsDriftRound) {
    Island({"velmora_wisemen"}, Type::Wisemen);
    LoadDocked();
    auto* turtle = DisplayAt<velmora::WisemenTurtleDisplay>(0);
    ASSERT_NE(turtle, nullptr);
    const float y = turtle->GetTransform()->LocalPosition().y;
    float lowest = y, highest = y;
    // The highest and lowest points come half a period apart, so the loop has to cover a full sine
    // period, about 6.3 seconds, to be sure of meeting both. The tolerance below allows for points
    // that fall between two frames.
    for (int frame = 0; frame < 16 * 7; ++frame) {
        host->Step(1);
        lowest = std::min(lowest, turtle->GetTransform()->LocalPosition().y);
        highest = std::max(highest, turtle->GetTransform()->LocalPosition().y);
    }
    // 2 sin(t) integrates to a swing of four units.
    EXPECT_NEAR(highest - lowest, 4.0f, 0.3f);

    engine::GameObject* drift = engine::GameObject::Create("Drift");
    drift->AddComponent<velmora::CutsceneClouds>();
    // Starts far to the left at a height other than 0. Coming round sets the height back to 0, so
    // the check on y shows that it happened, and x has to be beyond 600 on the other side.
    drift->GetTransform()->SetLocalPosition({-570.0f, 12.0f, 0.0f});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(drift->GetTransform()->LocalPosition().y, 0.0f) << "it came round at the right";
    EXPECT_GT(drift->GetTransform()->LocalPosition().x, 600.0f);
}

}  // namespace
}  // namespace islandscenetest
