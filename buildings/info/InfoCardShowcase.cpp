/*
 * Builds a scene of sample cards at fixed places. Register ties BuildCards to a scene name, and
 * BuildCards then makes sure a goods catalogue exists, lays a coloured backdrop, and takes cards
 * from the pool one after another through Place. Each card is filled from records made on the
 * spot, so no running game is needed. A card that cannot be had is skipped and the rest still
 * appear.
 */
#include "buildings/info/InfoCardShowcase.h"

#include <memory>
#include <utility>
#include <vector>

#include "buildings/info/BankInfoDisplay.h"
#include "buildings/info/ChickenInfoDisplay.h"
#include "buildings/info/CompanyOfficeDisplay.h"
#include "buildings/info/InnInfoDisplay.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "buildings/info/MarketInfoDisplay.h"
#include "buildings/info/RefuelStationInfoDisplay.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "buildings/info/TradePostMapSceneInfoDisplay.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "core/GameSession.h"
#include "core/PriceDiscovery.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CostPanels.h"
#include "ui/hud/InfoPanels.h"
#include "ui/layout/MenuLayouts.h"
#include "world/records/MarketTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/TradePostTileStruct.h"
#include "world/records/WaterTowerTileStruct.h"

namespace velmora {

namespace {

// The goods catalogue the sample lines take their icons from, kept for the run.
void EnsureCatalogue() {
    // Static, so the catalogue outlives this call, as InfoCardParts::IconOf looks icons up through
    // ResourceLoader::activeLoader whenever a card is filled. A loader that is already active is
    // used as it is.
    static std::unique_ptr<ResourceLoader> catalogue;
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
}

// A card from the pool, its centre at (x, y) from the canvas's upper-left corner.
template <class T>
T* Place(engine::Canvas* canvas, const char* name, float x, float y, bool inChildren = false) {
    // Gives nullptr when the pool hands out no card or when the card has no T, so the result must
    // be tested before Init is called on it.
    engine::GameObject* card = VelmoraPoolManager::Create(InfoCardLayouts::Load(name), {0, 0, 0}, 0.0f);
    if (!card) return nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(card->GetTransform());
    if (rect) {
        // Parented before it is placed, since the anchors and the position below are relative to
        // the canvas.
        rect->SetParent(canvas->GetGameObject()->GetTransform(), false);
        rect->SetAnchors({0, 1}, {0, 1});
        // The pivot is the middle of the card's top edge, so x sets the card's horizontal middle
        // and y sets where its top lies. A card that grows taller in Init therefore extends
        // downwards and keeps its top in place.
        rect->SetPivot({0.5f, 1.0f});
        // Down is negative here, so the bank card's (200, 40) becomes {200, -40}.
        rect->SetAnchoredPosition({x, -y});
    }
    return inChildren ? card->GetComponentInChildren<T>(true) : card->GetComponent<T>();
}

void BuildCards() {
    // Must come before the cards are filled, because a line filled without a catalogue gets no
    // icon.
    EnsureCatalogue();
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    engine::Canvas* canvas = MenuLayouts::BuildCanvas("Canvas", 10);

    if (auto* bank = Place<BankInfoDisplay>(canvas, InfoCardLayouts::BANK, 200, 40))
        bank->Init("Bank of Velmora", "Your loan", -250.0);
    if (auto* fuel = Place<RefuelStationInfoDisplay>(canvas, InfoCardLayouts::FUEL_DEPOT, 200, 190))
        fuel->Init("Fuel depot", 12.5);
    if (auto* office = Place<CompanyOfficeDisplay>(canvas, InfoCardLayouts::COMPANY_OFFICE, 200, 310))
        office->Init("Caravan office", "Caravans running: 2", "Ships free: 1");
    // Juice goes before bread in this call, so the inn has 6 juices and 14 breads, each printed
    // against a maximum of 20.
    if (auto* inn = Place<InnInfoDisplay>(canvas, InfoCardLayouts::INN, 200, 460))
        inn->Init("The Salty Gull", 6, 14, "Reputation: well liked");

    ShipWreckChickenTileStruct chicken;
    // Picks the grown stage, the one whose card has eggs and remaining wheat to tell of.
    chicken.status = ShipWreckChickenTileStruct::CHICKEN;
    chicken.wheatStored = 9;
    chicken.eggsStored = 2;
    chicken.eggCompletion = 20;
    if (auto* card = Place<ChickenInfoDisplay>(canvas, InfoCardLayouts::CHICKEN, 520, 40)) card->Init(chicken);

    MarketTileStruct market;
    // Each level from 1 to 5 occurs once, so the sample draws on all five crowd texts. The table
    // is indexed by level minus 1, so the first day's 2 reads "several_visitors".
    market.peopleIndicator = {2, 5, 1, 4, 3};
    if (auto* card = Place<MarketInfoDisplay>(canvas, InfoCardLayouts::MARKET, 520, 200)) card->Init(market);

    // With one slot for each good, three of the eight slots are filled. The card then has (3 + 1)
    // / 2 = 2 rows, with the last good alone in the second.
    ResourceContainer stock(8);
    stock.Add("res_wood", 18, 99);
    stock.Add("res_stone", 7, 99);
    stock.Add("res_apple", 25, 99);
    if (auto* card = Place<StorageInfoDisplay>(canvas, InfoCardLayouts::STORAGE, 520, 440)) card->Init(stock, "Storage");

    // Wood and iron have all price indexes from 0 to 4 on record, while spices and apples have
    // none, so the post's four lines cover goods with and without discovered prices.
    PriceDiscovery pd;
    pd.discoveredPrices.Set("res_wood", PriceDiscovery::PriceInfo{{0, 1, 2, 3, 4}});
    pd.discoveredPrices.Set("res_iron", PriceDiscovery::PriceInfo{{0, 1, 2, 3, 4}});
    TradePostTileStruct post;
    // Each pair is a good's key and its actual price index, where 0 reads as cheap and 4 as very
    // expensive.
    post.tradeableItems = {{"res_wood", 0}, {"res_iron", 4}, {"res_spices", 3}, {"res_apple", 2}};
    post.moneyleft = 730;
    post.refreshDay = 2;
    post.incomeTax = 20;
    post.discountLevel = 1;
    if (auto* card = Place<TradePostInfoDisplay>(canvas, InfoCardLayouts::TRADE_POST, 840, 40)) card->Init(post, pd);

    // Static because the panel is given its address and stays in the scene after this function has
    // returned. The post and the price record are the same ones the trade post card was filled
    // from.
    static GameSession session;
    if (auto* panel = Place<TradePostMapSceneInfoDisplay>(canvas, InfoCardLayouts::TRADE_POST_EXCHANGE, 1300, 40))
        panel->Init(post, pd, &session);

    using Cost = ResourceCostHint::ResourceCostRecord;
    // The amounts include a 0, so a good with nothing to count is among the samples.
    const std::vector<Cost> made = {Cost(6, Cost::resType::item, "res_lumber"), Cost(0, Cost::resType::item, "res_wood"),
                                    Cost(2, Cost::resType::item, "res_iron_ingot")};
    if (auto* card = Place<ProductionBuildingDisplay>(canvas, InfoCardLayouts::GENERIC_PRODUCTION, 1160, 280))
        card->Init("Lumber mill (2/5)", made);
    WaterTowerTileStruct tower(IslandTileStruct::WATER_TOWER_IDENTIFICATOR, 1, 0);
    tower.waterLeft = 45;
    if (auto* card = Place<WaterTowerInfoDisplay>(canvas, InfoCardLayouts::WATER_TOWER, 1160, 450)) card->Init("Water tower", tower);
    // The list must not be empty, or the lighthouse card would hide its cost panel and shrink to
    // its name. Gold is recorded as a resource, the two goods as items.
    const std::vector<Cost> step = {Cost(120, Cost::resType::item, "res_stone"), Cost(60, Cost::resType::item, "res_glass"),
                                    Cost(2500, Cost::resType::resource, "gold")};
    if (auto* card = Place<LighthouseInfoDisplay>(canvas, InfoCardLayouts::LIGHTHOUSE, 1160, 570))
        card->Init("Old lighthouse", step);

    // The cards that only name their building, one beneath the other.
    const std::vector<std::pair<const char*, const char*>> named = {
        {InfoCardLayouts::FOREST, "velmora_forest"},      {InfoCardLayouts::WHEAT_FIELD, "velmora_wheat_field"},
        {InfoCardLayouts::HOUSE, "velmora_house"},        {InfoCardLayouts::SHIP_SHOP, "abandoned_shipshop"},
        {InfoCardLayouts::SHIPWRECK, "shipwreck"},        {InfoCardLayouts::HUGE_FISH, "sam_name"},
        {InfoCardLayouts::HUB_STATUE, "velmora_griette_explorer"}, {InfoCardLayouts::WISEMEN, "velmora_wisemen"},
        {InfoCardLayouts::LAKE, "velmora_lake_island"},   {InfoCardLayouts::POST_OFFICE, "velmora_postoffice"},
    };
    for (size_t i = 0; i < named.size(); ++i) {
        // Two columns of five: entries 0 to 4 stand at x 1465, the others at 1765, and i % 5
        // starts the second column at the top again. Entry 7, the wisemen, lands at x 1765 and y
        // 280 + 80 * 2 = 440.
        const float x = i < 5 ? 1465.0f : 1765.0f;
        const float y = 280.0f + 80.0f * static_cast<float>(i % 5);
        // These cards are filled through a label alone, which may sit below the card's root, hence
        // the search among the children.
        if (auto* label = Place<engine::Label>(canvas, named[i].first, x, y, true))
            label->SetText(TranslationHandler::Translate(named[i].second));
    }
}

}  // namespace

// Only records the builder under its name; no card is made until the scene is built.
void InfoCardShowcase::Register() { engine::SceneManager::RegisterScene("buildings_cards", BuildCards); }

}  // namespace velmora
