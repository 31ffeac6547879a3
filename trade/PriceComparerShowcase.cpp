/*
 * Fills a made-up game session with towns and opens the price table on it over a plain
 * sea-coloured backdrop. Register only hands Build to the scene manager; Build makes the session
 * active, then lays out the canvases and the table. ShowcaseStarter sits on the table's canvas and
 * opens the table from its Start, measured from the ship in that same session.
 */
#include "trade/PriceComparerShowcase.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/PriceDiscovery.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/PriceComparer.h"
#include "trade/layout/PriceComparerLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

// Each good pairs its key with a price index. The seen flag decides whether those prices enter the
// price knowledge, while abandoned marks the post itself, so the two are independent.
struct Town {
    const char* name;
    engine::Vector2 at;
    int32_t refreshDay;
    std::vector<TradePostTileStruct::ItemSaleRecord> goods;
    bool seen;
    bool abandoned;
};

// Six towns, five of them seen: one post was abandoned since, and the player is docked at the
// first. Wood was seen at two levels only, so its marks read dearer than they are.
GameSession& Session() {
    // Created on the first call and kept until the program ends, so the pointer given to
    // ActiveSession stays valid and a rebuilt scene gets the same session.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->currentMap = std::make_unique<GameMap>(16, 16, GameMap::MapSettings{});
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f, 1.0f, 3, 1200, 30.0f));
        // The same point as Port Amberly, whose distance is therefore 0. Saltmere is 340 and 200
        // units off along the axes, about 394.46 in all, kept as 394 and shown as 98 km.
        s->ships.back()->mapPosition = {1200.f, 900.f};
        auto* map = static_cast<GameMap*>(s->currentMap.get());
        const std::vector<Town> towns = {
            {"Port Amberly", {1200.f, 900.f}, 1, {{"res_wood", 2}, {"res_apple", 1}, {"res_tea", 4}}, true, false},
            {"Saltmere", {1540.f, 700.f}, 3, {{"res_wood", 4}, {"res_iron", 3}, {"res_spices", 0}}, true, false},
            {"Gullrock", {620.f, 1380.f}, 0, {{"res_apple", 3}, {"res_tea", 1}, {"res_stone", 2}}, true, false},
            {"Windhollow", {2320.f, 1820.f}, 2, {{"res_iron", 1}, {"res_stone", 4}}, true, true},
            {"Redcliff", {300.f, 420.f}, 4, {{"res_gem", 4}, {"res_iron", 0}}, false, false},
            {"Brightwater", {2010.f, 300.f}, 4, {{"res_tea", 2}, {"res_spices", 4}, {"res_apple", 0}}, true, false},
        };
        // Ids follow the list order, and one id ties together the island, its post and its
        // discovered prices.
        int32_t id = 0;
        for (const Town& town : towns) {
            map->AddIsland(std::make_unique<IslandMapStruct>(town.at, id, IslandMapStruct::IslandType::City,
                                                             IslandMapStruct::Ownership::ByAiNonPurchasable));
            IslandMapStruct& island = *map->islands.back();
            island.name = town.name;
            auto post = std::make_unique<TradePostTileStruct>();
            post->buildingType = IslandTileStruct::TRADEPOST_IDENTIFICATOR;
            post->islandId = id;
            post->refreshDay = town.refreshDay;
            post->tradeableItems = town.goods;
            // Redcliff fails this test, so its post has goods but the table gets no row for it.
            if (town.seen) {
                std::vector<PriceDiscovery::TradedPrice> prices;
                for (const auto& good : town.goods) prices.push_back({good.key, good.priceIndex});
                s->priceDiscovery.Discover(id, prices);
            }
            post->abandoned = town.abandoned;
            // The post is given away here, so its fields have to be set before this line.
            island.AddTile(std::move(post));
            ++id;
        }
        s->islandId = 0;
        s->currentScreen = GameSession::ISLAND;
        return s;
    }();
    return *session;
}

// Opens the table once the scene stands, sorted nearest first.
class ShowcaseStarter : public engine::Component {
public:
    // Set by Build after the component is added; while it is null, Start opens nothing.
    PriceComparer* table = nullptr;

protected:
    void Start() override {
        if (!table) return;
        const ShipData* ship = Session().getPlayerShip();
        table->Show(ship ? ship->mapPosition : engine::Vector2{}, nullptr);
        // The first Show builds the rows, so the sort has to follow it.
        table->sortByDistance();
    }
};

void Build() {
    static std::unique_ptr<ResourceLoader> catalogue;
    // A loader that is already active is kept; otherwise the static pointer keeps the new one
    // alive after Build returns.
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ActiveSession::Set(&Session());
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    starter->table = PriceComparerLayout::Build(canvas);
}

}  // namespace

void PriceComparerShowcase::Register() { engine::SceneManager::RegisterScene("trade_price_table", Build); }

}  // namespace velmora
