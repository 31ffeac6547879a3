// The sea map's camera, island selection, information panel and quick navigation on the
// headless host: the camera keeps to its limits whatever moves it, a hover counts after its
// delay, the panel lists what the player may know of an island, and the quick navigation's
// filters list visited islands nearest first and send the ship or pick a caravan stop.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/UiDriver.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/BuildingRequirements.h"
#include "world/IslandTileStruct.h"
#include "core/VelmoraPoolManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "seamap/FogOfWar.h"
#include "seamap/IslandDescriptor.h"
#include "seamap/MapFilterMenu.h"
#include "seamap/MapQuickNavMenu.h"
#include "tests/seamap/SeaSceneFixture.h"
#include "world/RevealMap.h"
#include "world/quests/TravelQuest.h"

namespace velmora::testing {
namespace {

constexpr const char* kQuickNavButton = "MapCanvas/MapWindow/Panel/QuickNav";
constexpr const char* kFilterButton = "HudCanvas/QuickNav/Panel/Filter";

// An icon's anchored position is its upper-left corner and y grows upward, so the centre is half a
// width to the right and half a height down. A 60 by 40 icon at (100, 200) has its centre at (130,
// 180).
engine::Vector2 IconCentreOf(MapWindow& window, int32_t id) {
    auto* rect = dynamic_cast<engine::RectTransform*>(window.getIslandWithid(id)->GetTransform());
    return rect->AnchoredPosition() + engine::Vector2{rect->SizeDelta().x / 2.f, -rect->SizeDelta().y / 2.f};
}

// The border names run against the numbers: rightBorder is the lower limit of x and leftBorder the
// upper one, just as topBorder is the lower limit of y and bottomBorder the upper.
void ExpectWithinLimits(const MapCamera& camera, const char* what) {
    EXPECT_GE(camera.position.x, camera.rightBorder) << what;
    EXPECT_LE(camera.position.x, camera.leftBorder) << what;
    EXPECT_GE(camera.position.y, camera.topBorder) << what;
    EXPECT_LE(camera.position.y, camera.bottomBorder) << what;
}

// The parameter is the size given to MakeSession, so the same moves are checked against the limits
// of each map size listed below.
class CameraLimitsScene : public SeaSceneTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // Scripted axes are set through static calls and do not belong to this fixture. They go back
    // to zero so that a held stick cannot carry over into the next test.
    void TearDown() override {
        for (const char* axis : {"Scroll Horizontal", "Scroll Vertical"}) engine::ScriptedInput::SetAxis(axis, 0.f);
        SeaSceneTest::TearDown();
    }
};

TEST_P(CameraLimitsScene, NeitherDragNorKeysNorStickNorFocusTakeTheCameraPastItsLimits) {
    MakeSession(GetParam());
    LoadSea(70);
    const float mapW = static_cast<float>(Map().GetMapW());
    const float mapH = static_cast<float>(Map().GetMapH());
    // Programmatic focus, far beyond every corner.
    for (engine::Vector2 point : {engine::Vector2{-4000.f, -4000.f}, engine::Vector2{mapW + 4000.f, -4000.f},
                                  engine::Vector2{-4000.f, mapH + 4000.f}, engine::Vector2{mapW + 4000.f, mapH + 4000.f}}) {
        window->FocusMap(point, true, false, 0.f, 1.f);
        // The host runs 60 frames a second here, so the camera gets four seconds to settle before
        // its limits are checked.
        host.Step(240);
        ExpectWithinLimits(window->camera, "focus");
    }
    // The stick, held two seconds each way (it speeds up while held).
    for (auto [axis, value] : {std::pair{"Scroll Horizontal", 1.f}, std::pair{"Scroll Horizontal", -1.f},
                               std::pair{"Scroll Vertical", 1.f}, std::pair{"Scroll Vertical", -1.f}}) {
        engine::ScriptedInput::SetAxis(axis, value);
        host.Step(120);
        engine::ScriptedInput::SetAxis(axis, 0.f);
        ExpectWithinLimits(window->camera, axis);
    }
    // Keys, with the pointer resting on open water in the middle of the screen.
    const engine::Vector2 middle = engine::EventSystem::UiToWindow(engine::Canvas::ScreenSize() * 0.5f);
    engine::ScriptedInput::MoveMouse(middle.x, middle.y);
    // The stick has just pushed the camera toward a limit. Starting again from the middle leaves
    // room for each key to move it.
    window->FocusMap({mapW / 2.f, mapH / 2.f}, true, true, 0.f, 1.f);
    int moved = 0;
    for (SDL_Scancode key : {SDL_SCANCODE_L, SDL_SCANCODE_J, SDL_SCANCODE_I, SDL_SCANCODE_K}) {
        const engine::Vector2 before = window->camera.position;
        engine::ScriptedInput::PressKey(key);
        host.Step(150);
        engine::ScriptedInput::ReleaseKey(key);
        // One more frame runs after the release, so the limits are checked on a position that
        // includes the end of the movement.
        host.Step(1);
        ExpectWithinLimits(window->camera, "keys");
        // A camera that did not move at all would pass every limit check, so the keys that had an
        // effect are counted.
        moved += before == window->camera.position ? 0 : 1;
    }
    EXPECT_EQ(moved, 4) << "every scroll key moves the camera";
    // A long drag across the screen, each way.
    for (engine::Vector2 delta : {engine::Vector2{5000.f, 0.f}, engine::Vector2{-5000.f, -5000.f}, engine::Vector2{0.f, 5000.f}}) {
        engine::ScriptedInput::MoveMouse(middle.x, middle.y);
        // Moving, pressing and dragging each get their own frame. In a single frame the jump to
        // the middle could be taken for part of the drag.
        host.Step(1);
        engine::ScriptedInput::PressMouseButton(engine::MouseButton::Left);
        host.Step(1);
        // Window y grows downward and the delta is meant upward, so y is subtracted.
        engine::ScriptedInput::MoveMouse(middle.x + delta.x, middle.y - delta.y);
        host.Step(3);
        // The limits are checked while the button is still held, because the camera must not leave
        // them during the drag either.
        ExpectWithinLimits(window->camera, "drag");
        engine::ScriptedInput::ReleaseMouseButton(engine::MouseButton::Left);
        host.Step(1);
    }
}

INSTANTIATE_TEST_SUITE_P(MapSizes, CameraLimitsScene, ::testing::Values(6, 8, 12, 16));

// Works on a loaded sea scene and judges the information panel by the names of the objects in its
// list, where each kind of row has its own name.
class MapSelectionTest : public SeaSceneTest {
protected:
    void SetUp() override {
        SeaSceneTest::SetUp();
        MakeSession(8);
        LoadSea(70);
    }
    IslandDescriptor& Panel() { return *window->islandInfoDisplay; }
    // Reads the rows as they are now. The panel rebuilds them for each display, so a test has to
    // read them again after every DisplayIslandInfo.
    std::vector<std::string> EntryNames() {
        std::vector<std::string> names;
        for (engine::Transform* child : Panel().islandDescriptorTransform->Children()) names.push_back(child->GetGameObject()->Name());
        return names;
    }
    int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // Sets just the one flag under the island's position, directly in the map's record. That is
    // the unit the fog is asked about for an island, so no ship has to sail there; the fog's
    // pixels stay as they are.
    void Reveal(int32_t id) {
        const engine::Vector2 at = Map().islands[id]->mapPos;
        Map().revealMap->Reveal(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
    }
};

TEST_F(MapSelectionTest, AHoveredIslandIsChosenOnlyAfterItsDelayAndShowsItsInformation) {
    const int32_t capital = session->islandId;
    Map().islands[capital]->visited = true;
    // Off the capital, but near enough to see it.
    PlaceShip(IconCentreOf(*window, capital) + engine::Vector2{0.f, -130.f});
    host.Step(20);
    // Loading and placing the ship may have opened the panel. It is closed first, so that its
    // later opening can only come from the hover.
    window->DisableIslandInfo();
    host.Step(20);
    ASSERT_FALSE(Panel().GetGameObject()->IsActiveSelf());
    window->FocusMap(Map().islands[capital]->mapPos, true, true, 0.f, 1.f);
    ControllerEngine::instance()->AssignNewControlType(0, ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD);
    // The window point depends on where the camera looks, so it is computed after the focus above.
    const engine::Vector2 at = WindowPointOfMap(IconCentreOf(*window, capital));
    engine::ScriptedInput::MoveMouse(at.x, at.y);
    host.Step(3);  // 0.05 s
    EXPECT_EQ(window->getCurrentMouseSelection(), -1);
    EXPECT_FALSE(Panel().GetGameObject()->IsActiveSelf());
    // Together with the first three frames that is 11 frames, about 0.18 s.
    host.Step(8);  // past 0.15 s
    EXPECT_EQ(window->getCurrentMouseSelection(), capital);
    EXPECT_TRUE(Panel().GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Panel().islandName->Text(), Map().islands[capital]->Name());
    EXPECT_FALSE(window->visitButton->GetGameObject()->IsActiveSelf()) << "the ship is not there";

    // An unvisited island is not chosen by hovering without a spyglass.
    const int32_t other = capital == 0 ? 1 : 0;
    // The two pointer handlers are called directly here. The capital is deselected first, so the
    // -1 below tells that the second call did not even start a delayed selection.
    window->OnMapPointDeselected(capital);
    window->OnMapPointSelected(other);
    EXPECT_EQ(window->selection.currentAnticipatedIslandSelectionWithMouse, -1);
}

TEST_F(MapSelectionTest, ThePanelListsCardsUpgradeCostsOfOwnIslandsQuestsAndNothingOfUnknownIslands) {
    // An island of the player's, with buildings that can still be upgraded.
    auto upgradable = [](const IslandMapStruct& island) {
        // Counts the buildings below their top level. A tile without a requirements row counts as
        // zero, since there is nothing to upgrade.
        int n = 0;
        for (const auto& record : island.tiles) {
            const BuildingRequirements* row = BuildingRequirements::Find(record->buildingType);
            n += row && record->buildingLevel < row->maxLevel ? 1 : 0;
        }
        return n;
    };
    IslandMapStruct* own = nullptr;
    IslandMapStruct* foreign = nullptr;
    for (auto& island : Map().islands) {
        // The home island and islands without tiles are skipped; the first two others become the
        // player's and the foreign one.
        if (island->tiles.empty() || island->islandId == session->islandId) continue;
        if (!own) {
            own = island.get();
        } else if (!foreign) {
            foreign = island.get();
        }
    }
    ASSERT_TRUE(own && foreign);
    // The player built a storage there, which can grow.
    own->AddTile(BuildingProcessorFactory::CreateTileStruct(IslandTileStruct::STORAGE_IDENTIFICATOR, 0, own->islandId));
    // Without at least one upgradable building the comparison below could pass as zero against
    // zero.
    ASSERT_GT(upgradable(*own), 0);
    own->ownership = IslandMapStruct::Ownership::ByPlayer;
    foreign->ownership = IslandMapStruct::Ownership::ByAiNonPurchasable;
    // The panel needs both: a visited island is still not shown while its position lies under fog.
    for (IslandMapStruct* island : {own, foreign}) {
        island->visited = true;
        Reveal(island->islandId);
    }
    window->DisplayIslandInfo(own->islandId, true, true);
    std::vector<std::string> names = EntryNames();
    const int upgrades = Count(names, "UpgradeCost");
    EXPECT_EQ(upgrades, upgradable(*own));
    EXPECT_EQ(Count(names, "NotVisited"), 0);
    // The list must hold at least one row that is not an upgrade cost.
    EXPECT_GE(static_cast<int>(names.size()), upgrades + 1) << "cards beside the costs";
    EXPECT_EQ(Panel().islandName->Text(), own->Name());

    window->DisplayIslandInfo(foreign->islandId, true, true);
    names = EntryNames();
    EXPECT_EQ(Count(names, "UpgradeCost"), 0) << "costs only for the player's own buildings";
    EXPECT_GT(names.size(), 0u);

    // A quest to the foreign island adds its row; an unvisited island shows only the note.
    session->AddQuest(std::make_unique<QuestGenerator::TravelQuest>(session->islandId, 0, foreign->islandId, 0, 240, 20, 3));
    // The quest was added after the last display, so the panel has to be filled again to show it.
    window->DisplayIslandInfo(foreign->islandId, true, true);
    EXPECT_EQ(Count(EntryNames(), "Quest"), 1);
    foreign->visited = false;
    window->DisplayIslandInfo(foreign->islandId, true, true);
    names = EntryNames();
    EXPECT_EQ(Count(names, "NotVisited"), 1);
    EXPECT_EQ(Count(names, "Quest"), 1);
    // Exactly the note and the quest row remain; the cards shown before must be gone.
    EXPECT_EQ(names.size(), 2u);

    // Under fog nothing shows, forced or not.
    IslandMapStruct* hidden = nullptr;
    for (auto& island : Map().islands)
        if (!window->fogOfWar->IsRevealed(island->mapPos) && window->getIslandWithid(island->islandId)) hidden = island.get();
    // The search above keeps the last island that is fogged and has an icon on the map. Without
    // one, the check below would have nothing to test.
    ASSERT_NE(hidden, nullptr);
    window->DisplayIslandInfo(hidden->islandId, true, true);
    EXPECT_NE(Panel().islandName->Text(), hidden->Name());
}

TEST_F(MapSelectionTest, HeldScrollingOfThePanelNeverGoesBelowTheBottomAndJumpsBackToTheTop) {
    IslandDescriptor& panel = Panel();
    panel.GetGameObject()->SetActive(true);
    panel.Reset(false, "Test", true);
    // The panel is filled with a dozen copies of one simple note, so that there is something to
    // scroll.
    for (int i = 0; i < 12; ++i) panel.Add(VelmoraPoolManager::Create(window->notVisitedYetPrefab, {}, 0.f), true);
    host.Step(1);
    engine::ScriptedInput::PressAction("R2Special");
    bool jumped = false;
    for (int frame = 0; frame < 240; ++frame) {
        host.Step(1);
        const float y = panel.scrollableRect->VerticalNormalizedPosition();
        // The normalized position is 1 at the top and 0 at the bottom, so a negative value would
        // mean scrolling past the end. It is checked in each of the 240 frames, because a short
        // overshoot would be gone by the last one.
        ASSERT_GE(y, 0.f) << frame;
        // The list starts at the top, so the first frames read close to 1 without any jump. Only a
        // return to the top after frame 10 counts.
        if (y > 0.99f && frame > 10) jumped = true;
    }
    engine::ScriptedInput::ReleaseAction("R2Special");
    EXPECT_TRUE(jumped);
}

// Drives the list through real clicks on the map and compares its order with one worked out
// separately from the islands. Every island starts visited, so a test hides what it wants hidden.
class QuickNavTest : public SeaSceneTest {
protected:
    void SetUp() override {
        SeaSceneTest::SetUp();
        MakeSession(12);
        for (auto& island : Map().islands) island->visited = true;
        LoadSea(70);
        list = window->mapNavMenu;
        ASSERT_NE(list, nullptr);
    }
    // The thirty frames give the window time to open. A failed ASSERT in these helpers leaves only
    // the helper, not the test that called it.
    void OpenList() {
        ASSERT_TRUE(ui.Click(kQuickNavButton));
        host.Step(30);
        ASSERT_TRUE(list->IsOpen());
    }
    // The list must be open already, as the filter button sits on its panel. Choosing an entry
    // brings the player back to the list with the new filter applied.
    void ChooseFilter(const std::string& button) {
        ASSERT_TRUE(ui.Click(kFilterButton));
        host.Step(30);
        ASSERT_TRUE(ui.Click(std::string("HudCanvas/MapFilter/Panel/") + button));
        host.Step(30);
    }
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (IslandMapStruct* island : list->SelectedIslands()) ids.push_back(island->islandId);
        return ids;
    }
    // Recomputes the list a filter should give: visited islands that pass the test, sorted by
    // distance from the ship. The stable sort keeps islands at equal distances in map order, which
    // the list has to do as well.
    std::vector<int32_t> Expected(const std::function<bool(IslandMapStruct&)>& keep) {
        std::vector<IslandMapStruct*> kept;
        for (auto& island : Map().islands)
            if (island->visited && keep(*island)) kept.push_back(island.get());
        const engine::Vector2 from = ShipAt();
        std::stable_sort(kept.begin(), kept.end(), [&](auto* a, auto* b) {
            return engine::Vector2::Distance(a->mapPos, from) < engine::Vector2::Distance(b->mapPos, from);
        });
        std::vector<int32_t> ids;
        for (auto* island : kept) ids.push_back(island->islandId);
        return ids;
    }

    engine::UiDriver ui{host};
    MapQuickNavMenu* list = nullptr;
};

TEST_F(QuickNavTest, TheFirstOpeningIsEmptyAndEachFilterListsVisitedIslandsNearestFirst) {
    // One island stays unknown: no filter lists it.
    IslandMapStruct* unknown = nullptr;
    for (auto& island : Map().islands)
        if (island->islandType == IslandMapStruct::IslandType::City && island->islandId != session->islandId) unknown = island.get();
    ASSERT_NE(unknown, nullptr);
    // The island is hidden after the scene has loaded, so the filters must look at the visited
    // mark when they are chosen.
    unknown->visited = false;
    // This guarantees the "Yours" filter at least one island to list.
    Map().islands[session->islandId]->ownership = IslandMapStruct::Ownership::ByPlayer;

    OpenList();
    EXPECT_TRUE(list->SelectedIslands().empty());
    EXPECT_EQ(list->listContainer->ChildCount(), 1) << "only the selection frame";

    ChooseFilter("Cities");
    const auto cities = Expected([](IslandMapStruct& i) { return i.islandType == IslandMapStruct::IslandType::City; });
    EXPECT_EQ(Listed(), cities);
    EXPECT_FALSE(cities.empty());
    EXPECT_EQ(std::count(cities.begin(), cities.end(), unknown->islandId), 0);
    // Lines show the name and the whole distance.
    ASSERT_GE(list->listContainer->ChildCount(), 2);
    auto* firstName = ui.FindLabel("HudCanvas/QuickNav/Panel/View/Content/Line_0/Name/Text");
    ASSERT_NE(firstName, nullptr);

    ChooseFilter("Yours");
    EXPECT_EQ(Listed(), Expected([](IslandMapStruct& i) { return i.ownership == IslandMapStruct::Ownership::ByPlayer; }));
    ChooseFilter("Purchasable");
    EXPECT_EQ(Listed(), Expected([](IslandMapStruct& i) { return i.ownership == IslandMapStruct::Ownership::Purchasable; }));
    ChooseFilter("Specials");
    const float east = 0.9f * static_cast<float>(Map().GetMapW());
    // An island is listed once, by the first special building that qualifies. A huge fish in the
    // eastern tenth does not count, for example from x = 900 on a map 1000 wide, but another
    // special building can still bring that island in.
    EXPECT_EQ(Listed(), Expected([east](IslandMapStruct& i) {
                  for (const std::string& key : MapQuickNavMenu::SPECIAL_BUILDINGS()) {
                      if (!i.GetFirstTileWithType(key, false)) continue;
                      if (key == "velmora_hugefish" && i.mapPos.x >= east) continue;
                      return true;
                  }
                  return false;
              }));
    // This entry filters for a single building type, and its button carries the building's key as
    // its name.
    ChooseFilter("velmora_fueldepot");
    const auto depots = Expected([](IslandMapStruct& i) { return i.GetFirstTileWithType("velmora_fueldepot", false) != nullptr; });
    EXPECT_EQ(Listed(), depots);
    EXPECT_FALSE(depots.empty());
}

TEST_F(QuickNavTest, ARowSetsTheShipSailingOrPicksTheCaravansStop) {
    OpenList();
    ChooseFilter("Cities");
    ASSERT_GE(list->SelectedIslands().size(), 2u);
    const int32_t second = list->SelectedIslands()[1]->islandId;
    list->IslandClick(1);
    host.Step(30);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(window->sailing.isMovingTo);
    // The ship heads for the island's route point, not for the centre of its icon.
    EXPECT_EQ(window->sailing.moveTowards, window->IslandRoutePoint(second));
    EXPECT_TRUE(window->quickNavButton->IsActiveSelf());

    // Editing a caravan's route, a row picks its next stop and the ship stays.
    window->sailing.isMovingTo = false;
    window->SetMapMode(MapWindow::MapMode::CaravanIslandChoice);
    window->ShowQuickNavMenu();
    host.Step(30);
    // No filter is chosen this time: the reopened list still holds the cities from before.
    const int32_t first = list->SelectedIslands()[0]->islandId;
    list->IslandClick(0);
    host.Step(30);
    // The same click now only records the chosen stop and marks it with the cross.
    EXPECT_EQ(window->caravanSelectedIslandIndex, first);
    EXPECT_TRUE(window->targetCross->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(window->sailing.isMovingTo);
}

TEST_F(QuickNavTest, PointingAtARowShowsItsIslandOnTheMapAndEachRowHasItsOwnPath) {
    OpenList();
    ChooseFilter("Cities");
    const std::vector<int32_t> listed = Listed();
    ASSERT_GE(listed.size(), 3u);
    // Rows are named by their index, so each label has a path of its own and a lookup cannot end
    // up at another row.
    const std::string content = "HudCanvas/QuickNav/Panel/View/Content/";
    for (size_t row = 0; row < listed.size(); ++row) {
        const std::string line = content + "Line_" + std::to_string(row);
        const engine::Label* name = ui.FindLabel(line + "/Name/Text");
        ASSERT_NE(name, nullptr) << line;
        EXPECT_EQ(name->Text(), Map().islands[static_cast<size_t>(listed[row])]->Name()) << line;
    }
    // The third row, then the second: the camera goes to each.
    for (const size_t row : {size_t{2}, size_t{1}}) {
        const int32_t id = listed[row];
        ASSERT_TRUE(ui.Hover(content + "Line_" + std::to_string(row) + "/Name")) << row;
        host.Step(90);
        const auto* icon = dynamic_cast<engine::RectTransform*>(window->getIslandWithid(id)->GetTransform());
        // This checks which point was asked for; the next check tells whether the camera has
        // arrived at its target within the 90 frames.
        EXPECT_LT(engine::Vector2::Distance(window->camera.rawFocusPos, icon->AnchoredPosition()), 1.f)
            << "row " << row;
        EXPECT_LT(engine::Vector2::Distance(window->camera.position, window->camera.targetCameraFocus), 1.f) << "row " << row;
        EXPECT_TRUE(list->IsOpen()) << "pointing only looks";
        EXPECT_FALSE(window->sailing.isMovingTo);
    }
}

TEST_F(QuickNavTest, IslandsAtTheSameDistanceKeepTheirOrderBetweenOpenings) {
    // Two cities moved to the same distance from the ship, on either side of it.
    std::vector<IslandMapStruct*> cities;
    for (auto& island : Map().islands)
        if (island->islandType == IslandMapStruct::IslandType::City) cities.push_back(island.get());
    // Cities 1 and 2 are moved below, and at least one more stays in place to be sorted around
    // them.
    ASSERT_GE(cities.size(), 3u);
    const engine::Vector2 ship = ShipAt();
    // Only the map position changes. The list sorts by it, so the icons can stay where they are.
    cities[1]->mapPos = ship + engine::Vector2{400.f, 0.f};
    cities[2]->mapPos = ship + engine::Vector2{-400.f, 0.f};
    OpenList();
    ChooseFilter("Cities");
    const std::vector<int32_t> first = Listed();
    list->Close();
    host.Step(30);
    OpenList();
    EXPECT_EQ(Listed(), first) << "reopening keeps the order";
    ChooseFilter("Cities");
    EXPECT_EQ(Listed(), first) << "filtering again sorts the same way";
    const auto a = std::find(first.begin(), first.end(), cities[1]->islandId);
    const auto b = std::find(first.begin(), first.end(), cities[2]->islandId);
    ASSERT_TRUE(a != first.end() && b != first.end());
    // The order comes from the island list, where cities[1] stands before cities[2].
    EXPECT_LT(a, b) << "equal distances keep the island order";
}

// Halves go to the even neighbour: 396.5 becomes 396 and 397.5 becomes 398. Rounding halves up
// would give 397 for the first, and cutting would give 397 for the second.
TEST(MapQuickNavRules, TheDistanceLabelIsWholeUnitsRoundedHalfToEven) {
    EXPECT_EQ(MapQuickNavMenu::DistanceLabelValue({0.f, 0.f}, {396.5f, 0.f}), 396);
    EXPECT_EQ(MapQuickNavMenu::DistanceLabelValue({0.f, 0.f}, {397.5f, 0.f}), 398);
    EXPECT_EQ(MapQuickNavMenu::DistanceLabelValue({0.f, 0.f}, {3.f, 4.f}), 5);
}

}  // namespace
}  // namespace velmora::testing
