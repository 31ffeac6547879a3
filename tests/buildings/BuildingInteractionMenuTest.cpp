// The building option panel in a headless island interface: its rows, refresh, closing roads,
// crew and demolish flows, and a second tap while it slides in.
#include <gtest/gtest.h>

#include <memory>

#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingOptionUI.h"
#include "buildings/LimitSliderUI.h"
#include "buildings/layout/BuildingPanelLayout.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/AchievementWrapper.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/buildings/BuildingsFixture.h"
#include "tests/world/WorldFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/ModalMenu.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "ui/layout/EffectLayout.h"
#include "ui/animation/GraduallyFillingText.h"
#include "ui/layout/MenuLayouts.h"
#include "core/VelmoraPoolManager.h"
#include "engine/ui/Button.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/records/ForgeTileStruct.h"
#include "world/records/StorageTileStruct.h"

namespace velmora::testing {
namespace {

using Option = BuildingProcessor::BuildingOption;
using Icon = Option::ICON_TYPE;
using Owner = IslandMapStruct::Ownership;

// Rows show the game's own English lines.
std::string T(const char* key) { return TranslationHandler::Translate(key); }
// Looks the key up first and then fills the arguments into the translated text. An argument that
// is itself a key is not translated here, so the caller passes it through T, as the upgrade row
// does with T("velmora_storage").
std::string Format(const char* key, std::initializer_list<std::string_view> args) {
    return QuestGenerator::FormatText(T(key), args);
}

// Each test follows the same path: Island puts an island on the map and makes it the current one,
// Add places buildings on it, Init or Refresh hands the panel a list, and host.Step runs the
// frames the slide needs. The result is then read back from the panel's rows, the session and the
// building records.
class BuildingPanelTest : public ::testing::Test {
protected:
    // An eighth of a second, which a float holds exactly. Step(4) therefore covers half a second,
    // the usual wait for the panel to slide in or out, and Step(16) covers two seconds.
    static constexpr float kFrame = 0.125f;

    // The session gets its map and becomes the active one before any menu is built, so the menus
    // never run a frame without a session. The single frame at the end lets the freshly built
    // objects settle before a test touches them.
    BuildingPanelTest() : host(kFrame), catalogue(TestGoods()) {
        engine::Canvas::SetScreenSize({1920, 1080});
        session.currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
        // The session owns the map; this pointer only spares the tests a cast and must not outlive
        // session.currentMap.
        map = static_cast<GameMap*>(session.currentMap.get());
        ActiveSession::Set(&session);
        // type, hold, crew, optimal, maximum, upkeep, fuel, max fuel, use, slots, price, speed
        session.ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::STARTER, 6, 1, 3, 8, 10, 20.f, 20.f, 0.5f, 2, 300, 1.f));
        MenuLayouts::BuildMenuManager();
        engine::Canvas* canvas = MenuLayouts::BuildCanvas();
        modal = MenuLayouts::BuildModalMenu(canvas);
        panel = BuildingPanelLayout::Build(canvas);
        host.Step(1);
    }
    // The destructor body runs before the members are destroyed, so the active session is cleared
    // while the session object still exists. Without this the global would point at a dead session
    // when the next test starts.
    ~BuildingPanelTest() override { ActiveSession::Set(nullptr); }

    // The id is the number of islands already on the map, so it equals the island's index: the
    // first one gets 0. Adding an island also makes it the session's current one, so a test with
    // several islands would stand on the last one added.
    IslandMapStruct& Island(Owner owner) {
        const int32_t id = static_cast<int32_t>(map->islands.size());
        map->AddIsland(std::make_unique<IslandMapStruct>(engine::Vector2{0.f, 0.f}, id,
                                                         IslandMapStruct::IslandType::City, owner));
        session.islandId = id;
        return *map->islands.back();
    }
    template <class T>
    T& Add(IslandMapStruct& island, const char* key) {
        // The reference is taken before the move, because record is null once AddTile has been
        // handed the pointer. The island owns the building from then on, and the reference is good
        // only while the building stands.
        auto record = std::make_unique<T>(key, 0, island.islandId);
        T& ref = *record;
        island.AddTile(std::move(record));
        return ref;
    }

    // A processor's list: one button and one label.
    BuildingProcessor::BuildingOptionList List(IslandTileStruct& record) {
        // Init and Refresh take a list of their own, so tests call this again for each opening
        // instead of keeping one. The Trade callback counts into traded, which lets a test tell
        // one press from two.
        BuildingProcessor::BuildingOptionList list("Header", &record);
        list.options.emplace_back(Icon::TRADE, "Trade", [this] { ++traded; }, nullptr, false, false);
        // The fifth argument makes this a plain text row: it is named TextRow_1 and takes no place
        // in menu->rows. The sixth argument is true only for the slider row of the production
        // limit test.
        list.options.emplace_back(Icon::TRADE, "Open today", nullptr, nullptr, true, false);
        return list;
    }

    // The captions of the rows as shown, top to bottom.
    std::vector<std::string> Rows() const {
        // The order is taken from where the rows stand, not from their order in shownRows, so
        // comparing captions also checks the layout. Handles whose object is gone and rows that
        // are not visible are skipped.
        std::vector<std::pair<float, std::string>> rows;
        for (const auto& handle : panel->shownRows) {
            engine::GameObject* row = handle.Get();
            if (!row || !row->IsActiveInHierarchy()) continue;
            auto* label = row->GetComponentInChildren<engine::Label>();
            rows.emplace_back(row->GetComponent<engine::RectTransform>()->AnchoredPosition().y,
                              label ? label->Text() : "");
        }
        // A larger y is higher up, hence the descending order. Being stable, the sort keeps rows
        // at an equal height in the order of shownRows.
        std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first > b.first; });
        std::vector<std::string> captions;
        for (auto& [y, caption] : rows) captions.push_back(caption);
        return captions;
    }

    // Returns the first visible row with exactly this caption, or null. Tests that chain a call
    // straight onto the result rely on the row being there, so the caption has to be built with
    // the same T or Format call that the row's text comes from.
    BuildingOptionUI* Button(const std::string& caption) const {
        for (const auto& handle : panel->shownRows)
            if (auto* row = handle.Get())
                if (auto* button = row->GetComponent<BuildingOptionUI>())
                    if (button->caption && button->caption->Text() == caption && row->IsActiveInHierarchy())
                        return button;
        return nullptr;
    }

    // Reads the panel's own active flag. The panel needs time to slide away, so tests step some
    // frames after a close before they expect false.
    bool Open() const { return panel->GetGameObject()->IsActiveSelf(); }

    // The island's interface around the panel: the effect director with its counters, the bottom
    // bar, and a scene that draws the storage at a known point. Sounds asked for are recorded.
    void BuildIslandInterface() {
        // The panel's parent is the canvas, so the effect director and the bottom bar become
        // siblings of the panel and share its coordinate space.
        engine::GameObject* root = panel->GetGameObject()->GetTransform()->Parent()->GetGameObject();
        director = EffectLayout::Build(root);
        // The counters are bare rects at fixed points, without picture or text; the director is
        // only given a place for each.
        auto counter = [root](const char* name, engine::Vector2 at) {
            engine::RectTransform* rect = engine::RectTransform::Create(name, root);
            rect->SetAnchoredPosition(at);
            return rect;
        };
        director->uiGoldPanel = counter("Gold", {-800.f, 480.f});
        director->uiTicketPanel = counter("Tickets", {-600.f, 480.f});
        bar = BottomBarLayout::Build(root);
        // The hook is global and captures this fixture, so it must be cleared before the fixture
        // dies; TearDown does that. Recording replaces playing, and the volume is kept so that a
        // test can compare it too.
        EffectSounds::play = [this](const std::string& name, float volume) { sounds.emplace_back(name, volume); };
        host.Step(1);
    }
    // Counts by name over the whole recording and ignores the volume. The count keeps growing
    // until a test clears sounds.
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](auto& s) { return s.first == name; }));
    }
    static size_t Idle(const engine::Prefab& prefab) { return VelmoraPoolManager::activePool()->IdleCount(prefab); }
    // Copies of an effect piece in the air, by the piece's name.
    int InFlight(const std::string& piece) const {
        // Matches by the start of the name, so a copy whose name carries a suffix counts as well.
        // Inactive children are left out, which is how a landed piece stops counting. The director
        // must exist, so BuildIslandInterface has to run first.
        int n = 0;
        for (engine::Transform* child : engine::detail::ChildrenOf(director->uiEffectHolder))
            n += child->GetGameObject()->IsActiveSelf() && child->GetGameObject()->Name().starts_with(piece) ? 1 : 0;
        return n;
    }
    // Runs before the destructor, so no sound can reach the recording lambda once the fixture's
    // members are going away.
    void TearDown() override { EffectSounds::play = nullptr; }

    // This and bar stay null until BuildIslandInterface runs; tests that do not call it must not
    // use InFlight.
    EffectDirector* director = nullptr;
    BottomActionMenu* bar = nullptr;
    FakeIslandScene scene;
    std::vector<std::pair<std::string, float>> sounds;

    // Members are built in this order and destroyed in reverse: the host is there before the
    // catalogue and the session, and the session with its map and ships goes before both.
    engine::HeadlessHost host;
    ResourceLoader catalogue;
    GameSession session;
    GameMap* map = nullptr;
    ModalMenu* modal = nullptr;
    BuildingInteractionMenu* panel = nullptr;
    int traded = 0;
};

// On an island the player does not own, the panel adds nothing but the cancel row to the
// processor's list: no upgrade and no demolish.
TEST_F(BuildingPanelTest, ForeignIslandShowsTheProcessorsRowsAndCancelOnly) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    EXPECT_FALSE(Open());
    panel->Init(List(storage));
    host.Step(4);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Trade", "Open today", T("cancel_interaction")}));
    EXPECT_EQ(panel->header->Text(), "Header");
    EXPECT_EQ(panel->menu->rows.size(), 2u);  // the label is not selectable
    // Each row has a name of its own, so a path reaches every one of them.
    std::vector<std::string> names;
    for (const auto& row : panel->shownRows) names.push_back(row->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"OptionRow_0", "TextRow_1", "OptionRow_2"}));

    ASSERT_NE(Button("Trade"), nullptr);
    // Each row shows its icon's picture at twice its size.
    const auto& picture = Button("Trade")->iconImage->GetSprite();
    ASSERT_NE(picture, nullptr);
    // The icon table is read off the cancel row's button, and entry 1 is the picture the Trade row
    // shows. The next check rules out that both rows simply carry the same picture.
    EXPECT_EQ(picture, Button(T("cancel_interaction"))->possibleIcons[1].sprite);
    EXPECT_NE(picture, Button(T("cancel_interaction"))->iconImage->GetSprite());
    Button("Trade")->Click();
    EXPECT_EQ(traded, 1);
}

TEST_F(BuildingPanelTest, TheMouseClicksTheRowTheCursorFrameSitsOn) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    panel->Init(List(storage));
    host.Step(16);  // slid in, the cursor frame on the first row
    engine::UiDriver ui(host);
    // The frame lies over the selected row; the pointer must reach the row through it.
    ASSERT_TRUE(ui.Click("Canvas/BuildingPanel/Menu/OptionRow_0"));
    // The click goes by the object's path, so this test depends on the row names as well as on
    // what lies in front of the row. The extra frame gives the press time to be handled before
    // traded is read.
    host.Step(1);
    EXPECT_EQ(traded, 1);
}

TEST_F(BuildingPanelTest, OwnedBuildingAddsUpgradeAndDemolishAndGrowsWithTheRows) {
    IslandMapStruct& island = Island(Owner::ByPlayer);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    // Taken before Init, because opening the panel may already change the height.
    const float baseH = panel->menuContainer->SizeDelta().y;
    auto list = List(storage);
    list.options.emplace_back(Icon::STORE, "Store", nullptr, nullptr, false, false);
    panel->Init(std::move(list));
    host.Step(4);
    // The upgrade row names level 2 for a new building, while the upgrade test reads a stored
    // buildingLevel of 1 after one upgrade: the level shown to the player is one above the stored
    // one.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Trade", "Open today", "Store", Format("upgrade_to_level", {T("velmora_storage"), "2"}),
                                                T("demolish_building"), T("cancel_interaction")}));
    // Five rows before the cancel row.
    EXPECT_FLOAT_EQ(panel->menuContainer->SizeDelta().y, baseH + 64.f);
    // The border grows by the same 64 as the container: 270 with three rows before the cancel row,
    // 334 with five.
    EXPECT_FLOAT_EQ(panel->leftBorder->SizeDelta().y, 334.f);

    // At its highest level the storage offers no upgrade.
    storage.buildingLevel = 6;
    // The new list has no Store row, and the upgrade row goes too, which leaves three rows before
    // the cancel row. Both sizes return exactly to their first values, so they must be set from a
    // base and not added up from one refresh to the next.
    panel->Refresh(List(storage), true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Trade", "Open today", T("demolish_building"), T("cancel_interaction")}));
    EXPECT_FLOAT_EQ(panel->menuContainer->SizeDelta().y, baseH);
    EXPECT_FLOAT_EQ(panel->leftBorder->SizeDelta().y, 270.f);
}

TEST_F(BuildingPanelTest, MissingWorkersReplaceTheRowsWithCrewRows) {
    IslandMapStruct& island = Island(Owner::ByPlayer);
    auto& forge = Add<ForgeTileStruct>(island, "velmora_forge");  // needs two workers
    ShipData& ship = *session.getPlayerShip();
    // One sailor has to stay aboard, so a crew of 1 has nobody to spare. The panel then only
    // states the need, and the processor's own rows are left out while the forge lacks workers.
    ship.crew = 1;
    panel->Init(List(forge));
    host.Step(4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{Format("island_needs_x_crew", {"2"}), T("island_and_ship_need_crew"),
                                                T("demolish_building"), T("cancel_interaction")}));

    // A crew of 2 can spare one. That is short of the two workers needed, so only the single
    // worker row appears.
    ship.crew = 2;
    panel->Refresh(List(forge), true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{Format("island_needs_x_crew", {"2"}), T("send_one_worker"), T("demolish_building"),
                                                T("cancel_interaction")}));

    // A crew of 5 can spare four, enough for both missing workers, so the row that sends them
    // together joins the one that sends a single worker.
    ship.crew = 5;
    panel->Refresh(List(forge), true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{Format("island_needs_x_crew", {"2"}), T("send_one_worker"),
                                                T("send_all_necessary_workers"), T("demolish_building"),
                                                T("cancel_interaction")}));
    // This local scene hides the fixture's member of the same name, so the workers checked below
    // are the ones recorded here.
    FakeIslandScene scene;
    Button(T("send_all_necessary_workers"))->Click();
    EXPECT_EQ(forge.peopleAssigned, 2);
    // Workers are moved, not copied: the forge gains 2 and the ship goes from 5 to 3. Both change
    // on the click itself, before the panel has slid away.
    EXPECT_EQ(ship.crew, 3);
    EXPECT_EQ(scene.workers, (std::vector<std::pair<std::string, int32_t>>{{"velmora_forge", 2}}));
    host.Step(4);
    EXPECT_FALSE(Open());
}

TEST_F(BuildingPanelTest, SendAllYouCanKeepsOneSailorAboard) {
    IslandMapStruct& island = Island(Owner::ByPlayer);
    auto& forge = Add<ForgeTileStruct>(island, "velmora_forge");
    // Four are needed and a crew of 3 can spare only two, so the row offers what is possible
    // instead of the full number. The click leaves 2 in the forge and 1 aboard.
    forge.peopleToOperate = 4;
    session.getPlayerShip()->crew = 3;
    panel->Init(List(forge));
    host.Step(4);
    ASSERT_NE(Button(T("send_all_you_can")), nullptr);
    Button(T("send_all_you_can"))->Click();
    EXPECT_EQ(forge.peopleAssigned, 2);
    EXPECT_EQ(session.getPlayerShip()->crew, 1);
}

TEST_F(BuildingPanelTest, CloseRunsItsCallbackOnceThePanelIsGoneAndOnlyOnce) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    panel->Init(List(storage));
    host.Step(4);
    int closed = 0;
    panel->CloseMenu([&] { ++closed; });
    // Adding 10 instead of 1 shows which callback ran: 1 means only the first, 10 only the second,
    // 11 both.
    panel->CloseMenu([&] { closed += 10; });  // a second press while it slides away
    EXPECT_EQ(closed, 0);
    host.Step(4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Open());

    // Opened again and closed through the cancel row, the panel must not run the callback of the
    // earlier close, so closed stays at 1.
    panel->Init(List(storage));
    host.Step(4);
    Button(T("cancel_interaction"))->Click();
    host.Step(4);
    EXPECT_FALSE(Open());
    EXPECT_EQ(closed, 1);
}

TEST_F(BuildingPanelTest, ASecondTapWhileOpeningKeepsTheFirstBuildingsRows) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    auto& forge = Add<ForgeTileStruct>(island, "velmora_forge");
    panel->Init(List(storage));
    host.Step(1);  // still sliding in
    BuildingProcessor::BuildingOptionList other("Forge", &forge);
    other.options.emplace_back(Icon::TRADE, "Smelt", nullptr, nullptr, false, false);
    panel->Init(std::move(other));
    host.Step(4);
    EXPECT_EQ(panel->header->Text(), "Header");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Trade", "Open today", T("cancel_interaction")}));
    // Replacing the rows with the forge's would also give two selectable ones, Smelt and cancel,
    // so this count only rules out appended rows. The captions checked above rule out a
    // replacement.
    EXPECT_EQ(panel->menu->rows.size(), 2u);
}

TEST_F(BuildingPanelTest, UpgradeIsPaidAndRaisesTheLevelOrRefusedWhenShort) {
    BuildIslandInterface();
    IslandMapStruct& island = Island(Owner::ByPlayer);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    // Adding the difference sets the gold to exactly 100 whatever the session starts with.
    // Together with the 4 wood this pays for one upgrade and leaves nothing for a second.
    session.resources.ChangeMoneyBy(100 - session.resources.GetValue(ResourceHolder::GOLD));
    session.getPlayerShip()->mainShipContainer.Add("res_wood", 4, 20);
    panel->Init(List(storage));
    host.Step(4);
    panel->UpgradeBuilding();
    EXPECT_EQ(storage.buildingLevel, 1);
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), 0);
    EXPECT_FALSE(session.getPlayerShip()->mainShipContainer.hasItem("res_wood"));
    EXPECT_EQ(sounds, (std::vector<std::pair<std::string, float>>{{"purchaseDoneSound", 0.15f}}));
    host.Step(4);

    panel->Init(List(storage));
    host.Step(4);
    // With no gold or wood left the request changes nothing: the level stays at 1 and no sound is
    // added to the one from the first upgrade. The panel closes all the same.
    panel->UpgradeBuilding();
    EXPECT_EQ(storage.buildingLevel, 1);
    EXPECT_EQ(Sounds("purchaseDoneSound"), 1) << "a refused upgrade is silent";
    host.Step(4);
    EXPECT_FALSE(Open());
}

TEST_F(BuildingPanelTest, DemolitionRefusedWhileAQuestNeedsTheBuilding) {
    IslandMapStruct& island = Island(Owner::ByPlayer);
    Add<StorageTileStruct>(island, "velmora_storage");
    auto& forge = Add<ForgeTileStruct>(island, "velmora_forge");
    // Staffed with its two workers, the forge does not fall into the crew rows seen in the missing
    // workers test.
    forge.peopleAssigned = 2;
    // The quest ends at tile 1 of this island. The forge was added second, so it is the building
    // the quest holds on to, and the storage is free.
    auto quest = std::make_unique<QuestGenerator::MultiLayerQuest>(
        "plain_name", island.islandId, 0, island.islandId, 1, 10, 10, 0,
        QuestGenerator::MultiLayerQuest::STEP_TYPE::VISIT, QuestGenerator::MultiLayerQuest::StepList{}, "");
    session.AddQuest(std::move(quest));
    panel->Init(List(forge));
    host.Step(4);
    // This only raises the question; the decision falls in modal->Confirm. The frames between the
    // two let the modal come up, and the refusal is therefore checked after the player has said
    // yes.
    panel->DemolishBuilding();
    host.Step(4);
    modal->Confirm();
    host.Step(4);
    EXPECT_EQ(island.tiles.size(), 2u);
    EXPECT_FALSE(Open());

    // Once the quest is gone the same answer takes the building down.
    session.RemoveQuest(session.questList.front().get());
    panel->Init(List(forge));
    host.Step(4);
    panel->DemolishBuilding();
    host.Step(4);
    modal->Confirm();
    // No frame is stepped after Confirm, so the building goes at once. This is an ASSERT because
    // the next line reads tiles[0].
    ASSERT_EQ(island.tiles.size(), 1u);
    EXPECT_EQ(island.tiles[0]->buildingType, "velmora_storage");
}

TEST_F(BuildingPanelTest, QuestRowsForQuestsEndingHereComeFirstTheLaterQuestOnTop) {
    using MLQ = QuestGenerator::MultiLayerQuest;
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    const int32_t here = island.islandId;
    // Each quest starts and ends on this island; they differ in name, steps and gold. The steps
    // decide which kind of row the panel shows for them.
    auto make = [&](const char* name, MLQ::StepList steps, int32_t gold) {
        return std::make_unique<MLQ>(name, here, 0, here, 0, gold, 0, 0, MLQ::STEP_TYPE::VISIT, std::move(steps), "");
    };
    // A single step that is fulfilled here makes the quest ready to hand in, so it gets the
    // completing row.
    MLQ::StepList one;
    one.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", here, 0, MLQ::STEP_TYPE::VISIT, "", ""));
    MLQ::StepList two;
    two.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", here, 0, MLQ::STEP_TYPE::VISIT, "", ""));
    // The map holds only island 0, so a step on island 3 cannot be done here. The quest thus has
    // one step to do now and another after it, and its row carries the name of the current step.
    two.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", 3, 0, MLQ::STEP_TYPE::VISIT, "", ""));
    ResourceContainer goods(1);
    // The ship has no iron in this test, so a delivery of 5 cannot be met and the row says that
    // requirements are missing.
    goods.Add("res_iron", 5, 20);
    MLQ::StepList unmet;
    unmet.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_RESOUCE_DELIVERY>("resource_delivery_quest_name", here, 0,
                                                                             std::move(goods), "", ""));
    session.AddQuest(make("quest_done", std::move(one), 120));
    session.AddQuest(make("quest_step", std::move(two), 0));
    session.AddQuest(make("quest_unmet", std::move(unmet), 0));
    // Points at the quest itself, not at its place in the list: handing in quest_done removes
    // entry 0 and shifts this quest to the front, while the pointer stays good.
    auto* stepQuest = static_cast<MLQ*>(session.questList[1].get());
    const std::string stepName = stepQuest->GetCurrentStepName();

    panel->Init(List(storage));
    host.Step(4);
    // The quests were added as done, step, unmet and appear the other way round, ahead of the
    // processor's own rows.
    EXPECT_EQ(Rows(), (std::vector<std::string>{Format("requirements_not_met", {"quest_unmet"}), stepName,
                                                Format("complete_quest", {"quest_done"}), "Trade", "Open today",
                                                T("cancel_interaction")}));

    const int32_t goldBefore = session.resources.GetValue(ResourceHolder::GOLD);
    BuildingOptionUI* handIn = Button(Format("complete_quest", {"quest_done"}));
    handIn->Click();
    handIn->Click();  // pressed again while the panel slides away: paid once
    // The reward is paid on the click, before any frame runs. A second payment would show as 240
    // instead of 120.
    EXPECT_EQ(session.resources.GetValue(ResourceHolder::GOLD), goldBefore + 120);
    EXPECT_EQ(session.questList.size(), 2u);
    host.Step(4);
    EXPECT_FALSE(Open());

    // A step is done only once the panel has gone.
    panel->Init(List(storage));
    host.Step(4);
    // Unlike the hand-in, which pays at once, the step waits for the panel: currentStep is still 0
    // right after the click and becomes 1 during the frames that follow.
    Button(stepName)->Click();
    EXPECT_EQ(stepQuest->currentStep, 0);
    host.Step(4);
    EXPECT_EQ(stepQuest->currentStep, 1);
}

TEST_F(BuildingPanelTest, CharacterLineShowsWithThePortraitAndAnEmptyKeyHidesIt) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    panel->Init(List(storage));
    host.Step(4);
    EXPECT_FALSE(panel->characterPortrait->IsActiveSelf());
    panel->ShowCharacter("ian", "Hello there");
    EXPECT_TRUE(panel->characterPortrait->IsActiveSelf());
    const auto* rect = panel->fillingText->GetGameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition().x, -170.f);
    EXPECT_EQ(rect->AnchoredPosition().y, 60.f);
    host.Step(20);
    // The whole line is written out (the typewriter may keep a hidden tail tag).
    EXPECT_EQ(panel->fillingText->message->Text().rfind("Hello there", 0), 0u);
    // An empty key hides the portrait whatever text comes with it.
    panel->ShowCharacter("", "ignored");
    EXPECT_FALSE(panel->characterPortrait->IsActiveSelf());
    panel->ShowCharacter("ian", "Again");
    // The portrait is gone without a frame being stepped, so closing hides it at once and does not
    // wait for the slide.
    panel->CloseMenuNoCallback();
    EXPECT_FALSE(panel->characterPortrait->IsActiveSelf());
}

TEST_F(BuildingPanelTest, SliderRowSetsTheProductionLimitInWholeStacks) {
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& forge = Add<ForgeTileStruct>(island, "velmora_forge");
    BuildingProcessor::BuildingOptionList list("Forge", &forge);
    // For a slider row the text is the key of the resource whose limit it sets, not a caption.
    list.options.emplace_back(Icon::RESOURCE_SLIDER, "res_iron_ingot", nullptr, nullptr, false, true);
    panel->Init(std::move(list));
    host.Step(4);
    LimitSliderUI* limits = nullptr;
    for (const auto& row : panel->shownRows)
        if (row && row->GetComponent<LimitSliderUI>()) limits = row->GetComponent<LimitSliderUI>();
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(panel->menu->rows.size(), 2u);  // the slider and the cancel row take the pad
    EXPECT_EQ(limits->limitSlider->Value(), limits->limitSlider->MaxValue());
    EXPECT_EQ(limits->limitTextValue->Text(), T("production_limit_max"));
    // A limit of -1 means no limit, which the slider shows as its highest position and the text as
    // the word for maximum.
    EXPECT_EQ(forge.getProductionLimit("res_iron_ingot"), -1);  // opening the row changes nothing

    // One slider position is one stack of 20, so position 3 stores 60. The highest position is the
    // exception: it stores -1 and not its number of stacks times 20.
    limits->limitSlider->SetValue(3.f);
    EXPECT_EQ(forge.getProductionLimit("res_iron_ingot"), 60);
    EXPECT_EQ(limits->limitTextValue->Text(), "60");
    limits->limitSlider->SetValue(limits->limitSlider->MaxValue());
    EXPECT_EQ(forge.getProductionLimit("res_iron_ingot"), -1);

    // Reopened with a limit, the slider stands at its stacks.
    forge.SetProductionLimit("res_iron_ingot", 40);
    // A refresh with no options drops the slider row, so the next one has to build it afresh from
    // the stored limit: 40 divided by 20 puts the slider at 2.
    panel->Refresh({"Forge", &forge}, true);
    BuildingProcessor::BuildingOptionList again("Forge", &forge);
    again.options.emplace_back(Icon::RESOURCE_SLIDER, "res_iron_ingot", nullptr, nullptr, false, true);
    panel->Refresh(std::move(again), true);
    for (const auto& row : panel->shownRows)
        if (row && row->GetComponent<LimitSliderUI>()) limits = row->GetComponent<LimitSliderUI>();
    EXPECT_EQ(limits->limitSlider->Value(), 2.f);
    EXPECT_EQ(limits->limitTextValue->Text(), "40");
}

TEST_F(BuildingPanelTest, UpgradePriceShowsAfterOpeningAndWhenARowIsLeftButNotAtTheTopLevel) {
    // This local director hides the fixture's member, which stays null here. Hints need only the
    // director, so the bottom bar and the sound recording are not set up.
    EffectDirector* director = EffectLayout::Build(panel->GetGameObject()->GetTransform()->Parent()->GetGameObject());
    host.Step(1);
    IslandMapStruct& island = Island(Owner::ByPlayer);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    panel->Init(List(storage));
    // One frame is too early for the hint; after three more, half a second in total, it is up.
    host.Step(1);
    EXPECT_FALSE(director->activeHint);
    host.Step(3);  // past the short delay
    ASSERT_TRUE(director->activeHint);
    EXPECT_EQ(director->activeHint->headerLabel->Text(), T("velmora_storage"));
    // The upgrade's price is the hint's first cost picture.
    auto* costs = director->activeHint->GetGameObject()->GetComponent<ResourceCostHintPanel>();
    ASSERT_NE(costs, nullptr);
    ASSERT_TRUE(costs->resourceImage[0]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(costs->resourceImage[0]->GetGameObject()->GetComponentInChildren<engine::Label>(true)->Text(), "100");

    director->HideHint();
    Button(T("demolish_building"))->OnSelect();
    EXPECT_EQ(director->activeHint->headerLabel->Text(), T("demolish_building"));
    // Leaving a row brings the upgrade's price back immediately, without the delay that applies
    // after opening.
    Button(T("demolish_building"))->OnDeselect();
    ASSERT_TRUE(director->activeHint);
    EXPECT_EQ(director->activeHint->headerLabel->Text(), T("velmora_storage"));

    storage.buildingLevel = 6;
    panel->Refresh(List(storage), true);
    director->HideHint();
    host.Step(4);
    Button(T("demolish_building"))->OnSelect();
    Button(T("demolish_building"))->OnDeselect();
    // Either no hint at all or one that is no longer visible counts as hidden, since HideHint was
    // called on it before the row was left.
    EXPECT_FALSE(director->activeHint && director->activeHint->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(BuildingPanelTest, HandingInAQuestReportsItPlaysItsSoundAndFliesTheRewardsFromTheBuilding) {
    using MLQ = QuestGenerator::MultiLayerQuest;
    BuildIslandInterface();
    IslandMapStruct& island = Island(Owner::Purchasable);
    auto& storage = Add<StorageTileStruct>(island, "velmora_storage");
    // The flying rewards start from the point the scene gives for this building, so it needs an
    // entry under the building's own tileId.
    scene.buildingPositions[storage.tileId] = {300.f, 200.f, 0.f};
    const int32_t here = island.islandId;
    auto quest = [&](int32_t tickets) {
        MLQ::StepList steps;
        steps.push_back(
            std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", here, 0, MLQ::STEP_TYPE::VISIT, "", ""));
        return std::make_unique<MLQ>("quest_done", here, 0, here, 0, 120, 10, tickets, MLQ::STEP_TYPE::VISIT,
                                     std::move(steps), "");
    };
    // Tickets fly one for each earned, but never more than five.
    for (const auto& [tickets, flown] : {std::pair{7, 5}, std::pair{2, 2}}) {
        // Cleared on each pass, so the counts below belong to one hand-in. The log capture is
        // likewise created anew inside the loop.
        sounds.clear();
        session.AddQuest(quest(tickets));
        engine::LogCapture log;
        panel->Init(List(storage));
        host.Step(4);
        Button(Format("complete_quest", {"quest_done"}))->Click();
        EXPECT_EQ(log.Count("AchievementWrapper.Complete - GPGS, no code for achievement : COMPLETED_A_QUEST"), 1);
        EXPECT_EQ(Sounds("questDone"), 1);
        // Counted right after the click, while the pieces are still in the air. The number of
        // coins follows the gold, which is 120 in both passes, so it stays at 7 while the tickets
        // change.
        EXPECT_EQ(InFlight("FlyingCoin"), 7) << tickets << " tickets";
        EXPECT_EQ(InFlight("FlyingTicket"), flown) << tickets << " tickets";
        host.StepSeconds(6.f);
        EXPECT_EQ(InFlight("FlyingCoin") + InFlight("FlyingTicket"), 0) << "every piece has landed";
        EXPECT_EQ(Sounds("coinParticleCollisionSound"), 7) << "tickets land without a sound";
    }

    // A building the scene does not draw flies nothing, but the quest still ends in its sound.
    scene.buildingPositions.clear();
    sounds.clear();
    session.AddQuest(quest(1));
    panel->Init(List(storage));
    host.Step(4);
    Button(Format("complete_quest", {"quest_done"}))->Click();
    EXPECT_EQ(InFlight("FlyingCoin") + InFlight("FlyingTicket"), 0);
    EXPECT_EQ(Sounds("questDone"), 1);
}

TEST_F(BuildingPanelTest, ADoneStepFliesItsScrollFromItsBuildingToTheJournalButton) {
    using MLQ = QuestGenerator::MultiLayerQuest;
    BuildIslandInterface();
    IslandMapStruct& island = Island(Owner::Purchasable);
    Add<StorageTileStruct>(island, "velmora_storage");
    // Two storages stand on the island, and only this one has a point in the scene and is named by
    // the first step. The scroll's start is thus tied to the step's building and not to the first
    // one of that type.
    auto& target = Add<StorageTileStruct>(island, "velmora_storage");
    const int32_t here = island.islandId;
    scene.buildingPositions[target.tileId] = {300.f, 200.f, 0.f};
    MLQ::StepList steps;
    steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", here, target.tileId,
                                                             MLQ::STEP_TYPE::VISIT, "", ""));
    steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP>("visit_island_generic", 3, 0, MLQ::STEP_TYPE::VISIT, "", ""));
    session.AddQuest(std::make_unique<MLQ>("quest_step", here, 0, here, 0, 0, 0, 0, MLQ::STEP_TYPE::VISIT,
                                           std::move(steps), ""));
    auto* quest = static_cast<MLQ*>(session.questList[0].get());
    const std::string stepName = quest->GetCurrentStepName();

    panel->Init(List(target));
    host.Step(4);
    ASSERT_NE(Button(stepName), nullptr);
    Button(stepName)->Click();
    EXPECT_EQ(InFlight("FlyingQuest"), 0) << "the scroll waits for the panel";
    host.Step(4);  // the panel has gone
    ASSERT_EQ(quest->currentStep, 1);
    engine::GameObject* scroll = nullptr;
    // The pointer is kept because a landed scroll is switched off and returned to the pool, not
    // destroyed, so its resting place can still be read after the flight.
    for (engine::Transform* child : engine::detail::ChildrenOf(director->uiEffectHolder))
        if (child->GetGameObject()->IsActiveSelf()) scroll = child->GetGameObject();
    ASSERT_EQ(InFlight("FlyingQuest"), 1) << "the scroll is in the air";
    ASSERT_NE(scroll, nullptr);
    const engine::Vector3 journal = bar->questButton->GetGameObject()->GetTransform()->Position();
    host.StepSeconds(3.f);
    // One idle copy means the scroll has gone back to its pool after landing.
    EXPECT_EQ(Idle(director->flyingQuest), 1u);
    EXPECT_EQ(Sounds("successSound"), 1);
    // The scroll ends 32 to the left of and 32 above the button's position; the tolerance of half
    // a unit allows for rounding in the flight.
    EXPECT_NEAR(scroll->GetTransform()->Position().x, journal.x - 32.f, 0.5f);
    EXPECT_NEAR(scroll->GetTransform()->Position().y, journal.y + 32.f, 0.5f);
}

}  // namespace
}  // namespace velmora::testing
