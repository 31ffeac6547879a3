/*
 * Opens the goods exchange screen in a headless scene and checks what its modes do to the
 * containers behind it. A test fills containers that the fixture owns, opens a mode, acts through
 * the callbacks of the windows, and compares the amounts in the containers with what the windows,
 * hints and toast show. The screen works on the containers themselves, so a move can be read from
 * them at once. Closing hides the windows and runs the caller's callback, and several tests close
 * more than once because that callback must run a single time. The stall tests add a price dialog
 * that comes between a click and the finished offer.
 */
#include "trade/ContainerControls.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "trade/MarketStall.h"
#include "world/records/TradePostTileStruct.h"
#include "trade/PriceHintAvgCosts.h"
#include "trade/PriceHintDemand.h"
#include "trade/PriceSetter.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/StorageTooltip.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace {

using velmora::ContainerControls;
using velmora::PriceSetter;
using velmora::ResourceContainer;
using velmora::ResourceContainerUI;

// Expected texts go through the same translation as the screen's own, so the tests compare keys in
// effect and do not depend on the wording.
std::string Tr(const char* key) { return velmora::TranslationHandler::Translate(key); }

// A stall that keeps its goods and the price record of each slot.
class FakeStall : public velmora::MarketStall {
public:
    // Returns the container itself, so goods that the screen moves can be read from the stall
    // without any copying back.
    ResourceContainer& StallContainer() override { return goods; }
    void SetPrice(int32_t index, const PriceSetter::PriceSetting& setting) override { prices[index] = setting; }
    // A slot without a record has the price 0. The lookup uses find, as indexing the map would add
    // an empty record and spoil the tests that count them.
    int32_t GetPrice(int32_t index) const override {
        auto it = prices.find(index);
        return it == prices.end() ? 0 : it->second.salePrice;
    }
    ResourceContainer goods{8};
    std::map<int32_t, PriceSetter::PriceSetting> prices;
};

// Holds the scene, the session and the containers for one test. The scene's builder fills in the
// raw pointers to the toast, the director and the controls, which belong to the scene and are
// valid until TearDown drops the host.
class ExchangeScreenTest : public ::testing::Test {
protected:
    static constexpr const char* kScene = "exchange_screen_test";

    void SetUp() override {
        // A sixteenth of a second is exact in binary, so frame times add up without rounding.
        host = std::make_unique<engine::HeadlessHost>(0.0625f);
        engine::Canvas::SetScreenSize({1920, 1080});
        // The third value is the stack size and the fourth the base price. The tests lean on both:
        // 150 wood needs two slots, 50 bread fills one, and wood's base of 10 gives the price
        // range and the hints.
        catalogue = std::make_unique<velmora::ResourceLoader>(std::vector<velmora::ResourceLoader::Resource>{
            {"res_wood", "res_wood", 100, 10, ""},
            {"res_apple", "res_apple", 100, 3, ""},
            {"res_bread", "res_bread", 50, 4, ""}});
        // Ten goods of equal supply: each has a tenth of the bazaar, demand ratio 1.0.
        std::vector<std::string> keys{"res_wood", "res_apple", "res_bread"};
        for (int i = 0; i < 7; ++i) keys.push_back("res_other" + std::to_string(i));
        session.economy.PopulateDemand(keys);
        velmora::UiSession::source = [this] { return &session; };
        // The builder runs inside LoadScene, so the pointers it sets are null until then. The
        // canvas comes before the toast and the effects, and the exchange screen last, since it is
        // built with both the canvas and the director.
        engine::SceneManager::RegisterScene(kScene, [this] {
            velmora::MenuLayouts::BuildMenuManager();
            engine::Canvas* canvas = velmora::MenuLayouts::BuildCanvas();
            toast = velmora::MenuLayouts::BuildToastPanel(canvas);
            director = velmora::EffectLayout::Build(canvas->GetGameObject());
            controls = velmora::ExchangeScreenLayout::Build(canvas, director);
            controls->resourceAssets = catalogue.get();
        });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    // The order matters. The static slot pointer is cleared because its slot goes with the scene.
    // The host is dropped next, while the session and the containers still exist for windows that
    // close. The session source goes last, as it points into this fixture.
    void TearDown() override {
        velmora::ResourceSlotUI::lastResourceSlotSelected = nullptr;
        host.reset();
        velmora::UiSession::source = nullptr;
    }

    // Passes the catalogue's stack size along, so an amount above it spreads over several slots:
    // 150 wood becomes stacks of 100 and 50.
    void Add(ResourceContainer& container, const char* key, int32_t amount) {
        container.Add(key, amount, catalogue->GetStackSize(key));
    }

    // Opens the hold on one side and the building on the other. Both modes get the same callback,
    // so closedCalls tells how often the screen reported its closing.
    void OpenStorage(bool donation) {
        const auto closed = [this] { ++closedCalls; };
        if (donation)
            controls->OpenDonationExchange(&hold, {300, -200, 0}, {1000, -200, 0}, &building, closed);
        else
            controls->OpenStorageExchange(&hold, {300, -200, 0}, {1000, -200, 0}, &building, closed);
        host->Step(1);
    }

    // A click as the window's slot action gets it: which slot, how many.
    static void Click(ResourceContainerUI* window, int32_t index, int32_t amount) {
        // A failed ASSERT leaves this helper and not the calling test. It turns a missing window
        // or callback into a reported failure in place of a crash, and the test goes on to its own
        // checks.
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->clickCallback);
        window->clickCallback(window, index, amount);
    }

    // Null both when there is no menu manager and when no menu is open.
    velmora::MenuManager::Menu* TopMenu() const {
        velmora::MenuManager* manager = velmora::MenuManager::currentManager();
        return manager ? manager->getCurrentMenu() : nullptr;
    }
    std::string ToastText() const {
        engine::Label* label = toast ? toast->parts.text.Get() : nullptr;
        return label ? label->Text() : std::string();
    }
    // False also when the slot or its mark image is missing, so a false result alone does not
    // prove that the slot is there and unmarked.
    bool MarkShown(ResourceContainerUI* window, int32_t index) const {
        velmora::ResourceSlotUI* slot = window->GetSlot(index);
        return slot && slot->markImage && slot->markImage->GetGameObject()->IsActiveSelf();
    }
    // The controls keep the dialog as a menu, and the price logic is a component on the same
    // object. This goes from the one to the other.
    PriceSetter* Dialog() const { return controls->priceSetter->GetGameObject()->GetComponent<PriceSetter>(); }
    bool DialogOpen() const {
        velmora::MenuManager* manager = velmora::MenuManager::currentManager();
        return manager && manager->isOpen(controls->priceSetter);
    }

    // Kept by the fixture, so every container outlives the scene's windows (a closing window
    // tidies its container).
    ResourceContainer& NewContainer(int32_t capacity) {
        // Each container has its own allocation, so references handed out earlier stay valid when
        // the vector grows.
        extraContainers.push_back(std::make_unique<ResourceContainer>(capacity));
        return *extraContainers.back();
    }

    std::vector<std::unique_ptr<ResourceContainer>> extraContainers;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    velmora::GameSession session;
    velmora::ToastPanel* toast = nullptr;
    velmora::EffectDirector* director = nullptr;
    ContainerControls* controls = nullptr;
    ResourceContainer hold{6};
    ResourceContainer building{8};
    int closedCalls = 0;
};

TEST_F(ExchangeScreenTest, StorageMovesTheClickAmountBetweenTheWindowsAtOnce) {
    Add(hold, "res_wood", 25);
    OpenStorage(false);
    ASSERT_TRUE(controls->IsOpen());
    // The clicks add up on one stack, so inHold is what remains after this click and those before
    // it: 25 less 1 is 24, less 10 is 14, and a click for 100 takes the 14 that are left.
    struct Case {
        int32_t amount;
        int32_t inHold;
    };
    // 1, 10, 100 and 1000 are the click amounts; a click never takes more than the stack.
    for (const Case c : {Case{1, 24}, Case{10, 14}, Case{100, 0}}) {
        Click(controls->shipUi, 0, c.amount);
        EXPECT_EQ(hold.CountAmount("res_wood"), c.inHold) << c.amount;
        EXPECT_EQ(building.CountAmount("res_wood"), 25 - c.inHold) << c.amount;
    }
    // The amount is capped by the stack on the way back too: 1000 asked, 25 moved.
    Click(controls->islandUi, 0, 1000);
    EXPECT_EQ(hold.CountAmount("res_wood"), 25);
    EXPECT_TRUE(building.IsEmpty());
    // An empty slot does nothing.
    Click(controls->islandUi, 3, 10);
    EXPECT_EQ(hold.CountAmount("res_wood"), 25);
}

TEST_F(ExchangeScreenTest, TheSecondPressOnASlotMovesOneUnit) {
    Add(hold, "res_apple", 4);
    OpenStorage(false);
    velmora::ResourceSlotUI* slot = controls->shipUi->GetSlot(0);
    ASSERT_NE(slot, nullptr);
    slot->OnPress();  // selects and shows the stored-goods hint
    EXPECT_EQ(hold.CountAmount("res_apple"), 4);
    velmora::BasicHint* hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->headerLabel->Text(), Tr("stored_item"));
    EXPECT_EQ(hint->textLabel->Text(), Tr("res_apple"));
    // The slot is already selected, so this press acts on it and moves a single unit: 4 becomes 3
    // in the hold and 1 arrives in the building.
    slot->OnPress();
    EXPECT_EQ(hold.CountAmount("res_apple"), 3);
    EXPECT_EQ(building.CountAmount("res_apple"), 1);
}

TEST_F(ExchangeScreenTest, AMoveThatDoesNotFitChangesNothingAndSaysSo) {
    ResourceContainer& tiny = NewContainer(1);
    // One slot holding a full stack of 50 leaves no room for another good.
    Add(tiny, "res_bread", 50);
    Add(hold, "res_wood", 30);
    controls->OpenStorageExchange(&hold, {300, -200, 0}, {1000, -200, 0}, &tiny, nullptr);
    host->Step(1);
    Click(controls->shipUi, 0, 10);
    // A click is all or nothing when the target has no room: none of the 10 leaves the hold, and
    // the toast gives the reason.
    EXPECT_EQ(hold.CountAmount("res_wood"), 30);
    EXPECT_EQ(tiny.CountAmount("res_wood"), 0);
    EXPECT_EQ(ToastText(), Tr("storage_container_full"));
    // The full stack of bread cannot go to the ship either once the hold is full.
    ResourceContainer& fullHold = NewContainer(1);
    // 100 apples are a full stack, so the single slot of this hold is taken as well. Even one unit
    // of bread has nowhere to go.
    Add(fullHold, "res_apple", 100);
    controls->CloseStorage();
    controls->OpenStorageExchange(&fullHold, {300, -200, 0}, {1000, -200, 0}, &tiny, nullptr);
    Click(controls->islandUi, 0, 1);
    EXPECT_EQ(tiny.CountAmount("res_bread"), 50);
    EXPECT_EQ(fullHold.CountAmount("res_bread"), 0);
}

TEST_F(ExchangeScreenTest, TheMoveButtonMovesOnlyWhatFitsAndLeavesTheRestInTheHold) {
    ResourceContainer& small = NewContainer(2);
    // The bread takes one of the two slots, so the move finds one free slot for two stacks of wood
    // and one of apples.
    Add(small, "res_bread", 10);
    Add(hold, "res_wood", 150);  // two stacks: 100 and 50
    Add(hold, "res_apple", 5);
    controls->OpenStorageExchange(&hold, {300, -200, 0}, {1000, -200, 0}, &small, nullptr);
    host->Step(1);
    controls->islandUi->MoveAction();
    EXPECT_EQ(small.CountAmount("res_bread"), 10);
    const int32_t movedWood = small.CountAmount("res_wood");
    const int32_t movedApples = small.CountAmount("res_apple");
    // The test leaves open which good is moved. It counts both and checks that the store's gain
    // beyond its own 10 bread equals what was moved, and below that nothing is lost from the
    // hold's side.
    EXPECT_EQ(movedWood + movedApples, small.ItemAmount() - 10);
    EXPECT_GT(movedWood + movedApples, 0);
    EXPECT_EQ(hold.CountAmount("res_wood") + movedWood, 150);
    EXPECT_EQ(hold.CountAmount("res_apple") + movedApples, 5);
    // A single slot takes at most 100 of the 155 units, so something has to stay behind.
    EXPECT_FALSE(hold.IsEmpty());
}

TEST_F(ExchangeScreenTest, MarkingAGoodShowsInBothWindowsAndMarkingAgainClearsIt) {
    Add(hold, "res_wood", 5);
    Add(building, "res_apple", 3);
    Add(building, "res_wood", 7);
    OpenStorage(false);
    // The mark is kept in the session by the good's key and not by slot. That is why wood, in slot
    // 0 of the hold and slot 1 of the store, is marked in both windows, while the apples in the
    // store's slot 0 are not.
    ContainerControls::OnRightClick(controls->shipUi, 0, 1);
    host->Step(1);
    EXPECT_EQ(session.markedItems, std::vector<std::string>{"res_wood"});
    EXPECT_TRUE(MarkShown(controls->shipUi, 0));
    EXPECT_TRUE(MarkShown(controls->islandUi, 1));
    EXPECT_FALSE(MarkShown(controls->islandUi, 0));
    // The mark was set from the hold and is cleared from the store: either window switches the
    // same entry.
    ContainerControls::OnRightClick(controls->islandUi, 1, 1);
    host->Step(1);
    EXPECT_TRUE(session.markedItems.empty());
    EXPECT_FALSE(MarkShown(controls->shipUi, 0));
    EXPECT_FALSE(MarkShown(controls->islandUi, 1));
    // An empty slot marks nothing.
    ContainerControls::OnRightClick(controls->shipUi, 4, 1);
    EXPECT_TRUE(session.markedItems.empty());
}

TEST_F(ExchangeScreenTest, TheGamepadCursorPassesToThePartnerWindowAtTheBorder) {
    Add(hold, "res_wood", 5);
    OpenStorage(false);
    velmora::GamepadMultiRowMenu* holdMenu = controls->shipUi->containerMenu;
    velmora::GamepadMultiRowMenu* storeMenu = controls->islandUi->containerMenu;
    ASSERT_NE(holdMenu, nullptr);
    ASSERT_NE(storeMenu, nullptr);
    velmora::MenuManager::AttemptOpen(holdMenu, true);
    ASSERT_EQ(TopMenu(), holdMenu);
    // The cursor is put in the last column, so one step to the right leaves the window. The
    // partner's menu must then be on top, and the step to the left from its column 0 leads back.
    holdMenu->SetX(controls->shipUi->w - 1);
    holdMenu->GoRight();
    EXPECT_EQ(TopMenu(), storeMenu);
    storeMenu->SetX(0);
    storeMenu->GoLeft();
    EXPECT_EQ(TopMenu(), holdMenu);
}

TEST_F(ExchangeScreenTest, ClosingRunsTheCallbackOnceAndReturnsTheWindows) {
    Add(hold, "res_wood", 5);
    OpenStorage(false);
    // The pointers are saved because closing may clear the controls' own. The windows are hidden
    // and not destroyed, so they can still be asked for their state afterwards.
    ResourceContainerUI* ship = controls->shipUi;
    ResourceContainerUI* store = controls->islandUi;
    ASSERT_TRUE(controls->containerOverlay->IsRaycastTarget());
    EXPECT_TRUE(controls->exchangeInfo->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(controls->exchangeInfo->header->Text(), Tr("storage_tooltip"));
    // Three requests to close, two through the window and one through the controls, must count as
    // one.
    store->CloseAction();
    store->CloseAction();
    controls->CloseStorage();
    host->Step(1);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(controls->IsOpen());
    EXPECT_FALSE(controls->containerOverlay->IsRaycastTarget());
    EXPECT_FALSE(controls->exchangeInfo->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(ship->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(store->GetGameObject()->IsActiveSelf());
    // Closing gave the containers back untouched.
    EXPECT_EQ(hold.CountAmount("res_wood"), 5);
}

TEST_F(ExchangeScreenTest, AModeOpenedFromTheCloseCallbackStaysOpen) {
    Add(hold, "res_wood", 5);
    ResourceContainer& other = NewContainer(4);
    int viewsClosed = 0;
    // The callback opens a new mode while the old one is still closing. The closing code must have
    // let go of the old windows by then, or it would hide or clear those of the new view.
    controls->OpenStorageExchange(&hold, {300, -200, 0}, {1000, -200, 0}, &building, [&] {
        controls->ViewSingleStorage(&other, {600, -200, 0}, "Other", [&] { ++viewsClosed; });
    });
    host->Step(1);
    ResourceContainerUI* oldStore = controls->islandUi;
    controls->CloseStorage();
    host->Step(1);
    ASSERT_TRUE(controls->IsOpen());
    ASSERT_NE(controls->shipUi, nullptr);
    // The single view uses the ship's window alone, so the other pointer must be null and not
    // still name the old store window.
    EXPECT_EQ(controls->islandUi, nullptr);
    EXPECT_FALSE(oldStore->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(controls->shipUi->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(controls->shipUi->currentContainer, &other);
    EXPECT_TRUE(controls->containerOverlay->IsRaycastTarget());
    // Closing by the window and then by the controls reports the end of the view once.
    controls->shipUi->CloseAction();
    controls->CloseViewStorage();
    EXPECT_EQ(viewsClosed, 1);
    EXPECT_FALSE(controls->IsOpen());
}

TEST_F(ExchangeScreenTest, DonationClosesWithItsConfirmButtonAndMovesGoodsAtOnce) {
    Add(hold, "res_apple", 20);
    OpenStorage(true);
    EXPECT_EQ(controls->islandUi->header->Text(), Tr("donate_goods"));
    EXPECT_EQ(controls->exchangeInfo->header->Text(), Tr("donate_goods"));
    EXPECT_EQ(controls->exchangeInfo->additionalInfo->Text(), "");
    Click(controls->shipUi, 0, 10);
    EXPECT_EQ(building.CountAmount("res_apple"), 10);
    // The donation has no move or cancel action; its confirm button closes.
    EXPECT_FALSE(controls->islandUi->moveCallback);
    EXPECT_FALSE(controls->islandUi->cancelCallback);
    // Confirming closes the screen, so the call after it finds nothing open and the callback count
    // stays at 1.
    controls->islandUi->ConfirmAction();
    controls->CloseStorage();
    EXPECT_EQ(closedCalls, 1);
    // Donated goods moved with the click, and closing neither returns them nor moves more.
    EXPECT_EQ(building.CountAmount("res_apple"), 10);
    EXPECT_EQ(hold.CountAmount("res_apple"), 10);
}

TEST_F(ExchangeScreenTest, OrderEditorsCopyRemoveOrTransferByTheirFlags) {
    ResourceContainer& list = NewContainer(6);
    ResourceContainer& order = NewContainer(6);
    Add(list, "res_wood", 100);
    Add(list, "res_apple", 100);
    int done = 0;
    // Buy-up-to: a click on the list copies into the order; a click on the order removes.
    controls->OpenInfiniteMerchantExchange(&list, &order, {260, -200, 0}, {636, -200, 0}, "purchase_order",
                                           "merchant_storage", nullptr, [&] { ++done; }, false);
    host->Step(1);
    // In the three editors below, the island window shows the container passed first and the ship
    // window the second. Which one is the list and which the order therefore depends on the call.
    Click(controls->islandUi, 0, 1);
    Click(controls->islandUi, 0, 10);
    // 1 and 10 add up to 11 in the order, while the list keeps its 100, since it is a template to
    // copy from and not a stock.
    EXPECT_EQ(order.CountAmount("res_wood"), 11);
    EXPECT_EQ(list.CountAmount("res_wood"), 100);
    Click(controls->shipUi, 0, 10);
    // Removing takes 10 of the 11 out of the order, and they do not turn up in the list.
    EXPECT_EQ(order.CountAmount("res_wood"), 1);
    EXPECT_EQ(list.CountAmount("res_wood"), 100);
    controls->CloseCaravanExchange();
    controls->CloseCaravanExchange();
    EXPECT_EQ(done, 1);

    // Buy and sell orders: the list's one unit goes over and comes back, one unit a slot.
    ResourceContainer& units = NewContainer(6);
    ResourceContainer& sell = NewContainer(6);
    // A stack size of 1 gives each good a slot of its own with one unit in it.
    units.Add("res_wood", 1, 1);
    units.Add("res_apple", 1, 1);
    velmora::TradePostTileStruct* noPost = nullptr;
    controls->OpenCaravanExchange(&units, &sell, {260, -200, 0}, {636, -200, 0}, "sell_order", noPost, nullptr, true);
    host->Step(1);
    Click(controls->islandUi, 1, 1);
    EXPECT_EQ(sell.CountAmount("res_apple"), 1);
    // In this mode the unit is really transferred: it leaves the list, and the click on the order
    // brings it back.
    EXPECT_FALSE(units.hasItem("res_apple"));
    Click(controls->shipUi, 0, 1);
    EXPECT_EQ(units.CountAmount("res_apple"), 1);
    EXPECT_TRUE(sell.IsEmpty());
    controls->CloseCaravanExchange();

    // Unload-specific: the order is first and loses a click; the full list copies into it.
    ResourceContainer& unload = NewContainer(6);
    controls->OpenInfiniteStorageExchange(&unload, &list, {260, -200, 0}, {636, -200, 0}, "resource_list",
                                          "velmora_storage", nullptr, true);
    host->Step(1);
    // Here the list is in the ship window, with apples in its slot 1. The click copies 100 of them
    // into the order, and the 30 removed next leave 70 without touching the list.
    Click(controls->shipUi, 1, 100);
    EXPECT_EQ(unload.CountAmount("res_apple"), 100);
    Click(controls->islandUi, 0, 30);
    EXPECT_EQ(unload.CountAmount("res_apple"), 70);
    EXPECT_EQ(list.CountAmount("res_apple"), 100);
    controls->CloseCaravanExchange();
}

TEST_F(ExchangeScreenTest, TheCaravanPriceHintShowsThePostsPriceAndNothingForGoodsItDoesNotDeal) {
    ResourceContainer& list = NewContainer(6);
    ResourceContainer& order = NewContainer(6);
    list.Add("res_wood", 1, 1);
    list.Add("res_apple", 1, 1);
    velmora::TradePostTileStruct post;
    post.tradeableItems = {{"res_wood", 3}};  // ratio 1.25 of base 10: 12.5, rounded to even
    controls->OpenCaravanExchange(&list, &order, {260, -200, 0}, {636, -200, 0}, "purchase_order", &post, nullptr,
                                  true);
    host->Step(1);
    // The hover callback is called directly with the window and the slot, so the hint appears
    // without any mouse movement.
    controls->islandUi->hoverCallback(controls->islandUi, 0, 1);
    velmora::BasicHint* hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->headerLabel->Text(), Tr("res_wood"));
    EXPECT_EQ(hint->textLabel->Text(), "12");
    // The wood's hint has to go first. Otherwise the null check below could not tell a hint left
    // over from one shown for the apples, which the post does not deal in.
    director->HideHint();
    controls->islandUi->hoverCallback(controls->islandUi, 1, 1);
    EXPECT_EQ(director->activeHint.Get(), nullptr);
    controls->CloseCaravanExchange();
}

TEST_F(ExchangeScreenTest, TheReadOnlyViewMovesNothingAndClosesWithoutTheInfoPanel) {
    Add(hold, "res_bread", 7);
    int done = 0;
    controls->ViewSingleStorage(&hold, {636, -200, 0}, "Caravan hold", [&] { ++done; });
    host->Step(1);
    ASSERT_NE(controls->shipUi, nullptr);
    EXPECT_EQ(controls->shipUi->header->Text(), "Caravan hold");
    EXPECT_FALSE(controls->exchangeInfo->GetGameObject()->IsActiveSelf());
    // Without a click callback the slots have nothing to call, which is what makes the view
    // read-only.
    EXPECT_FALSE(controls->shipUi->clickCallback);
    velmora::ResourceSlotUI* slot = controls->shipUi->GetSlot(0);
    ASSERT_NE(slot, nullptr);
    // Two presses, because in the storage mode it is the second that moves a unit.
    slot->OnPress();
    slot->OnPress();
    EXPECT_EQ(hold.CountAmount("res_bread"), 7);
    controls->shipUi->CloseAction();
    controls->CloseViewStorage();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(controls->IsOpen());
}

TEST(PriceSetterPrice, RoundsTheSliderShareHalfToEven) {
    struct Case {
        int32_t lowest, highest;
        float position;
        int32_t price;
    };
    // The share above the lowest price is rounded by itself and then added. For 3 to 6 at 0.5 the
    // share is 1.5, which becomes 2 and gives 5, whereas rounding the sum 4.5 would give 4. For 1
    // to 2 the share 0.5 becomes 0 and gives 1.
    for (const Case c : {Case{10, 20, 0.5f, 15}, Case{10, 20, 0.f, 10}, Case{10, 20, 1.f, 20},
                         Case{3, 6, 0.5f, 5}, Case{0, 5, 0.5f, 2}, Case{1, 2, 0.5f, 1}, Case{0, 0, 0.7f, 0}}) {
        EXPECT_EQ(PriceSetter::calculateNewPrice(c.lowest, c.highest, c.position), c.price)
            << c.lowest << ".." << c.highest << " at " << c.position;
    }
}

TEST_F(ExchangeScreenTest, ThePriceDialogClampsTheSaleChanceAndAnswersOnce) {
    PriceSetter* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::pair<int32_t, PriceSetter::PriceSetting>> answers;
    // The same recorder serves for confirming and cancelling, so an extra answer of either kind is
    // counted.
    const auto record = [&](int32_t i, const PriceSetter::PriceSetting& s) { answers.emplace_back(i, s); };
    struct Case {
        float position;
        float chance;
        int32_t price;
    };
    // The chance is 1 less the slider's position, held between 0.1 and 0.95. Position 0.95 would
    // give 0.05 and is raised to 0.1; position 0 would give 1 and is lowered to 0.95; position 0.4
    // gives 0.6 as it is.
    for (const Case c : {Case{0.95f, 0.1f, 20}, Case{0.f, 0.95f, 10}, Case{0.4f, 0.6f, 14}}) {
        answers.clear();
        dialog->Init(0.5f, 10, 20, 3, nullptr, record, record);
        EXPECT_EQ(dialog->valueText->Text(), "15");
        EXPECT_EQ(dialog->basePrice, 15);
        dialog->priceSlider->SetValue(c.position);
        dialog->ValueConfirmed();
        // The dialog has given its answer already, so the second confirmation must not produce
        // another.
        dialog->ValueConfirmed();
        ASSERT_EQ(answers.size(), 1u) << c.position;
        EXPECT_EQ(answers[0].first, 3);
        EXPECT_FLOAT_EQ(answers[0].second.salePercentage, c.chance) << c.position;
        EXPECT_EQ(answers[0].second.salePrice, c.price);
        EXPECT_FLOAT_EQ(answers[0].second.percentage, c.position);
        // The base price stays at 15, the middle of the range, wherever the slider is moved.
        EXPECT_EQ(answers[0].second.basePrice, 15);
    }
    answers.clear();
    dialog->Init(0.5f, 10, 20, 2, nullptr, record, record);
    dialog->ValueCancelled();
    dialog->ValueConfirmed();
    ASSERT_EQ(answers.size(), 1u);
    // Cancelling answers with a default setting, which is how the receiver can tell it from a
    // confirmed price.
    EXPECT_EQ(answers[0].second, PriceSetter::PriceSetting{});
}

// Adds a ship and a stall to the exchange fixture. They are destroyed before the base class's
// members, but TearDown has dropped the scene by then, so no window still refers to them.
class StallTest : public ExchangeScreenTest {
protected:
    void OpenStall() {
        controls->OpenTrade(
            &ship, {300, -200, 0}, &stall, {900, -200, 0},
            [this](velmora::MarketStall* s, velmora::ShipData* sh) { confirmed.emplace_back(s, sh); },
            [this](velmora::MarketStall* s, velmora::ShipData* sh) { cancelled.emplace_back(s, sh); });
        host->Step(1);
    }
    velmora::ShipData ship{velmora::ShipData::SHIP_TYPE::SMOL, 6, 1, 1, 1, 0, 1.f, 1.f, 0.f, 0, 0, 1.f};
    FakeStall stall;
    std::vector<std::pair<velmora::MarketStall*, velmora::ShipData*>> confirmed, cancelled;
};

TEST_F(StallTest, ANewGoodAsksForItsPriceAndCancellingBringsItBack) {
    Add(ship.mainShipContainer, "res_wood", 30);
    OpenStall();
    Click(controls->shipUi, 0, 10);
    ASSERT_TRUE(DialogOpen());
    // Wood has a base price of 10, and the dialog offers from that price up to twice as much,
    // starting at 15 in the middle.
    EXPECT_EQ(Dialog()->minPrice, 10);
    EXPECT_EQ(Dialog()->maxPrice, 20);
    EXPECT_EQ(Dialog()->valueText->Text(), "15");
    // The goods lie in the stall while the dialog is still open, so cancelling has to carry them
    // back and not just skip the move.
    EXPECT_EQ(stall.goods.CountAmount("res_wood"), 10);
    Dialog()->ValueCancelled();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 30);
    EXPECT_TRUE(stall.goods.IsEmpty());

    // Again, confirmed this time; more of the same good then asks nothing.
    Click(controls->shipUi, 0, 10);
    ASSERT_TRUE(DialogOpen());
    Dialog()->ValueConfirmed();
    // The record is counted before it is read, as indexing the map would create a missing one.
    ASSERT_EQ(stall.prices.count(0), 1u);
    EXPECT_EQ(stall.prices[0].salePrice, 15);
    EXPECT_EQ(stall.prices[0].key, "res_wood");
    // Slot 0 already has a price for wood, so the 5 join the 10 there without a question and
    // without a second record.
    Click(controls->shipUi, 0, 5);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(stall.goods.CountAmount("res_wood"), 15);
    EXPECT_EQ(stall.prices.size(), 1u);

    // The second call finds the trade finished, so the stall and the ship are reported once.
    controls->ConfirmTrade();
    controls->ConfirmTrade();
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].first, &stall);
    EXPECT_EQ(confirmed[0].second, &ship);
    // Goods set out stay at the stall after confirming.
    EXPECT_EQ(stall.goods.CountAmount("res_wood"), 15);
}

TEST_F(StallTest, CancellingTheTradeBringsEveryStallGoodBack) {
    Add(ship.mainShipContainer, "res_wood", 30);
    Add(ship.mainShipContainer, "res_apple", 8);
    OpenStall();
    Click(controls->shipUi, 0, 10);
    // Each price is confirmed before the next click, so that both goods are properly on offer when
    // the trade is cancelled.
    Dialog()->ValueConfirmed();
    Click(controls->shipUi, 1, 8);
    Dialog()->ValueConfirmed();
    ASSERT_EQ(stall.goods.ItemAmount(), 18);
    // Closing the stall's window counts as cancelling, so the explicit cancel after it must add no
    // second report.
    controls->islandUi->CloseAction();
    controls->CancelTrade();
    ASSERT_EQ(cancelled.size(), 1u);
    // A cancelled trade is reported with null in place of the stall, so a receiver must not use
    // that pointer.
    EXPECT_EQ(cancelled[0].first, nullptr);
    EXPECT_TRUE(stall.goods.IsEmpty());
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_wood"), 30);
    EXPECT_EQ(ship.mainShipContainer.CountAmount("res_apple"), 8);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(StallTest, HintsShowTheDemandAndTheAveragePurchasePrice) {
    Add(ship.mainShipContainer, "res_wood", 30);
    OpenStall();
    controls->shipUi->hoverCallback(controls->shipUi, 0, 1);
    velmora::BasicHint* hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel->Text(), Tr("sell_item"));
    auto* demand = hint->GetComponent<velmora::PriceHintDemand>();
    ASSERT_NE(demand, nullptr);
    // The bar is full at a demand ratio of 1.33. The even supply set up by the fixture gives a
    // ratio of 1.0, so about 0.75 of it is filled.
    EXPECT_FLOAT_EQ(demand->demandBarFill->FillAmount(), 1.f / 1.33f);

    Click(controls->shipUi, 0, 10);
    // 0.8 of the range from 10 to 20 is 8, so the stall price becomes 18.
    Dialog()->priceSlider->SetValue(0.8f);
    Dialog()->ValueConfirmed();
    // Without an average purchase price the plain price hint shows the stall price.
    controls->islandUi->hoverCallback(controls->islandUi, 0, 1);
    hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel->Text(), "18");
    EXPECT_EQ(hint->GetComponent<velmora::PriceHintAvgCosts>(), nullptr);
    // 4 units for 50 gold in all make an average of 12.5 each. With that record the same hover
    // brings a hint that shows the average beside the stall price.
    velmora::Economy::AddPurchasedItem(session.economy.averagePricingTablePlayer, "res_wood", 4, 50.f);
    controls->islandUi->hoverCallback(controls->islandUi, 0, 1);
    hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    auto* average = hint->GetComponent<velmora::PriceHintAvgCosts>();
    ASSERT_NE(average, nullptr);
    EXPECT_EQ(average->priceLabel->Text(), "12.5");
    EXPECT_EQ(hint->textLabel->Text(), "18");
    // An empty slot shows nothing and leaves no hint behind.
    director->HideHint();
    // The stall has eight slots and wood lies in the first, so slot 5 is valid but empty.
    controls->islandUi->hoverCallback(controls->islandUi, 5, 1);
    EXPECT_EQ(director->activeHint.Get(), nullptr);
}

}  // namespace
