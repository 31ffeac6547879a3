// The ship shop, the purchase choice, the fleet list and the skill tree.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Captain.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "core/UnlockableSkill.h"
#include "engine/io/BinaryWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "trade/CharacterSkillWindow.h"
#include "trade/ContainerControls.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipFleetMenuButton.h"
#include "trade/ShipPurchase.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/ShipStatsDisplay.h"
#include "trade/SkillUpgradeButton.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "trade/layout/ShipShopLayout.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/SingletonPanelManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace {

using velmora::ShipData;
using velmora::ShipPurchase;
using velmora::ShippingOfficeTileStruct;

// Expected texts go through the same translation as the windows, so the tests hold whatever
// wording the keys map to.
std::string Tr(const char* key) { return velmora::TranslationHandler::Translate(key); }

// Fixes every figure except type, hold slots, module slots and price, so two ships made here
// differ only in what a test asks for.
ShipData MakeShip(ShipData::SHIP_TYPE type, int32_t holdSlots, int32_t moduleSlots, int32_t price) {
    return ShipData(type, holdSlots, 3, 3, 5, 20, 10.f, 40.f, 0.6f, moduleSlots, price, 50.f);
}

// Loads one scene with all the shop windows over a session that has a single small ship and 5000
// gold. A purchase runs shop, yes/no question, then either a direct trade-in that ends in MapScene
// or, when an office has a free berth, the choice window. The session lives in the fixture and not
// in the scene, so ships, gold and offices can still be checked after the island has reloaded.
class ShipShopTest : public ::testing::Test {
protected:
    static constexpr const char* kScene = "ship_shop_test";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(0.0625f);
        engine::Canvas::SetScreenSize({1920, 1080});
        // The third value of each entry equals the stack size the tests pass to Add: 20 wood or 10
        // stone to a slot.
        catalogue = std::make_unique<velmora::ResourceLoader>(std::vector<velmora::ResourceLoader::Resource>{
            {"res_wood", "res_wood", 20, 10, ""}, {"res_stone", "res_stone", 10, 20, ""}});
        session.currentMap = std::make_unique<velmora::GameMap>(6, 6, velmora::GameMap::MapSettings{});
        // Four hold slots, three module slots and a price of 1000, which makes the trade-in value
        // 400 wherever no shipwrights give a discount.
        session.ships.push_back(std::make_unique<ShipData>(MakeShip(ShipData::SHIP_TYPE::SMOL, 4, 3, 1000)));
        session.resources.ChangeMoneyBy(5000);
        // The windows find the session through these two globals, so both are set before the scene
        // is loaded. The function captures the fixture and must be cleared in TearDown.
        velmora::UiSession::source = [this] { return &session; };
        velmora::ActiveSession::Set(&session);
        // Scene names are shared by the whole process. The flag records whether this fixture added
        // the name, so TearDown leaves a registration made elsewhere alone. One object is enough
        // for the scene, since the tests look only at the active scene's name.
        if (!engine::SceneManager::HasScene("MapScene")) {
            engine::SceneManager::RegisterScene("MapScene", [] { engine::GameObject::Create("IslandAgain"); });
            registeredIsland = true;
        }
        // Build order matters here: the exchange screen takes the effect director, and the fleet
        // list is then handed the finished exchange screen, through which it shows a caravan's
        // hold.
        engine::SceneManager::RegisterScene(kScene, [this] {
            velmora::MenuLayouts::BuildMenuManager();
            engine::Canvas* canvas = velmora::MenuLayouts::BuildCanvas();
            toast = velmora::MenuLayouts::BuildToastPanel(canvas);
            modal = velmora::MenuLayouts::BuildModalMenu(canvas);
            velmora::EffectDirector* director = velmora::EffectLayout::Build(canvas->GetGameObject());
            exchange = velmora::ExchangeScreenLayout::Build(canvas, director);
            shop = velmora::ShipShopLayout::BuildShipShop(canvas);
            fleet = velmora::ShipShopLayout::BuildFleetList(canvas);
            fleet->exchangeScreen = exchange;
            tree = velmora::ShipShopLayout::BuildSkillTree(canvas);
        });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    void TearDown() override {
        // The host goes first on purpose. It is declared before the session, so left to the
        // destructors it would be destroyed after the session its scene works on.
        host.reset();
        if (registeredIsland) engine::SceneManager::UnregisterScene("MapScene");
        velmora::UiSession::source = nullptr;
        velmora::ActiveSession::Set(nullptr);
    }

    // The cast holds because SetUp puts a GameMap there and no test replaces it.
    velmora::GameMap& Map() { return *static_cast<velmora::GameMap*>(session.currentMap.get()); }
    ShipData& Player() { return *session.getPlayerShip(); }
    int32_t Gold() const { return session.resources.GetValue(velmora::ResourceHolder::GOLD); }
    // Stores the faction under a fixed id, so a further call replaces the level instead of adding
    // a second faction.
    void Shipwrights(int32_t level) {
        velmora::FactionRelationship::Faction faction(ShipPurchase::SHIPWRIGHTS_FACTION, "ship_faction_name", {});
        faction.relationshipLevel = level;
        Map().factions.availableFactions.Set(ShipPurchase::SHIPWRIGHTS_FACTION, faction);
    }
    // An island with a caravan office of the given level holding that many caravans.
    ShippingOfficeTileStruct& Office(int32_t level, int32_t caravans) {
        // The island count serves as the id, so id, position and name agree: the first office is
        // on "Isle 0" at x 0, the second on "Isle 1" at x 100.
        const auto id = static_cast<int32_t>(Map().islands.size());
        Map().AddIsland(std::make_unique<velmora::IslandMapStruct>(engine::Vector2{100.f * static_cast<float>(id), 0.f},
                                                                   id, velmora::IslandMapStruct::IslandType::City,
                                                                   velmora::IslandMapStruct::Ownership::ByPlayer));
        velmora::IslandMapStruct& island = *Map().islands.back();
        island.name = "Isle " + std::to_string(id);
        island.AddTile(std::make_unique<ShippingOfficeTileStruct>(ShipPurchase::CARAVAN_OFFICE, level, id));
        // The tile is held through a pointer, so the returned reference stays valid when later
        // calls add more islands.
        auto& office = *static_cast<ShippingOfficeTileStruct*>(island.tiles.back().get());
        // Prices run 300, 301, 302 and so on, which lets a test tell which caravan is left after a
        // sale.
        for (int32_t i = 0; i < caravans; ++i) office.AddShip(MakeShip(ShipData::SHIP_TYPE::TINY, 2, 0, 300 + i));
        return office;
    }
    // Reads the label whether or not the panel is showing, so it returns the last message set even
    // after the panel has gone.
    std::string ToastText() const {
        engine::Label* label = toast ? toast->parts.text.Get() : nullptr;
        return label ? label->Text() : std::string();
    }
    // The shop open on one offered ship, its purchase confirmed (the question answered yes).
    void Buy(const ShipData& offered) {
        // The steps between the calls give each window half a second to open before it is
        // answered. With a free berth on the map this returns with the choice window open and
        // nothing paid yet; otherwise the trade-in is already done.
        shop->Show(&Player(), {offered});
        host->Step(8);
        shop->ConfirmPurchase();
        host->Step(8);
        modal->Confirm();
        host->Step(12);
    }
    // Writes the ships and resources as a save would, so two equal results mean that nothing saved
    // about them has changed. Caravans kept in offices are not part of it.
    std::vector<uint8_t> SavedShipsAndGold() const {
        engine::BinaryWriter writer;
        for (const auto& ship : session.ships) ship->Save(writer);
        session.resources.Save(writer);
        return writer.Bytes();
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    velmora::GameSession session;
    bool registeredIsland = false;
    velmora::ToastPanel* toast = nullptr;
    velmora::ModalMenu* modal = nullptr;
    velmora::ContainerControls* exchange = nullptr;
    velmora::ShipPurchaseMenu* shop = nullptr;
    velmora::ShipFleetMenu* fleet = nullptr;
    velmora::CharacterSkillWindow* tree = nullptr;
};

// ---- prices ----

TEST_F(ShipShopTest, TheShipwrightsDiscountAndTheTradeInAreReckonedInSinglePrecision) {
    // The expected trade-in is forty percent of the discounted price, rounded: 850 gives 340, 32
    // gives 12.8 and so 13, 8 gives 3.2 and so 3. Level 0 gives no discount, the same as having no
    // shipwrights.
    struct Case {
        int32_t level;  // -1: no shipwrights on the map
        int32_t price;
        int32_t discounted;
        int32_t tradeIn;
    };
    // 45 x 0.7 in single precision is 31.5 and rounds to 32 (in double a hair below, 31);
    // 10 x 0.85 is 8.5, half to even 8.
    for (const Case c : {Case{-1, 1000, 1000, 400}, Case{0, 1000, 1000, 400}, Case{1, 1000, 850, 340},
                         Case{2, 1000, 700, 280}, Case{2, 45, 32, 13}, Case{1, 10, 8, 3}}) {
        // The case without shipwrights has to stay first, because a faction once set remains on
        // the map for the cases after it.
        if (c.level >= 0) Shipwrights(c.level);
        const ShipData ship = MakeShip(ShipData::SHIP_TYPE::MEDIUM, 6, 2, c.price);
        EXPECT_EQ(ShipPurchase::DiscountedPrice(ship, &Map()), c.discounted) << c.level << " " << c.price;
        EXPECT_EQ(ShipPurchase::TradeInValue(ship, &Map()), c.tradeIn) << c.level << " " << c.price;
    }
}

TEST_F(ShipShopTest, ThePriceLineShowsTheShareOffAndNeverDividesByZero) {
    using velmora::ShipStatsDisplay;
    using velmora::UiText;
    // The share off is taken from the full price: 150 of 1000 is 15 percent. Equal prices use the
    // plain wording instead of announcing 0 percent.
    EXPECT_EQ(ShipStatsDisplay::PriceText(1000, 850), UiText::Format(Tr("price_x_off"), {"850", "15"}));
    EXPECT_EQ(ShipStatsDisplay::PriceText(1000, 1000), UiText::Format(Tr("price_normal"), {"1000"}));
    // A discounted price of -1 gives the bare number with no wording around it.
    EXPECT_EQ(ShipStatsDisplay::PriceText(1000, -1), "1000");
    // A free ship would make the share 0 divided by 0, so it has to take the plain wording as
    // well.
    EXPECT_EQ(ShipStatsDisplay::PriceText(0, 0), UiText::Format(Tr("price_normal"), {"0"}));
}

TEST_F(ShipShopTest, TheComparisonColoursWhatIsBetterAndWorse) {
    velmora::ShipStatsDisplay* stats = shop->shipStatsDisplay;
    ASSERT_NE(stats, nullptr);
    ShipData offered = MakeShip(ShipData::SHIP_TYPE::MEDIUM, 8, 2, 1000);
    ShipData mine = MakeShip(ShipData::SHIP_TYPE::SMOL, 6, 3, 500);
    // Consumption is set by hand because MakeShip gives both ships the same figure. Here less is
    // better, the opposite of hold and module slots.
    offered.consumptionPerSecond = 0.4f;
    mine.consumptionPerSecond = 0.6f;
    stats->Set(offered, &mine, 1000);
    // More hold is green, fewer module slots red, burning 0.4 against 0.6 (0 against 1) green.
    EXPECT_EQ(stats->storageSize->Text(),
              velmora::UiText::Format(Tr("ship_storage_size"), {"<color=#298757>8</color>"}) + " (6)");
    EXPECT_EQ(stats->maxUpgradeSlots->Text(),
              velmora::UiText::Format(Tr("ship_max_module_slots"), {"<color=#c1354b>2</color>"}) + " (3)");
    EXPECT_EQ(stats->fuelConsumption->Text(),
              velmora::UiText::Format(Tr("ship_fuel_per_second"), {"<color=#298757>0.4</color>"}) + " (0.6)");
    // 0.2 against 0.4 both round to 0: no colour.
    offered.consumptionPerSecond = 0.2f;
    mine.consumptionPerSecond = 0.4f;
    // Set writes to the same labels again, so this also proves that the green of the first
    // comparison is removed. The text still shows the unrounded 0.2 and 0.4; only the choice of
    // colour works on whole numbers.
    stats->Set(offered, &mine, 1000);
    EXPECT_EQ(stats->fuelConsumption->Text(), velmora::UiText::Format(Tr("ship_fuel_per_second"), {"0.2"}) + " (0.4)");
}

TEST_F(ShipShopTest, PagingWrapsAndStaysOnASingleShip) {
    shop->Show(&Player(), {MakeShip(ShipData::SHIP_TYPE::MEDIUM, 6, 2, 1000)});
    // With one ship, both directions wrap back to index 0.
    shop->GoLeft();
    EXPECT_EQ(shop->index, 0);
    shop->GoRight();
    EXPECT_EQ(shop->index, 0);
    shop->Show(&Player(), {MakeShip(ShipData::SHIP_TYPE::MEDIUM, 6, 2, 1000), MakeShip(ShipData::SHIP_TYPE::LARGE, 8, 3, 2000),
                           MakeShip(ShipData::SHIP_TYPE::YUGE, 12, 4, 4000)});
    // Left from 0 must land on 2, the last of three. A plain remainder of -1 stays negative in
    // C++, so this is the step that shows a wrapping mistake.
    shop->GoLeft();
    EXPECT_EQ(shop->index, 2);
    shop->GoRight();
    EXPECT_EQ(shop->index, 0);
}

TEST_F(ShipShopTest, TheWiseMensShipOfferFindsTheChoiceAmongTheScenesPanels) {
    // Code outside the shop asks the registry for a panel by its type. Both lookups must return
    // the very objects the shop layout built, not merely panels of the same type.
    velmora::SingletonPanelManager* registry = velmora::SingletonPanelManager::instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->GetPanel<velmora::ShipPurchasedMenu>(), shop->purchasedShipMenu);
    EXPECT_EQ(registry->GetPanel<velmora::ShipPurchaseMenu>(), shop);
}

// ---- buying ----

TEST_F(ShipShopTest, WithoutAnOfficeTheOldShipIsTradedInAndTheIslandReloads) {
    Player().mainShipContainer.Add("res_wood", 60, 20);  // three full slots
    Player().addonSlots = {{ShipData::SHIP_ADDON::AXES, 0.5f}, {ShipData::SHIP_ADDON::SAILS, 1.f},
                           {ShipData::SHIP_ADDON::BASKETS, 0.25f}};
    // There is no office on the map, so answering the question completes the trade at once. The
    // new ship has two hold slots against four and two module slots against three.
    Buy(MakeShip(ShipData::SHIP_TYPE::MEDIUM, 2, 2, 1000));
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::MEDIUM);
    EXPECT_EQ(Player().shipPrice, 1000);
    EXPECT_FLOAT_EQ(Player().currentFuel, 20.f);
    EXPECT_EQ(Player().crew, 3);
    // The smaller hold takes what fits; two module slots take the first two modules.
    EXPECT_EQ(Player().mainShipContainer.CountAmount("res_wood"), 40);
    // The third module, the baskets, has no slot to go to and is gone with the old ship. Checking
    // the size first keeps the next two lines from reading past the end.
    ASSERT_EQ(Player().addonSlots.size(), 2u);
    EXPECT_EQ(Player().addonSlots[0], ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AXES, 0.5f));
    EXPECT_EQ(Player().addonSlots[1], ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::SAILS, 1.f));
    // The old ship cost 1000 and brings in forty percent, 400, which leaves 4400.
    EXPECT_EQ(Gold(), 5000 - 1000 + 400);
    // The new ship takes the old one's place in the session instead of joining it.
    EXPECT_EQ(session.ships.size(), 1u);
    // Thirty frames are just under two seconds, time for the change of scene to finish.
    host->Step(30);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MapScene");
}

TEST_F(ShipShopTest, TheQuestionSaysWhetherAnOfficeCanKeepTheOldShipAndWhatGoodsAreLost) {
    const ShipData small = MakeShip(ShipData::SHIP_TYPE::MEDIUM, 2, 2, 1000);
    Player().mainShipContainer.Add("res_wood", 60, 20);
    shop->Show(&Player(), {small});
    // The sentence about lost goods is appended after one space. It applies because 60 wood fill
    // three slots and the offered ship has two, so 20 would not fit.
    const std::string lost = " " + Tr("purchase_ship_goods_lost");
    // With no office at all the plain question is used; the warning about berths is kept for a map
    // whose offices are all full.
    EXPECT_EQ(shop->PurchaseQuestion(), velmora::UiText::Format(Tr("purchase_ship_message"), {"1000"}) + lost);
    Office(0, 2);  // two berths, both taken
    EXPECT_EQ(shop->PurchaseQuestion(),
              velmora::UiText::Format(Tr("purchase_ship_message_warning_no_garage"), {"1000"}) + lost);
    // One free berth anywhere is enough: the first office is still full, yet the warning
    // disappears. Emptying the hold then removes the sentence about lost goods.
    Office(0, 1);
    Player().mainShipContainer.Clear();
    EXPECT_EQ(shop->PurchaseQuestion(), velmora::UiText::Format(Tr("purchase_ship_message"), {"1000"}));
}

TEST_F(ShipShopTest, FullOfficesTradeTheOldShipInAtOnce) {
    ShippingOfficeTileStruct& full = Office(0, 2);
    Buy(MakeShip(ShipData::SHIP_TYPE::MEDIUM, 6, 2, 1000));
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::MEDIUM);
    // The office still holds its own two caravans, so the old ship was sold and not squeezed in.
    // The gold is again 5000 - 1000 + 400.
    EXPECT_EQ(full.availableShipList.size(), 2u);
    EXPECT_EQ(Gold(), 4400);
}

TEST_F(ShipShopTest, NotEnoughGoldRefusesTheShip) {
    // ChangeMoneyBy takes a difference, so this leaves exactly 999, one short of the price.
    session.resources.ChangeMoneyBy(999 - Gold());
    shop->Show(&Player(), {MakeShip(ShipData::SHIP_TYPE::MEDIUM, 6, 2, 1000)});
    // The refusal comes straight from this call, before any question is asked, so no dialog has to
    // be answered.
    shop->ConfirmPurchase();
    EXPECT_EQ(ToastText(), Tr("cant_afford_ship"));
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::SMOL);
    EXPECT_EQ(Gold(), 999);
}

// ---- the choice with an office ----

class ShipChoiceTest : public ShipShopTest {
protected:
    // Each test starts with the purchase confirmed, the choice window open and neither ship nor
    // gold changed yet.
    void SetUp() override {
        ShipShopTest::SetUp();
        // 60 wood take three slots and 5 stone the fourth, which fills the old hold. A hold of two
        // slots can take 40 wood and no stone.
        Player().mainShipContainer.Add("res_wood", 60, 20);
        Player().mainShipContainer.Add("res_stone", 5, 10);
        Player().addonSlots = {{ShipData::SHIP_ADDON::AXES, 0.5f}, {ShipData::SHIP_ADDON::SAILS, 1.f},
                               {ShipData::SHIP_ADDON::BASKETS, 0.25f}};
        // Both offices have a free berth, so which one is offered depends on the rule for choosing
        // and not on room.
        first = &Office(0, 0);
        later = &Office(1, 1);
        // Taken after cargo and modules are aboard and before the purchase, so it can show that an
        // open choice has altered nothing.
        before = SavedShipsAndGold();
        // A smaller hold (two slots) than the four the player's ship has.
        Buy(MakeShip(ShipData::SHIP_TYPE::MEDIUM, 2, 2, 1000));
        choice = shop->purchasedShipMenu;
    }
    ShippingOfficeTileStruct* first = nullptr;
    ShippingOfficeTileStruct* later = nullptr;
    std::vector<uint8_t> before;
    velmora::ShipPurchasedMenu* choice = nullptr;
};

TEST_F(ShipChoiceTest, ThePurchaseWaitsForTheChoiceAndTheLaterOfficeIsOffered) {
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsChoosing());
    // The first office stands empty and is still passed over for the one on the later island.
    EXPECT_EQ(choice->shippingOffice, later);
    EXPECT_EQ(choice->oldShipPrice, 400);
    EXPECT_EQ(choice->sellOldShipLabel->Text(), velmora::UiText::Format(Tr("sell_old_ship"), {"400"}));
    EXPECT_EQ(choice->sendOffNewLabel->Text(), velmora::UiText::Format(Tr("keep_old_ship"), {"Isle 1"}));
    // A save now holds the old ship and the money.
    EXPECT_EQ(SavedShipsAndGold(), before);
    // The window takes no back or cancel: only its three answers end it.
    EXPECT_FALSE(choice->menu->onCancelButton);
}

TEST_F(ShipChoiceTest, SellingTheOldShipLosesWhatTheNewHoldCannotTake) {
    choice->SellOldShip();
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::MEDIUM);
    // Wood lies in the first slots and fills both new ones. The remaining 20 wood and all the
    // stone go with the sold ship.
    EXPECT_EQ(Player().mainShipContainer.CountAmount("res_wood"), 40);
    EXPECT_EQ(Player().mainShipContainer.CountAmount("res_stone"), 0);
    EXPECT_EQ(Gold(), 5000 - 1000 + 400);
    // Only the caravan that was there from the start remains; neither the old nor the new ship was
    // sent to the office.
    EXPECT_EQ(later->availableShipList.size(), 1u);
    host->Step(30);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MapScene");
}

TEST_F(ShipChoiceTest, SendingTheNewShipAwayKeepsTheOldOneAsItWas) {
    choice->CaravanNewShip();
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::SMOL);
    EXPECT_EQ(Player().mainShipContainer.CountAmount("res_wood"), 60);
    EXPECT_EQ(Player().addonSlots[0].addon, ShipData::SHIP_ADDON::AXES);
    // The full price is paid and no trade-in is credited, because the old ship is not sold.
    EXPECT_EQ(Gold(), 4000);
    ASSERT_EQ(later->availableShipList.size(), 2u);
    EXPECT_EQ(later->availableShipList.back().shipType, ShipData::SHIP_TYPE::MEDIUM);
    EXPECT_TRUE(first->availableShipList.empty());
    // Waits as long as the trade-in tests do, to show that no reload follows when the player's own
    // ship stays the same.
    host->Step(30);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kScene);
}

TEST_F(ShipChoiceTest, SendingTheOldShipAwayLeavesWhatDoesNotFitAboardIt) {
    choice->CaravanOldShip();
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::MEDIUM);
    EXPECT_EQ(Player().mainShipContainer.CountAmount("res_wood"), 40);
    ASSERT_EQ(later->availableShipList.size(), 2u);
    // Caravans are stored by value, so this refers to the entry in the list. It holds only as long
    // as the list is not changed.
    const ShipData& old = later->availableShipList.back();
    EXPECT_EQ(old.shipType, ShipData::SHIP_TYPE::SMOL);
    // Nothing is lost: the old ship keeps the rest of the wood and the stone.
    EXPECT_EQ(old.mainShipContainer.CountAmount("res_wood"), 20);
    EXPECT_EQ(old.mainShipContainer.CountAmount("res_stone"), 5);
    // The modules move as far as the new slots go; the third stays aboard the old ship.
    EXPECT_EQ(Player().addonSlots[0], ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::AXES, 0.5f));
    EXPECT_EQ(Player().addonSlots[1], ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::SAILS, 1.f));
    // A module that moves leaves an empty slot behind, so it does not exist on both ships. The
    // third keeps its position and its wear of 0.25.
    EXPECT_EQ(old.addonSlots[0].addon, ShipData::SHIP_ADDON::NONE);
    EXPECT_EQ(old.addonSlots[2], ShipData::ShipAddonSlot(ShipData::SHIP_ADDON::BASKETS, 0.25f));
    EXPECT_EQ(Gold(), 4000);
}

// A price paid in goods (the wise men's eggs) is taken with the answer; an answer it cannot pay
// changes nothing and leaves the window open for another.
TEST_F(ShipChoiceTest, AnAnswerThatCannotBePaidChangesNothing) {
    int paid = 0;
    bool canPay = false;
    // Opens the window again over the choice left by SetUp, this time with a function that takes
    // the payment: false refuses the answer, true means the price has been taken.
    choice->Show(&Player(), std::make_unique<ShipData>(MakeShip(ShipData::SHIP_TYPE::MEDIUM, 2, 2, 1000)), 400, later, nullptr, 0, [&] {
        if (!canPay) return false;
        ++paid;
        return true;
    });
    // The refused answer must leave ship and gold alone and keep the window waiting, so payment
    // has to be tried before anything is exchanged.
    choice->SellOldShip();
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::SMOL);
    EXPECT_EQ(Gold(), 5000);
    EXPECT_TRUE(choice->IsChoosing());
    // The function captured this flag by reference, so the open window sees the change without
    // being shown again.
    canPay = true;
    choice->CaravanNewShip();
    // One payment in total: the refused attempt returned before counting, and the accepted one
    // asked only once.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(later->availableShipList.size(), 2u);
    EXPECT_FALSE(choice->IsChoosing());
}

TEST_F(ShipChoiceTest, ASecondAnswerDoesNothing) {
    // The first answer ends the choice. If the later calls still acted, the sale would add 400
    // gold and the other would put a third caravan in the office.
    choice->CaravanNewShip();
    choice->SellOldShip();
    choice->CaravanOldShip();
    EXPECT_EQ(Gold(), 4000);
    EXPECT_EQ(later->availableShipList.size(), 2u);
    EXPECT_EQ(Player().shipType, ShipData::SHIP_TYPE::SMOL);
}

// ---- the fleet list ----

TEST_F(ShipShopTest, SellingACaravanShiftsTheListAndPaysFortyPercent) {
    // A level 1 office has four berths, as the header's second number shows; a level 0 office has
    // two.
    ShippingOfficeTileStruct& office = Office(1, 3);
    fleet->Show(&office);
    host->Step(8);
    ASSERT_EQ(fleet->addedObjects.size(), 3u);
    EXPECT_EQ(fleet->caravanWindowHeader->Text(), velmora::UiText::Format(Tr("caravan_header"), {"3", "4"}));
    auto* second = fleet->addedObjects[1]->GetComponent<velmora::ShipFleetMenuButton>();
    ASSERT_NE(second, nullptr);
    // The click only asks; the sale happens when the dialog is confirmed. This entry is the
    // caravan priced 301.
    second->OnClickSell();
    host->Step(8);
    modal->Confirm();
    host->Step(2);
    // 301 x 0.4 = 120.4.
    EXPECT_EQ(Gold(), 5120);
    ASSERT_EQ(office.availableShipList.size(), 2u);
    // The caravan priced 302 has moved from index 2 to 1.
    EXPECT_EQ(office.availableShipList[1].shipPrice, 302);
    ASSERT_EQ(fleet->addedObjects.size(), 2u);
    // The button is fetched again because the list changed with the sale. Its id must follow the
    // new index, or its next click would act on the wrong caravan.
    auto* now = fleet->addedObjects[1]->GetComponent<velmora::ShipFleetMenuButton>();
    EXPECT_EQ(now->id, 1);
    EXPECT_EQ(fleet->caravanWindowHeader->Text(), velmora::UiText::Format(Tr("caravan_header"), {"2", "4"}));
}

TEST_F(ShipShopTest, ACaravansHoldOpensReadOnlyAndTheRouteGoesToThePlanner) {
    // Does nothing but record the index and the address it is given, so the test needs no real map
    // for planning routes.
    struct Planner : velmora::ShipFleetMenuButton::CaravanRoutePlanner {
        void PlanRoute(int32_t index, ShipData& caravan) override {
            planned = index;
            ship = &caravan;
        }
        int32_t planned = -1;
        ShipData* ship = nullptr;
    } planner;
    ShippingOfficeTileStruct& office = Office(0, 2);
    office.availableShipList[1].mainShipContainer.Add("res_stone", 4, 10);
    fleet->map = &planner;
    fleet->Show(&office);
    host->Step(8);
    auto* entry = fleet->addedObjects[1]->GetComponent<velmora::ShipFleetMenuButton>();
    entry->OnClickStorage();
    ASSERT_TRUE(exchange->IsOpen());
    ASSERT_NE(exchange->shipUi, nullptr);
    // Comparing addresses shows that the window displays the caravan's own hold and not a copy.
    EXPECT_EQ(exchange->shipUi->currentContainer, &office.availableShipList[1].mainShipContainer);
    // Without a click callback a click on a slot has nothing to call, which is what makes the view
    // read-only.
    EXPECT_FALSE(exchange->shipUi->clickCallback);
    exchange->CloseViewStorage();
    entry->OnClickSetRoutes();
    EXPECT_EQ(planner.planned, 1);
    // The planner too must receive the ship stored in the office, so that a route set on it stays
    // with the caravan.
    EXPECT_EQ(planner.ship, &office.availableShipList[1]);
}

// ---- the skill tree ----

struct SkillCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Each level gives one talent point and each learned skill level uses one, so a captain of
    // level 2 with one skill learned has one to spare.
    int32_t captainLevel;
    bool atGiants;
    const char* skill;
    int32_t skillLevel;
    int32_t requiredLevel;  // level of the skill it builds on, when it has one
    // When several rules apply, the first one answers: without points and away from the giants,
    // the missing points are reported.
    velmora::SkillUpgradeButton::PressOutcome outcome;
};

class SkillPressTest : public ShipShopTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillPressTest, APressIsAnsweredByTheRuleThatStopsIt) {
    using Outcome = velmora::SkillUpgradeButton::PressOutcome;
    const SkillCase& c = GetParam();
    velmora::Captain& captain = session.captain;
    captain.captainExp.level = c.captainLevel;
    velmora::UnlockableSkill* skill = captain.gameSkills.getSkill(c.skill);
    ASSERT_NE(skill, nullptr);
    skill->level = c.skillLevel;
    // Skipped for a skill that builds on nothing. RequiredSkill returns a const pointer, so the
    // level is written through a second lookup by hash.
    if (const velmora::UnlockableSkill* required = velmora::SkillUpgradeButton::RequiredSkill(captain, *skill))
        captain.gameSkills.GetSkillById(required->hash)->level = c.requiredLevel;
    // Checks the rule by itself first, so a failure further down points to the window and not to
    // the decision.
    EXPECT_EQ(velmora::SkillUpgradeButton::Decide(captain, skill, c.atGiants), c.outcome);

    // The same through the window's own button.
    tree->Show(c.atGiants);
    host->Step(8);
    velmora::SkillUpgradeButton* button = nullptr;
    for (auto* b : tree->GetGameObject()->GetComponentsInChildren<velmora::SkillUpgradeButton>(true))
        if (b->skill_id == c.skill) button = b;
    ASSERT_NE(button, nullptr);
    // The window works on this same session's captain, so a skill learned there shows up through
    // the pointer already held.
    const int32_t before = skill->level;
    button->OnPress();
    switch (c.outcome) {
    case Outcome::NoPoints: EXPECT_EQ(ToastText(), Tr("get_more_experience")); break;
    case Outcome::AwayFromGiants: EXPECT_EQ(ToastText(), Tr("seek_knowledge_of_giants")); break;
    case Outcome::NeedsSkill:
        EXPECT_EQ(ToastText(),
                  velmora::UiText::Format(Tr("skill_needs_other"),
                                          {velmora::SkillUpgradeButton::RequiredSkill(captain, *skill)->GetTranslatedName()}));
        break;
    case Outcome::Ask:
        // A press that is allowed only opens the question. The level rises when it is confirmed,
        // which is why this branch alone answers the dialog.
        host->Step(8);
        modal->Confirm();
        EXPECT_EQ(ToastText(), Tr("you_feel_stronger"));
        break;
    // A skill at its maximum has no message to check; the unchanged level below is its whole test.
    default: break;
    }
    // Exactly one level is gained when the question was asked and confirmed, and none for any
    // other outcome.
    EXPECT_EQ(skill->level, before + (c.outcome == Outcome::Ask ? 1 : 0));
}

// "fuel_efficiency" builds on "travel_time"; "recruiter" on nothing and has one level.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillPressTest,
    ::testing::Values(
        SkillCase{"NoPoints", 0, true, "recruiter", 0, 0, velmora::SkillUpgradeButton::PressOutcome::NoPoints},
        SkillCase{"AwayFromTheGiants", 2, false, "recruiter", 0, 0,
                  velmora::SkillUpgradeButton::PressOutcome::AwayFromGiants},
        SkillCase{"NoPointsAwayFromTheGiants", 0, false, "recruiter", 0, 0,
                  velmora::SkillUpgradeButton::PressOutcome::NoPoints},
        SkillCase{"AtItsHighest", 3, true, "recruiter", 1, 0, velmora::SkillUpgradeButton::PressOutcome::AtMaximum},
        SkillCase{"DependencyUnlearned", 2, true, "fuel_efficiency", 0, 0,
                  velmora::SkillUpgradeButton::PressOutcome::NeedsSkill},
        SkillCase{"DependencyLearned", 2, true, "fuel_efficiency", 0, 1, velmora::SkillUpgradeButton::PressOutcome::Ask},
        SkillCase{"NoDependency", 1, true, "recruiter", 0, 0, velmora::SkillUpgradeButton::PressOutcome::Ask}),
    [](const ::testing::TestParamInfo<SkillCase>& info) { return std::string(info.param.name); });

TEST_F(ShipShopTest, TheTreeShowsSparePointsAndRewritesThemWhenASkillIsLearned) {
    // Two levels and no skill learned make two spare points.
    session.captain.captainExp.level = 2;
    tree->Show(true);
    host->Step(8);
    EXPECT_EQ(tree->spareKnwoledgePoints->Text(), velmora::UiText::Format(Tr("talent_points_remaining"), {"2"}));
    velmora::SkillUpgradeButton* recruiter = nullptr;
    for (auto* b : tree->GetGameObject()->GetComponentsInChildren<velmora::SkillUpgradeButton>(true))
        if (b->skill_id == "recruiter") recruiter = b;
    ASSERT_NE(recruiter, nullptr);
    // The indicator reads current level over highest level, and this skill has a single level.
    EXPECT_EQ(recruiter->levelIndicator->Text(), "0/1");
    recruiter->OnPress();
    host->Step(8);
    // Both texts are checked straight after this without stepping a frame or reopening the window,
    // so learning a skill has to rewrite them itself. One of the two points is then spent.
    modal->Confirm();
    EXPECT_EQ(recruiter->levelIndicator->Text(), "1/1");
    EXPECT_EQ(tree->spareKnwoledgePoints->Text(), velmora::UiText::Format(Tr("talent_points_remaining"), {"1"}));
}

}  // namespace
