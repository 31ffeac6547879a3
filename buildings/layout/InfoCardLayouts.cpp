/*
 * Holds the builders of the building info cards and the tables that bind them to prefab names.
 * Register walks CARDS and LABEL_CARDS and registers one template per entry under FOLDER plus the
 * entry's name; Load finds a template by its short name and runs Register first if that has not
 * happened yet. A builder for a detailed card makes the root, adds the card's display component
 * and stores the labels and pictures in its fields, leaving the values to be written later. Cards
 * with a varying number of lines keep a line template instead of the lines. A new card needs an
 * entry in one of the tables.
 */
#include "buildings/layout/InfoCardLayouts.h"

#include <functional>
#include <string>
#include <vector>

#include "buildings/info/BankInfoDisplay.h"
#include "buildings/info/ChickenInfoDisplay.h"
#include "buildings/info/CompanyOfficeDisplay.h"
#include "buildings/info/InfoDayDisplay.h"
#include "buildings/info/InnInfoDisplay.h"
#include "buildings/info/LighthouseInfoDisplay.h"
#include "buildings/info/MarketInfoDisplay.h"
#include "buildings/info/RefuelStationInfoDisplay.h"
#include "buildings/info/StorageInfoDisplay.h"
#include "buildings/info/TradePostInfoDisplay.h"
#include "buildings/info/TradePostMapSceneInfoDisplay.h"
#include "core/InGameTimer.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CostPanels.h"
#include "ui/hud/InfoPanels.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// The widths of titles, lines and bars are derived from W and PAD, so a change of the card width
// carries through to them.
constexpr float W = InfoCardLayouts::CARD_WIDTH;
constexpr float PAD = 10.0f;

// A sliced picture stretches to its rectangle with its border kept. A plain one keeps its
// proportions, so its size is then a limit and not always the size drawn.
engine::Image* Picture(engine::GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size,
                       const std::string& sprite, bool sliced = false) {
    engine::RectTransform* rect = HudStyle::Place(name, parent, at, size);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    else image->SetPreserveAspect(true);
    return image;
}

// A card's root: a rectangle centred on its parent, on the card nine-slice.
engine::GameObject* CardRoot(const std::string& name, engine::Transform* parent, float height) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Rows measure their y downward from the card's top, so the height must cover the lowest of
    // them: the bank card's gold line at -72 is 36 high and ends at 108 of 120.
    rect->SetSizeDelta({W, height});
    engine::GameObject* card = rect->GetGameObject();
    auto* image = card->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find("buildinginfo/card_b16"));
    image->SetType(engine::Image::Type::Sliced);
    return card;
}

// Spans the whole card and is centred by its alignment, so it needs no padding.
engine::Label* Title(engine::GameObject* card, const std::string& name, float height = 40.0f) {
    engine::Label* label = HudStyle::Text(card, name, {0, 0}, {W, height}, 24, true);
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    return label;
}

// Inset by 16 on both sides: it starts at PAD + 6 = 16 and is W - 32 wide. Rich text is on, so the
// text written into it may carry markup.
engine::Label* Line(engine::GameObject* card, const std::string& name, float y, int fontSize = 20) {
    engine::Label* label = HudStyle::Text(card, name, {PAD + 6, y}, {W - 2 * PAD - 12, 30}, fontSize, false);
    label->SetAlignment(engine::UiAlignment::MiddleLeft);
    label->SetRichText(true);
    return label;
}

// A picture and a number in a row: the gold of a bank or depot, the water of a tower.
engine::Label* ValueLine(engine::GameObject* card, const std::string& rowName, float y, const std::string& sprite,
                         int fontSize) {
    // The returned label is a child of this row. BuildTradePost depends on that when it reaches
    // the row through the label's parent.
    engine::RectTransform* row = HudStyle::Place(rowName, card, {PAD, y}, {W - 2 * PAD, 36});
    Picture(row->GetGameObject(), "Icon", {6, -2}, {32, 32}, sprite);
    // The number starts at 46, which is 8 past the icon's end at 6 + 32 = 38, and stops 6 short of
    // the row's right end.
    engine::Label* value = HudStyle::Text(row->GetGameObject(), "Value", {46, 0}, {W - 2 * PAD - 52, 36}, fontSize, true);
    value->SetAlignment(engine::UiAlignment::MiddleLeft);
    return value;
}

// A coin and a number at the card's foot.
engine::Label* GoldLine(engine::GameObject* card, float y) { return ValueLine(card, "Gold", y, "hud/coin", 24); }

// A good's line: its icon and one label, `width` wide.
engine::GameObject* GoodLine(engine::Transform* parent, float width) {
    // Anchors and pivot lie on the top-left corner, so a card can arrange lines in rows and
    // columns by plain offsets from its own corner.
    engine::RectTransform* rect = engine::RectTransform::Create("ResourceLine", parent);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({width, 32});
    engine::GameObject* line = rect->GetGameObject();
    auto* display = line->AddComponent<InfoDayDisplay>();
    display->resourceImage = Picture(line, "Icon", {8, -2}, {28, 28}, "");
    engine::Label* text = HudStyle::Text(line, "Text", {42, 0}, {width - 44, 32}, 18, true);
    text->SetAlignment(engine::UiAlignment::MiddleLeft);
    return line;
}

// Two to a row on storage cards.
engine::GameObject* BuildResourceLine(engine::Transform* parent) { return GoodLine(parent, 130); }
// One to a row with room for the longest price word.
engine::GameObject* BuildPriceLine(engine::Transform* parent) { return GoodLine(parent, W - 8); }

// Title, second line and gold follow at 0, -38 and -72. Line aligns to the left, so the second
// line is centred again after it is made.
engine::GameObject* BuildBank(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("BankInfo", parent, 120);
    auto* c = card->AddComponent<BankInfoDisplay>();
    c->header = Title(card, "Header");
    c->subheader = Line(card, "Subheader", -38, 18);
    c->subheader->SetAlignment(engine::UiAlignment::MiddleCenter);
    c->goldValue = GoldLine(card, -72);
    return card;
}

// Two lines of 30 at -40 and -72 leave 2 between them and end at 102, within the height of 116.
engine::GameObject* BuildCompanyOffice(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("CompanyOfficeInfo", parent, 116);
    auto* c = card->AddComponent<CompanyOfficeDisplay>();
    c->header = Title(card, "Header");
    c->caravanAmount = Line(card, "Caravans", -40);
    c->unusedShips = Line(card, "Ships", -72);
    return card;
}

// The gold line at -42 is 36 high and ends at 78, which leaves 14 to the card's foot.
engine::GameObject* BuildRefuel(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("RefuelInfo", parent, 92);
    auto* c = card->AddComponent<RefuelStationInfoDisplay>();
    c->header = Title(card, "Header");
    c->goldValue = GoldLine(card, -42);
    return card;
}

// Three lines, 32 apart; the last one starts at -104 and ends at 134 of 148. One more line would
// need 32 more height.
engine::GameObject* BuildInn(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("InnInfo", parent, 148);
    auto* c = card->AddComponent<InnInfoDisplay>();
    c->header = Title(card, "Header");
    c->breadLeft = Line(card, "Bread", -40);
    c->juiceLeft = Line(card, "Juice", -72);
    c->reputation = Line(card, "Reputation", -104);
    return card;
}

engine::GameObject* BuildChicken(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("ChickenInfo", parent, 130);
    auto* c = card->AddComponent<ChickenInfoDisplay>();
    c->header = Title(card, "Header");
    engine::RectTransform* wheat = HudStyle::Place("Wheat", card, {PAD, -40}, {W - 2 * PAD, 32});
    c->wheatIcon = Picture(wheat->GetGameObject(), "Icon", {4, 0}, {30, 30}, "buildinginfo/wheat");
    c->wheatLeft = HudStyle::Text(wheat->GetGameObject(), "Text", {40, 0}, {W - 2 * PAD - 44, 32}, 18, false);
    c->wheatLeft->SetAlignment(engine::UiAlignment::MiddleLeft);
    engine::RectTransform* bar = HudStyle::Place("Bar", card, {PAD + 6, -78}, {W - 2 * PAD - 12, 24});
    // The fill is a child of this object, so hiding statusBar hides the fill with it, while
    // barStatus hangs on the card and is not affected.
    c->statusBar = bar->GetGameObject();
    auto* back = c->statusBar->AddComponent<engine::Image>();
    back->SetSprite(engine::SpriteRegistry::Find("buildinginfo/bar_back_b6"));
    back->SetType(engine::Image::Type::Sliced);
    // The fill lies 4 inside the frame on each side: W - 40 wide in a bar of W - 32, and 16 high
    // in one of 24.
    c->barFill = Picture(c->statusBar, "Fill", {4, -4}, {W - 2 * PAD - 20, 16}, "buildinginfo/bar_fill");
    // Picture has just switched proportions on, which would let the fill shrink inside its
    // rectangle; a bar has to cover its full length. Filled from the left, it then shows as much
    // of its width as the fill amount says.
    c->barFill->SetPreserveAspect(false);
    c->barFill->SetType(engine::Image::Type::Filled);
    c->barFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    c->barFill->SetFillOrigin(engine::Image::FillOrigin::Left);
    c->barStatus = HudStyle::Text(card, "Status", {PAD, -102}, {W - 2 * PAD, 24}, 16, false);
    c->barStatus->SetAlignment(engine::UiAlignment::MiddleCenter);
    return card;
}

engine::GameObject* BuildMarket(engine::Transform* parent) {
    // 40 for the title, five days of 30 and 12 below make 202. The 5 is the loop's count too, so
    // the two must change together.
    engine::GameObject* card = CardRoot("MarketInfo", parent, 40 + 5 * 30 + 12);
    auto* c = card->AddComponent<MarketInfoDisplay>();
    c->header = Title(card, "Header");
    for (int day = 0; day < 5; ++day) {
        // Day 0 starts right under the title at -40 and day 4 at -40 - 120 = -160, ending at 190.
        engine::RectTransform* row =
            HudStyle::Place("Day" + std::to_string(day), card, {PAD, -40.0f - 30.0f * day}, {W - 2 * PAD, 30});
        // The crowd word comes first, so a day's first label is the one the card writes.
        engine::Label* crowd = HudStyle::Text(row->GetGameObject(), "Text", {78, 0}, {W - 2 * PAD - 80, 30}, 18, false);
        crowd->SetAlignment(engine::UiAlignment::MiddleLeft);
        engine::Label* name = HudStyle::Text(row->GetGameObject(), "Day", {4, 0}, {40, 30}, 18, true);
        name->SetRichText(true);
        // The day's text is written while the card is built, since it depends on the row number
        // alone; the crowd label stays without text.
        name->SetText(InGameTimer::GetDayTextIcon(day));
        Picture(row->GetGameObject(), "Visitors", {44, -3}, {26, 26}, "buildinginfo/visitors");
        // Pushed in loop order, so days[3] is the row of day 3.
        c->days.push_back(row->GetGameObject());
    }
    return card;
}

// A store's goods, two to a row: the island storage and the mansion's cellar.
engine::GameObject* StorageCard(const char* rootName, engine::Transform* parent) {
    // The height covers the title of 40 and 12 more. Goods lines come from lineTemplate and need
    // height beyond that.
    engine::GameObject* card = CardRoot(rootName, parent, 52);
    auto* c = card->AddComponent<StorageInfoDisplay>();
    c->name = Title(card, "Name");
    // Goes through Load, which registers the templates if needed and logs a warning when the name
    // is not found.
    c->lineTemplate = InfoCardLayouts::Load(InfoCardLayouts::RESOURCE_LINE);
    return card;
}

engine::GameObject* BuildTradePost(engine::Transform* parent) {
    // The height is taken from the display class, so the size of a card without goods lines is
    // defined in one place.
    engine::GameObject* card = CardRoot("TradePostInfo", parent, TradePostInfoDisplay::FIXED_HEIGHT);
    auto* c = card->AddComponent<TradePostInfoDisplay>();
    c->name = Title(card, "Name");
    c->newItemsOn = Line(card, "NewItems", -40, 16);
    // The cash sits on the card's foot, below however many lines the post trades.
    engine::Label* money = GoldLine(card, 0);
    // The label came back from GoldLine, so the row to move is its parent. With anchors and pivot
    // on the card's bottom-left corner the row stays 8 above the foot when the card's height
    // changes. The y of 0 given to GoldLine is replaced here.
    if (auto* row = dynamic_cast<engine::RectTransform*>(money->GetTransform()->Parent())) {
        row->SetAnchors({0, 0}, {0, 0});
        row->SetPivot({0, 0});
        row->SetAnchoredPosition({PAD, 8});
    }
    c->moneyLeft = money;
    c->lineTemplate = InfoCardLayouts::Load(InfoCardLayouts::PRICE_LINE);
    return card;
}

// The root is made by hand because CardRoot uses the width W, while this panel is 460 wide.
engine::GameObject* BuildExchange(engine::Transform* parent) {
    constexpr float width = 460.0f;
    engine::RectTransform* rect = engine::RectTransform::Create("TradePostExchange", parent);
    rect->SetSizeDelta({width, 196});
    engine::GameObject* panel = rect->GetGameObject();
    auto* back = panel->AddComponent<engine::Image>();
    back->SetSprite(engine::SpriteRegistry::Find("buildinginfo/card_b16"));
    back->SetType(engine::Image::Type::Sliced);
    auto* c = panel->AddComponent<TradePostMapSceneInfoDisplay>();
    c->header = HudStyle::Text(panel, "Header", {0, 0}, {width, 40}, 24, true);
    c->header->SetAlignment(engine::UiAlignment::MiddleCenter);
    c->newItemsOn = HudStyle::Text(panel, "NewItems", {PAD + 6, -40}, {width - 32, 28}, 16, false);
    c->newItemsOn->SetRichText(true);
    // The number in the sprite's name is the price level and getPricingSprite uses it as the
    // index, so the pictures must run from cheap at 0 to very expensive at 4.
    for (int i = 0; i < 5; ++i) c->priceSprites[static_cast<size_t>(i)] =
        engine::SpriteRegistry::Find("buildinginfo/price_" + std::to_string(i));
    for (int i = 0; i < InfoCardLayouts::EXCHANGE_ITEMS; ++i) {
        // Slots are 64 wide at steps of 72, so 8 stay free between them: slot 0 starts at 16, slot
        // 1 at 88, slot 2 at 160. Their number is fixed, and Init hides the ones without a good.
        engine::RectTransform* slot =
            HudStyle::Place("Item" + std::to_string(i), panel, {PAD + 6 + 72.0f * i, -72}, {64, 88});
        engine::GameObject* item = slot->GetGameObject();
        auto* strip = item->AddComponent<engine::Image>();
        strip->SetSprite(engine::SpriteRegistry::Find("buildinginfo/line_b6"));
        strip->SetType(engine::Image::Type::Sliced);
        auto* display = item->AddComponent<InfoDayDisplay>();
        display->resourceImage = Picture(item, "Icon", {8, -4}, {48, 48}, "");
        // The middle level is just the starting picture; Init replaces it with the one for the
        // believed price.
        display->additionalPriceImage = Picture(item, "Price", {16, -54}, {32, 32}, "buildinginfo/price_2");
        // The mark overlaps the icon's lower right corner and the price picture's upper right one.
        // The display keeps its object and not the image, because Init switches it on and off as a
        // whole.
        engine::Image* mark = Picture(item, "Unknown", {44, -46}, {22, 22}, "buildinginfo/unknown_price");
        display->unknownPriceIndicator = mark->GetGameObject();
        // Slot order is goods order: Init pairs itemDisplays[j] with the post's good j.
        c->itemDisplays.push_back(display);
    }
    // The slots end at 72 + 88 = 160, so the tax line starts 4 below them and ends at 192 of 196.
    c->taxDisplay = HudStyle::Text(panel, "Tax", {PAD + 6, -164}, {width - 32, 28}, 16, false);
    return panel;
}

// The CARDS table takes builders with the parent as their one argument, so a small wrapper
// supplies the root name that tells the two storage cards apart.
engine::GameObject* BuildStorage(engine::Transform* parent) { return StorageCard("StorageInfo", parent); }
engine::GameObject* BuildMansion(engine::Transform* parent) { return StorageCard("MansionInfo", parent); }

// A ruin's name and what its next restoration step costs: the lighthouse and the garden.
engine::GameObject* RestorationCard(const char* rootName, engine::Transform* parent) {
    engine::GameObject* card = CardRoot(rootName, parent, 150);
    auto* c = card->AddComponent<LighthouseInfoDisplay>();
    c->header = Title(card, "Header");
    engine::RectTransform* costs = engine::RectTransform::Create("Costs", card);
    // Hangs from the middle of the card's top edge, so the cost block stays centred whatever the
    // card's width.
    costs->SetAnchors({0.5f, 1}, {0.5f, 1});
    costs->SetSizeDelta({W - 2 * PAD, 100});
    // The costs have a component of their own on a child object, and the card's display reaches it
    // through rc. It must be assigned before the lines below use it.
    c->rc = costs->GetGameObject()->AddComponent<ResourceCostDisplays>();
    c->rc->header = HudStyle::Text(costs->GetGameObject(), "Header", {0, 0}, {W - 2 * PAD, 28}, 18, false);
    c->rc->header->SetAlignment(engine::UiAlignment::MiddleCenter);
    // This is the cost line of the HUD and not one of the templates registered here. The
    // production card uses it too, so a change to it shows on both.
    c->rc->lineItem = HudLayout::CostLineTemplate();
    return card;
}

engine::GameObject* BuildLighthouse(engine::Transform* parent) { return RestorationCard("LighthouseInfo", parent); }
engine::GameObject* BuildBotanical(engine::Transform* parent) { return RestorationCard("BotanicalInfo", parent); }

// What a gatherer or workshop makes a day, two goods to a row under "goods produced".
engine::GameObject* BuildProduction(engine::Transform* parent) {
    // The second line ends at 40 + 26 = 66, which leaves 54 for goods made from lineItem.
    engine::GameObject* card = CardRoot("ProductionInfo", parent, 120);
    auto* c = card->AddComponent<ProductionBuildingDisplay>();
    c->header = Title(card, "Header");
    c->subheader = HudStyle::Text(card, "Subheader", {0, -40}, {W, 26}, 16, false);
    c->subheader->SetAlignment(engine::UiAlignment::MiddleCenter);
    c->lineItem = HudLayout::CostLineTemplate();
    return card;
}

// Has the measures of the refuel card, 92 high with its value at -42, but shows a water drop and a
// font size of 20 where the coin line has 24.
engine::GameObject* BuildWaterTower(engine::Transform* parent) {
    engine::GameObject* card = CardRoot("WaterTowerInfo", parent, 92);
    auto* c = card->AddComponent<WaterTowerInfoDisplay>();
    c->header = Title(card, "Header");
    c->waterValue = ValueLine(card, "Water", -42, "hud/water_drop", 20);
    return card;
}

// A card that only names its building: a picture on the left and the one label the processor
// writes. The picture comes first in the tree, so the label stays the card's first text.
engine::GameObject* LabelCard(engine::Transform* parent, const std::string& sprite) {
    constexpr float height = 68.0f;
    engine::GameObject* card = CardRoot("LabelInfo", parent, height);
    // Without a picture the label starts at 10 and is W - 20 wide. With one, the picture covers 12
    // to 64, and the label starts at 70 and is W - 80 wide.
    float left = PAD;
    if (!sprite.empty()) {
        Picture(card, "Picture", {PAD + 2, -8}, {52, 52}, sprite);
        left = PAD + 60;
    }
    // The label is as high as the card, so the middle alignment centres it vertically as well;
    // wrapping lets a long name take more than one line.
    engine::Label* label = HudStyle::Text(card, "Label", {left, 0}, {W - left - PAD, height}, 22, true);
    label->SetAlignment(engine::UiAlignment::MiddleCenter);
    label->SetWrap(true);
    return card;
}

// These cards differ in name and picture alone, so a row of data replaces a builder for each.
struct LabelCardEntry {
    const char* name;
    const char* sprite;
};

// A new label card needs just an entry: Register and LabelCards both loop over this table.
constexpr LabelCardEntry LABEL_CARDS[] = {
    {InfoCardLayouts::FOREST, "buildinginfo/forest"},
    {InfoCardLayouts::APPLE_GARDEN, "buildinginfo/apples"},
    {InfoCardLayouts::GEM_MINE, "buildinginfo/gems"},
    {InfoCardLayouts::IRON_MINE, "buildinginfo/iron"},
    {InfoCardLayouts::STONE_MINE, "buildinginfo/stone"},
    {InfoCardLayouts::SAND_PIT, "buildinginfo/sand"},
    {InfoCardLayouts::SPICE_FIELD, "buildinginfo/spices"},
    {InfoCardLayouts::TEA_FIELD, "buildinginfo/tea"},
    {InfoCardLayouts::WHEAT_FIELD, "buildinginfo/wheat"},
    {InfoCardLayouts::ABANDONED_TRADE_POST, "buildinginfo/abandoned"},
    {InfoCardLayouts::LAKE, "hud/water_drop"},
    {InfoCardLayouts::HOUSE, "buildinginfo/house"},
    {InfoCardLayouts::SHIP_SHOP, "buildinginfo/ship"},
    {InfoCardLayouts::SHIP_WORKSHOP, "buildinginfo/workshop"},
    {InfoCardLayouts::TRADE_GUILD, "hud/ticket"},
    {InfoCardLayouts::POST_OFFICE, "buildinginfo/letter"},
    {InfoCardLayouts::GIANTS, "buildinginfo/giant"},
    {InfoCardLayouts::HANDS, "buildinginfo/hands"},
    {InfoCardLayouts::HUB_STATUE, "buildinginfo/statue"},
    {InfoCardLayouts::SHIPWRECK, "buildinginfo/shipwreck"},
    {InfoCardLayouts::CARROT, "buildinginfo/carrot"},
    {InfoCardLayouts::HUGE_FISH, "buildinginfo/fish"},
    {InfoCardLayouts::WISEMEN, "buildinginfo/wisemen"},
};

// A plain function pointer lets the table be constexpr. A builder that needs another argument gets
// a wrapper, as StorageCard does.
struct CardEntry {
    const char* name;
    engine::GameObject* (*build)(engine::Transform*);
};

// The storage and trade post builders load the first two entries by name, so without them those
// cards would have no valid line template.
constexpr CardEntry CARDS[] = {
    {InfoCardLayouts::RESOURCE_LINE, BuildResourceLine},
    {InfoCardLayouts::PRICE_LINE, BuildPriceLine},
    {InfoCardLayouts::BANK, BuildBank},
    {InfoCardLayouts::CHICKEN, BuildChicken},
    {InfoCardLayouts::COMPANY_OFFICE, BuildCompanyOffice},
    {InfoCardLayouts::INN, BuildInn},
    {InfoCardLayouts::LIGHTHOUSE, BuildLighthouse},
    {InfoCardLayouts::MARKET, BuildMarket},
    {InfoCardLayouts::FUEL_DEPOT, BuildRefuel},
    {InfoCardLayouts::STORAGE, BuildStorage},
    {InfoCardLayouts::MANSION, BuildMansion},
    {InfoCardLayouts::BOTANICAL, BuildBotanical},
    {InfoCardLayouts::GENERIC_PRODUCTION, BuildProduction},
    {InfoCardLayouts::WATER_TOWER, BuildWaterTower},
    {InfoCardLayouts::TRADE_POST, BuildTradePost},
    {InfoCardLayouts::TRADE_POST_EXCHANGE, BuildExchange},
};

// Tells Load whether the templates have been registered; Register sets it.
bool registered = false;

}  // namespace

void InfoCardLayouts::Register() {
    // Set before the loops, so a Load reached during registration goes straight to the lookup and
    // does not start Register a second time.
    registered = true;
    for (const CardEntry& entry : CARDS) engine::Prefab::Register(std::string(FOLDER) + entry.name, entry.build);
    for (const LabelCardEntry& entry : LABEL_CARDS) {
        // Copied into a string that the lambda then owns, so the builder does not depend on the
        // loop variable when it runs later.
        const std::string sprite = entry.sprite;
        engine::Prefab::Register(std::string(FOLDER) + entry.name,
                                 [sprite](engine::Transform* parent) { return LabelCard(parent, sprite); });
    }
}

// Gives the short names without FOLDER, in table order and in the form Load expects. The cards
// from CARDS are not among them.
std::vector<std::string> InfoCardLayouts::LabelCards() {
    std::vector<std::string> names;
    for (const LabelCardEntry& entry : LABEL_CARDS) names.emplace_back(entry.name);
    return names;
}

// Takes the short name, such as BANK, and puts FOLDER before it just as Register does. An unknown
// name gives a warning in the log and an invalid prefab, so a caller unsure of the name has to
// test IsValid.
engine::Prefab InfoCardLayouts::Load(const std::string& cardName) {
    if (!registered) Register();
    engine::Prefab prefab = engine::Prefab::Find(FOLDER + cardName);
    if (!prefab.IsValid()) engine::Log::Warning("InfoCardLayouts.Load: no card template " + cardName);
    return prefab;
}

}  // namespace velmora
