// The cards the processors hand to the sea map's island panel: which template each building
// gets, and what the processor writes on it from its record and the session.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/info/BankInfoDisplay.h"
#include "buildings/info/ChickenInfoDisplay.h"
#include "buildings/info/CompanyOfficeDisplay.h"
#include "buildings/info/InfoCardParts.h"
#include "buildings/info/InfoDayDisplay.h"
#include "buildings/info/InnInfoDisplay.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "buildings/info/MarketInfoDisplay.h"
#include "buildings/info/RefuelStationInfoDisplay.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/LighthouseProcessor.h"
#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/buildings/processors/ProcessorFixture.h"
#include "ui/UiText.h"
#include "ui/hud/CostLineItem.h"
#include "ui/hud/CostPanels.h"
#include "ui/hud/InfoPanels.h"
#include "ui/layout/MenuLayouts.h"
#include "world/IslandTileStructFactory.h"
#include "world/WorldServices.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/records/BankTileStruct.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/FuelDepotTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/LumberjackTileStruct.h"
#include "world/records/MansionTileStruct.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/ShippingOfficeTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora::testing {
namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// Gives each test a headless scene with a bare canvas, and the helpers that make a card from a
// record and read it back. The tests use the same path as the game: record, processor, descriptor,
// pooled card.
class BuildingCardsTest : public ProcessorTest {
protected:
    BuildingCardsTest() {
        WorldServices::Install();
        // The game's own texts, so a key without an English line shows up as the key itself.
        TranslationHandler::getInstance().SetLanguage("en",
                                                      TranslationHandler::ResourceFolder() / "language" / "en.xml");
        host = std::make_unique<engine::HeadlessHost>();
        engine::SceneManager::RegisterScene("building_cards_under_test",
                                            [] { MenuLayouts::BuildCanvas("Canvas", 10); });
        // A fatal assertion returns from its function and cannot be used in a constructor, so a
        // failed load is only recorded here.
        EXPECT_TRUE(host->LoadScene("building_cards_under_test"));
        host->Step(1);
    }
    // The host goes first, while the base fixture's session and map still exist.
    ~BuildingCardsTest() override { host.reset(); }

    // A record of the class a saved building of this key is read into.
    static std::unique_ptr<IslandTileStruct> Record(const std::string& key) {
        auto record = IslandTileStructFactory::CreateForLoad(key, Profile::CURRENT_SAVE_FILE_VERSION);
        // The key is set on the record itself, since the processor is looked up from the record
        // alone.
        record->buildingType = key;
        return record;
    }
    // The card of the record, made as the island panel makes it: a processor for the one call.
    static engine::GameObject* CardOf(IslandTileStruct& record) {
        // The processor goes out of scope on return, so a card has to hold everything it shows and
        // must not refer back to its processor.
        auto processor = BuildingProcessorFactory::GetTileProcessor(&record);
        EXPECT_NE(processor, nullptr) << record.buildingType;
        // A missing processor is reported as a failure, but a processor that gives no card is not:
        // some tests expect exactly that null.
        return processor ? processor->getDescriptor() : nullptr;
    }
    template <class T>
    static T* DisplayOf(IslandTileStruct& record) {
        // Null both when there is no card and when the card lacks the display asked for, so
        // callers check one pointer for the two.
        engine::GameObject* card = CardOf(record);
        return card ? card->GetComponent<T>() : nullptr;
    }
    static std::string TemplateOf(engine::GameObject* card) { return engine::Prefab::Of(card).Name(); }
    static std::string Folder(const char* cardName) { return std::string(InfoCardLayouts::FOLDER) + cardName; }
    static std::string FirstText(engine::GameObject* card) {
        engine::Label* label = InfoCardParts::FirstLabel(card);
        // The placeholder makes a card without a label fail the text comparison with a readable
        // message instead of a null access.
        return label ? std::string(label->Text()) : "<no label>";
    }
    static float Height(engine::Component* c) { return InfoCardParts::HeightOf(c->GetGameObject()); }
    // The good lines the card shows now (returned lines leave the card).
    static std::vector<engine::GameObject*> Lines(engine::Component* card) {
        // Collects the lines in child order, so a line's index can be matched with the position of
        // its good. Both kinds of line count, day displays and cost items; headers and other
        // children are skipped.
        std::vector<engine::GameObject*> lines;
        engine::Transform* t = card->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            engine::GameObject* child = t->GetChild(i)->GetGameObject();
            if (child->IsActiveSelf() && (child->GetComponent<InfoDayDisplay>() || child->GetComponent<CostLineItem>()))
                lines.push_back(child);
        }
        return lines;
    }

    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(BuildingCardsTest, LabelCardsNameTheirBuildingOnTheirOwnTemplate) {
    // One row of the table: a building key, an optional change to its record, and the template and
    // text key its card must have.
    struct Case {
        const char* key;
        std::function<void(IslandTileStruct&)> setup;
        const char* card;
        const char* text;
    };
    // At most one of the casts fits a given record. The assertion catches a record kind that has
    // no such mark; being fatal, it leaves only this lambda and the case goes on.
    const auto abandoned = [](IslandTileStruct& record) {
        if (auto* house = dynamic_cast<HouseTileStruct*>(&record)) house->abandoned = true;
        if (auto* shop = dynamic_cast<ShipVendorTileStruct*>(&record)) shop->abandoned = true;
        if (auto* post = dynamic_cast<TradePostTileStruct*>(&record)) post->abandoned = true;
        ASSERT_TRUE(record.IsAbandoned()) << record.buildingType;
    };
    // Several keys may share a template: the three workshops use one, and so do the hub statue and
    // the griette merchant. Being abandoned gives the trade post a template of its own, whereas
    // the house and the ship shop keep theirs and only change the text.
    const std::vector<Case> cases = {
        {"velmora_forest", nullptr, InfoCardLayouts::FOREST, "velmora_forest"},
        {"velmora_apples", nullptr, InfoCardLayouts::APPLE_GARDEN, "velmora_apples"},
        {"velmora_gems", nullptr, InfoCardLayouts::GEM_MINE, "velmora_gems"},
        {"velmora_iron", nullptr, InfoCardLayouts::IRON_MINE, "velmora_iron"},
        {"velmora_stone", nullptr, InfoCardLayouts::STONE_MINE, "velmora_stone"},
        {"velmora_sandpit", nullptr, InfoCardLayouts::SAND_PIT, "velmora_sandpit"},
        {"velmora_spice_isle", nullptr, InfoCardLayouts::SPICE_FIELD, "velmora_spice_isle"},
        {"velmora_tea_isle", nullptr, InfoCardLayouts::TEA_FIELD, "velmora_tea_isle"},
        {"velmora_wheat_field", nullptr, InfoCardLayouts::WHEAT_FIELD, "velmora_wheat_field"},
        {"velmora_tradepost", abandoned, InfoCardLayouts::ABANDONED_TRADE_POST, "abandoned_tradepost"},
        {"velmora_lake_island", nullptr, InfoCardLayouts::LAKE, "velmora_lake_island"},
        {"velmora_house", nullptr, InfoCardLayouts::HOUSE, "velmora_house"},
        {"velmora_house", abandoned, InfoCardLayouts::HOUSE, "abandoned_house"},
        {"velmora_shipshop", nullptr, InfoCardLayouts::SHIP_SHOP, "velmora_shipshop"},
        {"velmora_shipshop", abandoned, InfoCardLayouts::SHIP_SHOP, "abandoned_shipshop"},
        {"velmora_ship_workshop", nullptr, InfoCardLayouts::SHIP_WORKSHOP, "velmora_ship_workshop"},
        {"velmora_ora_workshop", nullptr, InfoCardLayouts::SHIP_WORKSHOP, "velmora_ora_workshop"},
        {"velmora_special_workshop", nullptr, InfoCardLayouts::SHIP_WORKSHOP, "velmora_special_workshop"},
        {"velmora_tradeguild", nullptr, InfoCardLayouts::TRADE_GUILD, "velmora_tradeguild"},
        {"velmora_postoffice", nullptr, InfoCardLayouts::POST_OFFICE, "velmora_postoffice"},
        {"velmora_giants", nullptr, InfoCardLayouts::GIANTS, "velmora_giants"},
        {"velmora_hands", nullptr, InfoCardLayouts::HANDS, "velmora_hands"},
        {"velmora_hub_statue", nullptr, InfoCardLayouts::HUB_STATUE, "velmora_hub_statue"},
        {"velmora_griette_merchant", nullptr, InfoCardLayouts::HUB_STATUE, "velmora_griette_merchant"},
        {"velmora_carrot", nullptr, InfoCardLayouts::CARROT, "velmora_carrot"},
        {"velmora_wisemen", nullptr, InfoCardLayouts::WISEMEN, "velmora_wisemen"},
    };
    for (const Case& c : cases) {
        auto record = Record(c.key);
        // A nullptr setup makes an empty std::function, which tests false; calling it would throw.
        if (c.setup) c.setup(*record);
        engine::GameObject* card = CardOf(*record);
        ASSERT_NE(card, nullptr) << c.key;
        EXPECT_EQ(TemplateOf(card), Folder(c.card)) << c.key;
        // A key without a text is returned unchanged, so a missing translation would be equal on
        // both sides of the next comparison and pass it unnoticed.
        EXPECT_NE(Tr(c.text), c.text) << "no English text for " << c.text;
        EXPECT_EQ(FirstText(card), Tr(c.text)) << c.key;
        // Back to the pool, so later rows are written over a card that has shown another name.
        EXPECT_TRUE(VelmoraPoolManager::Return(card)) << c.key;
    }
}

TEST_F(BuildingCardsTest, EveryBuildingTheFactoryKnowsHasACardFromThePool) {
    for (const std::string& key : BuildingProcessorFactory::PROCESSOR_KEYS()) {
        auto record = Record(key);
        engine::GameObject* card = CardOf(*record);
        ASSERT_NE(card, nullptr) << key << " has no card";
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // template's name begins with the card folder.
        EXPECT_EQ(TemplateOf(card).rfind(InfoCardLayouts::FOLDER, 0), 0u) << key << ": " << TemplateOf(card);
        EXPECT_TRUE(card->IsActiveSelf()) << key;
        EXPECT_TRUE(VelmoraPoolManager::Return(card)) << key << "'s card did not come from the pool";
    }
}

TEST_F(BuildingCardsTest, AnUnknownTemplateGivesNoCardAndIsLookedUpAgainLater) {
    // Follows one template object from before its prefab exists to after. A failed Load must
    // neither crash a later Take nor be remembered as final.
    InfoCardTemplate missing("late_card");
    missing.Load();
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.Take(), nullptr);
    EXPECT_EQ(missing.TakeLabelled("velmora_forest"), nullptr);

    // Registered under the full name, folder included, which is what the template object looks
    // for. The prefab is a bare rectangle without any display.
    engine::Prefab::Register(Folder("late_card"), [](engine::Transform* parent) {
        return engine::RectTransform::Create("Late", parent)->GetGameObject();
    });
    engine::GameObject* card = missing.Take();
    EXPECT_NE(card, nullptr) << "a template registered later is found on the next use";
    // A card without the display asked for goes back at once.
    EXPECT_EQ(missing.Take<BankInfoDisplay>(), nullptr);
    // Two cards have been made. The first is still held by this test, the second was refused and
    // returned, which leaves one idle.
    EXPECT_EQ(VelmoraPoolManager::activePool()->IdleCount(engine::Prefab::Find(Folder("late_card"))), 1u);
}

TEST_F(BuildingCardsTest, TradePostCardReadsPricesAsTheSessionKnowsThem) {
    // Only wood and stone get a discovered price; the other three goods of the post stay
    // undiscovered.
    for (const char* seen : {"res_wood", "res_stone"})
        session.priceDiscovery.discoveredPrices.Set(seen, PriceDiscovery::PriceInfo{{0, 1, 2, 3, 4}});
    TradePostTileStruct post;
    post.buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
    // The second number is the price level. Wood at 0 reads cheap and stone at 4 very expensive,
    // because their prices are known. Iron at 4 and gems at 1 are not known and read as normal
    // with a question mark. Tea at 2 reads as normal without the mark.
    post.tradeableItems = {{"res_wood", 0}, {"res_stone", 4}, {"res_iron", 4}, {"res_tea", 2}, {"res_gem", 1}};
    post.moneyleft = 730;

    auto* card = DisplayOf<TradePostInfoDisplay>(post);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TemplateOf(card->GetGameObject()), Folder(InfoCardLayouts::TRADE_POST));
    EXPECT_FLOAT_EQ(Height(card), 276.0f);
    EXPECT_EQ(card->name->Text(), Tr("velmora_tradepost"));
    EXPECT_EQ(card->moneyLeft->Text(), "730");
    const std::vector<std::string> words = {Tr("pricing_cheap"), Tr("pricing_very_expensive"),
                                            Tr("pricing_normal") + "(?)", Tr("pricing_normal"),
                                            Tr("pricing_normal") + "(?)"};
    const auto lines = Lines(card);
    // Fatal, since the loop indexes words by the number of lines.
    ASSERT_EQ(lines.size(), words.size());
    for (size_t j = 0; j < lines.size(); ++j) EXPECT_EQ(FirstText(lines[j]), words[j]) << j;
}

TEST_F(BuildingCardsTest, BankCardShowsADebtInRedAndThePooledCardForgetsIt) {
    BankTileStruct account(IslandTileStruct::BANK_IDENTIFICATOR, 0, 0);
    // Instantiated straight from the template and not taken from the pool, so its colour has not
    // been touched by any earlier account.
    auto* fresh = InfoCardLayouts::Load(InfoCardLayouts::BANK).Instantiate()->GetComponent<BankInfoDisplay>();
    const engine::Color templateColour = fresh->goldValue->GetColor();
    // If the two colours were equal, the colour checks below could not tell a debt from savings.
    ASSERT_NE(templateColour, BankInfoDisplay::DEBT_COLOR);

    account.investment = -250.7;  // truncated toward zero, not rounded down
    auto* debt = DisplayOf<BankInfoDisplay>(account);
    ASSERT_NE(debt, nullptr);
    EXPECT_EQ(debt->header->Text(), Tr("velmora_bank"));
    EXPECT_EQ(debt->subheader->Text(), TranslationHandler::TranslateRichText("bank_debt"));
    EXPECT_EQ(debt->goldValue->Text(), "250");
    EXPECT_EQ(debt->goldValue->GetColor(), BankInfoDisplay::DEBT_COLOR);
    // Returned while it still shows the debt, so the next account is written over a used card and
    // must reset the label, the amount and the colour.
    ASSERT_TRUE(VelmoraPoolManager::Return(debt->GetGameObject()));

    account.investment = 40.9;
    auto* savings = DisplayOf<BankInfoDisplay>(account);
    ASSERT_EQ(savings, debt) << "the pool hands the same card out again";
    EXPECT_EQ(savings->subheader->Text(), TranslationHandler::TranslateRichText("bank_investment"));
    EXPECT_NE(savings->subheader->Text(), debt->header->Text());
    // 40.9 loses its fraction, just as 250.7 did on the debt side.
    EXPECT_EQ(savings->goldValue->Text(), "40");
    EXPECT_EQ(savings->goldValue->GetColor(), templateColour);
    ASSERT_TRUE(VelmoraPoolManager::Return(savings->GetGameObject()));

    // A balance this close to nothing is no debt.
    account.investment = -0.000001;
    auto* nothing = DisplayOf<BankInfoDisplay>(account);
    ASSERT_NE(nothing, nullptr);
    EXPECT_EQ(nothing->subheader->Text(), TranslationHandler::TranslateRichText("bank_investment"));
    EXPECT_EQ(nothing->goldValue->Text(), "0");
}

// Both buildings use the same display class, each on its own template. They differ in the title:
// the storage's comes from FormatTitle, the mansion's is the plain translated name.
TEST_F(BuildingCardsTest, StorageAndMansionCardsListTheirStores) {
    StorageTileStruct storage(IslandTileStruct::STORAGE_IDENTIFICATOR, 1, 0);
    storage.inventory.Add("res_wood", 18, 99);
    storage.inventory.Add("res_stone", 7, 99);
    storage.inventory.Add("res_apple", 25, 99);
    auto* card = DisplayOf<StorageInfoDisplay>(storage);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TemplateOf(card->GetGameObject()), Folder(InfoCardLayouts::STORAGE));
    EXPECT_EQ(card->name->Text(), BuildingProcessor::FormatTitle(storage));
    EXPECT_FLOAT_EQ(Height(card), Height(card->name) + 76.0f);
    auto lines = Lines(card);
    ASSERT_EQ(lines.size(), 3u);
    // The third good added is the third line, so the card keeps the order in which the storage was
    // filled here.
    EXPECT_EQ(FirstText(lines[2]), "25");

    MansionTileStruct mansion(IslandTileStruct::MANSION_IDENTIFICATOR, 0, 0);
    mansion.inventory.Add("res_gem", 4, 99);
    auto* cellar = DisplayOf<StorageInfoDisplay>(mansion);
    ASSERT_NE(cellar, nullptr);
    EXPECT_EQ(TemplateOf(cellar->GetGameObject()), Folder(InfoCardLayouts::MANSION));
    EXPECT_EQ(cellar->name->Text(), Tr("velmora_mansion"));
    lines = Lines(cellar);
    // One good gives one line; the three lines of the storage card must not turn up here.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(FirstText(lines[0]), "4");
}

TEST_F(BuildingCardsTest, LighthouseCardListsTheNextStepOnlyWhileTheGoalWantsOne) {
    IslandTileStruct tower(IslandTileStruct::LIGHTHOUSE_IDENTIFICATOR, 0, 0, 0);
    auto goal = std::make_shared<BuildLighthouseWincondition>(5, true);
    // One map goal with the progress of the lighthouse, and whether the card should list costs for
    // it.
    struct Case {
        std::shared_ptr<Wincondition> goal;
        int32_t progress;
        bool costs;
    };
    const auto gold = std::make_shared<GatherGoldWincondition>(1000, true);
    // At progress 5 the goal of 5 is reached and no step is left. The gold goal never lists
    // lighthouse costs. Progress 0 comes last on purpose of order: the card has just been returned
    // with its cost part switched off, and the part must come back on.
    for (const Case& c : {Case{goal, 2, true}, Case{gold, 0, false}, Case{goal, 5, false}, Case{goal, 0, true}}) {
        map->gamemodeSettings.wincondition = c.goal;
        // Set on the lighthouse goal in every case, including the one where the gold goal is the
        // map's.
        goal->progress = c.progress;
        auto* card = DisplayOf<LighthouseInfoDisplay>(tower);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(TemplateOf(card->GetGameObject()), Folder(InfoCardLayouts::LIGHTHOUSE));
        EXPECT_EQ(card->header->Text(), Tr("velmora_lighthouse"));
        EXPECT_EQ(card->rc->GetGameObject()->IsActiveSelf(), c.costs) << c.progress;
        if (c.costs) {
            // One line for each cost of the step that comes next, so lines left from an earlier
            // step would show up as a wrong count.
            EXPECT_EQ(Lines(card->rc).size(), LighthouseProcessor::getStepCosts(c.progress)->size()) << c.progress;
            EXPECT_FLOAT_EQ(Height(card), Height(card->header) + Height(card->rc));
        } else {
            // With the cost part hidden the card shrinks to its header, leaving no gap where the
            // costs would be.
            EXPECT_FLOAT_EQ(Height(card), Height(card->header)) << c.progress;
        }
        VelmoraPoolManager::Return(card->GetGameObject());
    }
}

TEST_F(BuildingCardsTest, BotanicalCardShowsTheStageCostsOnceTheGardenIsOpen) {
    BotanicalGardenTileStruct garden(IslandTileStruct::BOTANICAL_GARDEN_IDENTIFICATOR, 0, 0);
    // The garden has no display class of its own: it uses the lighthouse's, with a header and a
    // cost part, on the botanical template.
    auto* card = DisplayOf<LighthouseInfoDisplay>(garden);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TemplateOf(card->GetGameObject()), Folder(InfoCardLayouts::BOTANICAL));
    EXPECT_EQ(card->header->Text(), Tr("velmora_botanical"));
    EXPECT_FALSE(card->rc->GetGameObject()->IsActiveSelf()) << "ruined and not yet open: no costs";
    VelmoraPoolManager::Return(card->GetGameObject());

    // With these flags in the session the garden counts as open, and from here on its stage alone
    // decides the costs.
    for (const char* flag : {"S1", "S2", "S3", "S4", "S5", "S6", "SC", "17"}) session.AddFlag(flag);
    // Stage 0 costs gold and lumber, stage 1 the three plants, the finished stages nothing.
    for (const auto& [stage, lines] : std::vector<std::pair<int32_t, size_t>>{{0, 2}, {1, 3}, {2, 0}}) {
        garden.upgradeProgress = stage;
        card = DisplayOf<LighthouseInfoDisplay>(garden);
        ASSERT_NE(card, nullptr);
        // A stage with no costs hides the whole part instead of showing an empty one, so stage 2
        // expects it switched off and its lines are not counted.
        EXPECT_EQ(card->rc->GetGameObject()->IsActiveSelf(), lines > 0) << stage;
        if (lines > 0) {
            EXPECT_EQ(Lines(card->rc).size(), lines) << stage;
        }
        VelmoraPoolManager::Return(card->GetGameObject());
    }
}

TEST_F(BuildingCardsTest, ShipwreckCardFollowsTheIslandsStatus) {
    using Wreck = ShipWreckChickenTileStruct;
    // The record's status and stage, whether the rescue quest is running, and the card expected
    // from the three together.
    struct Case {
        int16_t status;
        int16_t stage;
        bool rescueRunning;
        const char* card;  // nullptr: no card
        const char* text;  // the label, or the chicken card's header
    };
    // The rows with a chicken status appear twice with the same stage, and only the rescue
    // differs, so the change of card can come from nothing else. The statuses 7 and -1 match no
    // state of the island and must give no card, without a crash.
    const std::vector<Case> cases = {
        {Wreck::NORMAL, Wreck::NEEDS_WHEAT, false, InfoCardLayouts::SHIPWRECK, "empty_island"},
        {Wreck::SHIPWRECKED, Wreck::NEEDS_WHEAT, false, InfoCardLayouts::SHIPWRECK, "shipwreck"},
        {Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_EGG, false, InfoCardLayouts::CHICKEN, "chicken_nest"},
        {Wreck::CHICKEN, Wreck::GROWING, false, InfoCardLayouts::CHICKEN, "chicken_chi"},
        // While the rescue is still under way the wreck keeps its own card.
        {Wreck::WAITING_FOR_CHICKEN, Wreck::NEEDS_EGG, true, InfoCardLayouts::SHIPWRECK, "shipwreck"},
        {Wreck::CHICKEN, Wreck::GROWING, true, InfoCardLayouts::SHIPWRECK, "shipwreck"},
        {7, Wreck::NEEDS_WHEAT, false, nullptr, ""},
        {-1, Wreck::NEEDS_WHEAT, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        Wreck wreck(IslandTileStruct::SHIPWRECK_IDENTIFICATOR, 0, 0);
        wreck.status = c.status;
        wreck.chickenStage = c.stage;
        wreck.eggsStored = 2;
        // The session outlives the cases. Without clearing, the quest of one case would still be
        // running in the next and would turn a chicken card into a wreck.
        session.questList.clear();
        if (c.rescueRunning) {
            // The quest's name, "swq", is what marks the rescue as running; its single visit step
            // serves only to make it a valid quest.
            ASSERT_TRUE(session.AddQuest(Quest(Steps(Visit(0, 0)), 0, 0, "swq")));
        }
        engine::GameObject* card = CardOf(wreck);
        if (!c.card) {
            EXPECT_EQ(card, nullptr) << c.status;
            // Skips the remaining checks, which all read the card.
            continue;
        }
        ASSERT_NE(card, nullptr) << c.status;
        EXPECT_EQ(TemplateOf(card), Folder(c.card)) << c.status << (c.rescueRunning ? " rescuing" : "");
        EXPECT_EQ(FirstText(card), Tr(c.text)) << c.status;
        if (auto* chicken = card->GetComponent<ChickenInfoDisplay>()) {
            // The bar belongs to the growing stage alone; a nest that still needs an egg has it
            // hidden, also on a card that was used before.
            EXPECT_EQ(chicken->statusBar->IsActiveSelf(), c.stage == Wreck::GROWING) << c.status;
        }
        VelmoraPoolManager::Return(card);
    }
}

TEST_F(BuildingCardsTest, TheHugeFishIsCalledSamOnceItHasToldItsName) {
    auto fish = Record(IslandTileStruct::HUGE_FISH_IDENTIFICATOR);
    engine::GameObject* card = CardOf(*fish);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TemplateOf(card), Folder(InfoCardLayouts::HUGE_FISH));
    EXPECT_EQ(FirstText(card), Tr("velmora_hugefish"));
    // Returned first, so the second name is written over the card that showed the first one.
    VelmoraPoolManager::Return(card);

    // The flag changes the name only; record and building key stay the same.
    session.AddFlag("16");
    card = CardOf(*fish);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(FirstText(card), Tr("sam_name"));
    // Guards the test itself: if both keys had the same text, the check above would pass without
    // any change of name.
    EXPECT_NE(Tr("sam_name"), Tr("velmora_hugefish"));
}

// Compares the card with what the record reports, not with a fixed amount, so a change to the
// lumberjack's output does not break the test.
TEST_F(BuildingCardsTest, ProductionCardListsWhatTheGathererMakesADay) {
    IslandMapStruct& island = AddIsland();
    auto& jack = AddManned<LumberjackTileStruct>(island, IslandTileStruct::LUMBERJACK_IDENTIFICATOR, 1);
    const auto goods = jack.getGoodsProduced();
    ASSERT_EQ(goods.size(), 1u);
    // A zero would be shown as "off" and the daily amount would go untested.
    ASSERT_GT(goods[0].amount, 0);
    auto* card = DisplayOf<ProductionBuildingDisplay>(jack);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(TemplateOf(card->GetGameObject()), Folder(InfoCardLayouts::GENERIC_PRODUCTION));
    EXPECT_EQ(card->header->Text(), BuildingProcessor::FormatTitle(jack));
    EXPECT_EQ(card->subheader->Text(), Tr("goods_produced"));
    const auto lines = Lines(card);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(FirstText(lines[0]), UiText::Format(Tr("per_day_counter"), {std::to_string(goods[0].amount)}));

    // Without its workers it makes nothing, and the same card says so.
    VelmoraPoolManager::Return(card->GetGameObject());
    jack.peopleAssigned = 0;
    // The good stays in the list with an amount of 0 when nobody works. That is why the card keeps
    // one line and says "off", instead of losing the line.
    ASSERT_EQ(jack.getGoodsProduced().at(0).amount, 0);
    auto* idle = DisplayOf<ProductionBuildingDisplay>(jack);
    // It must be the same object, because the point is that the reused line drops its old daily
    // amount.
    ASSERT_EQ(idle, card);
    ASSERT_EQ(Lines(idle).size(), 1u);
    EXPECT_EQ(FirstText(Lines(idle)[0]), Tr("off"));
}

TEST_F(BuildingCardsTest, SmallDataCardsCarryTheirRecordsNumbers) {
    WaterTowerTileStruct tower(IslandTileStruct::WATER_TOWER_IDENTIFICATOR, 0, 0);
    tower.waterLeft = 42;
    auto* water = DisplayOf<WaterTowerInfoDisplay>(tower);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(TemplateOf(water->GetGameObject()), Folder(InfoCardLayouts::WATER_TOWER));
    EXPECT_EQ(water->header->Text(), BuildingProcessor::FormatTitle(tower));
    // The value is built from two parts without a separator: the level over the maximum, then the
    // translated daily amount.
    EXPECT_EQ(water->waterValue->Text(), "42/" + std::to_string(tower.getMaxWater()) +
                                             UiText::Format(Tr("water_per_day"), {std::to_string(tower.getWaterPerDay())}));

    ShippingOfficeTileStruct office(IslandTileStruct::CARAVAN_OFFICE_IDENTIFICATOR, 0, 0);
    office.AddShip(*session.getPlayerShip());
    auto* caravans = DisplayOf<CompanyOfficeDisplay>(office);
    ASSERT_NE(caravans, nullptr);
    EXPECT_EQ(TemplateOf(caravans->GetGameObject()), Folder(InfoCardLayouts::COMPANY_OFFICE));
    EXPECT_EQ(caravans->header->Text(), BuildingProcessor::FormatTitle(office));
    // One ship was added, so the first number is 1; the limit is asked of the office.
    EXPECT_EQ(caravans->caravanAmount->Text(),
              UiText::Format(Tr("ships_stored"), {"1", std::to_string(office.GetMaxShips())}));
    EXPECT_EQ(caravans->unusedShips->Text(),
              UiText::Format(Tr("ships_unused"), {std::to_string(office.GetUnusedShips())}));

    InnTileStruct inn(IslandTileStruct::INN_IDENTIFICATOR, 0, 0);
    inn.breadStored = 17;
    inn.juiceStored = 3;
    // A trust of 4 is expected to read as the loyal level.
    inn.trustRating = 4;
    auto* guests = DisplayOf<InnInfoDisplay>(inn);
    ASSERT_NE(guests, nullptr);
    EXPECT_EQ(guests->header->Text(), Tr("velmora_inn"));
    // The three values are filled into the text in order. Bread and juice differ in the first and
    // the last one, so mixing up the two stores would be noticed.
    EXPECT_EQ(guests->breadLeft->Text(), UiText::Format(Tr("inn_bread_left"), {"17", "20", "2"}));
    EXPECT_EQ(guests->juiceLeft->Text(), UiText::Format(Tr("inn_juice_left"), {"3", "20", "1"}));
    EXPECT_EQ(guests->reputation->Text(), UiText::Format(Tr("trust_level"), {Tr("trust_loyal")}));

    // The amount is a uint8_t, which is normally a character type; the card must print it as the
    // number 12 and not as a character.
    FuelDepotTileStruct depot(IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR, 0, 0, uint8_t{12});
    auto* fuel = DisplayOf<RefuelStationInfoDisplay>(depot);
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(TemplateOf(fuel->GetGameObject()), Folder(InfoCardLayouts::FUEL_DEPOT));
    EXPECT_EQ(fuel->header->Text(), Tr("velmora_fueldepot"));
    EXPECT_EQ(fuel->goldValue->Text(), "12");

    MarketTileStruct market(IslandTileStruct::MARKET_IDENTIFICATOR, 0, 0);
    // Five days with a different number each, so a shifted index shows: day 0 has 5 and reads as a
    // swarm, day 1 has 1 and reads as a few.
    market.peopleIndicator = {5, 1, 2, 3, 4};
    auto* bazaar = DisplayOf<MarketInfoDisplay>(market);
    ASSERT_NE(bazaar, nullptr);
    EXPECT_EQ(bazaar->header->Text(), Tr("velmora_bazaar"));
    EXPECT_EQ(FirstText(bazaar->days.at(0)), Tr("swarm_of_visitors"));
    EXPECT_EQ(FirstText(bazaar->days.at(1)), Tr("a_few_visitors"));
}

TEST_F(BuildingCardsTest, ARecordOfTheWrongClassGetsNoCard) {
    // A plain record under a key whose card reads fields of its own record class.
    for (const char* key : {IslandTileStruct::BANK_IDENTIFICATOR, IslandTileStruct::TRADEPOST_IDENTIFICATOR,
                            IslandTileStruct::STORAGE_IDENTIFICATOR, IslandTileStruct::INN_IDENTIFICATOR,
                            IslandTileStruct::WATER_TOWER_IDENTIFICATOR, IslandTileStruct::SHIPWRECK_IDENTIFICATOR}) {
        // The key selects the processor, but the record is only the base class. CardOf expects a
        // processor even so, which means that the processor is made and refuses the card itself,
        // before it reads a field the record does not have.
        IslandTileStruct plain(key, 0, 0, 0);
        EXPECT_EQ(CardOf(plain), nullptr) << key;
    }
}

}  // namespace
}  // namespace velmora::testing
