#pragma once
// The templates of the building info cards: their objects, sizes, pictures and wiring, kept
// apart from what the cards show. Each card is a prefab named "buildinginfo/" + its card name;
// processors load them through Load. Paths inside a card:
//   bank:        Header, Subheader, Gold/Value            companyOffice: Header, Caravans, Ships
//   fuelDepot:   Header, Gold/Value                       inn:           Header, Bread, Juice, Reputation
//   chicken:     Header, Wheat/Icon, Wheat/Text, Bar/Fill, Bar/Status
//   lighthouse, botanical: Header, Costs (a cost panel)
//   market:      Header, Day0..Day4/Text                  storage, mansion: Name, lines
//   tradePost:   Name, NewItems, Money/Value, lines       tradepost_exchange: Header, NewItems, Tax, Item0..Item5
//   genericProductionBuildingDisplay: Header, Subheader, lines
//   waterTower:  Header, Water/Value
//   the one-label cards (sites, houses, shipyards, story places): Picture, Label
// A good's line ("buildinginfo/resource_line", the wider "buildinginfo/price_line") is Icon, Text.
#include <string>
#include <vector>

#include "engine/scene/Prefab.h"

namespace velmora {

class InfoCardLayouts {
public:
    static constexpr const char* FOLDER = "buildinginfo/";
    // Cards that show what a building holds or needs.
    static constexpr const char* BANK = "bank";
    static constexpr const char* BOTANICAL = "botanical";
    static constexpr const char* CHICKEN = "chicken";
    static constexpr const char* COMPANY_OFFICE = "companyOffice";
    static constexpr const char* FUEL_DEPOT = "fuelDepot";
    static constexpr const char* GENERIC_PRODUCTION = "genericProductionBuildingDisplay";
    static constexpr const char* INN = "inn";
    static constexpr const char* LIGHTHOUSE = "lighthouse";
    static constexpr const char* MANSION = "mansion";
    static constexpr const char* MARKET = "market";
    static constexpr const char* STORAGE = "storage";
    static constexpr const char* TRADE_POST = "tradePost";
    static constexpr const char* WATER_TOWER = "waterTower";
    // The island scene's exchange panel and the good lines the cards list.
    static constexpr const char* TRADE_POST_EXCHANGE = "tradepost_exchange";
    static constexpr const char* RESOURCE_LINE = "resource_line";
    static constexpr const char* PRICE_LINE = "price_line";
    // Cards that only name the building, beside a picture.
    static constexpr const char* ABANDONED_TRADE_POST = "abandonedTradePost";
    static constexpr const char* APPLE_GARDEN = "appleGarden";
    static constexpr const char* CARROT = "carrot";
    static constexpr const char* FOREST = "forest";
    static constexpr const char* GEM_MINE = "gemMine";
    static constexpr const char* GIANTS = "giants";
    static constexpr const char* HANDS = "hands";
    static constexpr const char* HOUSE = "house";
    static constexpr const char* HUB_STATUE = "hubStatue";
    static constexpr const char* HUGE_FISH = "hugeFish";
    static constexpr const char* IRON_MINE = "ironMine";
    static constexpr const char* LAKE = "lake";
    static constexpr const char* POST_OFFICE = "postOffice";
    static constexpr const char* SAND_PIT = "sandPit";
    static constexpr const char* SHIP_SHOP = "shipShop";
    static constexpr const char* SHIP_WORKSHOP = "shipWorkshop";
    static constexpr const char* SHIPWRECK = "shipwreck";
    static constexpr const char* SPICE_FIELD = "spiceField";
    static constexpr const char* STONE_MINE = "stoneMine";
    static constexpr const char* TEA_FIELD = "teaField";
    static constexpr const char* TRADE_GUILD = "tradeguild";
    static constexpr const char* WHEAT_FIELD = "wheatField";
    static constexpr const char* WISEMEN = "wisemen";

    static constexpr float CARD_WIDTH = 280.0f;
    static constexpr int EXCHANGE_ITEMS = 6;

    // Registers every card template (again, harmlessly, when called twice).
    static void Register();
    // The names of the cards that only name their building.
    static std::vector<std::string> LabelCards();
    // The template of a card by its name; registers the templates on first use. Invalid (and
    // logged) for an unknown name.
    static engine::Prefab Load(const std::string& cardName);
};

}  // namespace velmora
