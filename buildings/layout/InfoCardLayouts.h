#pragma once
// The templates of the building info cards: their objects, sizes, pictures and wiring, kept
// apart from what the cards show. Each card is a prefab named "buildinginfo/" + its card name;
// processors load them through Load. Paths inside a card:
//   bank:        Header, Subheader, Gold/Value            company_office: Header, Caravans, Ships
//   refuel:      Header, Gold/Value                       inn:            Header, Bread, Juice, Reputation
//   chicken:     Header, Wheat/Icon, Wheat/Text, Bar/Fill, Bar/Status
//   lighthouse:  Header, Costs (a cost panel)
//   market:      Header, Day0..Day4/Text                  storage:        Name, lines
//   tradepost:   Name, NewItems, Money/Value, lines       tradepost_exchange: Header, NewItems, Tax, Item0..Item5
// A good's line ("buildinginfo/resource_line", the wider "buildinginfo/price_line") is Icon, Text.
#include <string>

#include "engine/scene/Prefab.h"

namespace velmora {

class InfoCardLayouts {
public:
    static constexpr const char* FOLDER = "buildinginfo/";
    static constexpr const char* BANK = "bank";
    static constexpr const char* CHICKEN = "chicken";
    static constexpr const char* COMPANY_OFFICE = "company_office";
    static constexpr const char* INN = "inn";
    static constexpr const char* LIGHTHOUSE = "lighthouse";
    static constexpr const char* MARKET = "market";
    static constexpr const char* REFUEL_STATION = "refuel";
    static constexpr const char* STORAGE = "storage";
    static constexpr const char* TRADE_POST = "tradepost";
    static constexpr const char* TRADE_POST_EXCHANGE = "tradepost_exchange";
    static constexpr const char* RESOURCE_LINE = "resource_line";
    static constexpr const char* PRICE_LINE = "price_line";

    static constexpr float CARD_WIDTH = 280.0f;
    static constexpr int EXCHANGE_ITEMS = 6;

    // Registers every card template (again, harmlessly, when called twice).
    static void Register();
    // The template of a card by its name; registers the templates on first use. Invalid (and
    // logged) for an unknown name.
    static engine::Prefab Load(const std::string& cardName);
};

}  // namespace velmora
