// The buildings' actions played in the island scene itself: the option panel's rows of the real
// processors open the real exchange screen, ship windows, stall, gathering site and music games,
// and every action that keeps the player on the island lets go again on each way it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingInteractionMenu.h"
#include "core/GameSkills.h"
#include "core/Mail.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "island/music/CarrotMinigameMenu.h"
#include "island/music/SingingCarrot.h"
#include "island/music/SpellPlaying.h"
#include "island/work/Market.h"
#include "island/work/ResourceGatheringPoint.h"
#include "seamap/CaravanMenu.h"
#include "seamap/MapWindow.h"
#include "tests/island/IslandSceneFixture.h"
#include "trade/ContainerControls.h"
#include "trade/PriceSetter.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipFleetMenuButton.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/TradePendingContainer.h"
#include "trade/TradePost.h"
#include "ui/MenuManager.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/NoteSequences.h"
#include "ui/journal/SoundSheet.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/Wincondition.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipVendorTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WisemenTileStruct.h"

namespace islandscenetest {
namespace {

using Tune = velmora::StorySceneActions::NOTE_SEQUENCE_TYPE;

// Base of the fixtures below. Its helpers work the building panel the way a player would, so a
// test covers the path from the icon to the opened screen and not just the final call. Islands and
// records are set up first, then Load and Settle run, and only after that can drawn buildings be
// looked up.
class BuildingActionsTest : public IslandSceneTest {
protected:
    velmora::ContainerControls* Exchange() const { return controls->containerControls; }
    velmora::ResourceContainer& Hold() { return Ship().mainShipContainer; }
    template <typename T>
    T* RecordAt(IslandMapStruct& island, int32_t index) {
        // The cast gives null when the record at this index is of another kind, which lets a test
        // assert on the result before using it.
        return dynamic_cast<T*>(island.GetTile(index));
    }
    // The option panel of the building at this index, opened as the player does: the camera over
    // it and the confirm button.
    void OpenPanel(int32_t index) {
        engine::GameObject* building = Renderer()->DrawnBuilding(index);
        ASSERT_NE(building, nullptr);
        engine::Vector3 c = Camera()->GetTransform()->Position();
        // Only x moves; height and depth stay as the scene set them. One frame runs before the
        // tap, so the tap is handled with the camera already over the building.
        Camera()->GetTransform()->SetPosition({building->GetTransform()->Position().x, c.y, c.z});
        host->Step(1);
        engine::ScriptedInput::TapAction("Confirm");
        Seconds(1.0f);
        velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
        ASSERT_TRUE(panel && panel->IsShowing());
        // Compares addresses, which shows that the panel belongs to the building asked for and not
        // to a neighbour whose icon was closer.
        ASSERT_EQ(panel->options.tile, scene->ActiveIsland()->GetTile(index));
    }
    // Presses the panel's row with this text key and waits for the panel to slide away.
    void Choose(const std::string& key) {
        velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
        ASSERT_NE(panel, nullptr);
        // The rows carry the translated text, not the key, so the key has to be translated before
        // the two can be compared.
        const std::string caption = velmora::TranslationHandler::Translate(key);
        std::vector<std::string> rows;
        for (const auto& row : panel->options.options) {
            rows.push_back(row.name);
            if (row.name == caption && row.clickCallback) {
                // The callback is copied before it runs, because the click makes the panel go
                // away: should its options be dropped meanwhile, a function called in place would
                // be destroyed while still running. For the same reason the loop is left straight
                // afterwards and row is not touched again.
                auto click = row.clickCallback;
                click();
                Seconds(1.0f);
                return;
            }
        }
        // Reached when no row fits. Listing the captions that were there tells a missing row apart
        // from a changed translation.
        std::string listed;
        for (const auto& row : rows) listed += "[" + row + "]";
        FAIL() << "no row " << caption << " among " << listed;
    }
    void OpenAndChoose(int32_t index, const std::string& key) {
        OpenPanel(index);
        // An ASSERT leaves just the function it stands in, so a failed OpenPanel returns here as
        // if all were well. Without this check Choose would go on with a panel that is absent or
        // belongs to another building.
        if (HasFatalFailure()) return;
        Choose(key);
    }
    bool PricePanelShown() const { return scene->tradePostInfoDisplay && scene->tradePostInfoDisplay->IsActiveSelf(); }
    // The session as a save written now reads it back.
    std::unique_ptr<GameSession> SavedCopy() const {
        // Goes through real bytes instead of copying the session, so the copy holds what a save
        // would hold and does not change as the game goes on. The reader works on bytes, which
        // therefore has to live until the new session is built.
        engine::BinaryWriter writer;
        session->Save(writer);
        const std::vector<uint8_t> bytes = writer.TakeBytes();
        engine::BinaryReader reader(bytes);
        return std::make_unique<GameSession>(reader, velmora::Profile::CURRENT_SAVE_FILE_VERSION);
    }
    // True only with both buttons on. A test expecting false is therefore satisfied as soon as one
    // of the two is off.
    bool ShipPanelButtonsOn() const {
        return controls->shipInfoMenu->canOpenStorage && controls->shipInfoMenu->canOpenCrew;
    }
};

// ---- the trade post ----

class TradePostActionsTest : public BuildingActionsTest {
protected:
    // Sets the amounts the trade tests calculate with: 20 stone and no wood at the post, 10 wood
    // in the hold, 1000 gold and no tax. The house at index 1 serves as the building that is not a
    // post. Call it before Load, so that the scene is built from these values.
    IslandMapStruct& PostIsland() {
        IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_tradepost", "velmora_house"});
        post = RecordAt<velmora::TradePostTileStruct>(island, 0);
        post->tradeableItems = {{"res_wood", 2}, {"res_stone", 2}};
        post->tileItems.Clear();
        post->tileItems.Add("res_stone", 20, 99);
        post->incomeTax = 0;
        post->moneyleft = 5000;
        Hold().Add("res_wood", 10, 99);
        SetGold(1000);
        return island;
    }
    // Null until PostIsland has run. It points at the map's record, not at the drawn building.
    velmora::TradePostTileStruct* post = nullptr;
};

TEST_F(TradePostActionsTest, ThePostsRowOpensItsExchangeAndConfirmSettlesIt) {
    PostIsland();
    Load();
    Settle();
    OpenAndChoose(0, "start_item_purchase");
    ASSERT_TRUE(Exchange()->IsOpen());
    EXPECT_TRUE(PricePanelShown());
    EXPECT_FALSE(ShipPanelButtonsOn());
    // The post's own component of the drawn building, standing for the record.
    velmora::TradePost* drawn = Renderer()->DrawnBuilding(0)->GetComponent<velmora::TradePost>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(Exchange()->activeStorage, drawn);
    EXPECT_EQ(drawn->tile, post);

    // Five stone are picked from the post's first slot and four wood from the hold's first slot.
    // Both picks stay pending until the confirm.
    Exchange()->PressedXStorageContainerStoragePurchase(Exchange()->islandUi, 0, 5);
    Exchange()->PressedXShipContainerStoragePurchase(Exchange()->shipUi, 0, 4);
    // Read while the exchange is still pending. A positive sum is what the player pays: with a sum
    // of 2 the gold ends at 998, and with a negative sum it would rise above 1000.
    const int32_t sum = Exchange()->PendingBalance()->sum();
    // Nothing has changed hands yet.
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 10);
    EXPECT_EQ(post->tileItems.CountAmount("res_stone"), 20);

    Exchange()->ConfirmTradeExchange();
    Seconds(1.0f);
    EXPECT_FALSE(Exchange()->IsOpen());
    EXPECT_EQ(Gold(), 1000 - sum);
    // The two picks now show on both sides: the hold has 10 - 4 = 6 wood and 5 stone, the post 20
    // - 5 = 15 stone and 4 wood. Checking both sides catches goods that are doubled as well as
    // goods that are lost.
    EXPECT_EQ(Hold().CountAmount("res_wood"), 6);
    EXPECT_EQ(Hold().CountAmount("res_stone"), 5);
    EXPECT_EQ(post->tileItems.CountAmount("res_stone"), 15);
    EXPECT_EQ(post->tileItems.CountAmount("res_wood"), 4);
    EXPECT_FALSE(PricePanelShown());
    EXPECT_TRUE(ShipPanelButtonsOn());
    // An exchange runs no time: the player could always leave.
    EXPECT_TRUE(scene->canLeave);
}

// An exchange that ends without its confirm, however it ends, leaves goods, gold and post as they
// were.
enum class WayOut { Cancel, LeaveTheScene };

// TEST_P needs a fixture that is a gtest Test, which comes in through TradePostActionsTest, and
// WithParamInterface, which supplies GetParam.
class TradePostWayOutTest : public TradePostActionsTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(TradePostWayOutTest, AnUnconfirmedExchangeChangesNothing) {
    PostIsland();
    Load();
    Settle();
    OpenAndChoose(0, "start_item_purchase");
    ASSERT_TRUE(Exchange()->IsOpen());
    Exchange()->PressedXStorageContainerStoragePurchase(Exchange()->islandUi, 0, 5);
    Exchange()->PressedXShipContainerStoragePurchase(Exchange()->shipUi, 0, 4);
    // Both ways start from the same pending picks and must meet the same five checks at the end.
    // The screen checks belong to the cancel alone, since after a scene change the exchange screen
    // is no longer there to ask.
    if (GetParam() == WayOut::Cancel) {
        Exchange()->CancelTradeExchange();
        Seconds(1.0f);
        EXPECT_FALSE(Exchange()->IsOpen());
        EXPECT_FALSE(PricePanelShown());
        EXPECT_TRUE(ShipPanelButtonsOn());
    } else {
        ASSERT_TRUE(host->LoadScene(velmora::ResourceGatheringSceneControls::NAVIGATION_SCENE));
        host->Step(1);
        // Leaving writes a save. Had the pending picks been carried out on the way, they would
        // have ended up in it, so it matters that the amounts below are still the old ones.
        EXPECT_FALSE(saves.saves.empty());
    }
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 10);
    EXPECT_EQ(Hold().CountAmount("res_stone"), 0);
    EXPECT_EQ(post->tileItems.CountAmount("res_stone"), 20);
    EXPECT_EQ(post->tileItems.CountAmount("res_wood"), 0);
}

// The lambda names the two runs, and gtest requires these names to be unique. Anything other than
// Cancel is called LeaveTheScene, so a third WayOut needs a branch of its own here or its name
// would clash.
INSTANTIATE_TEST_SUITE_P(EitherWay, TradePostWayOutTest, ::testing::Values(WayOut::Cancel, WayOut::LeaveTheScene),
                         [](const auto& info) { return info.param == WayOut::Cancel ? "Cancel" : "LeaveTheScene"; });

TEST_F(TradePostActionsTest, ARecordThatIsNoDrawnPostOpensNothing) {
    PostIsland();
    Load();
    Settle();
    scene->OpenExchange(1, 0);  // the house
    scene->OpenExchange(7, 0);  // nothing drawn there
    // The post at index 0 is valid, so this call can be turned down for its ship index alone. The
    // checks come after all three calls, as a refused opening must not leave the price panel up or
    // the ship buttons off either.
    scene->OpenExchange(0, 3);  // no such ship
    EXPECT_FALSE(Exchange()->IsOpen());
    EXPECT_FALSE(PricePanelShown());
    EXPECT_TRUE(ShipPanelButtonsOn());
}

// ---- the seller ----

class SellerActionsTest : public BuildingActionsTest {
protected:
    // Three of the wise men's first ware on offer, and their purchase opened from its row.
    void OpenWiseMen(int32_t gold) {
        IslandMapStruct& island = AddIsland(Type::Wisemen, Owner::ByAiNonPurchasable, {"velmora_wisemen"});
        wisemen = RecordAt<velmora::WisemenTileStruct>(island, 0);
        ASSERT_NE(wisemen, nullptr);
        // Takes the first entry of the price table and the amount in its first line as the price
        // of one piece. The test thus follows the table when its goods or prices change, as long
        // as the table is not empty.
        const auto& [key, lines] = *velmora::WisemenTileStruct::COSTS.begin();
        ASSERT_FALSE(lines.empty());
        good = key;
        unitPrice = lines.front().amount;
        // Clearing first makes the three pieces the whole stock, so slot 0 in the pick below is
        // certain to be this ware.
        wisemen->ownedItems.Clear();
        wisemen->ownedItems.Add(good, 3, 99);
        SetGold(gold);
        Load();
        Settle();
        OpenAndChoose(0, "start_item_purchase_wisemen");
        ASSERT_TRUE(Exchange()->IsOpen());
        // Leaves the purchase open with two pieces picked and nothing paid. Each test then ends it
        // in its own way.
        Exchange()->PressedXBuyContainerStoragePurchase(Exchange()->islandUi, 0, 2);
    }
    velmora::WisemenTileStruct* wisemen = nullptr;
    std::string good;
    int32_t unitPrice = 0;
};

TEST_F(SellerActionsTest, TheWiseMenSellFromTheirOwnGoodsAtTheirPrices) {
    // The price is read from the table here because unitPrice is filled inside OpenWiseMen, too
    // late for its own argument. At a price of 10 the player starts with 50, pays 20 for two
    // pieces and keeps 30, which is the three times unitPrice expected below.
    OpenWiseMen(velmora::WisemenTileStruct::COSTS.begin()->second.front().amount * 5);
    EXPECT_TRUE(Exchange()->sellerObject == Renderer()->DrawnBuilding(0));
    EXPECT_FALSE(ShipPanelButtonsOn());
    EXPECT_EQ(Gold(), unitPrice * 5);
    Exchange()->ConfirmBuy();
    Seconds(1.0f);
    EXPECT_FALSE(Exchange()->IsOpen());
    EXPECT_EQ(Gold(), unitPrice * 3);
    EXPECT_EQ(Hold().CountAmount(good), 2);
    EXPECT_EQ(wisemen->ownedItems.CountAmount(good), 1);
    EXPECT_TRUE(ShipPanelButtonsOn());
}

TEST_F(SellerActionsTest, CancellingAPurchaseKeepsTheGoldAndTheSellersGoods) {
    OpenWiseMen(100000);
    // The two picked pieces must go back as well: the seller still has 3 and the hold none.
    Exchange()->CancelBuy();
    Seconds(1.0f);
    EXPECT_FALSE(Exchange()->IsOpen());
    EXPECT_EQ(Gold(), 100000);
    EXPECT_EQ(Hold().CountAmount(good), 0);
    EXPECT_EQ(wisemen->ownedItems.CountAmount(good), 3);
    EXPECT_TRUE(ShipPanelButtonsOn());
}

// ---- the ship windows ----

TEST_F(BuildingActionsTest, TheShipyardsRowOpensItsShopWithTheShipsItSells) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_shipshop"});
    auto* shop = RecordAt<velmora::ShipVendorTileStruct>(island, 0);
    ASSERT_NE(shop, nullptr);
    // The stock is written to the record before Load. Two different ship types let the check on
    // the second entry show that the menu keeps the order of the list.
    shop->availableShipList = {ShipData(ShipData::SHIP_TYPE::MEDIUM, 8, 3, 5, 8, 30, 20.f, 30.f, 1.0f, 3, 2500, 32.f),
                               ShipData(ShipData::SHIP_TYPE::LARGE, 12, 4, 8, 12, 40, 30.f, 40.f, 0.6f, 4, 4000, 36.f)};
    Load();
    Settle();
    OpenAndChoose(0, "start_ship_purchase");
    velmora::ShipPurchaseMenu* menu = scene->shipPurchaseMenu;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->GetGameObject()->IsActiveInHierarchy());
    // The address is compared, so a menu working on a copy of the player's ship would fail here.
    EXPECT_EQ(menu->activeShip, &Ship());
    ASSERT_EQ(menu->soldShips.size(), 2u);
    EXPECT_EQ(menu->soldShips[1].shipType, ShipData::SHIP_TYPE::LARGE);
}

TEST_F(BuildingActionsTest, TheCaravanOfficesRowOpensItsFleetList) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_caravan_office"});
    auto* office = RecordAt<velmora::ShippingOfficeTileStruct>(island, 0);
    ASSERT_NE(office, nullptr);
    office->AddShip(ShipData(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 6, 20, 10.f, 20.f, 1.0f, 2, 900, 30.f));
    Load();
    Settle();
    OpenAndChoose(0, "navigate_caravans");
    velmora::ShipFleetMenu* fleet = scene->fleetMenu;
    ASSERT_NE(fleet, nullptr);
    EXPECT_TRUE(fleet->GetGameObject()->IsActiveInHierarchy());
    // The list has to work on the office's own record: with a copy, changes made to a caravan
    // there would not reach the island's data.
    EXPECT_EQ(fleet->shippingOffice, office);
    EXPECT_EQ(fleet->exchangeScreen, Exchange());
}

// The route button of a caravan opens the sea map over the island, straight in that caravan's
// route editor; closing the editor slides the map away and leaves the player on the island. An
// empty tank is no reason to offer a tow here: the ship is docked.
TEST_F(BuildingActionsTest, TheFleetListsRouteButtonOpensTheCaravansRouteEditorOverTheIsland) {
    IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_caravan_office"});
    auto* office = RecordAt<velmora::ShippingOfficeTileStruct>(island, 0);
    ASSERT_NE(office, nullptr);
    // Two caravans are needed, because the test presses the second one's button. With a single
    // ship, an editor that simply took the first caravan would pass unnoticed.
    office->AddShip(ShipData(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 6, 20, 10.f, 20.f, 1.0f, 2, 900, 30.f));
    office->AddShip(ShipData(ShipData::SHIP_TYPE::MEDIUM, 8, 3, 5, 8, 30, 20.f, 30.f, 1.0f, 3, 2500, 32.f));
    Ship().currentFuel = 0.f;
    Load();
    Settle();
    // Kept for comparison at the two points where the game could have switched scenes: once the
    // map is open and once it has closed again.
    const std::string islandScene = engine::SceneManager::ActiveSceneName();
    auto* map = dynamic_cast<velmora::MapWindow*>(scene->fleetMenu->map);
    ASSERT_NE(map, nullptr) << "the fleet list has a map to plan routes on";
    ASSERT_NE(map->towButton, nullptr);
    EXPECT_FALSE(map->towButton->GetGameObject()->IsActiveSelf()) << "no tow is offered on the island";
    EXPECT_FALSE(map->GetGameObject()->IsActiveSelf());

    OpenAndChoose(0, "navigate_caravans");
    velmora::ShipFleetMenu* fleet = scene->fleetMenu;
    ASSERT_EQ(fleet->addedObjects.size(), 2u);
    // Entry 1 of the list stands for ship 1 of the office. The check on selectedCaravan below
    // relies on the two sharing this order.
    auto* entry = fleet->addedObjects[1]->GetComponent<velmora::ShipFleetMenuButton>();
    ASSERT_TRUE(entry && entry->plotRouteButton);
    entry->plotRouteButton->Press();
    Seconds(1.f);
    EXPECT_TRUE(map->GetGameObject()->IsActiveInHierarchy());
    EXPECT_TRUE(map->caravanOfficeModeHideEnabled);
    EXPECT_EQ(map->selectedCaravan, &office->availableShipList[1]);
    EXPECT_FALSE(map->shipImage->GetGameObject()->IsActiveSelf()) << "the docked ship is not drawn at sea";
    ASSERT_NE(map->caravanMenu, nullptr);
    ASSERT_TRUE(map->caravanMenu->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), islandScene) << "the player stays on the island";

    engine::Button* close = nullptr;
    // Finds the close button by its caption. Buttons without a label are passed over, and should
    // several carry the text the last one is taken. The assertion after the loop stops the test if
    // the caption has changed.
    for (engine::Button* button : map->caravanMenu->contentTransform->GetGameObject()->GetComponentsInChildren<engine::Button>()) {
        auto* label = button->GetGameObject()->GetComponentInChildren<engine::Label>(true);
        if (label && label->Text() == "Close") close = button;
    }
    ASSERT_NE(close, nullptr);
    close->Press();
    Seconds(1.f);
    // Closing the editor has to take the map along. If only the editor went, the player would be
    // left looking at the sea map while still on the island.
    EXPECT_FALSE(map->GetGameObject()->IsActiveSelf()) << "the whole map slides away";
    EXPECT_FALSE(map->towButton->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), islandScene) << "the player stays on the island";
}

// ---- the bazaar stall ----

class StallActionsTest : public BuildingActionsTest {
protected:
    // The stall stands second, so the first building's icon is not the stall's.
    void StallIsland(int32_t customers) {
        IslandMapStruct& island = AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house", "velmora_market"});
        auto* market = RecordAt<velmora::MarketTileStruct>(island, 1);
        ASSERT_NE(market, nullptr);
        // Every entry gets the same number, so the outcome does not hang on which entry the trade
        // reads.
        market->peopleIndicator.fill(customers);
        Hold().Add("res_wood", 10, 99);
        SetGold(100);
        Load();
        Settle();
        OpenAndChoose(1, "start_selling_items");
        ASSERT_TRUE(Exchange()->IsOpen());
        // The Market component belongs to the drawn building and can be found only after Load. The
        // stall member is therefore null until this helper is nearly done.
        stall = Renderer()->DrawnBuilding(1)->GetComponent<velmora::Market>();
        ASSERT_NE(stall, nullptr);
    }
    // Every unit of wood in the hold set out at the stall, at the price dialog's proposal.
    void SetOutTheWood() {
        // Calls the same callback as a click in the hold's list, with slot 0 and the full 10
        // units, and then confirms the price dialog without touching its value. Afterwards the
        // wood stands in the stall's container and the hold has none.
        velmora::ResourceContainerUI* hold = Exchange()->shipUi;
        ASSERT_TRUE(hold && hold->clickCallback);
        hold->clickCallback(hold, 0, 10);
        auto* dialog = Exchange()->priceSetter->GetGameObject()->GetComponent<velmora::PriceSetter>();
        ASSERT_NE(dialog, nullptr);
        dialog->ValueConfirmed();
        ASSERT_EQ(stall->resourceContainer.CountAmount("res_wood"), 10);
    }
    bool IconShown(int32_t index) const {
        // Hidden icons are included in the search, since a hidden one is just what the tests want
        // to detect. A building with no icon at all also answers false, so a check for false says
        // little unless the icon is seen at some other moment.
        auto* icon = Renderer()->DrawnBuilding(index)->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
        return icon && icon->GetGameObject()->IsActiveSelf();
    }
    velmora::Market* stall = nullptr;
};

TEST_F(StallActionsTest, AConfirmedStallKeepsThePlayerUntilTheLastCustomerHasGone) {
    StallIsland(3);
    SetOutTheWood();
    // The confirm moves the wood from the open stall back into the hold. From here on it leaves
    // the hold through sales, which is why 10 units are expected there again before the first
    // customer has bought.
    Exchange()->ConfirmTrade();
    host->Step(1);
    EXPECT_FALSE(scene->canLeave);
    EXPECT_TRUE(scene->HasSceneFlag("TRADING"));
    EXPECT_TRUE(session->dailyActionTaken);
    EXPECT_TRUE(controls->FFButtonShown());
    EXPECT_TRUE(ShipPanelButtonsOn());
    // The stall's own icon goes, not the first building's.
    EXPECT_FALSE(IconShown(1));
    EXPECT_TRUE(IconShown(0));
    // The goods are still the player's until someone buys.
    EXPECT_EQ(Hold().CountAmount("res_wood"), 10);

    // The number limits the steps, so a trade that never frees the player fails here instead of
    // hanging the run.
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 6000));
    EXPECT_FALSE(scene->HasSceneFlag("TRADING"));
    EXPECT_FALSE(controls->FFButtonShown());
    // Shows that the stall's icon does exist, which also gives the earlier check for a hidden icon
    // its meaning.
    EXPECT_TRUE(IconShown(1));
    // How much is sold is left open, so the gold is worked out from what is missing in the hold.
    // With 4 units sold at a price of 3, the hold has 6 and the gold is 112.
    const int32_t sold = 10 - Hold().CountAmount("res_wood");
    EXPECT_GE(sold, 0);
    EXPECT_EQ(Gold(), 100 + sold * stall->GetSettingOf("res_wood").salePrice);
    EXPECT_TRUE(stall->confirmedTradeContainer.IsEmpty());
}

TEST_F(StallActionsTest, ASaveTakenWhileCustomersBuyHoldsEveryUnitSoldOrInTheHold) {
    StallIsland(6);
    SetOutTheWood();
    Exchange()->ConfirmTrade();
    const int32_t price = stall->GetSettingOf("res_wood").salePrice;
    // Saved at every second of the trade: each copy has each unit either sold and paid for, or
    // still in the hold.
    int saved = 0;
    // The limit of 200 rounds keeps an endless trade from blocking the run, and the check after
    // the loop then reports it.
    while (!scene->canLeave && saved < 200) {
        Seconds(1.0f);
        std::unique_ptr<GameSession> copy = SavedCopy();
        ASSERT_NE(copy, nullptr);
        const int32_t wood = copy->getPlayerShip()->mainShipContainer.CountAmount("res_wood");
        // Goods and gold have to change together. With 7 wood left at a price of 5, a copy must
        // hold 100 + 3 * 5 = 115 gold; paying before or after the unit leaves the hold would break
        // this in a save taken in between. The counter in the message tells which save was wrong.
        EXPECT_EQ(copy->resources.GetValue(velmora::ResourceHolder::GOLD), 100 + (10 - wood) * price) << saved;
        ++saved;
    }
    EXPECT_TRUE(scene->canLeave);
}

TEST_F(StallActionsTest, ClosingTheStallBringsTheGoodsBackAndStartsNothing) {
    StallIsland(3);
    SetOutTheWood();
    Exchange()->CancelTrade();
    Seconds(1.0f);
    EXPECT_TRUE(scene->canLeave);
    EXPECT_FALSE(scene->HasSceneFlag("TRADING"));
    // Closing the stall does not use up the day's action, so the player can still do something
    // else that day.
    EXPECT_FALSE(session->dailyActionTaken);
    EXPECT_TRUE(ShipPanelButtonsOn());
    EXPECT_EQ(Hold().CountAmount("res_wood"), 10);
    EXPECT_TRUE(stall->resourceContainer.IsEmpty());
}

TEST_F(StallActionsTest, LeavingWhileGoodsStandAtAnOpenStallKeepsThemInTheHold) {
    StallIsland(3);
    SetOutTheWood();
    // Makes sure the wood really is out of the hold at the moment of leaving. Otherwise finding 10
    // units afterwards would prove nothing about their return.
    ASSERT_EQ(Hold().CountAmount("res_wood"), 0);
    ASSERT_TRUE(host->LoadScene(velmora::ResourceGatheringSceneControls::NAVIGATION_SCENE));
    host->Step(1);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 10);
    EXPECT_EQ(Gold(), 100);
}

// ---- gathering ----

class GatheringActionsTest : public BuildingActionsTest {
protected:
    // Builds the island and brings the scene up in one go, so anything the scene should find at
    // its start, such as a skill level, has to be set before this call. The result is null if the
    // drawn building has no gathering site.
    velmora::ResourceGatheringPoint* ForestSite() {
        AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_forest"});
        Load();
        Settle();
        return Renderer()->DrawnBuilding(0)->GetComponent<velmora::ResourceGatheringPoint>();
    }
};

TEST_F(GatheringActionsTest, TheGatherersSkillAddsTripsAndTheWayOutWaitsForTheCrew) {
    session->captain.gameSkills.GetSkillById(velmora::GameSkills::GATHERER_SKILL_ID)->level = 2;
    velmora::ResourceGatheringPoint* site = ForestSite();
    ASSERT_NE(site, nullptr);
    scene->GatherResources(0, 0, "res_wood", 4, 1, 2, {true, ShipData::SHIP_ADDON::NONE});
    // The four trips asked for grow by the skill's level of 2 to six. Each brings one or two
    // pieces, which gives the bounds checked below: 6 * 1 = 6 and 6 * 2 = 12.
    EXPECT_EQ(site->gatherAmount, 6);
    EXPECT_EQ(site->PiecesToCarry().size(), 6u);
    EXPECT_TRUE(session->dailyActionTaken);
    EXPECT_FALSE(scene->canLeave);
    EXPECT_TRUE(controls->FFButtonShown());
    // Decided and stowed at once: the walking crew only shows it.
    const int32_t wood = Hold().CountAmount("res_wood");
    EXPECT_GE(wood, 6);
    EXPECT_LE(wood, 12);
    // The tool counts as used once for the whole day's work, not once for each of the six trips.
    EXPECT_EQ(bus->Count("module_used"), 1);

    // A save while the crew is still out already holds the whole day's wood.
    Seconds(4.0f);
    // Guards the next check: if the crew were already back, the save would no longer be one taken
    // during the work.
    ASSERT_FALSE(scene->canLeave);
    EXPECT_EQ(SavedCopy()->getPlayerShip()->mainShipContainer.CountAmount("res_wood"), wood);
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 8000));
    EXPECT_FALSE(controls->FFButtonShown());
    // The amount is the same as at the start, so the returning crew does not stow the wood a
    // second time.
    EXPECT_EQ(Hold().CountAmount("res_wood"), wood);
    EXPECT_TRUE(Notice().empty());
}

TEST_F(GatheringActionsTest, ABrokenToolIsToldOnceWithItsNameAndTheLetterComesOnce) {
    ASSERT_NE(ForestSite(), nullptr);
    // Tells the scene directly that the axes broke, so the test does not depend on a tool wearing
    // out by itself.
    const ShipData::ModuleUseResponse broke{true, ShipData::SHIP_ADDON::AXES};
    scene->GatherResources(0, 0, "res_wood", 4, 1, 2, broke);
    const auto* axes = ShipData::GetModuleRequirements(ShipData::SHIP_ADDON::AXES);
    ASSERT_NE(axes, nullptr);
    EXPECT_NE(Notice().find(velmora::TranslationHandler::Translate(axes->name)), std::string::npos) << Notice();
    EXPECT_TRUE(session->HasMail(velmora::LocalMapScene::BROKEN_TOOL_LETTER));
    // The first crew has to be home before the second gathering starts, or the two would run into
    // each other.
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 8000));

    // Another day, another broken tool: the letter is not sent twice.
    session->dailyActionTaken = false;
    scene->GatherResources(0, 0, "res_wood", 4, 1, 2, broke);
    int letters = 0;
    // Counts the letters one by one, because HasMail gives the same answer for one letter as for
    // two.
    for (const auto& mail : session->playerMail) letters += mail->key == velmora::LocalMapScene::BROKEN_TOOL_LETTER ? 1 : 0;
    EXPECT_EQ(letters, 1);
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 8000));
}

TEST_F(GatheringActionsTest, CarryingAnExploredSitesFindsMarksThemTakenAndLetsGoAtTheEnd) {
    velmora::ResourceGatheringPoint* site = ForestSite();
    ASSERT_NE(site, nullptr);
    // Two slots, one for each kind of find.
    velmora::ResourceContainer finds(2);
    finds.Add("res_apple", 3, 99);
    finds.Add("res_wood", 2, 99);
    scene->GatherResourcesExploreIsland(0, 0, finds);
    EXPECT_TRUE(scene->ActiveIsland()->GetTile(0)->HasFlag(IslandTileStruct::GATHERING_HAPPENED_FLAG));
    EXPECT_TRUE(session->dailyActionTaken);
    EXPECT_FALSE(scene->canLeave);
    // The goods are checked now and again after the walk. Together the two show that they are
    // stowed at the start and not added once more when the crew returns.
    EXPECT_EQ(Hold().CountAmount("res_apple"), 3);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 2);
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 8000));
    EXPECT_EQ(Hold().CountAmount("res_apple"), 3);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 2);
}

TEST_F(GatheringActionsTest, ASiteThatIsNotDrawnGathersNothing) {
    ASSERT_NE(ForestSite(), nullptr);
    // Only index 0 is drawn on this island. The call has to give up before it takes the day's
    // action or closes the way out, since with no crew on the way nothing would open it again.
    scene->GatherResources(5, 0, "res_wood", 4, 1, 2, {true, ShipData::SHIP_ADDON::NONE});
    EXPECT_TRUE(scene->canLeave);
    EXPECT_FALSE(session->dailyActionTaken);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 0);
}

// ---- tunes, the carrot and the garden ----

class TuneActionsTest : public BuildingActionsTest {
protected:
    velmora::CarrotMinigameMenu* Panel() const { return velmora::CarrotMinigameMenu::carrotMenu(); }
    // Waits for the note panel to stand open, then plays these notes on it.
    void Play(const std::vector<int32_t>& notes) {
        Seconds(1.0f);
        for (int32_t note : notes) {
            // Two frames follow each press, so the game can take in one note before the next
            // arrives.
            Panel()->ButtonPress(note);
            host->Step(2);
        }
    }
    // The first wait lets the panel open, so that there is an input to cancel; the second lets it
    // close and the scene react before the test looks.
    void Cancel() {
        Seconds(1.0f);
        Panel()->CancelInput();
        Seconds(1.0f);
    }
};

TEST_F(TuneActionsTest, EachStatuePlaysItsOwnThirdOfTheSharedTune) {
    AddIsland(Type::City, Owner::ByAiNonPurchasable, {"velmora_house"});
    Load();
    Settle();
    struct Case {
        Tune tune;
        int32_t first, last, perLine;
    };
    // Both ends of a range are included. The statues share 18 notes, split into 0 to 5, 6 to 11
    // and 12 to 17, and the last tune runs through all of them.
    for (const Case c : {Case{Tune::STATUE_ONE, 0, 5, 6}, Case{Tune::STATUE_TWO, 6, 11, 6},
                         Case{Tune::STATUE_THREE, 12, 17, 6}, Case{Tune::STATUE_LAST, 0, 17, 6},
                         Case{Tune::HANDS, 0, 19, 8}, Case{Tune::BOTANICAL, 0, 30, 8}}) {
        int played = 0;
        // The callback refers to a counter that lives for one round of the loop. The tune is given
        // up before the round ends, so it does not outlast the counter.
        scene->StartSpellPlay(c.tune, [&played] { ++played; });
        EXPECT_FALSE(scene->canLeave) << c.tune;
        velmora::SpellPlaying* game = scene->spellPlayMenu;
        EXPECT_EQ(game->noteSequence, *velmora::LocalMapScene::GetNoteSequence(c.tune)) << c.tune;
        EXPECT_EQ(game->noteStartIdx, c.first) << c.tune;
        EXPECT_EQ(game->noteEndIdx, c.last) << c.tune;
        EXPECT_EQ(scene->noteSheet->NOTES_PER_LINE, c.perLine) << c.tune;
        // Giving up lets the player go, without the site's reward.
        Cancel();
        EXPECT_TRUE(scene->canLeave) << c.tune;
        EXPECT_EQ(played, 0) << c.tune;
    }
    // A value with no tune behind it gives null instead of falling back on one of the real
    // sequences.
    EXPECT_EQ(velmora::LocalMapScene::GetNoteSequence(static_cast<Tune>(9)), nullptr);
}

TEST_F(TuneActionsTest, PlayingTheHandsTuneRightRewardsOnceAndLetsGo) {
    AddIsland(Type::GiantHands, Owner::ByAiNonPurchasable, {"velmora_hands"});
    Load();
    Settle();
    int played = 0;
    scene->StartSpellPlay(Tune::HANDS, [&played] { ++played; });
    // The wrong note must not count as part of the tune. If it did, the full sequence played next
    // would be out of step and the reward would not come.
    Play({3});  // a wrong first note starts over
    Play(velmora::NoteSequences::NOTE_SEQUENCE_HANDS);
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 1000));
    EXPECT_EQ(played, 1);
}

TEST_F(TuneActionsTest, GivingUpTheGardensSongGivesTheControlsAndItsIconBack) {
    AddIsland(Type::Botanical, Owner::ByAiNonPurchasable, {"velmora_botanical"});
    Load();
    Settle();
    int victories = 0;
    // A counter takes the place of the victory screen, so the test can tell whether and how often
    // the campaign's end was called for.
    scene->campaignVictoryMenu = [&victories] { ++victories; };
    scene->PlayBotanicalNotes();
    // The garden's song switches off the island controls in addition to closing the way out.
    // Giving up has to undo both and bring the icon back, or the player could not try again.
    EXPECT_TRUE(controls->disableControls);
    auto* icon = Renderer()->DrawnBuilding(0)->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->GetGameObject()->IsActiveSelf());
    Cancel();
    EXPECT_TRUE(scene->canLeave);
    EXPECT_FALSE(controls->disableControls);
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(victories, 0);
}

TEST_F(TuneActionsTest, TheGardensSongPlayedRightEndsTheCampaign) {
    IslandMapStruct& island = AddIsland(Type::Botanical, Owner::ByAiNonPurchasable, {"velmora_botanical"});
    auto* garden = RecordAt<velmora::BotanicalGardenTileStruct>(island, 0);
    ASSERT_NE(garden, nullptr);
    const int32_t before = garden->upgradeProgress;
    Load();
    Settle();
    int victories = 0;
    scene->campaignVictoryMenu = [&victories] { ++victories; };
    // Has to be listening before the song starts in order to catch the message sent when the
    // garden is restored.
    velmora::testing::BusRecorder restored({"botanical"});
    scene->PlayBotanicalNotes();
    Seconds(1.0f);
    // A tree grows after every fifth note, and the tune waits for it.
    velmora::SpellPlaying* game = scene->spellPlayMenu;
    int held = 0;
    for (size_t i = 0; i < velmora::NoteSequences::BOTANICAL_NOTE_SEQUENCE.size(); ++i) {
        // Notes each time the game was not ready when the next note was due. The press then waits
        // for READING_INPUT, and the count above zero checked after the loop proves that the tune
        // did pause for the trees.
        if (game->status != velmora::SpellPlaying::Status::READING_INPUT) ++held;
        ASSERT_TRUE(host->StepUntil([game] { return game->status == velmora::SpellPlaying::Status::READING_INPUT; }, 400))
            << "note " << i;
        Panel()->ButtonPress(velmora::NoteSequences::BOTANICAL_NOTE_SEQUENCE[i]);
        host->Step(2);
    }
    EXPECT_GT(held, 0);
    ASSERT_TRUE(host->StepUntil([&victories] { return victories > 0; }, 3000));
    // Waiting ends at the first call; the exact count here rules out that the end had been called
    // for twice by then.
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(garden->upgradeProgress, before + 1);
    EXPECT_EQ(restored.Count("br"), 1);
    // The campaign's end keeps the island's controls off.
    EXPECT_TRUE(controls->disableControls);
}

TEST_F(TuneActionsTest, TheCarrotsSongKeepsThePlayerUntilItEndsOrIsGivenUp) {
    AddIsland(Type::Carrot, Owner::ByAiNonPurchasable, {"velmora_carrot"});
    Load();
    Settle();
    auto* carrot = Renderer()->DrawnBuilding(0)->GetComponentInChildren<velmora::SingingCarrot>(true);
    ASSERT_NE(carrot, nullptr);
    // Up out of the sand once the ship is in, with its icon to tap.
    auto* icon = Renderer()->DrawnBuilding(0)->GetComponentInChildren<velmora::BuildingInteractionIcon>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf());
    scene->StartCarrotSong(0);
    EXPECT_FALSE(scene->canLeave);
    // Two notes to begin with for a carrot that does not know the player yet, three songs.
    EXPECT_EQ(carrot->maxSongSteps, velmora::LocalMapScene::CARROT_SONG_STEPS);
    // The carrot sings first and then listens. The sequence is complete by the time it waits for
    // the player, so its length is read at that point and the song given up after it.
    ASSERT_TRUE(host->StepUntil([carrot] { return carrot->currentStatus == velmora::SingingCarrot::STATUS::WAITING_PLAYER_INPUT; }, 400));
    EXPECT_EQ(carrot->generatedSequence.size(), 2u);
    Panel()->CancelInput();
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 400));
}

TEST_F(TuneActionsTest, ADecodedScrollRevealsItsTuneOnTheSheet) {
    AddIsland(Type::Giants, Owner::ByAiNonPurchasable, {"velmora_giants"});
    Load();
    Settle();
    velmora::StorySceneActions::NoteSheet sheet;
    sheet.tune = Tune::STATUE_TWO;
    sheet.picture = velmora::StorySceneActions::SheetPicture::THREE_STATUES;
    sheet.startPosition = engine::Vector2{140.0f, -212.0f};
    sheet.extraRowGap = 12.0f;
    sheet.notesPerLine = 6;
    scene->ShowNoteSheet(sheet);
    velmora::SoundSheet* shown = scene->noteSheet;
    EXPECT_TRUE(shown->GetGameObject()->IsActiveInHierarchy());
    // The sheet gets the whole tune shared by the statues, even though this scroll belongs to the
    // second one. Which third is meant does not show in the notes themselves.
    EXPECT_EQ(shown->notes, velmora::NoteSequences::NOTE_SEQUENCE_STATUES);
    EXPECT_EQ(shown->NOTES_PER_LINE, 6);
    EXPECT_TRUE(shown->IsRevealing());
    // The old script shows until the reveal turns it into notes.
    EXPECT_TRUE(shown->encrypted);
    EXPECT_TRUE(velmora::MenuManager::currentManager()->isOpen(shown->fakeMenu.Get()));
    // Looking at a sheet is not an action that holds the player, unlike playing the tune, so the
    // way out stays open throughout.
    EXPECT_TRUE(scene->canLeave);
}

// ---- feeding and batteries ----

class FeedingActionsTest : public BuildingActionsTest {
protected:
    void FishIsland() {
        AddIsland(Type::HugeFish, Owner::ByAiNonPurchasable, {"velmora_hugefish"});
        // Enough for the largest use below, a single feeding of 12 or two of 5. It is loaded
        // before the scene starts.
        Ship().AddWater(30);
    }
};

TEST_F(FeedingActionsTest, FeedingTakesTheWaterAtOnceAndLetsGoWithoutAWordOutsideTheCampaign) {
    FishIsland();
    Load();
    Settle();
    // Read from the ship instead of assuming 30, as the ship may have had water before. From 30
    // the feeding of 12 would leave 18.
    const int32_t water = Ship().waterStored;
    // Listens before the feeding starts, so a message sent right away is counted too.
    velmora::testing::BusRecorder fed({"monster"});
    scene->StartFeeding(0, 12);
    EXPECT_EQ(Ship().waterStored, water - 12);
    EXPECT_FALSE(scene->canLeave);
    // The fish takes its drops, blushes and sinks again.
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 600));
    EXPECT_FALSE(session->hasFlag("S6"));
    // The monster's goal hears of the whole amount, once.
    ASSERT_EQ(fed.Count("apples"), 1);
    // The twelve arrive as one message with the full amount, not as a message for each drop. The
    // check on the count above also makes reading the first entry valid.
    EXPECT_EQ(fed.entries[0].message.Get<int32_t>(0), 12);
}

TEST_F(FeedingActionsTest, TheFedMonsterThanksOnceInTheCampaign) {
    FishIsland();
    // This win condition is what makes the session a campaign and provides the monster's goal, so
    // it has to be in place before the goal is asked for.
    Map().gamemodeSettings.wincondition = std::make_shared<velmora::MultipleConditions>(4);
    velmora::Wincondition* goal = session->GetMajorGoal(velmora::Wincondition::FEED_THE_MONSTER);
    ASSERT_NE(goal, nullptr);
    // Goes well past the goal: with 50 remaining it sets 1050. The assertion that follows confirms
    // that the remainder stops at 0 and does not turn negative.
    goal->SetProgress(goal->getRemainingProgress() + 1000);
    ASSERT_EQ(goal->getRemainingProgress(), 0);
    ASSERT_TRUE(session->isCampaign());
    Load();
    Settle();
    scene->StartFeeding(0, 5);
    ASSERT_TRUE(host->StepUntil([this] { return session->hasFlag("S6"); }, 600));
    // The flag is set while the thanks are still on screen. The player stays held through the
    // dialog and the gift after it, and is let go once both are closed.
    EXPECT_FALSE(scene->canLeave);
    CloseDialog();
    // The seed follows the thanks; the way out comes back once it is put away.
    ASSERT_TRUE(scene->itemMenu->GetGameObject()->IsActiveInHierarchy());
    scene->itemMenu->Hide();
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 200));

    // Fed again: the thanks are not repeated.
    scene->StartFeeding(0, 5);
    ASSERT_TRUE(host->StepUntil([this] { return scene->canLeave; }, 600));
    // With the flag set by the first feeding, the second ends without opening the dialog.
    EXPECT_FALSE(Dialog()->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(BuildingActionsTest, BatteriesFillOnlyTheFreeRoomButAllTenFly) {
    AddIsland(Type::GiantHands, Owner::ByAiNonPurchasable, {"velmora_hands"});
    // Room for four batteries: every other slot is full.
    const int32_t stack = velmora::ResourceLoader::GetMaxStackSize("res_battery");
    // Each round fills one slot with a full stack of 999 stones, leaving exactly one slot for the
    // batteries. If a stack holds 20, that slot starts at 16 and takes four more.
    for (int32_t i = 0; i < Hold().storageCapacity - 1; ++i) Hold().Add("res_stone", 999, 999);
    Hold().Add("res_battery", stack - 4, stack);
    Load();
    Settle();
    const int32_t before = Hold().CountAmount("res_battery");
    scene->LoadBatteries();
    // Ten are sent and four find room, so the other six must neither overfill the stack nor push
    // out other goods.
    EXPECT_EQ(Hold().CountAmount("res_battery"), before + 4);
    Seconds(4.0f);
    EXPECT_EQ(SoundCount("lightningThunder"), 1);
    // All ten are heard arriving, because the show does not depend on how many were stowed. The
    // four seconds before give the last one time to land.
    EXPECT_EQ(SoundCount("chargeUpParticleCollisionSound"), 10);
}

}  // namespace
}  // namespace islandscenetest
