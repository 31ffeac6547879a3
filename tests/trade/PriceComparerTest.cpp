/*
 * These tests open the town price table in a headless scene over a real session, map and ship, and
 * compare its rows, sprites, order and scroll position with worked values. A test normally adds
 * its towns first and then calls Open, since the rows and columns are made at the first opening
 * and kept for later ones. Sorting and clicking go through the table's own buttons and methods.
 * Where the sea map matters, a fake window takes the table's requests as strings, so both their
 * content and their order can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/PriceDiscovery.h"
#include "core/ShipData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "trade/PriceComparer.h"
#include "trade/layout/PriceComparerLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/TradePostTileStruct.h"

using namespace velmora;
using Row = PriceComparer::TownRowRecord;

namespace {

// Records what the table asks of the sea-map window.
class FakeMapWindow : public PriceComparer::MapWindowLink {
public:
    bool CaravanOfficeModeHideEnabled() const override { return officeMode; }
    bool HasSelectedCaravan() const override { return selectedCaravan; }
    int32_t GetMapMode() const override { return mapMode; }
    // Each request is written as a verb and the island id, into one list shared by all these
    // methods, so a test can check the order across them: "focus 0" then "mark 0".
    void FocusMap(int32_t id) override { calls.push_back("focus " + std::to_string(id)); }
    void MarkIsland(int32_t id) override { calls.push_back("mark " + std::to_string(id)); }
    void FocusIslandWithGamepad(int32_t id) override { calls.push_back("pad " + std::to_string(id)); }
    void DrawRouteTowards(int32_t id) override { calls.push_back("route " + std::to_string(id)); }
    void SetCaravanActiveIsland(int32_t id) override { calls.push_back("stop " + std::to_string(id)); }

    // The getters return these fields as they stand, so a test can change them between two presses
    // without opening the table again.
    bool officeMode = false;
    bool selectedCaravan = false;
    int32_t mapMode = 0;
    std::vector<std::string> calls;
};

class PriceComparerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        session = std::make_unique<GameSession>();
        session->currentMap = std::make_unique<GameMap>(16, 16, GameMap::MapSettings{});
        session->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f, 1.0f, 3, 1200, 30.0f));
        // A town click plots a route only with fuel aboard, so the ship starts with some; the test
        // for the empty tank sets it to zero itself.
        session->ships.back()->currentFuel = 10.f;
        ActiveSession::Set(session.get());
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        // Registered anew for each test, because the lambda captures this fixture, and every test
        // has its own.
        engine::SceneManager::RegisterScene("price_table_test", [this] {
            MenuLayouts::BuildMenuManager();
            table = PriceComparerLayout::Build(MenuLayouts::BuildCanvas());
        });
        ASSERT_TRUE(host->LoadScene("price_table_test"));
        host->Step(1);
    }
    void TearDown() override {
        // Scripted input is static, so an action still held when a test fails halfway would go on
        // scrolling in the next one.
        engine::ScriptedInput::ReleaseAction("R1Special");
        engine::ScriptedInput::ReleaseAction("R2Special");
        // The scene goes while the session is still active; the other way round, objects being
        // torn down could find no session.
        host.reset();
        ActiveSession::Set(nullptr);
    }

    // The cast holds because SetUp put a GameMap there.
    GameMap& Map() { return *static_cast<GameMap*>(session->currentMap.get()); }

    // An island at the point, with a trade post trading the goods unless withPost is false;
    // seen records it in the price knowledge with the post's prices.
    TradePostTileStruct* AddTown(const std::string& name, engine::Vector2 at,
                                 std::vector<TradePostTileStruct::ItemSaleRecord> goods, bool seen = true,
                                 int32_t refreshDay = 0, bool withPost = true) {
        // The id is the number of islands before this one is added, so it equals the index in the
        // map: the first town gets 0, the second 1. The expected map calls, such as "route 1",
        // rely on it.
        const auto id = static_cast<int32_t>(Map().islands.size());
        Map().AddIsland(std::make_unique<IslandMapStruct>(at, id, IslandMapStruct::IslandType::City,
                                                          IslandMapStruct::Ownership::ByAiNonPurchasable));
        IslandMapStruct& island = *Map().islands.back();
        island.name = name;
        // The prices are copied out before goods is moved into the post below. The knowledge
        // therefore keeps the levels of this moment, and a test that later edits the post doesn't
        // change what was seen.
        std::vector<PriceDiscovery::TradedPrice> prices;
        for (const auto& good : goods) prices.push_back({good.key, good.priceIndex});
        if (seen) session->priceDiscovery.Discover(id, prices);
        // A town can be known and still have no post; the caller then gets nullptr.
        if (!withPost) return nullptr;
        auto post = std::make_unique<TradePostTileStruct>();
        post->buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
        post->islandId = id;
        post->refreshDay = refreshDay;
        post->tradeableItems = std::move(goods);
        // Taken before the move, as the island owns the post afterwards. The pointer lets a test
        // alter the post later.
        TradePostTileStruct* raw = post.get();
        island.AddTile(std::move(post));
        return raw;
    }

    // Call it after AddTown. The half second is eight frames, longer than the 0.33 s slide, so the
    // table is at rest on return. Without a window the table opens as if away from the sea map.
    void Open(engine::Vector2 point = {0, 0}, PriceComparer::MapWindowLink* window = nullptr) {
        table->Show(point, window);
        host->StepSeconds(0.5f);
    }
    bool IsOpen() const { return MenuManager::currentManager()->isOpen(table->menu); }

    static std::string NameOf(const Row& row) {
        return row.cityNameButton->GetGameObject()->GetComponentInChildren<engine::Label>()->Text();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Row& row : table->townRows) out.push_back(NameOf(row));
        return out;
    }
    // Returning a reference leaves no value for "not found", so a wrong name throws and fails the
    // test. The reference points into townRows, whose order a sort changes, so look the row up
    // again after sorting.
    const Row& RowNamed(const std::string& name) const {
        for (const Row& row : table->townRows)
            if (NameOf(row) == name) return row;
        throw std::runtime_error("no row " + name);
    }
    // The column counts goods in the order of Columns(), without the name or distance; at() throws
    // for a column that isn't there.
    engine::SpritePtr CellSprite(const Row& row, size_t column) const {
        return table->CellsOf(row).at(column)->GetComponent<engine::Image>()->GetSprite();
    }
    engine::SpritePtr Price(int level) const { return table->priceSprites.at(static_cast<size_t>(level)); }

    // Declared before the host, so it is destroyed after it even if TearDown didn't get to run.
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessHost> host;
    PriceComparer* table = nullptr;
};

}  // namespace

TEST_F(PriceComparerTest, WithNoTownSeenTheTableHasNoRowsAndOnlyTheDistanceSortButton) {
    AddTown("Unseen", {10, 10}, {{"res_wood", 2}}, false);
    Open();
    EXPECT_TRUE(table->townRows.empty());
    EXPECT_TRUE(table->Columns().empty());
    // The panel's top edge with no rows; each row lowers it by a further 30.
    EXPECT_FLOAT_EQ(table->bottomPanel->OffsetMax().y, -76.f);
    ASSERT_EQ(table->menu->rows.size(), 1u);
    ASSERT_EQ(table->menu->rows[0].buttons.size(), 1u);
    EXPECT_EQ(table->menu->rows[0].buttons[0].Get(), table->sortByDistanceButton);
    // Every good a post can trade waits as a placeholder.
    EXPECT_EQ(table->Placeholders().size(), TradePostTileStruct::possible_resource_ids.size());
}

TEST_F(PriceComparerTest, RowsShowSeenPostsWithPerceivedPriceMarksAndRestockDay) {
    // Wood was seen at levels 2 and 4, apples only at level 1.
    AddTown("Amberly", {0, 0}, {{"res_wood", 2}, {"res_apple", 1}}, true, 3);
    AddTown("Saltmere", {0, 0}, {{"res_wood", 4}}, true, 1);
    // If this unseen post leaked into the table, wood would have three known levels instead of two
    // and tea would get a column, so the checks below would fail.
    AddTown("Hidden", {0, 0}, {{"res_wood", 0}, {"res_tea", 3}}, false);
    Open();

    ASSERT_EQ(table->townRows.size(), 2u);
    EXPECT_EQ(table->Columns(), (std::vector<std::string>{"res_wood", "res_apple"}));
    const Row& amberly = RowNamed("Amberly");
    const Row& saltmere = RowNamed("Saltmere");
    // With two of five levels seen, the lower seen level reads as dear and the higher as very dear.
    EXPECT_EQ(CellSprite(amberly, 0), Price(3));
    // Apples are known at one level only, and a single known level takes the top mark, although
    // the post's own index is 1.
    EXPECT_EQ(CellSprite(amberly, 1), Price(4));
    EXPECT_EQ(CellSprite(saltmere, 0), Price(4));
    // Saltmere doesn't trade apples, but the column exists because Amberly does.
    EXPECT_EQ(CellSprite(saltmere, 1), table->itemNotAvailableSprite);
    EXPECT_EQ(table->DayIconOf(amberly)->GetComponent<engine::Image>()->GetSprite(), table->daySprites[3]);
    EXPECT_EQ(table->DayIconOf(saltmere)->GetComponent<engine::Image>()->GetSprite(), table->daySprites[1]);

    // The two goods that became columns, wood and apples, no longer need a placeholder.
    EXPECT_EQ(table->Placeholders().size(), TradePostTileStruct::possible_resource_ids.size() - 2);
    EXPECT_EQ(table->StripeCount(), 1);
    EXPECT_FLOAT_EQ(table->bottomPanel->OffsetMax().y, -76.f - 60.f);
    // Two columns of 58, plus 230, less 6, puts the edge at 340.
    EXPECT_FLOAT_EQ(table->rightPanel->OffsetMin().x, 58.f * 2 + 230.f - 6.f);
    // The sort row holds the distance button and one header per seen good.
    ASSERT_FALSE(table->menu->rows.empty());
    EXPECT_EQ(table->menu->rows[0].buttons.size(), 3u);
}

TEST_F(PriceComparerTest, TownsWithoutAWorkingPostShowNothingAndSortAsMinusOne) {
    TradePostTileStruct* closed = AddTown("Closed", {0, 0}, {{"res_wood", 4}}, true, 2);
    // The post closes after its prices were seen and before the table opens. The known price alone
    // must therefore not fill the cell or show a restock day.
    closed->abandoned = true;
    AddTown("Bare", {0, 0}, {{"res_wood", 1}}, true, 0, false);
    AddTown("Cheap", {0, 0}, {{"res_wood", 0}});
    AddTown("Dear", {0, 0}, {{"res_wood", 3}});
    Open();

    for (const char* name : {"Closed", "Bare"}) {
        SCOPED_TRACE(name);
        const Row& row = RowNamed(name);
        EXPECT_EQ(table->DayIconOf(row), nullptr);
        EXPECT_EQ(CellSprite(row, 0), table->itemNotAvailableSprite);
    }

    // Levels are 3 for Dear and 0 for Cheap, while the two towns without a working post count as
    // -1. Level 0 thus still ranks above them.
    table->sortByPrice("res_wood");  // dearest first
    std::vector<std::string> names = Names();
    EXPECT_EQ(names[0], "Dear");
    EXPECT_EQ(names[1], "Cheap");
    // Closed and Bare tie at -1 and may come in either order, so they are put in name order before
    // the check.
    std::sort(names.begin() + 2, names.end());
    EXPECT_EQ(names[2], "Bare");
    EXPECT_EQ(names[3], "Closed");

    table->sortByPrice("res_wood");  // cheapest first
    names = Names();
    EXPECT_EQ(names[2], "Cheap");
    EXPECT_EQ(names[3], "Dear");
}

TEST_F(PriceComparerTest, DistancesAreRoundedHalfToEvenAndShownInQuarters) {
    struct Case {
        float x;
        int32_t rounded;
        const char* text;
    };
    // Two steps are checked apart. Rounding takes 2.5 to 2 and 3.5 to 4, the even neighbour each
    // time; the text then divides by four and drops the rest, so 6 gives 1.5 and shows "1 km", and
    // 2 shows "0 km".
    const Case cases[] = {{1000.f, 1000, "250 km"}, {6.f, 6, "1 km"}, {2.5f, 2, "0 km"},
                          {3.5f, 4, "1 km"},        {0.f, 0, "0 km"}, {7.9f, 8, "2 km"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const int32_t rounded = PriceComparer::RoundedDistance({0, 0}, {c.x, 0});
        EXPECT_EQ(rounded, c.rounded);
        EXPECT_EQ(PriceComparer::DistanceText(rounded), c.text);
    }
    // The same through an opening, measured from the given point.
    AddTown("Far", {1100.f, 300.f}, {{"res_wood", 2}});
    // Both points have y 300, so the distance is 1100 - 100 = 1000, and a quarter of that is 250.
    Open({100.f, 300.f});
    EXPECT_EQ(table->townRows[0].distanceValue, 1000);
    EXPECT_EQ(table->townRows[0].cityDistanceLabel->Text(), "250 km");
}

TEST_F(PriceComparerTest, DistanceSortStartsNearestFirstFlipsAndLaysRowsOut) {
    AddTown("Middle", {50, 0}, {{"res_wood", 2}});
    AddTown("Far", {90, 0}, {{"res_wood", 2}});
    AddTown("TieA", {0, 20}, {{"res_wood", 2}});
    AddTown("TieB", {20, 0}, {{"res_wood", 2}});
    // The window is needed for the menu checks below: without the map the town names get no menu
    // rows.
    FakeMapWindow window;
    Open({0, 0}, &window);

    table->sortByDistance();
    std::vector<std::string> names = Names();
    // Equal distances come in either order, both ahead of the rest.
    std::sort(names.begin(), names.begin() + 2);
    EXPECT_EQ(names, (std::vector<std::string>{"TieA", "TieB", "Middle", "Far"}));
    for (size_t n = 0; n < table->townRows.size(); ++n) {
        const Row& row = table->townRows[n];
        // The rows stand 30 apart from -1 downwards: -1, -31, -61 and -91. A sort must move the
        // lines on screen and not just reorder the records.
        EXPECT_FLOAT_EQ(row.rowLine->AnchoredPosition().y, -1.f - 30.f * static_cast<float>(n));
        // Menu row 0 is the sort row, so town n is found in menu row n + 1.
        ASSERT_GT(table->menu->rows.size(), n + 1);
        EXPECT_EQ(table->menu->rows[n + 1].buttons.at(0).Get(), row.cityNameButton);
    }

    table->sortByDistance();
    names = Names();
    // Farthest first puts the tied pair at the end, where its order is open, so just the first two
    // are compared.
    EXPECT_EQ(names[0], "Far");
    EXPECT_EQ(names[1], "Middle");
}

TEST_F(PriceComparerTest, PriceSortGoesDearestFirstThenFlipsAndRestartsForAnotherGood) {
    AddTown("A", {10, 0}, {{"res_wood", 0}, {"res_tea", 4}});
    AddTown("B", {20, 0}, {{"res_wood", 4}, {"res_tea", 0}});
    AddTown("C", {30, 0}, {{"res_wood", 2}, {"res_tea", 2}});
    Open();

    table->sortByPrice("res_wood");
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "A"}));
    table->sortByPrice("res_wood");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "B"}));
    // Tea stands at 4, 2 and 0 in A, C and B, so dearest tea first gives the same order as
    // cheapest wood first.
    table->sortByPrice("res_tea");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "B"}));
    table->sortByPrice("res_tea");
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "C", "A"}));

    // The distance sort keeps its own direction: its first press is still nearest first.
    table->sortByDistance();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(PriceComparerTest, HeaderButtonsSortByTheirGood) {
    AddTown("A", {10, 0}, {{"res_wood", 0}, {"res_tea", 4}});
    AddTown("B", {20, 0}, {{"res_wood", 4}, {"res_tea", 0}});
    Open();
    // Index 0 in the sort row is the distance button; the headers follow in column order, wood at
    // 1 and tea at 2.
    auto* teaHeader = dynamic_cast<engine::Button*>(table->menu->rows[0].buttons.at(2).Get());
    ASSERT_NE(teaHeader, nullptr);
    teaHeader->Press();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    auto* woodHeader = dynamic_cast<engine::Button*>(table->menu->rows[0].buttons.at(1).Get());
    // Wood starts dearest first although tea was pressed just before. A direction carried over and
    // flipped would give A, B here.
    woodHeader->Press();
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(PriceComparerTest, ReopeningRemeasuresAndKeepsRowsColumnsAndOrder) {
    TradePostTileStruct* a = AddTown("A", {100, 0}, {{"res_wood", 1}});
    AddTown("B", {0, 100}, {{"res_wood", 3}});
    Open({0, 0});
    table->sortByPrice("res_wood");
    ASSERT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    // The sprite and the row line are kept to show that the second opening reuses the same objects
    // and doesn't build the rows again.
    const engine::SpritePtr markBefore = CellSprite(RowNamed("A"), 0);
    engine::RectTransform* lineOfA = RowNamed("A").rowLine;
    table->CloseNoCb();
    host->StepSeconds(0.5f);

    // Seen after the build: a new town, a new good and a changed price.
    AddTown("Late", {5, 5}, {{"res_wood", 2}, {"res_iron", 1}});
    // Only the post changes here; the price knowledge still holds level 1 for A.
    a->tradeableItems[0].priceIndex = 4;
    Open({100, 100});

    // Late has no row and iron no column, although both were seen before this second opening, and
    // the sort chosen earlier still stands.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(table->Columns(), (std::vector<std::string>{"res_wood"}));
    EXPECT_EQ(RowNamed("A").rowLine, lineOfA);
    EXPECT_EQ(CellSprite(RowNamed("A"), 0), markBefore);
    EXPECT_EQ(RowNamed("A").distanceValue, 100);
    EXPECT_EQ(RowNamed("B").distanceValue, 100);
    EXPECT_EQ(RowNamed("A").cityDistanceLabel->Text(), "25 km");

    // The cells keep the marks of the build, but price sorts read the posts as they are now.
    table->sortByPrice("res_iron");
    // The iron sort in between makes wood start over, dearest first. With the posts' present
    // levels, 4 for A and 3 for B, A leads; the levels of the build, 1 and 3, would put B first.
    table->sortByPrice("res_wood");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PriceComparerTest, OpenedWithoutTheMapNamesCannotBeClickedAndHoverStaysOffForTheScene) {
    AddTown("A", {10, 0}, {{"res_wood", 1}});
    Open();
    const Row& row = table->townRows.at(0);
    EXPECT_FALSE(row.cityNameButton->IsInteractable());
    // Just the sort row is left, so a gamepad can't reach names that do nothing.
    EXPECT_EQ(table->menu->rows.size(), 1u);
    auto* trigger = row.cityNameButton->GetGameObject()->GetComponent<engine::EventTrigger>();
    EXPECT_EQ(trigger->CallbackCount(engine::EventTrigger::Type::PointerEnter), 0);
    table->CloseNoCb();
    host->StepSeconds(0.5f);

    FakeMapWindow window;
    Open({0, 0}, &window);
    // Clicking and menu rows follow each opening, whereas the hover callbacks depend on the first
    // one. That is why the pointer event below reaches no one even with a window given.
    EXPECT_TRUE(row.cityNameButton->IsInteractable());
    EXPECT_EQ(table->menu->rows.size(), 2u);
    engine::PointerEventData data;
    trigger->OnPointerEnter(data);
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(PriceComparerTest, HoverOverTheMapFocusesAndMarksTheTown) {
    AddTown("A", {10, 0}, {{"res_wood", 1}});
    FakeMapWindow window;
    Open({0, 0}, &window);
    auto* trigger = table->townRows.at(0).cityNameButton->GetGameObject()->GetComponent<engine::EventTrigger>();
    engine::PointerEventData data;
    trigger->OnPointerEnter(data);
    // One hover makes three requests in this order, all for id 0, the first island added.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"pad 0", "focus 0", "mark 0"}));
}

TEST_F(PriceComparerTest, TownClickPlotsARouteAfterClosingOnlyWithFuel) {
    AddTown("A", {10, 0}, {{"res_wood", 1}});
    AddTown("B", {20, 0}, {{"res_wood", 1}});
    FakeMapWindow window;
    Open({0, 0}, &window);
    RowNamed("B").cityNameButton->Press();
    // The press starts the closing slide and the route waits for its end, so nothing is recorded
    // yet.
    EXPECT_TRUE(window.calls.empty());  // only once the slide-out ends
    host->StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"route 1", "focus 1"}));

    window.calls.clear();
    // With an empty tank the click still closes the table, but the map is asked for nothing.
    session->getPlayerShip()->currentFuel = 0.f;
    Open({0, 0}, &window);
    RowNamed("A").cityNameButton->Press();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(PriceComparerTest, TownClickWithACaravanPicksAStopOnlyInIslandChoice) {
    AddTown("A", {10, 0}, {{"res_wood", 1}});
    FakeMapWindow window;
    // A selected caravan in another map mode makes the click do nothing at all, and the table
    // stays open.
    window.selectedCaravan = true;
    window.mapMode = 1;
    Open({0, 0}, &window);
    table->townRows.at(0).cityNameButton->Press();
    host->StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(window.calls.empty());

    // The caravan office now stands in for the selected caravan, and either is enough in the
    // island choice mode. The table is still open from before, so the same row can be pressed
    // again.
    window.selectedCaravan = false;
    window.officeMode = true;
    window.mapMode = PriceComparer::MAP_MODE_CARAVAN_ISLAND_CHOICE;
    table->townRows.at(0).cityNameButton->Press();
    host->StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(window.calls, (std::vector<std::string>{"focus 0", "mark 0", "stop 0"}));
}

TEST_F(PriceComparerTest, CloseSlidesOutThenLeavesTheStackAndRunsTheCallbackOnce) {
    AddTown("A", {10, 0}, {{"res_wood", 1}});
    Open();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(table->slideContainer->AnchoredPosition(), (engine::Vector2{0, 0}));
    int calls = 0;
    table->Close([&calls] { ++calls; });
    // The menu is locked at once, while the table leaves the menu stack only when the slide ends.
    EXPECT_FALSE(table->menu->IsInteractable());
    host->Step(2);  // 0.125 s into the 0.33 s slide
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(calls, 0);
    // The frames run on well past the slide's end, so a callback fired on more than one frame
    // would raise the count above 1.
    host->StepSeconds(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(table->slideContainer->AnchoredPosition(), PriceComparer::HIDDEN_POS);
    EXPECT_FALSE(table->menuOverlay->IsActiveSelf());
}

TEST_F(PriceComparerTest, SeventeenTownsGrowTheContentAndKeepTheSelectionInView) {
    // Seventeen is the first count at which the table sets its own content height and follows the
    // selection; the next test holds the other side of that limit with sixteen.
    for (int i = 0; i < 17; ++i) AddTown("T" + std::to_string(i), {static_cast<float>(10 * i), 0}, {{"res_wood", 1}});
    FakeMapWindow window;
    Open({0, 0}, &window);
    EXPECT_FLOAT_EQ(table->overlay->SizeDelta().y, 40.f);
    EXPECT_FLOAT_EQ(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
    // Menu row 17 is the last town, because the sort row takes index 0. A scroll position of 1 is
    // the top, so following the selection has to lower it.
    table->menu->SetY(17);
    table->AdjustElement();
    EXPECT_LT(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
}

TEST_F(PriceComparerTest, SixteenTownsKeepTheSceneHeightAndNeverScrollToTheSelection) {
    for (int i = 0; i < 16; ++i) AddTown("T" + std::to_string(i), {static_cast<float>(10 * i), 0}, {{"res_wood", 1}});
    // A scene whose content outgrows its view, so a stray scroll would show.
    table->sceneContentHeight = 100.f;
    FakeMapWindow window;
    Open({0, 0}, &window);
    // The height set on the scene above is left alone, and selecting the last town must not move
    // the view.
    EXPECT_FLOAT_EQ(table->overlay->SizeDelta().y, 100.f);
    table->menu->SetY(16);
    table->AdjustElement();
    EXPECT_FLOAT_EQ(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
}

TEST_F(PriceComparerTest, ShoulderButtonsScrollOnlyWhileTheTableIsOnTop) {
    for (int i = 0; i < 30; ++i) AddTown("T" + std::to_string(i), {static_cast<float>(10 * i), 0}, {{"res_wood", 1}});
    Open();
    engine::ScriptedInput::PressAction("R2Special");
    host->Step(4);  // 4 x 0.0625 s x 0.5 of the range
    // 4 x 0.0625 x 0.5 = 0.125 of the range, taken from 1 at the top.
    EXPECT_NEAR(table->scrollableRect->VerticalNormalizedPosition(), 0.875f, 1e-4f);
    engine::ScriptedInput::ReleaseAction("R2Special");
    engine::ScriptedInput::PressAction("R1Special");
    // Eight frames are worth 0.25, more than the 0.125 left to the top, so this also shows that
    // the position stops at 1.
    host->Step(8);
    EXPECT_FLOAT_EQ(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
    engine::ScriptedInput::ReleaseAction("R1Special");

    table->CloseNoCb();
    host->StepSeconds(0.5f);
    engine::ScriptedInput::PressAction("R2Special");
    host->Step(4);
    // The closed table was left at the top, where a downward scroll would show.
    EXPECT_FLOAT_EQ(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
}

TEST_F(PriceComparerTest, TheDockedTownCarriesTheMarkerOnlyInTheIslandScene) {
    AddTown("Home", {10, 0}, {{"res_wood", 1}});
    AddTown("Away", {20, 0}, {{"res_wood", 1}});
    // Home was added first and so has id 0. The ship's place and the screen are set before the
    // table opens and its marker is looked up.
    session->islandId = 0;
    session->currentScreen = GameSession::ISLAND;
    Open();
    EXPECT_NE(table->MarkerOf(RowNamed("Home")), nullptr);
    EXPECT_EQ(table->MarkerOf(RowNamed("Away")), nullptr);
}

TEST_F(PriceComparerTest, MovingThePadCursorPastTheViewScrollsTheRowsAlong) {
    for (int i = 0; i < 20; ++i) AddTown("T" + std::to_string(i), {static_cast<float>(10 * i), 0}, {{"res_wood", 1}});
    FakeMapWindow window;
    Open({0, 0}, &window);
    ASSERT_FLOAT_EQ(table->scrollableRect->VerticalNormalizedPosition(), 1.f);
    // Up from the sort row wraps round to the last town.
    engine::ScriptedInput::SetAxis("Move Vertical", 1.f);
    // The axis is up for one frame and then released, so the cursor makes a single move.
    host->Step(1);
    engine::ScriptedInput::SetAxis("Move Vertical", 0.f);
    host->Step(1);
    // Twenty towns and the sort row give indexes 0 to 20, so one step up from 0 lands on 20, and
    // the view has to be close to 0, its bottom.
    EXPECT_EQ(table->menu->GetYIndex(), 20);
    EXPECT_LT(table->scrollableRect->VerticalNormalizedPosition(), 0.1f);
}
