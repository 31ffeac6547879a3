// The story quests in the island scene: the chain of boxes each scripted quest plays when it is
// taken, when a step is done and when it ends, with the portraits, the flags and world changes it
// writes and the item it hands over; the passer-by visitors of passenger quests; the portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/VelmoraPoolManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "island/Customer.h"
#include "island/DockedShip.h"
#include "island/MultipathConnector.h"
#include "island/WaypointPathHolder.h"
#include "island/WaypointFollower.h"
#include "island/story/CharacterPortrait.h"
#include "island/story/QuestAnimator.h"
#include "tests/island/IslandSceneFixture.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/QuestOfferWindow.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/records/HouseTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace islandscenetest {
namespace {

using velmora::QuestAnimator;
using velmora::TranslationHandler;
using MLQ = velmora::QuestGenerator::MultiLayerQuest;
using STEP = MLQ::STEP_TYPE;
using Flags = std::vector<std::string>;

// A box as the player sees it: who is pictured, and the header, body and button texts.
struct Box {
    std::string portrait, header, body, button;
    // Comparing all four texts lets a whole chain be checked as one vector of boxes.
    bool operator==(const Box&) const = default;
};
// GoogleTest prints the boxes with this operator when two chains differ, which shows at once the
// box and the text that are wrong.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "{" << box.portrait << " | " << box.header << " | " << box.body << " | " << box.button << "}";
}

std::string T(const std::string& key) { return TranslationHandler::Translate(key); }
// The box the Part's tables describe, in English.
Box Expected(const std::string& portrait, const std::string& header, const std::string& body, const std::string& button) {
    // The portrait stays a key, because Pictured reports a key too. The other three are
    // translated, since the dialog shows finished text.
    return {portrait, T(header), T(body), T(button)};
}

class QuestStoryTest : public IslandSceneTest {
protected:
    // A town with a house, a ship shop and a trade post, the two story characters' buildings
    // and the player docked there.
    IslandMapStruct& Town() {
        // Tile numbers follow the order of the keys: house 0, ship shop 1, trade post 2, post
        // office 3. Quests in the tests name their targets by these numbers.
        return AddIsland(Type::City, Owner::ByAiNonPurchasable,
                         {"velmora_house", "velmora_shipshop", "velmora_tradepost", "velmora_postoffice"});
    }
    // A multi-step story quest the session holds, each step at (island, tile) with its type.
    MLQ& Hold(const std::string& key, int32_t originIsland, int32_t originTile,
              std::vector<std::tuple<int32_t, int32_t, STEP>> stepTargets, STEP startAnimation = STEP::VISIT) {
        // The steps are built one by one because the list owns them through unique pointers, which
        // cannot be copied out of a braced list.
        MLQ::StepList steps;
        for (const auto& [island, tile, type] : stepTargets)
            steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("report_back", island, tile, type, "", ""));
        // The quest's own target is the place of its last step. There must be at least one step,
        // as back() on an empty vector is undefined.
        const auto& [lastIsland, lastTile, lastType] = stepTargets.back();
        (void)lastType;
        auto quest = std::make_unique<MLQ>("quest_name", originIsland, originTile, lastIsland, lastTile, 100, 1, 1,
                                           startAnimation, std::move(steps), key);
        // The reference is taken before the move. Moving the pointer hands over ownership and
        // leaves the quest where it is in memory, so the reference stays good for as long as the
        // session keeps the quest.
        MLQ& held = *quest;
        EXPECT_TRUE(session->AddQuest(std::move(quest)));
        return held;
    }

    velmora::CharacterPortrait* Portrait() {
        // The cast gives null if the dialog carries another kind of portrait or none, and callers
        // have to allow for that.
        return dynamic_cast<velmora::CharacterPortrait*>(Dialog()->charPortrait);
    }
    // The key of the character pictured; "" when the portrait is off.
    std::string Pictured() {
        velmora::CharacterPortrait* portrait = Portrait();
        if (!portrait || !portrait->characterImage || !portrait->characterImage->GetGameObject()->IsActiveSelf())
            return "";
        // The picture is identified by comparing sprite pointers with the one for each key. This
        // gives a clear answer because no two keys share a sprite, which the portrait test further
        // down checks.
        for (const char* key : {"uncle", "ash", "carrot", "sad_carrot", "wiseman", "yvo", "ora", "ian", "nea", "ira",
                                "ira_grumpy", "sam", "octo_normal", "octo_defeated"})
            if (portrait->characterImage->GetSprite() && portrait->characterImage->GetSprite() == portrait->SpriteOf(key))
                return key;
        // A picture that is on but belongs to none of the keys gives "?", so it is not mistaken
        // for a hidden portrait.
        return "?";
    }
    bool DialogOpen() const {
        // A dialog that is closing is still active for a while but already counts as shut, so its
        // last box is not read twice.
        return Dialog()->GetGameObject()->IsActiveSelf() && !Dialog()->IsClosing();
    }
    // Reads and closes every box of the chain on screen, one after the other.
    std::vector<Box> ReadChain() {
        std::vector<Box> boxes;
        // The guard ends the loop if a box never goes away. The longest chain in the table has
        // five boxes, so twelve leaves ample room.
        for (int guard = 0; DialogOpen() && guard < 12; ++guard) {
            Box box;
            // The text is fetched first, so that the box is typed out before anything else is
            // noted about it.
            box.body = DialogText();
            // Once typed out, the hidden remainder is empty.
            const std::string hidden = velmora::IntroDialogMenu::HIDDEN_ALPHA_TAG;
            // The tag for the part not yet typed stays at the end of the text and is cut off. The
            // length check must come first: with a body shorter than the tag, the subtraction
            // would wrap round to a huge position.
            if (box.body.size() >= hidden.size() && box.body.compare(box.body.size() - hidden.size(), hidden.size(), hidden) == 0)
                box.body.resize(box.body.size() - hidden.size());
            box.portrait = Pictured();
            box.header = Dialog()->header ? Dialog()->header->Text() : "";
            box.button = Dialog()->buttonMessage ? Dialog()->buttonMessage->Text() : "";
            boxes.push_back(box);
            // Closing comes last, because it may bring up the next box in the same dialog and
            // replace what was to be read.
            CloseDialog();
        }
        return boxes;
    }
    // The picture of the item popup on screen; nullptr when none shows.
    engine::SpritePtr ItemShown() {
        velmora::ItemGainedMenu* items = scene->itemMenu;
        // The menu and its parts are checked before use, so a scene with no popup gives the same
        // answer as one whose popup is closed.
        if (!items || !items->overlay || !items->overlay->IsActiveSelf() || !items->gainedItemImage) return nullptr;
        return items->gainedItemImage->GetSprite();
    }
    // Every walk a customer starts from now on, by where it ends: the drawn building (or the
    // docked ship's gangway) whose path holds its last point.
    struct WalkLog {
        // Walks are counted by the place they lead to. A walk that ends at none of the known
        // places is entered under null, so it still shows up in Total.
        std::map<const engine::GameObject*, int> to;
        // Where each walker was seen last: its walk's last point and how far along it was.
        std::map<const velmora::WaypointFollower*, std::pair<const velmora::Waypoint*, int32_t>> walking;
        int Total() const {
            int n = 0;
            for (const auto& [where, count] : to) n += count;
            return n;
        }
    };
    // The path must not be empty, since its last point is read without a check; RecordWalks skips
    // walkers without points before it calls this.
    const engine::GameObject* EndOf(const velmora::WaypointFollower& walker) {
        const velmora::Waypoint* last = walker.currentPathWaypoints->back().Get();
        if (!last) return nullptr;
        // This is a copy of the renderer's list, so adding the gangway does not change the list
        // itself.
        std::vector<engine::GameObject*> places = Renderer()->islandList();
        if (auto* docked = scene->dockingShip->GetComponent<velmora::DockedShip>()) places.push_back(docked->exitPath->GetGameObject());
        // The points of a path hang below the object they belong to, so the place is found by
        // walking up from the last point.
        for (engine::GameObject* place : places)
            if (place && last->GetTransform()->IsChildOf(place->GetTransform())) return place;
        return nullptr;
    }
    // Compares the walkers of this frame with those of the last call and counts the walks that are
    // new. It has to run each frame: a walk that began and ended between two calls would not be
    // noticed.
    void RecordWalks(WalkLog& log) {
        std::map<const velmora::WaypointFollower*, std::pair<const velmora::Waypoint*, int32_t>> now;
        for (velmora::Customer* customer : engine::SceneManager::FindObjectsOfType<velmora::Customer>()) {
            auto* walker = customer->GetComponent<velmora::WaypointFollower>();
            // Figures that stand still are left out of now as well, so a figure that pauses
            // between two walks is unknown again by the time it sets off.
            if (!walker || !walker->IsWalking() || walker->currentPathWaypoints->empty()) continue;
            const velmora::Waypoint* last = walker->currentPathWaypoints->back().Get();
            now[walker] = {last, walker->wayIndex};
            // A figure back from the pool may start its next walk in the frame it ended the last.
            const auto seen = log.walking.find(walker);
            // A walk is new if the walker was not under way before, if it heads for another last
            // point, or if its index has gone back. The third test catches a repeat of the same
            // route: index 5 towards a point in one frame and index 0 towards the same point in
            // the next is a second walk.
            if (seen == log.walking.end() || seen->second.first != last || seen->second.second > walker->wayIndex)
                ++log.to[EndOf(*walker)];
        }
        // The whole map is replaced, not merged, so walkers that have stopped drop out and are
        // counted again when they next set off.
        log.walking = now;
    }
    // A log of the walks started after this moment (those under way now are known, not counted).
    WalkLog LogFromNow() {
        WalkLog log;
        // On an empty log each walk under way looks new and gets counted. Clearing the counts
        // afterwards while keeping walking makes those walks known but uncounted.
        RecordWalks(log);
        log.to.clear();
        return log;
    }
    void StepRecording(WalkLog& log, float seconds) {
        // Adding 0.5 rounds to the nearest frame. A quotient that comes out as 15.9999 gives 16
        // frames, where plain truncation would give 15.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            host->Step(1);
            RecordWalks(log);
        }
    }
    int WalkingCustomers() {
        int n = 0;
        for (velmora::Customer* customer : engine::SceneManager::FindObjectsOfType<velmora::Customer>())
            if (auto* walker = customer->GetComponent<velmora::WaypointFollower>(); walker && walker->IsWalking()) ++n;
        return n;
    }
    // The index is not checked, so the tile has to exist. Records are held by pointer, so the
    // reference stays good when more tiles are added to the island.
    IslandTileStruct& RecordAt(IslandMapStruct& island, int32_t tile) { return *island.tiles[static_cast<size_t>(tile)]; }
};

// ---- the chains of boxes ----

struct ChainCase {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    const char* key;
    int32_t step;  // -1: the quest is taken; -2: the quest is over; else the step done
    // Just the flags this call adds are listed, in the order in which they are written.
    Flags flags;
    std::vector<Box> boxes;
    std::string item;  // the item popup's picture afterwards, "" for none
};

// GoogleTest calls this while it registers the tests, before any SetUp has run. The texts are
// therefore translated at that point, and Translate has to work without a session or a scene.
std::vector<ChainCase> Chains() {
    const auto B = Expected;
    // Some rows are there for what must not happen. Step 3 of "ian", step 9 of "ira", a step of
    // "sck" and the unknown key "xyz" give no box, no flag and no item. "yv1" plays the same box
    // for step 0 and step 5, so its step number makes no difference.
    return {
        {"sck_taken", "sck", -1, {"0"}, {B("ash", "ash_name", "quest_5_intro", "button_will_do")}, ""},
        {"med_taken", "med", -1, {"5"},
         {B("ash", "ash_name", "quest_4_intro_1", "button_response_i_see"), B("ash", "ash_name", "quest_4_intro_2", "button_will_do")},
         ""},
        {"mbx_taken", "mbx", -1, {},
         {B("uncle", "uncle_name_new", "quest_13_intro_1", "button_response_i_see"),
          B("uncle", "uncle_name_new", "quest_13_intro_2", "button_will_do"),
          B("uncle", "uncle_name_new", "quest_13_intro_3", "button_will_do")},
         ""},
        {"ian_taken", "ian", -1, {"13"}, {B("ian", "ian_name", "quest_11_intro", "button_lets_go")}, ""},
        {"gr4_taken", "gr4", -1, {}, {B("uncle", "uncle_name_new", "new_island_discovery_quest_intro", "button_lets_go")}, ""},
        {"swq_taken", "swq", -1, {},
         {B("nea", "nea_name", "quest_15_intro_1", "button_what_happened"), B("nea", "nea_name", "quest_15_intro_2", "button_lets_go")},
         ""},
        {"ira_taken", "ira", -1, {"14"},
         {B("uncle", "uncle_name_new", "quest_16_intro_1", "button_tell_me_more"), B("ira", "ira_name", "quest_16_intro_2", "button_lets_go")},
         ""},
        {"yv1_step", "yv1", 0, {}, {B("ora", "ora_name", "quest_8_ora_arrived", "button_sure")}, ""},
        {"yv1_any_step", "yv1", 5, {}, {B("ora", "ora_name", "quest_8_ora_arrived", "button_sure")}, ""},
        {"ian_step_0", "ian", 0, {}, {B("ian", "ian_name", "quest_11_statue_1", "button_response_i_see")}, ""},
        {"ian_step_1", "ian", 1, {}, {B("ian", "ian_name", "quest_11_statue_2", "button_response_i_see")}, ""},
        {"ian_step_2", "ian", 2, {},
         {B("ian", "ian_name", "quest_11_statue_3_1", "button_tell_me_more"), B("ian", "ian_name", "quest_11_statue_3_2", "button_response_i_see")},
         ""},
        {"ian_step_3", "ian", 3, {}, {}, ""},
        {"ira_step_0", "ira", 0, {}, {B("ira_grumpy", "ira_name", "quest_16_visit_1", "button_sorry")}, ""},
        {"ira_step_1", "ira", 1, {},
         {B("ira", "ira_name", "quest_16_visit_2_1", "button_understood"), B("ira", "ira_name", "quest_16_visit_2_2", "button_response_i_see"),
          B("ira", "ira_name", "quest_16_visit_2_3", "button_interesting")},
         ""},
        {"ira_step_2", "ira", 2, {}, {B("ira_grumpy", "ira_name", "quest_16_visit_3", "button_response_i_see")}, ""},
        {"ira_step_3", "ira", 3, {},
         {B("ira", "ira_name", "quest_16_visit_4_1", "button_interesting"), B("ira", "ira_name", "quest_16_visit_4_2", "button_understood"),
          B("ira", "ira_name", "quest_16_visit_4_3", "button_response_i_see")},
         ""},
        {"ira_step_4", "ira", 4, {}, {B("ira_grumpy", "ira_name", "quest_16_visit_5", "button_sorry")}, ""},
        {"ira_step_5", "ira", 5, {}, {B("ira", "ira_name", "quest_16_visit_6", "button_interesting")}, ""},
        {"ira_step_6", "ira", 6, {}, {B("ira_grumpy", "ira_name", "quest_16_visit_7", "button_response_i_see")}, ""},
        {"ira_step_7", "ira", 7, {}, {B("ira", "ira_name", "quest_16_visit_8", "button_amazing")}, ""},
        {"ira_step_8", "ira", 8, {},
         {B("wiseman", "wiseman_name", "quest_16_visit_9_1", "button_interesting"),
          B("wiseman", "wiseman_name", "quest_16_visit_9_2", "button_response_i_see"),
          B("wiseman", "wiseman_name", "quest_16_visit_9_3", "button_understood"),
          B("wiseman", "wiseman_name", "quest_16_visit_9_4", "button_response_i_see"),
          B("wiseman", "wiseman_name", "quest_16_visit_9_5", "button_wiseman_thanks")},
         ""},
        {"ira_step_9", "ira", 9, {}, {}, ""},
        {"sck_step", "sck", 0, {}, {}, ""},
        {"sck_over", "sck", -2, {"SB", "6"}, {B("ash", "ash_name", "quest_5_over", "button_thanks_ash")}, "scroll_b"},
        {"med_over", "med", -2, {}, {B("ash", "ash_name", "quest_4_over", "button_see_you")}, ""},
        {"mbx_over", "mbx", -2, {"8"}, {B("uncle", "uncle_name_new", "quest_13_over", "button_see_you")}, ""},
        {"yv1_over", "yv1", -2, {"9", "SA", "FM"},
         {B("ora", "ora_name", "quest_8_end_1", "button_happy_to_help"), B("ora", "ora_name", "quest_8_end_2", "button_thank_you_generic")},
         "scroll_a"},
        {"ian_over", "ian", -2, {"S3"},
         {B("ian", "ian_name", "quest_11_end_1", "button_happy_to_help"), B("ian", "ian_name", "quest_11_end_2", "button_thank_you_generic")},
         "seed_3"},
        {"gr4_over", "gr4", -2, {}, {B("uncle", "uncle_name_new", "new_island_discovery_quest_exit", "button_surprise")}, ""},
        {"swq_over", "swq", -2, {"SE"}, {B("nea", "nea_name", "quest_15_outro", "button_happy_to_help")}, "egg"},
        {"ira_over", "ira", -2, {"SC"}, {B("ira", "ira_name", "quest_16_return_final", "button_happy_to_help")}, "scroll_c"},
        {"unknown_taken", "xyz", -1, {}, {}, ""},
        {"unknown_over", "xyz", -2, {}, {}, ""},
    };
}

class QuestChainTest : public QuestStoryTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(QuestChainTest, PlaysItsBoxesInOrderAfterWritingItsFlags) {
    const ChainCase& chain = GetParam();
    Town();
    Load();
    Settle();
    // This has to be a copy, because the list in the session grows during the call below.
    const Flags before = session->flagList;
    // The two negative numbers pick the start and the end of a quest, which have entry points of
    // their own; from 0 upwards the value is passed on as the step.
    if (chain.step == -1) {
        QuestAnimator::OnQuestStartProcessor(chain.key);
    } else if (chain.step == -2) {
        QuestAnimator::OnQuestOverProcessor(chain.key);
    } else {
        QuestAnimator::OnQuestStepProcessor(chain.key, chain.step);
    }
    // The flags are in the session while the first box is still typing: a save now keeps them.
    Flags added(session->flagList.begin() + static_cast<long>(before.size()), session->flagList.end());
    // The new flags are what lies beyond the old length of the list, so this relies on flags being
    // appended. Order counts: the end of "yv1" must give "9", "SA" and "FM" in that sequence.
    EXPECT_EQ(added, chain.flags);
    EXPECT_EQ(ReadChain(), chain.boxes);
    // The popup gets a second to appear. The wait matters for rows without an item too, since an
    // unwanted popup would also need time to show.
    Seconds(1.0f);
    if (chain.item.empty()) {
        EXPECT_EQ(ItemShown(), nullptr);
    } else {
        ASSERT_NE(ItemShown(), nullptr) << "no item after the last box";
        // The egg's picture lies with the resources and the other items have a folder of their
        // own, so "scroll_b" is expected as "items/scroll_b".
        EXPECT_EQ(ItemShown()->Name(), chain.item == "egg" ? "icons/resources/res_golden_egg" : "items/" + chain.item);
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, QuestChainTest, ::testing::ValuesIn(Chains()),
                         [](const auto& info) { return std::string(info.param.name); });

// The item comes only once the last box is closed.
TEST_F(QuestStoryTest, TheItemWaitsForTheLastBox) {
    Town();
    Load();
    Settle();
    // The end of this quest has two boxes and then an item, which allows a look between the boxes.
    QuestAnimator::OnQuestOverProcessor("yv1");
    DialogText();
    CloseDialog();
    // The second box has to be open here, or the check for the popup would not be looking at the
    // moment between two boxes.
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(ItemShown(), nullptr);
    CloseDialog();
    Seconds(1.0f);
    EXPECT_NE(ItemShown(), nullptr);
}

// ---- the world changes ----

TEST_F(QuestStoryTest, YvosSecondBoxNamesOrasNewIslandAndHerWorkshopIsAddedThere) {
    IslandMapStruct& here = Town();
    IslandMapStruct& azure = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradeguild", "velmora_house"},
                                       {300.f, 300.f});
    // The player stays in the town where the quest is taken; the other island is merely its
    // target.
    session->islandId = here.islandId;
    // The island has tiles 0 and 1, so the workshop will become tile 2. The quest names that
    // number before the tile exists.
    const int32_t workshopId = static_cast<int32_t>(azure.tiles.size());
    MLQ& quest = Hold("yv1", here.islandId, 1,
                      {{azure.islandId, workshopId, STEP::RETURN_PASSENGER}, {azure.islandId, workshopId, STEP::BUILD_ORA_WORKSHOP}});
    Load();
    Settle();
    QuestAnimator::OnQuestStartProcessor("yv1");
    // The count is checked before any box is read, and with an ASSERT because the lines below use
    // the last tile.
    ASSERT_EQ(azure.tiles.size(), 3u) << "the workshop is there before the first box closes";
    EXPECT_EQ(azure.tiles.back()->buildingType, IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR);
    EXPECT_EQ(azure.tiles.back()->tileId, workshopId);
    EXPECT_EQ(azure.tiles.back()->islandId, azure.islandId);
    const std::vector<Box> boxes = ReadChain();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].body, velmora::QuestGenerator::FormatText(T("quest_8_intro_2"), {Map().GetIslandName(azure.islandId)}));
    // The comparison above would also hold if the text had no place for a name, as both sides
    // would then lack it. This check makes sure that the name really is in the box.
    EXPECT_NE(boxes[1].body.find(Map().GetIslandName(azure.islandId)), std::string::npos);
    EXPECT_EQ(quest.GetTargetTileId(), workshopId);
}

// Taken a second time, Yvo's quest finds Ora's workshop standing: no second one, and the quest
// points at the one there.
TEST_F(QuestStoryTest, YvosQuestTakenTwiceLeavesOneWorkshopThatTheQuestPointsAt) {
    IslandMapStruct& here = Town();
    IslandMapStruct& azure = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradeguild"}, {300.f, 300.f});
    session->islandId = here.islandId;
    // The island has a single tile, so the workshop is expected as tile 1.
    Hold("yv1", here.islandId, 1, {{azure.islandId, 1, STEP::RETURN_PASSENGER}, {azure.islandId, 1, STEP::BUILD_ORA_WORKSHOP}});
    Load();
    Settle();
    QuestAnimator::OnQuestStartProcessor("yv1");
    ReadChain();
    ASSERT_EQ(azure.tiles.size(), 2u);
    // The quest comes again (as the ship workshop makes it, for a record at the island's end).
    session->RemoveQuest(session->GetQuest("yv1"));
    // The house becomes tile 2, so a quest made for the end of the island now names tile 3, where
    // nothing will be built.
    azure.AddTile(Record("velmora_house", azure.islandId));
    MLQ& again = Hold("yv1", here.islandId, 1,
                      {{azure.islandId, 3, STEP::RETURN_PASSENGER}, {azure.islandId, 3, STEP::BUILD_ORA_WORKSHOP}});
    QuestAnimator::OnQuestStartProcessor("yv1");
    ReadChain();
    int workshops = 0;
    for (const auto& record : azure.tiles) workshops += record->buildingType == IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR;
    EXPECT_EQ(workshops, 1);
    // The guild, the workshop and the house make three; a second workshop would make four.
    EXPECT_EQ(azure.tiles.size(), 3u);
    EXPECT_EQ(again.GetTargetTileId(), 1);
    // The quest's stored target and the target of each step must all move from 3 to 1. Changing
    // one of them alone would send the player to a tile that does not exist.
    EXPECT_EQ(again.targetTileId, 1);
    for (const auto& step : again.steps) EXPECT_EQ(step->targetTile, 1);
}

TEST_F(QuestStoryTest, TakingTheShipwreckQuestClearsTheWreckForTheChicken) {
    IslandMapStruct& wreckIsland = AddIsland(Type::Shipwreck, Owner::ByAiNonPurchasable, {"velmora_shipwreck"});
    // The cast relies on this key creating a wreck record. The reference is kept so that the
    // change can be seen on the same record later.
    auto& wreck = static_cast<velmora::ShipWreckChickenTileStruct&>(RecordAt(wreckIsland, 0));
    wreck.status = velmora::ShipWreckChickenTileStruct::SHIPWRECKED;
    IslandMapStruct& town = Town();
    // The quest is taken at the wreck itself, so the player is put there and not in the town that
    // was added after it.
    session->islandId = wreckIsland.islandId;
    Hold("swq", wreckIsland.islandId, 0, {{town.islandId, 0, STEP::RETURN_PASSENGER}}, STEP::TAKE_PASSENGER);
    Load();
    Settle();
    QuestAnimator::OnQuestStartProcessor("swq");
    // The status is read before the boxes, since the change belongs to taking the quest and does
    // not wait for the story to be read.
    EXPECT_EQ(wreck.status, velmora::ShipWreckChickenTileStruct::WAITING_FOR_CHICKEN);
    EXPECT_EQ(ReadChain().size(), 2u);
}

// The rescued crew move into the town: each of its house, ship shop and trade post works again;
// a town without one of them still gets the others, and nothing is touched that is not there.
struct TownCase {
    const char* name;
    // These are the buildings the town starts with; the test adds one more house to each town.
    std::vector<const char*> keys;
};

class ResettleTest : public QuestStoryTest, public ::testing::WithParamInterface<TownCase> {};

TEST_P(ResettleTest, TheTownsAbandonedBuildingsWorkAgain) {
    // The town is created empty and filled in a loop, because a vector cannot be turned into an
    // initializer_list. The named variable gives the empty list its type.
    std::initializer_list<const char*> none{};
    IslandMapStruct& town = AddIsland(Type::City, Owner::ByAiNonPurchasable, none);
    for (const char* key : GetParam().keys) town.AddTile(Record(key, town.islandId));
    // A second house stays as it is: only the first of each kind is resettled.
    town.AddTile(Record("velmora_house", town.islandId));
    for (const auto& record : town.tiles) {
        // Each cast gives null for records of another kind, so a post office is passed over by all
        // three.
        if (auto* house = dynamic_cast<velmora::HouseTileStruct*>(record.get())) house->abandoned = true;
        if (auto* shop = dynamic_cast<velmora::ShipVendorTileStruct*>(record.get())) shop->abandoned = true;
        if (auto* post = dynamic_cast<velmora::TradePostTileStruct*>(record.get())) post->abandoned = true;
    }
    Load();
    Settle();
    QuestAnimator::OnQuestOverProcessor("swq");
    EXPECT_EQ(ReadChain().size(), 1u);
    bool firstHouse = true;
    for (const auto& record : town.tiles) {
        SCOPED_TRACE(record->buildingType + " " + std::to_string(record->tileId));
        if (record->buildingType == "velmora_house") {
            // The first house met must be in use again and any later one still abandoned. The
            // tiles are gone through in list order, which decides which house is the first.
            EXPECT_EQ(record->IsAbandoned(), !firstHouse);
            firstHouse = false;
        } else {
            EXPECT_FALSE(record->IsAbandoned());
        }
    }
    // The flag is written whatever the town has, even when it started with none of the three
    // buildings.
    EXPECT_TRUE(session->hasFlag("SE"));
}

INSTANTIATE_TEST_SUITE_P(Towns, ResettleTest,
                         ::testing::Values(TownCase{"AllThree", {"velmora_house", "velmora_shipshop", "velmora_tradepost"}},
                                           TownCase{"NoHouse", {"velmora_shipshop", "velmora_tradepost"}},
                                           TownCase{"NoShipShop", {"velmora_house", "velmora_tradepost"}},
                                           TownCase{"NoTradePost", {"velmora_house", "velmora_shipshop"}},
                                           TownCase{"NoneOfThem", {"velmora_postoffice"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- visitors ----

TEST_F(QuestStoryTest, TheShipwrecksCrewBoardsTwoDozenStrongATenthOfASecondApart) {
    IslandMapStruct& wreckIsland = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house", "velmora_postoffice"});
    // The quest is taken at tile 1, the post office, which is where the crew come out.
    MLQ& quest = Hold("swq", wreckIsland.islandId, 1, {{wreckIsland.islandId, 0, STEP::RETURN_PASSENGER}}, STEP::TAKE_PASSENGER);
    Load();
    Settle();
    // The log starts after the scene has settled, so customers who are already walking do not add
    // to the crew.
    WalkLog log = LogFromNow();
    QuestAnimator::AnimateQuestStart(quest);
    StepRecording(log, 0.0625f);
    // The first of the crew sets off within the first frame, without waiting for the interval.
    EXPECT_EQ(log.Total(), 1);
    // 2.3 s from the first to the last: 23 more, one every 0.1 s.
    StepRecording(log, 1.0f);
    // After 1.0625 s one visitor at the start and ten at intervals make 11. One more or less is
    // allowed, because the tenths of a second do not fall on whole frames.
    EXPECT_GE(log.Total(), 10);
    EXPECT_LE(log.Total(), 12);
    StepRecording(log, 1.5f);
    // By now 2.5625 s have gone by, past the last start at 2.3 s, so the number must be exact.
    EXPECT_EQ(log.Total(), 24);
    // All of them from the post office (where the quest was taken) to the ship.
    auto* docked = scene->dockingShip->GetComponent<velmora::DockedShip>();
    // Total is 24 as well, so nobody walked anywhere else in that time.
    EXPECT_EQ(log.to[docked->exitPath->GetGameObject()], 24);
}

TEST_F(QuestStoryTest, APassengerQuestWalksOneVisitorAndOtherStartsWalkNone) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house", "velmora_postoffice"});
    MLQ& passenger = Hold("", island.islandId, 1, {{island.islandId, 0, STEP::VISIT}}, STEP::TAKE_PASSENGER);
    // The two quests differ in their start animation alone, so that is what decides whether
    // someone walks.
    MLQ& plain = Hold("", island.islandId, 1, {{island.islandId, 0, STEP::VISIT}}, STEP::VISIT);
    Load();
    Settle();
    const int before = WalkingCustomers();
    // The plain quest goes first. Its second passes without a new walker, so the one counted later
    // must come from the passenger quest.
    QuestAnimator::AnimateQuestStart(plain);
    Seconds(1.0f);
    EXPECT_EQ(WalkingCustomers(), before);
    QuestAnimator::AnimateQuestStart(passenger);
    Seconds(1.0f);
    EXPECT_EQ(WalkingCustomers() - before, 1);
}

TEST_F(QuestStoryTest, TheCrewBroughtHomeMovesIntoEveryBuildingOfTheTown) {
    IslandMapStruct& town = Town();
    MLQ& quest = Hold("swq", 99, 0, {{town.islandId, 0, STEP::RETURN_PASSENGER}}, STEP::TAKE_PASSENGER);
    Load();
    Settle();
    WalkLog log = LogFromNow();
    QuestAnimator::AnimateQuestStage(quest);
    // Four buildings, eight each, a tenth of a second apart: all of them out after 3.2 s.
    StepRecording(log, 4.0f);
    EXPECT_EQ(log.Total(), 32);
    // Eight at each of four buildings make up the whole 32, so no walk went elsewhere. A building
    // nobody walked to is entered with 0 by the lookup and fails the check.
    for (engine::GameObject* building : Renderer()->islandList()) EXPECT_EQ(log.to[building], 8);
}

TEST_F(QuestStoryTest, AVisitingPassengerStopsHalfwayToThinkItOver) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_postoffice", "velmora_house", "velmora_bank"});
    MLQ& quest = Hold("", island.islandId, 0, {{island.islandId, 2, STEP::PASSENGER_VISITS}});
    Load();
    Settle();
    QuestAnimator::AnimateQuestStage(quest);
    // The visitor is found by looking for a customer who is walking, and it is kept so that the
    // same figure can be followed to the end.
    velmora::WaypointFollower* visitor = nullptr;
    ASSERT_TRUE(host->StepUntil([&] {
        for (velmora::Customer* c : engine::SceneManager::FindObjectsOfType<velmora::Customer>())
            if (auto* w = c->GetComponent<velmora::WaypointFollower>(); w && w->IsWalking()) visitor = w;
        return visitor != nullptr;
    }, 10));
    // It walks there and back: the turning point is where it thinks.
    ASSERT_TRUE(host->StepUntil([&] { return visitor->holdupTime > 0.0f; }, 400));
    // The stop has just begun, and the sound must come during the pause and not at its start.
    EXPECT_EQ(SoundCount("touristHmm"), 0);
    // The position at the stop is kept for both checks below: unchanged during the pause,
    // different after it.
    const float x = visitor->GetTransform()->Position().x;
    // After 1.75 s the sound has been played once and the figure still stands. After another 1.5
    // s, 3.25 s in all, it must be on its way again.
    Seconds(1.75f);
    EXPECT_EQ(SoundCount("touristHmm"), 1);
    EXPECT_FLOAT_EQ(visitor->GetTransform()->Position().x, x) << "it walked on while thinking";
    Seconds(1.5f);
    EXPECT_NE(visitor->GetTransform()->Position().x, x);
    // Back at the ship it is gone, and the spot it thought at does not stop the next walker.
    ASSERT_TRUE(host->StepUntil([&] { return !visitor->IsWalking(); }, 800));
    auto* docked = scene->dockingShip->GetComponent<velmora::DockedShip>();
    // The same round trip is asked for again to get at its points, and with them the one the
    // visitor stopped at.
    const auto path = Renderer()->waypointConnector->GetPathTo(docked->exitPath->GetGameObject(),
                                                               Renderer()->DrawnBuilding(2), true, "");
    ASSERT_TRUE(path.has_value());
    // A round trip over n points has 2n - 1 entries and turns at index n - 1, which integer
    // division by two gives: for 7 entries, 7 / 2 = 3.
    velmora::Waypoint* turn = (*path)[path->size() / 2].Get();
    ASSERT_NE(turn, nullptr);
    EXPECT_FALSE(static_cast<bool>(turn->reachWaypointCallback));
}

// ---- the portrait ----

TEST_F(QuestStoryTest, ThePortraitShowsTheKeysPictureHidesForNoneAndKeepsTheLastForAnUnknownKey) {
    Town();
    Load();
    velmora::CharacterPortrait* portrait = Portrait();
    ASSERT_NE(portrait, nullptr);
    portrait->Show("nea");
    EXPECT_EQ(portrait->characterImage->GetSprite(), portrait->neaSprite);
    const engine::Vector2 pixels = portrait->neaSprite->Size();
    const float unit = portrait->unitsPerPixel;
    // The shown width is the picture's width in pixels times a scale and the canvas units per
    // pixel. The scale is 3 for this key and 2 for "octo_defeated" below.
    EXPECT_FLOAT_EQ(portrait->ShownSize().x, pixels.x * 3.0f * unit);
    portrait->Show("octo_defeated");
    EXPECT_EQ(portrait->characterImage->GetSprite(), portrait->octoSpriteDefeated);
    EXPECT_FLOAT_EQ(portrait->ShownSize().x, portrait->octoSpriteDefeated->Width() * 2.0f * unit);
    portrait->Show("nobody_we_know");
    EXPECT_EQ(portrait->characterImage->GetSprite(), portrait->octoSpriteDefeated);
    // An unknown key keeps the old picture but not its scale: the same sprite that was shown at
    // twice its width now appears at three times.
    EXPECT_FLOAT_EQ(portrait->ShownSize().x, portrait->octoSpriteDefeated->Width() * 3.0f * unit);
    EXPECT_TRUE(portrait->characterImage->GetGameObject()->IsActiveSelf());
    portrait->Show("");
    // The empty key switches the image's object off, which is the state Pictured reports as "".
    EXPECT_FALSE(portrait->characterImage->GetGameObject()->IsActiveSelf());
    // Every character has a picture of its own.
    std::vector<engine::SpritePtr> seen;
    for (const char* key : {"uncle", "ash", "carrot", "sad_carrot", "wiseman", "yvo", "ora", "ian", "nea", "ira",
                            "ira_grumpy", "sam", "octo_normal", "octo_defeated"}) {
        engine::SpritePtr sprite = portrait->SpriteOf(key);
        ASSERT_NE(sprite, nullptr) << key;
        // Being non-null is not enough, because a placeholder sprite would pass that check too.
        EXPECT_FALSE(sprite->IsPlaceholder()) << key;
        // Sprites are compared by pointer with those of the keys before. Pictured depends on this,
        // as a shared sprite would be reported under the first key that has it.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), sprite), seen.end()) << key;
        seen.push_back(sprite);
    }
}

// ---- through the offer window ----

TEST_F(QuestStoryTest, AQuestTakenInTheOfferWindowOpensItsStory) {
    IslandMapStruct& island = Town();
    auto quest = std::make_unique<MLQ>("quest_name", island.islandId, 0, island.islandId, 1, 100, 1, 1, STEP::TAKE_PASSENGER,
                                       [&] {
                                           // The steps are put together in a lambda that is called
                                           // on the spot, since a list of unique pointers cannot
                                           // be written as a braced list.
                                           MLQ::StepList steps;
                                           steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>(
                                               "report_back", island.islandId, 1, STEP::VISIT, "", ""));
                                           return steps;
                                       }(),
                                       "ian");
    Load();
    Settle();
    const int before = WalkingCustomers();
    // The window takes over the quest and the local pointer is null afterwards, so the checks
    // below go by the session, the walkers and the dialog.
    scene->questWindow->Show(std::move(quest));
    // The window gets half a second to open before the quest is accepted.
    Seconds(0.5f);
    scene->questWindow->TakeQuest();
    Seconds(1.5f);
    EXPECT_TRUE(session->hasFlag("13"));
    // The walker is counted while the story's first box is still unread, so the passenger must not
    // wait for the dialog.
    EXPECT_EQ(WalkingCustomers() - before, 1) << "the passenger walks to the ship";
    // The same box as in the "ian_taken" row shows that the window leads to the same start of the
    // story as a direct call.
    EXPECT_EQ(ReadChain(), (std::vector<Box>{Expected("ian", "ian_name", "quest_11_intro", "button_lets_go")}));
}

}  // namespace
}  // namespace islandscenetest
