// The trade-post exchange and the seller purchase: pending balances, settling, refusals, cancels,
// and that the game's goods stay put until the player confirms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/io/BinaryWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "trade/ContainerControls.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/StorageTooltip.h"
#include "trade/TradePendingContainer.h"
#include "trade/TradePost.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "ui/FactionPanel.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/records/TradePostTileStruct.h"

namespace {

using velmora::ContainerControls;
using velmora::ResourceContainer;
using velmora::ResourceContainerUI;
using velmora::TradePendingContainer;

std::string Tr(const char* key) { return velmora::TranslationHandler::Translate(key); }

class TradeExchangeTest : public ::testing::Test {
public:
    static constexpr const char* kScene = "trade_exchange_test";
    static constexpr const char* kOtherScene = "trade_exchange_test_elsewhere";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(0.0625f);
        engine::Canvas::SetScreenSize({1920, 1080});
        // Base prices and stack limits chosen so the post's prices are round: wood 10 (ratio 1),
        // stone 30 (1.5), apples 2 (0.5); bread is not dealt here.
        catalogue = std::make_unique<velmora::ResourceLoader>(std::vector<velmora::ResourceLoader::Resource>{
            {"res_wood", "res_wood", 20, 10, ""},
            {"res_apple", "res_apple", 10, 4, ""},
            {"res_stone", "res_stone", 10, 20, ""},
            {"res_bread", "res_bread", 10, 6, ""},
            {"res_gem", "res_gem", 10, 28, ""}});
        post.tradeableItems = {{"res_wood", 2}, {"res_stone", 4}, {"res_apple", 0}};
        post.incomeTax = 20;
        post.moneyleft = 500;
        post.tradePostLevel = 1;
        post.tileItems.Clear();
        Add(post.tileItems, "res_stone", 10);
        Add(post.tileItems, "res_wood", 5);
        ship = std::make_unique<velmora::ShipData>(velmora::ShipData::SHIP_TYPE::SMOL, 6, 2, 2, 4, 10, 10.f, 10.f, 0.1f,
                                                   2, 1000, 50.f);
        Add(Hold(), "res_wood", 20);
        Add(Hold(), "res_apple", 10);
        Add(Hold(), "res_bread", 5);
        session.resources.ChangeMoneyBy(1000);
        velmora::UiSession::source = [this] { return &session; };
        engine::SceneManager::RegisterScene(kScene, [this] {
            velmora::MenuLayouts::BuildMenuManager();
            engine::Canvas* canvas = velmora::MenuLayouts::BuildCanvas();
            toast = velmora::MenuLayouts::BuildToastPanel(canvas);
            faction = velmora::MenuLayouts::BuildFactionPanel(canvas);
            director = velmora::EffectLayout::Build(canvas->GetGameObject());
            controls = velmora::ExchangeScreenLayout::Build(canvas, director);
            controls->resourceAssets = catalogue.get();
            tradePost = engine::GameObject::Create("TradePost")->AddComponent<velmora::TradePost>();
            tradePost->tile = &post;
        });
        engine::SceneManager::RegisterScene(kOtherScene, [] { engine::GameObject::Create("Elsewhere"); });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    void TearDown() override {
        velmora::ResourceSlotUI::lastResourceSlotSelected = nullptr;
        host.reset();
        velmora::UiSession::source = nullptr;
    }

    ResourceContainer& Hold() { return ship->mainShipContainer; }
    void Add(ResourceContainer& container, const char* key, int32_t amount) {
        container.Add(key, amount, catalogue->GetStackSize(key));
    }
    int32_t Gold() const { return session.resources.GetValue(velmora::ResourceHolder::GOLD); }

    void Open() {
        controls->OpenTradeExchange(
            ship.get(), {250, -150, 0}, tradePost, {636, -150, 0}, {850, -150, 0},
            [this](velmora::TradePost* p, velmora::ShipData* s) { confirmed.push_back({p, s}); },
            [this](velmora::TradePost* p, velmora::ShipData* s) { cancelled.push_back({p, s}); });
        host->Step(1);
    }

    static void Click(ResourceContainerUI* window, int32_t index, int32_t amount) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->clickCallback);
        window->clickCallback(window, index, amount);
    }
    // Slot index of a good in a window, -1 when it shows none.
    static int32_t SlotOf(ResourceContainerUI* window, const std::string& key) {
        if (!window || !window->currentContainer) return -1;
        const auto& slots = window->currentContainer->getRawItems();
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] && slots[i]->key == key && slots[i]->amount > 0) return static_cast<int32_t>(i);
        return -1;
    }
    void Buy(const char* key, int32_t n) { Click(controls->islandUi, SlotOf(controls->islandUi, key), n); }
    void ReturnPurchase(const char* key, int32_t n) {
        Click(controls->exchangeContainerUIPlayerBuying, SlotOf(controls->exchangeContainerUIPlayerBuying, key), n);
    }
    void Sell(const char* key, int32_t n) { Click(controls->shipUi, SlotOf(controls->shipUi, key), n); }
    void TakeBack(const char* key, int32_t n) {
        Click(controls->exchangeContainerUIPlayerSelling, SlotOf(controls->exchangeContainerUIPlayerSelling, key), n);
    }

    TradePendingContainer* Balance() const { return controls->PendingBalance(); }
    std::string BalanceLabel() const {
        TradePendingContainer* balance = Balance();
        return balance && balance->display ? balance->display->Text() : std::string("(none)");
    }
    std::string ToastText() const {
        engine::Label* label = toast ? toast->parts.text.Get() : nullptr;
        return label ? label->Text() : std::string();
    }

    // What a save would hold of the goods, gold and the post.
    std::vector<uint8_t> SavedState() const {
        engine::BinaryWriter writer;
        ship->Save(writer);
        post.Save(writer);
        session.resources.Save(writer);
        session.economy.Save(writer);
        return writer.Bytes();
    }

    struct Callback {
        velmora::TradePost* post;
        velmora::ShipData* ship;
    };

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    velmora::GameSession session;
    velmora::TradePostTileStruct post;
    std::unique_ptr<velmora::ShipData> ship;
    velmora::ToastPanel* toast = nullptr;
    velmora::FactionPanel* faction = nullptr;
    velmora::EffectDirector* director = nullptr;
    ContainerControls* controls = nullptr;
    velmora::TradePost* tradePost = nullptr;
    std::vector<Callback> confirmed;
    std::vector<Callback> cancelled;
};

// ---- the balance and what settling it does ----

struct Step {
    enum Kind { Buy, ReturnPurchase, Sell, TakeBack, MoveAll } kind;
    const char* key;
    int32_t amount;
};

struct BalanceCase {
    const char* name;
    std::vector<Step> steps;
    int32_t val;
    std::string label;
    int32_t gold;       // after settling, from 1000
    int32_t cash;       // the post's, from 500
    int32_t exp;        // the captain's, from 0 (no level is reached)
    int32_t tradeVolume;
    int32_t woodAveraged;   // units of wood in the player's average prices, from none
    int32_t stoneAveraged;  // units of stone, bought at 30
};

class TradeBalanceTest : public TradeExchangeTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(TradeBalanceTest, ClicksBookOneTaxedBalanceThatSettlingPays) {
    const BalanceCase& c = GetParam();
    Open();
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::Buy: Buy(step.key, step.amount); break;
        case Step::ReturnPurchase: ReturnPurchase(step.key, step.amount); break;
        case Step::Sell: Sell(step.key, step.amount); break;
        case Step::TakeBack: TakeBack(step.key, step.amount); break;
        case Step::MoveAll: controls->SellAsMuchAsMerchantHas(); break;
        }
    }
    ASSERT_NE(Balance(), nullptr);
    EXPECT_EQ(Balance()->val, c.val);
    EXPECT_EQ(BalanceLabel(), c.label);
    controls->ConfirmTradeExchange();
    EXPECT_FALSE(controls->IsOpen()) << ToastText();
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(post.moneyleft, c.cash);
    EXPECT_EQ(session.captain.captainExp.getExp(), static_cast<double>(c.exp));
    EXPECT_EQ(post.tradeMoneySpent, c.tradeVolume);
    const auto* wood = velmora::Economy::GetAveragePurchasePrice(session.economy.averagePricingTablePlayer, "res_wood");
    const auto* stone = velmora::Economy::GetAveragePurchasePrice(session.economy.averagePricingTablePlayer, "res_stone");
    EXPECT_EQ(wood ? wood->amount : 0, c.woodAveraged);
    EXPECT_EQ(stone ? stone->amount : 0, c.stoneAveraged);
    if (stone) {
        EXPECT_FLOAT_EQ(stone->averagePrice, 30.f);
    }
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_EQ(confirmed[0].post, tradePost);
    EXPECT_EQ(confirmed[0].ship, ship.get());
    // The pending windows are empty again: nothing is left between the two sides.
    EXPECT_TRUE(tradePost->exchangeContainerPlayerBuying.IsEmpty());
    EXPECT_TRUE(tradePost->exchangeContainerPlayerSelling.IsEmpty());
}

// Tax 20 %: a sale of 50 pays 40; no average price for wood, so its whole price is profit
// (one experience a 20). Stone is bought at 30 a unit.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TradeBalanceTest,
    ::testing::Values(
        BalanceCase{"Buy", {{Step::Buy, "res_stone", 3}}, 90, "-90", 910, 590, 0, 90, 0, 3},
        BalanceCase{"Sell", {{Step::Sell, "res_wood", 5}}, -50, "40", 1040, 460, 2, 50, 0, 0},
        BalanceCase{"SellThenTakeBackSome", {{Step::Sell, "res_wood", 5}, {Step::TakeBack, "res_wood", 2}}, -30, "24",
                    1024, 476, 1, 30, 0, 0},
        BalanceCase{"BuyThenReturnAll", {{Step::Buy, "res_stone", 2}, {Step::ReturnPurchase, "res_stone", 2}}, 0, "0",
                    1000, 500, 0, 0, 0, 0},
        // Netted first, then taxed: 60 - 100 = -40 pays 32.
        BalanceCase{"BuyAndSell", {{Step::Buy, "res_stone", 2}, {Step::Sell, "res_wood", 10}}, -40, "32", 1032, 468,
                    5, 160, 0, 2},
        // Buying more than selling: the player pays, untaxed.
        BalanceCase{"BuyMoreThanSell", {{Step::Buy, "res_stone", 4}, {Step::Sell, "res_apple", 10}}, 100, "-100", 900,
                    600, 1, 140, 0, 4},
        // The same wood sold and bought back: a wash, no experience and no trade volume.
        BalanceCase{"Wash", {{Step::Sell, "res_wood", 3}, {Step::Buy, "res_wood", 3}}, 0, "0", 1000, 500, 0, 0, 3, 0},
        // The post has 500: it takes all the wood (20 x 8 after tax) and the apples.
        BalanceCase{"MoveAll", {{Step::MoveAll, nullptr, 0}}, -220, "176", 1176, 324, 11, 220, 0, 0}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

TEST_F(TradeExchangeTest, ProfitCountsOverWhatThePlayerPaidOnAverage) {
    struct Case {
        float paid;  // average paid for the wood now in the hold
        int32_t sold;
        int32_t exp;
    };
    // 5 at 10 over an average of 6: profit 20, one experience; over 6.2: profit 19, none;
    // over 12: a loss.
    for (const Case c : {Case{6.f, 5, 1}, Case{6.2f, 5, 0}, Case{12.f, 5, 0}}) {
        session.captain.captainExp.exp = 0.0;
        session.economy.averagePricingTablePlayer.clear();
        velmora::Economy::AddPurchasedItem(session.economy.averagePricingTablePlayer, "res_wood", 20, c.paid * 20.f);
        Open();
        Sell("res_wood", c.sold);
        controls->ConfirmTradeExchange();
        EXPECT_EQ(session.captain.captainExp.getExp(), static_cast<double>(c.exp)) << c.paid;
        const auto* left = velmora::Economy::GetAveragePurchasePrice(session.economy.averagePricingTablePlayer, "res_wood");
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->amount, 20 - c.sold);
        // Back to the same hold for the next case.
        Add(Hold(), "res_wood", c.sold);
    }
}

TEST_F(TradeExchangeTest, SettlingMovesTheGoodsBetweenHoldAndStock) {
    Open();
    Buy("res_stone", 3);
    Sell("res_wood", 4);
    // Nothing moves in the game until the player confirms.
    EXPECT_EQ(Hold().CountAmount("res_wood"), 20);
    EXPECT_EQ(post.tileItems.CountAmount("res_stone"), 10);
    controls->ConfirmTradeExchange();
    EXPECT_EQ(Hold().CountAmount("res_wood"), 16);
    EXPECT_EQ(Hold().CountAmount("res_stone"), 3);
    EXPECT_EQ(post.tileItems.CountAmount("res_stone"), 7);
    EXPECT_EQ(post.tileItems.CountAmount("res_wood"), 9);
}

TEST_F(TradeExchangeTest, AVolumePastTheLevelMarkLevelsThePostUpAndShowsTheGrowthLonger) {
    post.tradeMoneySpent = 900;
    Open();
    Sell("res_wood", 15);  // 150 of volume: 1050 > 1000
    controls->ConfirmTradeExchange();
    EXPECT_EQ(post.tradePostLevel, 2);
    EXPECT_EQ(post.tradeMoneySpent, 0);
    ASSERT_NE(faction, nullptr);
    EXPECT_TRUE(faction->IsShown());
    EXPECT_FLOAT_EQ(faction->showTime, 8.f);
    EXPECT_EQ(faction->currentResult.amount, 150);
    EXPECT_EQ(faction->currentResult.scoreBefore, 900);
    EXPECT_EQ(faction->currentResult.scoreAfter, 1000);
    EXPECT_TRUE(faction->currentResult.reachedNewRep);
    EXPECT_EQ(faction->currentResult.repLevel.pointRequirement, 1000);
}

// ---- refusals: nothing changes, nothing is lost ----

struct RefusalCase {
    const char* name;
    std::function<void(TradeExchangeTest&)> arrange;
    std::vector<Step> steps;
    const char* notice;
};

class TradeRefusalTest : public TradeExchangeTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TradeRefusalTest, ARefusedConfirmChangesNothingAndKeepsTheExchangeOpen) {
    const RefusalCase& c = GetParam();
    if (c.arrange) c.arrange(*this);
    const std::vector<uint8_t> before = SavedState();
    Open();
    for (const Step& step : c.steps) {
        if (step.kind == Step::Buy) Buy(step.key, step.amount);
        if (step.kind == Step::Sell) Sell(step.key, step.amount);
    }
    const int32_t val = Balance()->val;
    controls->ConfirmTradeExchange();
    EXPECT_EQ(ToastText(), Tr(c.notice));
    EXPECT_TRUE(controls->IsOpen());
    EXPECT_EQ(Balance()->val, val);
    EXPECT_EQ(SavedState(), before);
    EXPECT_TRUE(confirmed.empty());
    // Cancelling afterwards gives everything back where it was.
    controls->CancelTradeExchange();
    EXPECT_EQ(SavedState(), before);
    EXPECT_EQ(cancelled.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TradeRefusalTest,
    ::testing::Values(
        RefusalCase{"PostWithoutCash", [](TradeExchangeTest& t) { t.post.moneyleft = 0; }, {{Step::Sell, "res_wood", 5}},
                    "trade_post_does_not_have_enough_money"},
        // 50 in cash; selling 75 pays 60 after tax.
        RefusalCase{"PostShortOfCash", [](TradeExchangeTest& t) { t.post.moneyleft = 50; },
                    {{Step::Sell, "res_wood", 7}, {Step::Sell, "res_apple", 2}}, "trade_post_does_not_have_enough_money"},
        RefusalCase{"PlayerShortOfGold",
                    [](TradeExchangeTest& t) { t.session.resources.ChangeMoneyBy(-950); },
                    {{Step::Buy, "res_stone", 2}},
                    "cant_afford_to_buy_items"},
        // A hold of six full slots cannot take the stone bought, though the wood sold would free
        // nothing (the wood slot is only partly sold).
        RefusalCase{"HoldFull",
                    [](TradeExchangeTest& t) {
                        t.Add(t.Hold(), "res_wood", 40);
                        t.Add(t.Hold(), "res_bread", 5);
                        t.Add(t.Hold(), "res_gem", 10);
                    },
                    {{Step::Buy, "res_stone", 1}, {Step::Sell, "res_wood", 1}},
                    "dont_have_enough_storage_space"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(TradeExchangeTest, AGoodThePostDoesNotDealInCannotBeOffered) {
    Open();
    Sell("res_bread", 5);
    EXPECT_EQ(ToastText(), Tr("cant_sell_here"));
    EXPECT_TRUE(tradePost->exchangeContainerPlayerSelling.IsEmpty());
    EXPECT_EQ(Balance()->val, 0);
    // Its hint says so too.
    controls->shipUi->hoverCallback(controls->shipUi, SlotOf(controls->shipUi, "res_bread"), 1);
    velmora::BasicHint* hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel->Text(), Tr("cant_sell_here"));
}

TEST_F(TradeExchangeTest, MoreThanTheSellingWindowHoldsIsRefusedAndNotBooked) {
    // Seven full stacks of wood: the six-slot selling window takes six of them.
    Hold().Clear();
    Hold().Expand(8);
    Add(Hold(), "res_wood", 140);
    post.moneyleft = 5000;
    Open();
    for (int i = 0; i < 6; ++i) Sell("res_wood", 1000);
    EXPECT_EQ(Balance()->val, -1200);
    Sell("res_wood", 1000);
    EXPECT_EQ(ToastText(), Tr("storage_container_full"));
    EXPECT_EQ(Balance()->val, -1200);
    EXPECT_EQ(controls->shipUi->currentContainer->CountAmount("res_wood"), 20);
    EXPECT_EQ(Hold().CountAmount("res_wood"), 140);
}

// ---- with the mouse ----

struct MouseCase {
    const char* name;
    bool buying;  // from the post's stock, else from the hold
    const char* key;
};

class TradeMouseTest : public TradeExchangeTest, public ::testing::WithParamInterface<MouseCase> {};

// The first press selects the slot and opens its price hint right beside it; the presses after it
// must reach the slot again, each booking one unit, even where the hint reaches over the slot.
TEST_P(TradeMouseTest, PressingTheSameSlotAgainBooksAUnitEachTime) {
    const MouseCase& c = GetParam();
    Open();
    ResourceContainerUI* from = c.buying ? controls->islandUi : controls->shipUi;
    ResourceContainerUI* booked =
        c.buying ? controls->exchangeContainerUIPlayerBuying : controls->exchangeContainerUIPlayerSelling;
    const int32_t index = SlotOf(from, c.key);
    ASSERT_GE(index, 0);
    engine::GameObject* slot = from->GetButtonObject(index);
    ASSERT_NE(slot, nullptr);
    engine::UiDriver ui(*host);
    ASSERT_TRUE(ui.Click(slot, "the slot"));
    velmora::BasicHint* hint = director->activeHint.Get();
    ASSERT_NE(hint, nullptr);
    // Lay the hint right over the slot, as it lands where the screen's edge lifts it.
    auto* hintRect = dynamic_cast<engine::RectTransform*>(hint->GetTransform());
    const auto* slotRect = dynamic_cast<const engine::RectTransform*>(slot->GetTransform());
    ASSERT_TRUE(hintRect && slotRect);
    hintRect->SetPosition({slotRect->WorldRect().Center().x, slotRect->WorldRect().Center().y, 0.f});
    host->Step(1);
    ASSERT_TRUE(hintRect->WorldRect().Contains(slotRect->WorldRect().Center()));

    for (int32_t units = 1; units <= 2; ++units) {
        ASSERT_TRUE(ui.Click(slot, "the slot")) << "press " << units + 1;
        EXPECT_EQ(booked->currentContainer->CountAmount(c.key), units) << "press " << units + 1;
    }
    EXPECT_NE(Balance()->val, 0);
}

INSTANTIATE_TEST_SUITE_P(Exchange, TradeMouseTest,
                         ::testing::Values(MouseCase{"BuyingFromTheStock", true, "res_stone"},
                                           MouseCase{"SellingFromTheHold", false, "res_wood"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TradeExchangeTest, ConfirmingAnEmptyExchangeClosesItAndChangesNothing) {
    const std::vector<uint8_t> before = SavedState();
    Open();
    controls->ConfirmTradeExchange();
    EXPECT_FALSE(controls->IsOpen());
    EXPECT_EQ(SavedState(), before);
    EXPECT_EQ(confirmed.size(), 1u);
    EXPECT_FALSE(faction->IsShown());
}

// ---- cancel, scene end and saves ----

TEST_F(TradeExchangeTest, CancelReturnsEveryGoodAndClearsTheBalance) {
    const std::vector<uint8_t> before = SavedState();
    Open();
    Buy("res_stone", 4);
    Sell("res_wood", 12);
    Sell("res_apple", 3);
    controls->CancelTradeExchange();
    EXPECT_FALSE(controls->IsOpen());
    EXPECT_EQ(SavedState(), before);
    EXPECT_TRUE(tradePost->exchangeContainerPlayerBuying.IsEmpty());
    EXPECT_TRUE(tradePost->exchangeContainerPlayerSelling.IsEmpty());
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].post, tradePost);
    // The next exchange starts from the real hold and stock, with a clear balance.
    Open();
    EXPECT_EQ(controls->shipUi->currentContainer->CountAmount("res_wood"), 20);
    EXPECT_EQ(controls->islandUi->currentContainer->CountAmount("res_stone"), 10);
    EXPECT_EQ(Balance()->val, 0);
    EXPECT_EQ(BalanceLabel(), "0");
}

TEST_F(TradeExchangeTest, ASaveTakenMidExchangeHoldsTheGoodsAndGoldFromBeforeIt) {
    const std::vector<uint8_t> before = SavedState();
    Open();
    Buy("res_stone", 3);
    Sell("res_wood", 20);
    // The picked goods are in no container the game saves, and none left one.
    EXPECT_EQ(SavedState(), before);
    controls->ConfirmTradeExchange();
    EXPECT_NE(SavedState(), before);
    EXPECT_EQ(Hold().CountAmount("res_wood") + post.tileItems.CountAmount("res_wood"), 25);
    EXPECT_EQ(Hold().CountAmount("res_stone") + post.tileItems.CountAmount("res_stone"), 10);
}

TEST_F(TradeExchangeTest, TheSceneEndingMidExchangeLosesAndDoublesNothing) {
    const std::vector<uint8_t> before = SavedState();
    Open();
    Buy("res_stone", 3);
    Sell("res_wood", 20);
    ASSERT_TRUE(host->LoadScene(kOtherScene));
    host->Step(2);
    EXPECT_EQ(SavedState(), before);
    EXPECT_TRUE(confirmed.empty());
}

// ---- the move button and the slot scans ----

TEST_F(TradeExchangeTest, MoveAllSellsTheDearestGoodsFirstWithinThePostsCash) {
    // Cash 30 after tax 20 %: one stone (24) and then three apples (4.8 rounds to 5); the
    // wood (8 a unit) no longer fits.
    post.moneyleft = 30;
    Add(Hold(), "res_stone", 2);
    Open();
    controls->SellAsMuchAsMerchantHas();
    const ResourceContainer& selling = tradePost->exchangeContainerPlayerSelling;
    EXPECT_EQ(selling.CountAmount("res_stone"), 1);
    EXPECT_EQ(selling.CountAmount("res_apple"), 3);
    EXPECT_EQ(selling.CountAmount("res_wood"), 0);
    EXPECT_EQ(Balance()->sum(), -29);
    controls->ConfirmTradeExchange();
    EXPECT_EQ(post.moneyleft, 1);
    EXPECT_EQ(Gold(), 1029);
}

TEST_F(TradeExchangeTest, MoveAllSkipsAGoodThePostCannotPayOneUnitOf) {
    post.moneyleft = 7;  // a unit of wood pays 8 after tax
    Hold().Clear();
    Add(Hold(), "res_wood", 1);
    Open();
    controls->SellAsMuchAsMerchantHas();
    EXPECT_TRUE(tradePost->exchangeContainerPlayerSelling.IsEmpty());
    post.moneyleft = 8;
    controls->CancelTradeExchange();
    Open();
    controls->SellAsMuchAsMerchantHas();
    EXPECT_EQ(tradePost->exchangeContainerPlayerSelling.CountAmount("res_wood"), 1);
}

TEST_F(TradeExchangeTest, TheScansReachTheHoldsLastSlot) {
    Hold().Clear();
    ResourceContainer& hold = Hold();
    // Only the last of the six slots holds a traded good.
    for (int i = 0; i < 5; ++i) Add(hold, "res_bread", 10);
    Add(hold, "res_wood", 3);
    ASSERT_EQ(hold.GetItemAt(hold.storageCapacity - 1)->key, "res_wood");
    Open();
    controls->SellAllPossible();
    EXPECT_EQ(tradePost->exchangeContainerPlayerSelling.CountAmount("res_wood"), 3);
    controls->CancelTradeExchange();
    Open();
    controls->SellAsMuchAsMerchantHas();
    EXPECT_EQ(tradePost->exchangeContainerPlayerSelling.CountAmount("res_wood"), 3);
}

// ---- what the screen shows ----

TEST_F(TradeExchangeTest, TheStockWindowShowsThePostsCash) {
    Open();
    TradePendingContainer* cash = controls->StockBalance();
    ASSERT_NE(cash, nullptr);
    ASSERT_NE(cash->display, nullptr);
    EXPECT_EQ(cash->display->Text(), "500");
    Sell("res_wood", 5);
    EXPECT_EQ(cash->display->Text(), "500");
}

TEST_F(TradeExchangeTest, TheTaxLineShowsTheReducedRateInOneFormat) {
    struct Case {
        int32_t tax;
        int32_t discount;
        int32_t optimisation;
        std::string line;
    };
    const std::string reduced = Tr("income_tax_reduced");
    const std::vector<Case> cases{
        {20, 0, 0, velmora::UiText::Format(Tr("income_tax"), {"20"})},
        {20, 1, 0, velmora::UiText::Format(reduced, {"17", "20"})},
        {15, 1, 0, velmora::UiText::Format(reduced, {"12.75", "15"})},
        {15, 2, 0, velmora::UiText::Format(reduced, {"10.5", "15"})},
    };
    for (const Case& c : cases) {
        post.incomeTax = c.tax;
        post.discountLevel = c.discount;
        Open();
        ASSERT_NE(controls->exchangeInfo, nullptr);
        EXPECT_EQ(controls->exchangeInfo->header->Text(), Tr("trade"));
        EXPECT_EQ(controls->exchangeInfo->additionalInfo->Text(), c.line) << c.tax << " " << c.discount;
        // The balance is taxed at the same ratio.
        EXPECT_FLOAT_EQ(Balance()->tax, post.getTaxRatio(session));
        controls->CancelTradeExchange();
    }
}

TEST_F(TradeExchangeTest, TutorialStepsMoveOnAPurchaseAndOnSellingTheLastWood) {
    session.tutorialStep = velmora::GameSession::VISIT_MARKET;
    Open();
    Buy("res_stone", 1);
    controls->ConfirmTradeExchange();
    EXPECT_EQ(session.tutorialStep, velmora::GameSession::COMPLETE_QUEST);

    session.tutorialStep = velmora::GameSession::TASK_SELL_WAITING;
    Open();
    Sell("res_wood", 10);
    controls->ConfirmTradeExchange();
    EXPECT_EQ(session.tutorialStep, velmora::GameSession::TASK_SELL_WAITING);
    Open();
    Sell("res_wood", 10);
    controls->ConfirmTradeExchange();
    EXPECT_EQ(session.tutorialStep, velmora::GameSession::TASK_SELL_DONE);
}

TEST_F(TradeExchangeTest, TheTutorialCheckRunsOnEveryRoadOut) {
    int checks = 0;
    controls->tutorialCheck = [&checks] { ++checks; };
    Open();
    controls->CancelTradeExchange();
    Open();
    controls->ConfirmTradeExchange();
    EXPECT_EQ(checks, 2);
    // A second press on a closed exchange does nothing.
    controls->ConfirmTradeExchange();
    controls->CancelTradeExchange();
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(confirmed.size() + cancelled.size(), 2u);
}

// ---- the seller purchase ----

class SellerPurchaseTest : public TradeExchangeTest {
protected:
    void OpenSeller() {
        controls->OpenPurchaseExchange(
            ship.get(), {250, -150, 0}, &sellerGoods, prices, seller, {636, -150, 0}, {850, -150, 0},
            [this](engine::GameObject* s, velmora::ShipData*) { bought.push_back(s); },
            [this](engine::GameObject* s, velmora::ShipData*) { gaveUp.push_back(s); });
        host->Step(1);
    }
    void Basket(const char* key, int32_t n) { Click(controls->islandUi, SlotOf(controls->islandUi, key), n); }
    velmora::BasicHint* HoverOver(ResourceContainerUI* window, const char* key) {
        window->hoverCallback(window, SlotOf(window, key), 1);
        return director->activeHint.Get();
    }

    void SetUp() override {
        TradeExchangeTest::SetUp();
        using Line = velmora::ResourceCostHint::ResourceCostRecord;
        prices["res_gem"] = {Line(75, Line::resType::resource, "gold")};
        prices["res_stone"] = {Line(150, Line::resType::resource, "gold"), Line(2, Line::resType::item, "res_wood")};
        Add(sellerGoods, "res_gem", 10);
        Add(sellerGoods, "res_stone", 3);
        seller = engine::GameObject::Create("Seller");
    }

    ResourceContainer sellerGoods{6};
    ContainerControls::PriceLookup prices;
    engine::GameObject* seller = nullptr;
    std::vector<engine::GameObject*> bought;
    std::vector<engine::GameObject*> gaveUp;
};

TEST_F(SellerPurchaseTest, TheBasketIsPricedAtTheFirstLineAndPaidOnConfirm) {
    session.resources.ChangeMoneyBy(299 - Gold());
    OpenSeller();
    velmora::BasicHint* hint = HoverOver(controls->islandUi, "res_gem");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel->Text(), "75");
    Basket("res_gem", 4);
    EXPECT_EQ(BalanceLabel(), "-300");
    hint = HoverOver(controls->exchangeContainerUIPlayerBuying, "res_gem");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->textLabel->Text(), "300");
    EXPECT_EQ(hint->headerLabel->Text(), Tr("res_gem") + " (4)");

    controls->ConfirmBuy();
    EXPECT_EQ(ToastText(), Tr("cant_afford_to_buy_items"));
    EXPECT_TRUE(controls->IsOpen());
    EXPECT_EQ(Gold(), 299);
    EXPECT_EQ(sellerGoods.CountAmount("res_gem"), 10);

    session.resources.ChangeMoneyBy(1);
    controls->ConfirmBuy();
    EXPECT_FALSE(controls->IsOpen());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Hold().CountAmount("res_gem"), 4);
    EXPECT_EQ(sellerGoods.CountAmount("res_gem"), 6);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], seller);
    // A purchase from a seller leaves the average prices of the trade posts alone.
    EXPECT_TRUE(session.economy.averagePricingTablePlayer.empty());
}

TEST_F(SellerPurchaseTest, ReturningToTheSellerTakesTheBookingBack) {
    OpenSeller();
    Basket("res_gem", 3);
    Click(controls->exchangeContainerUIPlayerBuying, SlotOf(controls->exchangeContainerUIPlayerBuying, "res_gem"), 1);
    EXPECT_EQ(Balance()->val, 150);
    EXPECT_EQ(controls->islandUi->currentContainer->CountAmount("res_gem"), 8);
    // The basket holds six slots and no more.
    for (int i = 0; i < 4; ++i) Basket("res_gem", 1);
    EXPECT_EQ(Balance()->val, 450);
}

TEST_F(SellerPurchaseTest, AGoodWithSeveralPriceLinesShowsItsCosts) {
    OpenSeller();
    velmora::BasicHint* hint = HoverOver(controls->islandUi, "res_stone");
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->GetGameObject()->GetComponent<velmora::ResourceCostHintPanel>(), nullptr);
}

TEST_F(SellerPurchaseTest, AFullHoldRefusesAndCancelGivesEverythingBack) {
    Add(Hold(), "res_bread", 5);
    Add(Hold(), "res_wood", 40);
    Add(Hold(), "res_apple", 10);  // six full slots
    const std::vector<uint8_t> hold = SavedState();
    OpenSeller();
    Basket("res_gem", 2);
    controls->ConfirmBuy();
    EXPECT_EQ(ToastText(), Tr("dont_have_enough_storage_space"));
    EXPECT_EQ(SavedState(), hold);
    EXPECT_EQ(sellerGoods.CountAmount("res_gem"), 10);
    controls->CancelBuy();
    EXPECT_FALSE(controls->IsOpen());
    EXPECT_EQ(sellerGoods.CountAmount("res_gem"), 10);
    EXPECT_EQ(SavedState(), hold);
    ASSERT_EQ(gaveUp.size(), 1u);
    EXPECT_EQ(gaveUp[0], seller);
}

TEST_F(SellerPurchaseTest, TheSceneEndingMidPurchaseKeepsTheSellersGoods) {
    OpenSeller();
    Basket("res_gem", 5);
    ASSERT_TRUE(host->LoadScene(kOtherScene));
    host->Step(2);
    EXPECT_EQ(sellerGoods.CountAmount("res_gem"), 10);
    EXPECT_EQ(Hold().CountAmount("res_gem"), 0);
    EXPECT_EQ(Gold(), 1000);
}

}  // namespace
