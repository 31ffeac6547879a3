/*
 * Checks the info cards shown for buildings: their texts, colours, pictures, line positions and
 * heights. The fixture runs a headless scene with one canvas; a test takes a card from the pool,
 * parents it there, calls Init with plain values or a tile record, and reads the widgets back.
 * Cards and their lines are pooled, so many tests call Init twice or return a card to prove that
 * nothing from the earlier content survives. Expected positions are built from measured heights
 * where possible, with fixed margins added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/info/BankInfoDisplay.h"
#include "buildings/info/ChickenInfoDisplay.h"
#include "buildings/info/GenericInfoDisplay.h"
#include "buildings/info/InfoDayDisplay.h"
#include "buildings/info/InnInfoDisplay.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "ui/hud/CostPanels.h"
#include "buildings/info/MarketInfoDisplay.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "buildings/info/TradePostMapSceneInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
#include "core/PriceDiscovery.h"
#include "core/ResourceContainer.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiText.h"
#include "ui/layout/MenuLayouts.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace {

using namespace velmora;

// Expected texts use the same lookup as the cards, so the tests check which key is chosen and not
// its wording.
std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// Owns the headless host. The canvas pointer belongs to the loaded scene and is good only while
// the host lives.
class InfoCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(0.125f);
        engine::Canvas::SetScreenSize({1920, 1080});
        // The scene must be registered before it is loaded by name, and it is stepped once before
        // the canvas is looked up.
        engine::SceneManager::RegisterScene("cards_under_test", [] { MenuLayouts::BuildCanvas("Canvas", 10); });
        ASSERT_TRUE(host->LoadScene("cards_under_test"));
        host->Step(1);
        canvas = host->Find("Canvas");
        ASSERT_NE(canvas, nullptr);
    }
    void TearDown() override { host.reset(); }

    // A card out of the pool, under the canvas, as a processor hands it to the island panel.
    template <class T>
    T* Card(const char* name) {
        engine::GameObject* card = VelmoraPoolManager::Create(InfoCardLayouts::Load(name), {0, 0, 0}, 0.0f);
        EXPECT_NE(card, nullptr) << name;
        if (!card) return nullptr;
        // Parenting with false keeps the template's local layout instead of its world position, so
        // the sizes and anchored positions read later are the ones the card set.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(card->GetTransform()))
            rect->SetParent(canvas->GetTransform(), false);
        return card->GetComponent<T>();
    }
    // Works only for components on a RectTransform, as do the position checks below.
    static float Height(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->Size().y;
    }
    // Collects the direct children that carry a line display, in child order, so index k is the
    // k-th line shown. Titles and other children are passed over.
    static std::vector<InfoDayDisplay*> Lines(engine::Component* card) {
        std::vector<InfoDayDisplay*> lines;
        engine::Transform* t = card->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i)
            if (auto* line = t->GetChild(i)->GetGameObject()->GetComponent<InfoDayDisplay>()) lines.push_back(line);
        return lines;
    }
    static engine::Vector2 Pos(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->GetTransform())->AnchoredPosition();
    }
    static std::string LineText(InfoDayDisplay* line) {
        return line->GetGameObject()->GetComponentInChildren<engine::Label>(true)->Text();
    }

    std::unique_ptr<engine::HeadlessHost> host;
    engine::GameObject* canvas = nullptr;
};

TEST_F(InfoCardTest, ABankDebtShowsItsSizeInRedAndTheReusedCardForgetsTheRed) {
    auto* bank = Card<BankInfoDisplay>(InfoCardLayouts::BANK);
    ASSERT_NE(bank, nullptr);
    const engine::Color templateColor = bank->goldValue->GetColor();
    // If the template were already in the debt colour, the later check that the colour is restored
    // would prove nothing.
    ASSERT_NE(templateColor, BankInfoDisplay::DEBT_COLOR);

    // The sign is shown by colour alone: -250 reads "250" in the debt colour.
    bank->Init("velmora_bank", "bank_balance", -250.0);
    EXPECT_EQ(bank->goldValue->Text(), "250");
    EXPECT_EQ(bank->goldValue->GetColor(), BankInfoDisplay::DEBT_COLOR);

    engine::GameObject* first = bank->GetGameObject();
    // Returning the card and asking again yields the same object, so Init itself has to put the
    // template colour back for a positive balance.
    ASSERT_TRUE(VelmoraPoolManager::Return(first));
    auto* again = Card<BankInfoDisplay>(InfoCardLayouts::BANK);
    ASSERT_EQ(again, bank) << "the pool hands the same card out again";
    again->Init("velmora_bank", "bank_balance", 40.0);
    EXPECT_EQ(again->goldValue->Text(), "40");
    EXPECT_EQ(again->goldValue->GetColor(), templateColor);
}

TEST_F(InfoCardTest, StorageLinesGoTwoToARowAndTheCardGrowsWithTheRows) {
    struct Case {
        std::vector<std::string> goods;
        int rows;
    };
    auto* storage = Card<StorageInfoDisplay>(InfoCardLayouts::STORAGE);
    ASSERT_NE(storage, nullptr);
    const float nameHeight = dynamic_cast<engine::RectTransform*>(storage->name->GetTransform())->Size().y;
    // The same card is filled again and again, as the island panel does with its pooled cards.
    for (const Case& c : {Case{{"wood", "stone", "fish"}, 2}, Case{{}, 0}, Case{{"wood"}, 1},
                          Case{{"wood", "stone", "fish", "tea", "iron"}, 3}, Case{{"wood", "stone"}, 1}}) {
        ResourceContainer inventory(8);
        // Amounts of 10, 20, 30 and so on make each line's text reveal which good it shows.
        for (size_t i = 0; i < c.goods.size(); ++i)
            inventory.Add(c.goods[i], static_cast<int32_t>(10 * (i + 1)), 99);
        storage->Init(inventory, "velmora_storage");

        EXPECT_FLOAT_EQ(Height(storage), nameHeight + 32.0f * c.rows + 12.0f) << c.goods.size();
        const std::vector<InfoDayDisplay*> lines = Lines(storage);
        // Checked before any position, since a leftover line would shift the indices.
        ASSERT_EQ(lines.size(), c.goods.size()) << "old lines go back to the pool";
        for (size_t k = 0; k < lines.size(); ++k) {
            const float lineHeight = Height(lines[k]);
            EXPECT_EQ(Pos(lines[k]), engine::Vector2(k % 2 == 0 ? 4.0f : 139.0f, -(nameHeight + lineHeight * (k / 2))))
                << k;
            EXPECT_EQ(LineText(lines[k]), std::to_string(10 * (k + 1)));
        }
    }
}

// The column follows the count of lines shown, not the slot number. Fish sits in slot 2, which by
// slot would put it in the left column, but as the second line it goes to the right.
TEST_F(InfoCardTest, StorageSkipsEmptySlotsBetweenStacks) {
    auto* storage = Card<StorageInfoDisplay>(InfoCardLayouts::STORAGE);
    ASSERT_NE(storage, nullptr);
    ResourceContainer inventory(4);
    inventory.Add("wood", 5, 99);
    inventory.Add("stone", 6, 99);
    inventory.Add("fish", 7, 99);
    inventory.currentItems[1].reset();  // the middle slot sold out
    storage->Init(inventory, "velmora_storage");
    const std::vector<InfoDayDisplay*> lines = Lines(storage);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(LineText(lines[0]), "5");
    EXPECT_EQ(LineText(lines[1]), "7");
    EXPECT_FLOAT_EQ(Pos(lines[1]).x, 139.0f) << "the second stack fills the second column";
}

// Two goods whose every price level the player has seen, two never seen.
PriceDiscovery Knowledge() {
    PriceDiscovery pd;
    // All five levels from 0 to 4 count as discovered, so whatever level a test gives wood or
    // stone is known to the player.
    for (const char* key : {"wood", "stone"}) pd.discoveredPrices.Set(key, PriceDiscovery::PriceInfo{{0, 1, 2, 3, 4}});
    return pd;
}

// Builds a post with fixed money, day and tax, so that tests differ only in their goods. A pair is
// the good's key and its real price level.
TradePostTileStruct Post(std::vector<TradePostTileStruct::ItemSaleRecord> goods) {
    TradePostTileStruct post;
    post.tradeableItems = std::move(goods);
    post.moneyleft = 730;
    post.refreshDay = 3;
    post.incomeTax = 20;
    return post;
}

// Stone and fish are both at level 4, but only stone has been seen, so fish reads as normal with a
// question mark. Tea is unseen too, yet its real level is the normal 2, so it carries no mark.
TEST_F(InfoCardTest, TradePostCardListsItsGoodsWithWhatThePlayerBelieves) {
    auto* card = Card<TradePostInfoDisplay>(InfoCardLayouts::TRADE_POST);
    ASSERT_NE(card, nullptr);
    const PriceDiscovery pd = Knowledge();
    const TradePostTileStruct post = Post({{"wood", 0}, {"stone", 4}, {"fish", 4}, {"tea", 2}, {"iron", 1}});
    card->Init(post, pd);

    // Each good adds 32 to a base of 116: five give 276, and the single good further down gives
    // 148.
    EXPECT_FLOAT_EQ(Height(card), 276.0f);
    EXPECT_EQ(card->name->Text(), Tr("velmora_tradepost"));
    EXPECT_EQ(card->moneyLeft->Text(), "730");
    // The stored refresh day counts from zero, so 3 is shown as day 4.
    EXPECT_NE(card->newItemsOn->Text().find("game_day4"), std::string::npos) << card->newItemsOn->Text();

    const std::vector<InfoDayDisplay*> lines = Lines(card);
    ASSERT_EQ(lines.size(), 5u);
    // Unseen goods read as normal; only a real level other than normal earns the mark.
    const std::vector<std::string> expected = {Tr("pricing_cheap"), Tr("pricing_very_expensive"),
                                               Tr("pricing_normal") + "(?)", Tr("pricing_normal"),
                                               Tr("pricing_normal") + "(?)"};
    // The goods start below both the name and the refresh line, in a single column.
    const float top = Height(card->name) + Height(card->newItemsOn);
    for (size_t j = 0; j < lines.size(); ++j) {
        EXPECT_EQ(LineText(lines[j]), expected[j]) << j;
        EXPECT_EQ(Pos(lines[j]), engine::Vector2(4.0f, -(top + Height(lines[j]) * j))) << j;
    }

    // Filling the same card again must drop four of the five lines. An abandoned post changes its
    // title but still lists its goods.
    TradePostTileStruct ruin = Post({{"wood", 2}});
    ruin.abandoned = true;
    card->Init(ruin, pd);
    EXPECT_EQ(card->name->Text(), Tr("abandoned_tradepost"));
    EXPECT_EQ(Lines(card).size(), 1u);
    EXPECT_FLOAT_EQ(Height(card), 148.0f);
}

// Levels 0 to 4 each have a word and a picture. Anything outside, tried here as 5 and -1, gets
// those of level 4.
TEST_F(InfoCardTest, PriceWordsAndPicturesCoverEveryLevelAndFallBackToTheDearest) {
    auto* panel = Card<TradePostMapSceneInfoDisplay>(InfoCardLayouts::TRADE_POST_EXCHANGE);
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> words = {"pricing_cheap", "pricing_below_normal", "pricing_normal",
                                            "pricing_expensive", "pricing_very_expensive", "pricing_very_expensive",
                                            "pricing_very_expensive"};
    for (int32_t i = 0; i < static_cast<int32_t>(words.size()); ++i) {
        // The last of the seven rounds stands for the negative index.
        const int32_t index = i == 6 ? -1 : i;
        EXPECT_EQ(TradePostInfoDisplay::getPricingText(index), words[static_cast<size_t>(i)]) << index;
        const size_t sprite = index >= 0 && index <= 3 ? static_cast<size_t>(index) : 4u;
        EXPECT_EQ(panel->getPricingSprite(index), panel->priceSprites[sprite]) << index;
    }
}

// This panel has six fixed displays instead of pooled lines, so unused ones are switched off. Fish
// is unseen at level 0 and so shows the normal picture, level 2, with the unknown mark; tea is
// unseen at level 2 and gets no mark.
TEST_F(InfoCardTest, ExchangePanelHidesDisplaysBeyondTheTradedGoodsAndMarksUnsurePrices) {
    auto* panel = Card<TradePostMapSceneInfoDisplay>(InfoCardLayouts::TRADE_POST_EXCHANGE);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemDisplays.size(), 6u);
    // Without this, two missing pictures would compare equal below and the check would pass for
    // nothing.
    for (size_t i = 0; i < panel->priceSprites.size(); ++i) ASSERT_NE(panel->priceSprites[i], nullptr) << i;
    GameSession session;
    const PriceDiscovery pd = Knowledge();

    panel->Init(Post({{"wood", 1}, {"stone", 3}, {"fish", 0}, {"tea", 2}}), pd, &session);
    const std::vector<bool> unsure = {false, false, true, false};
    const std::vector<int32_t> shownLevel = {1, 3, 2, 2};
    for (size_t j = 0; j < 6; ++j) {
        InfoDayDisplay* d = panel->itemDisplays[j];
        EXPECT_EQ(d->GetGameObject()->IsActiveSelf(), j < 4) << j;
        // Hidden displays are not examined further, as the expected lists hold only the four
        // traded goods.
        if (j >= 4) continue;
        EXPECT_EQ(d->unknownPriceIndicator->IsActiveSelf(), unsure[j]) << j;
        EXPECT_EQ(d->additionalPriceImage->GetSprite(), panel->getPricingSprite(shownLevel[j])) << j;
    }
    // With no discount on the post and a fresh session, the plain tax text is used, with one
    // number.
    EXPECT_EQ(panel->taxDisplay->Text(), UiText::Format(Tr("income_tax"), {"20"}));

    // A post with more goods shows the hidden displays again.
    panel->Init(Post({{"wood", 1}, {"stone", 3}, {"fish", 0}, {"tea", 2}, {"iron", 4}, {"gems", 4}}), pd, &session);
    // The earlier call hid the last two displays, so Init must switch them on as well as off.
    for (size_t j = 0; j < 6; ++j) EXPECT_TRUE(panel->itemDisplays[j]->GetGameObject()->IsActiveSelf()) << j;
}

// The reduced text carries two numbers, first the rate now paid and then the full one.
TEST_F(InfoCardTest, ExchangeTaxLineShowsTheReducedRateWithASkillOrADiscount) {
    auto* panel = Card<TradePostMapSceneInfoDisplay>(InfoCardLayouts::TRADE_POST_EXCHANGE);
    ASSERT_NE(panel, nullptr);
    const PriceDiscovery pd;
    GameSession session;
    TradePostTileStruct post = Post({{"wood", 2}});
    post.discountLevel = 1;
    panel->Init(post, pd, &session);
    // 20% less the 15% of one discount level: 20 x 0.85.
    EXPECT_EQ(panel->taxDisplay->Text(), UiText::Format(Tr("income_tax_reduced"), {"17", "20"}));
    // If both keys had the same wording, the check above could not tell which one was picked.
    EXPECT_NE(Tr("income_tax_reduced"), Tr("income_tax"));
}

// Crowd levels count from 1, a few visitors, to 5, a swarm. The record holds each level once and
// out of order, so a day that ignored its own entry would show.
TEST_F(InfoCardTest, MarketDaysReadTheirCrowdLevels) {
    auto* market = Card<MarketInfoDisplay>(InfoCardLayouts::MARKET);
    ASSERT_NE(market, nullptr);
    ASSERT_EQ(market->days.size(), 5u);
    MarketTileStruct record;
    record.peopleIndicator = {3, 5, 1, 4, 2};
    market->Init(record);
    const std::vector<std::string> keys = {"pack_of_visitors", "swarm_of_visitors", "a_few_visitors",
                                           "horde_of_visitors", "several_visitors"};
    EXPECT_EQ(market->header->Text(), Tr("velmora_bazaar"));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(host->Get<engine::Label>("Canvas/MarketInfo/Day" + std::to_string(i) + "/Text")->Text(),
                  Tr(keys[i]))
            << i;
}

// 0 and 6 lie just outside the scale at either end. Their days stay empty while the valid days
// after them are still filled.
TEST_F(InfoCardTest, AMarketLevelOutsideTheScaleLeavesItsDayBlank) {
    auto* market = Card<MarketInfoDisplay>(InfoCardLayouts::MARKET);
    ASSERT_NE(market, nullptr);
    MarketTileStruct record;
    record.peopleIndicator = {0, 6, 2, 2, 2};
    // Has to exist before Init runs, or the message would not be captured.
    engine::LogCapture log;
    market->Init(record);
    EXPECT_EQ(host->Get<engine::Label>("Canvas/MarketInfo/Day0/Text")->Text(), "");
    EXPECT_EQ(host->Get<engine::Label>("Canvas/MarketInfo/Day1/Text")->Text(), "");
    EXPECT_EQ(host->Get<engine::Label>("Canvas/MarketInfo/Day2/Text")->Text(), Tr("several_visitors"));
    EXPECT_TRUE(log.Contains("MarketInfoDisplay.Init: crowd level 6 out of range"));
}

// A grown chicken's bar shows egg progress, 12 of 30, or 0.4; a growing one shows growth, 6 of 15.
// A nest still waiting for its egg or for wheat has no bar and says what to deliver instead. The
// status is decided first: the grown chicken has the same stage as the hatching one, yet shows
// eggs.
TEST_F(InfoCardTest, ChickenCardFollowsTheNestAndTheChicken) {
    using T = ShipWreckChickenTileStruct;
    struct Case {
        int16_t status;
        int16_t stage;
        const char* header;
        bool bar;
        std::string wheat;
        float fill;
        std::string barText;
    };
    const std::vector<Case> cases = {
        {T::CHICKEN, T::GROWING, "chicken_chi", true, UiText::Format(Tr("wheat_left"), {"9", "15", "1"}), 12.0f / 30,
         UiText::Format(Tr("egg_amount"), {"4"})},
        {T::WAITING_FOR_CHICKEN, T::GROWING, "chicken_nest", true, Tr("hatching_in_progress"), 6.0f / 15, Tr("growth")},
        {T::WAITING_FOR_CHICKEN, T::NEEDS_EGG, "chicken_nest", false, Tr("deliver_egg"), -1, ""},
        {T::WAITING_FOR_CHICKEN, T::NEEDS_WHEAT, "chicken_nest", false,
         UiText::Format(Tr("deliver_x_wheat_for_egg_prep"), {"100"}), -1, ""},
    };
    for (const Case& c : cases) {
        auto* card = Card<ChickenInfoDisplay>(InfoCardLayouts::CHICKEN);
        ASSERT_NE(card, nullptr);
        // Each case has the same stores and progress, so only status and stage can account for the
        // differences.
        T record;
        record.status = c.status;
        record.chickenStage = c.stage;
        record.wheatStored = 9;
        record.eggsStored = 4;
        record.eggCompletion = 12;
        record.chickenGrowth = 6;
        card->Init(record);
        EXPECT_EQ(card->header->Text(), Tr(c.header)) << c.status << "/" << c.stage;
        EXPECT_EQ(card->statusBar->IsActiveSelf(), c.bar) << c.status << "/" << c.stage;
        EXPECT_EQ(card->barStatus->GetGameObject()->IsActiveSelf(), c.bar);
        EXPECT_FALSE(card->wheatIcon->IsEnabled());
        EXPECT_EQ(card->wheatLeft->Text(), c.wheat);
        // The -1 and empty text in the cases without a bar are fillers and are never compared.
        if (c.bar) {
            EXPECT_FLOAT_EQ(card->barFill->FillAmount(), c.fill);
            EXPECT_EQ(card->barStatus->Text(), c.barText);
        }
        // Giving the card back lets a later case receive a used one, whose bar and texts then have
        // to be set afresh.
        VelmoraPoolManager::Return(card->GetGameObject());
    }
}

// For this status Init leaves the header and the wheat icon as the template has them, while the
// nest and chicken cases above switch the icon off.
TEST_F(InfoCardTest, TheWreckItselfKeepsTheTemplateCard) {
    auto* card = Card<ChickenInfoDisplay>(InfoCardLayouts::CHICKEN);
    ASSERT_NE(card, nullptr);
    const std::string header = card->header->Text();
    ShipWreckChickenTileStruct record;
    record.status = ShipWreckChickenTileStruct::SHIPWRECKED;
    card->Init(record);
    EXPECT_EQ(card->header->Text(), header);
    EXPECT_TRUE(card->wheatIcon->IsEnabled());
}

TEST_F(InfoCardTest, InnCardCountsItsSuppliesAgainstTheirLimits) {
    auto* inn = Card<InnInfoDisplay>(InfoCardLayouts::INN);
    ASSERT_NE(inn, nullptr);
    // Juice comes before bread in the arguments: 3 is the juice and 17 the bread. Swapping them
    // would still compile. Both are counted against a limit of 20.
    inn->Init("velmora_inn", 3, 17, "Well liked");
    EXPECT_EQ(inn->breadLeft->Text(), UiText::Format(Tr("inn_bread_left"), {"17", "20", "2"}));
    EXPECT_EQ(inn->juiceLeft->Text(), UiText::Format(Tr("inn_juice_left"), {"3", "20", "1"}));
    EXPECT_NE(inn->breadLeft->Text().find("17"), std::string::npos);
    EXPECT_EQ(inn->reputation->Text(), "Well liked");
}

// The card's height is its header plus the cost block, and the header alone when the cost list is
// empty. Both calls use one card, so the block must be hidden again and its height taken off.
TEST_F(InfoCardTest, LighthouseCardGrowsWithItsRestorationCostAndShrinksWithout) {
    auto* card = Card<LighthouseInfoDisplay>(InfoCardLayouts::LIGHTHOUSE);
    ASSERT_NE(card, nullptr);
    using Cost = ResourceCostHint::ResourceCostRecord;
    const std::vector<Cost> costs = {Cost(40, Cost::resType::resource, "res_wood"),
                                     Cost(15, Cost::resType::resource, "res_stone")};
    card->Init("velmora_lighthouse", costs);
    const float headerHeight = Height(card->header);
    const float costHeight = Height(card->rc);
    EXPECT_TRUE(card->rc->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(card->rc->header->Text(), Tr("restoration_cost"));
    EXPECT_FLOAT_EQ(Height(card), headerHeight + costHeight);
    EXPECT_EQ(Pos(card->rc), engine::Vector2(0, -(costHeight / 2) - 45.0f));

    card->Init("velmora_lighthouse", {});
    EXPECT_FALSE(card->rc->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(Height(card), headerHeight);
}

// The holder takes on the card's size, and the card is set half its size in from the holder's
// corner. Hide switches the holder off, detaches the card and gives it back.
TEST_F(InfoCardTest, TheHolderCentresItsCardAndGivesItBackWhenHidden) {
    engine::RectTransform* rect = engine::RectTransform::Create("Holder", canvas);
    rect->SetSizeDelta({10, 10});
    // A scale other than 1 makes it visible that the card's own local scale ends up equal to the
    // holder's.
    rect->GetGameObject()->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* holder = rect->GetGameObject()->AddComponent<GenericInfoDisplay>();
    auto* bank = Card<BankInfoDisplay>(InfoCardLayouts::BANK);
    ASSERT_NE(bank, nullptr);
    // Measured before Show, so that the expected size does not come from the code under test.
    const engine::Vector2 size = dynamic_cast<engine::RectTransform*>(bank->GetTransform())->Size();

    holder->Show(bank->GetGameObject(), {300, -120});
    EXPECT_EQ(holder->shownInfo.Get(), bank->GetGameObject());
    EXPECT_EQ(bank->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(rect->Size(), size);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(300, -120));
    EXPECT_EQ(Pos(bank), engine::Vector2(size.x / 2, size.y / 2));
    EXPECT_EQ(bank->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 1));

    holder->Hide();
    EXPECT_FALSE(holder->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(bank->GetGameObject()->IsActiveSelf()) << "returned to the pool";
    // Asking for a bank card once more yields this same object, which proves that it went back to
    // the pool and was not just hidden.
    EXPECT_EQ(Card<BankInfoDisplay>(InfoCardLayouts::BANK), bank);
}

TEST_F(InfoCardTest, EveryCardTemplateLoadsAndAnUnknownOneIsRefused) {
    std::vector<std::string> names = {InfoCardLayouts::BANK, InfoCardLayouts::BOTANICAL, InfoCardLayouts::CHICKEN,
                                      InfoCardLayouts::COMPANY_OFFICE, InfoCardLayouts::FUEL_DEPOT,
                                      InfoCardLayouts::GENERIC_PRODUCTION, InfoCardLayouts::INN,
                                      InfoCardLayouts::LIGHTHOUSE, InfoCardLayouts::MANSION, InfoCardLayouts::MARKET,
                                      InfoCardLayouts::STORAGE, InfoCardLayouts::TRADE_POST,
                                      InfoCardLayouts::WATER_TOWER, InfoCardLayouts::TRADE_POST_EXCHANGE,
                                      InfoCardLayouts::RESOURCE_LINE, InfoCardLayouts::PRICE_LINE};
    for (const std::string& name : names) EXPECT_TRUE(InfoCardLayouts::Load(name).IsValid()) << name;
    // A one-label card's first text is its label, whatever picture it carries.
    for (const std::string& name : InfoCardLayouts::LabelCards()) {
        engine::GameObject* card = VelmoraPoolManager::Create(InfoCardLayouts::Load(name), {0, 0, 0}, 0.0f);
        ASSERT_NE(card, nullptr) << name;
        // The lookup returns the first label it finds, so a template with another text ahead of
        // its label would fail here.
        EXPECT_EQ(card->GetComponentInChildren<engine::Label>(true)->GetGameObject()->Name(), "Label") << name;
        // Every picture has its art.
        for (int i = 0; i < card->GetTransform()->ChildCount(); ++i) {
            engine::GameObject* child = card->GetTransform()->GetChild(i)->GetGameObject();
            if (child->Name() == "Picture") {
                EXPECT_NE(child->GetComponent<engine::Image>()->GetSprite(), nullptr) << name;
            }
        }
    }
    // Started only now, so it covers just the refused load. An unknown name gives an invalid
    // template and a log entry instead of an abort.
    engine::LogCapture log;
    EXPECT_FALSE(InfoCardLayouts::Load("no_such_card").IsValid());
    EXPECT_TRUE(log.Contains("InfoCardLayouts.Load: no card template no_such_card"));
}

}  // namespace
