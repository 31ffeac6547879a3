/*
 * Builds the ship shop, the purchase choice, the fleet list and the skill tree as object trees
 * under a canvas. Each window builder makes an overlay with a sliding panel, adds the window's
 * component to the overlay, fills that component's public pointers with the parts it creates, and
 * returns it with the overlay switched off. Input reaches the components through callbacks that
 * hold handles, so a destroyed target is skipped. The shop builds its choice window first and
 * keeps a pointer to it; the fleet list registers its row template before looking it up.
 */
#include "trade/layout/ShipShopLayout.h"

#include <string>
#include <utility>
#include <vector>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/CharacterSkillWindow.h"
#include "trade/ShipFleetMenu.h"
#include "trade/ShipFleetMenuButton.h"
#include "trade/ShipPurchaseMenu.h"
#include "trade/ShipPurchasedMenu.h"
#include "trade/ShipStatsDisplay.h"
#include "trade/SkillUpgradeButton.h"
#include "trade/layout/ShipPanelLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/SingletonPanelManager.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Gives null for a null button or for one without a label, so callers test the result before
// styling it.
engine::Label* LabelOf(engine::Button* button) {
    return button ? button->GetGameObject()->GetComponentInChildren<engine::Label>(true) : nullptr;
}

// A choice's caption: one line at a size that keeps the longest island names inside.
engine::Label* ChoiceLabel(engine::Button* button) {
    engine::Label* label = LabelOf(button);
    if (label) {
        label->SetFontSize(22);
        label->SetWrap(false);
    }
    return label;
}

// A button of a window's grid menu: a wood button at a place given from the window's centre.
engine::Button* GridButton(GamepadMultiRowMenu* menu, int row, const std::string& name, Vector2 at, Vector2 size,
                           const std::string& caption, std::function<void()> action) {
    engine::Button* button = MenuLayouts::MakeButton(name, menu->GetGameObject(), at, size, caption);
    button->OnClick().AddListener(std::move(action));
    // The row number decides which buttons stand side by side for grid navigation: the shop passes
    // 0 for its four buttons, while the choice window passes 0, 1 and 2 for its stacked ones.
    menu->Add(button, row);
    return button;
}

// Turns a member function into a button callback. The handle is resolved at each press, not when
// the callback is made, so a button that outlives its target does nothing instead of calling
// through a dangling pointer.
template <typename T>
std::function<void()> Call(T* target, void (T::*action)()) {
    const engine::Handle<T> self(target);
    return [self, action] {
        if (T* t = self.Get()) (t->*action)();
    };
}

engine::Label* StatLine(GameObject* parent, const std::string& name, float y) {
    engine::Label* label = HudStyle::Text(parent, name, {0, y}, {420, 30}, 22, false);
    label->SetWrap(false);
    return label;
}

// Builds one caravan's row, and runs as the body of the FLEET_ENTRY template. It depends on
// nothing but the parent, so rows can be made long after the list window was built.
GameObject* FleetEntry(engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("FleetEntry", parent);
    // Anchored to the middle of the parent's top edge with the pivot in the row's own centre: a
    // row 80 high needs y = -40 to sit flush with that edge.
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({340, 80});
    GameObject* go = rect->GetGameObject();
    // Neither the frame nor the ship picture takes raycasts, so they cannot catch the pointer in
    // place of the buttons.
    HudStyle::Sliced(go, "ui/frame_light_b8")->SetRaycastTarget(false);
    auto* entry = go->AddComponent<ShipFleetMenuButton>();
    RectTransform* ship = HudStyle::Place("Ship", go, {8, -8}, {76, 64});
    entry->shipImage = ship->GetGameObject()->AddComponent<engine::Image>();
    entry->shipImage->SetPreserveAspect(true);
    entry->shipImage->SetRaycastTarget(false);
    entry->shipName = HudStyle::Text(go, "Name", {96, -6}, {236, 26}, 20, true);
    entry->shipName->SetWrap(false);
    const engine::Handle<ShipFleetMenuButton> self(entry);
    // Makes one of the row's three buttons and wires its press, selection and pointer exit. The
    // outer lambda may capture by reference because it runs only inside this function; the
    // callbacks it stores live on, so they copy the handle, the hint number and the method
    // pointer.
    const auto part = [&](const char* name, const char* caption, float x, int32_t hint,
                          void (ShipFleetMenuButton::*action)(), void (ShipFleetMenuButton::*show)()) {
        // x counts from the row's centre. Buttons 76 wide at -34, 46 and 126 leave gaps of 4 and
        // span -72 to 164, just inside the row's half width of 170.
        engine::Button* button = MenuLayouts::MakeButton(name, go, {x, -16}, {76, 32}, T(caption));
        if (engine::Label* label = LabelOf(button)) {
            label->SetFontSize(16);
            label->SetWrap(false);
        }
        button->OnClick().AddListener(Call(entry, action));
        // Reuses a grid cell that the button already carries, so that it does not end up with two.
        auto* cell = button->GetGameObject()->GetComponent<MultirowMenuButton>();
        if (!cell) cell = button->GetGameObject()->AddComponent<MultirowMenuButton>();
        // Selecting the button shows its hint; the two position arguments are not needed for that.
        cell->buttonSelected = [self, show](int, int) {
            if (ShipFleetMenuButton* e = self.Get()) (e->*show)();
        };
        auto* trigger = button->GetGameObject()->AddComponent<engine::EventTrigger>();
        // Leaving with the pointer passes this button's own hint number, since the three buttons
        // share one entry component.
        trigger->Add(engine::EventTrigger::Type::PointerExit, [self, hint](engine::PointerEventData&) {
            if (ShipFleetMenuButton* e = self.Get()) e->HideHint(hint);
        });
        return button;
    };
    entry->plotRouteButton = part("Route", "fleet_route", -34, ShipFleetMenuButton::CARAVAN_HINT,
                                  &ShipFleetMenuButton::OnClickSetRoutes, &ShipFleetMenuButton::ShowCaravanRouteHint);
    entry->sellButton = part("Sell", "fleet_sell", 46, ShipFleetMenuButton::SELL_HINT, &ShipFleetMenuButton::OnClickSell,
                             &ShipFleetMenuButton::ShowSellHint);
    entry->seeStorageButton = part("Hold", "fleet_hold", 126, ShipFleetMenuButton::STORAGE_HINT,
                                   &ShipFleetMenuButton::OnClickStorage, &ShipFleetMenuButton::ShowStorageHint);
    return go;
}

// Listed with the scene's single panels, so the wise men's ship offer finds the choice window.
void ListPanel(SingletonPanel* panel) {
    // Without a manager the window is still built but stays unlisted, so the manager has to exist
    // before the builders run.
    if (SingletonPanelManager* registry = SingletonPanelManager::instance())
        registry->singletonPanelList.emplace_back(panel);
}

// The skills in three columns, each a chain of skills that build on one another where they do.
const std::vector<std::vector<const char*>>& SkillColumns() {
    // The outer index is the column and the inner index the row, both on screen and in the grid
    // menu, so moving a key moves its button in both. The key also becomes the button's skill_id
    // and the name of its row object.
    static const std::vector<std::vector<const char*>> columns = {
        {"travel_time", "fuel_efficiency", "tax_optimization", "plentiful", "market_percentage", "market_bargaining"},
        {"gatherer", "tool_durability", "farmer", "mine_supervisor", "glassmaker", "blacksmith"},
        {"recruiter", "economical", "island_expansion", "upgrade_efficiency", "baker", "banking"},
    };
    return columns;
}

}  // namespace

void ShipShopLayout::RegisterTemplates() {
    // Stores the builder under a name; no row is created here.
    engine::Prefab::Register(FLEET_ENTRY, [](engine::Transform* p) { return FleetEntry(p); });
}

ShipPurchasedMenu* ShipShopLayout::BuildPurchaseChoice(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("ShipChoice", canvas);
    GamepadMultiRowMenu* menu = MenuLayouts::MakeSlidingPanel(overlay, {760, 400});
    auto* choice = overlay->AddComponent<ShipPurchasedMenu>();
    choice->menuOverlay = overlay;
    choice->menu = menu;
    // The cast gives null if the transform is not a RectTransform.
    choice->menuContainer = dynamic_cast<RectTransform*>(menu->GetTransform());
    ListPanel(choice);
    // Paid only with the choice, so there is no way out but the three answers.
    menu->onCancelButton = nullptr;
    GameObject* window = menu->GetGameObject();
    HudStyle::Text(window, "Title", {24, -18}, {712, 36}, 28, true)->SetText(T("ship_choice_title"));
    // Captions start empty and the component keeps the labels, so the text can be set later
    // without rebuilding the buttons. Centres at 60, -20 and -100 leave 16 between buttons 64
    // high.
    choice->sellOldShipLabel = ChoiceLabel(
        GridButton(menu, 0, "Sell", {0, 60}, {700, 64}, "", Call(choice, &ShipPurchasedMenu::SellOldShip)));
    // KeepOld calls CaravanNewShip, and KeepNew below calls CaravanOldShip: the object's name
    // tells which ship stays, the method which one goes, so the pairs look crossed but agree.
    choice->sendOffNewLabel = ChoiceLabel(
        GridButton(menu, 1, "KeepOld", {0, -20}, {700, 64}, "", Call(choice, &ShipPurchasedMenu::CaravanNewShip)));
    choice->sendOffOldLabel = ChoiceLabel(
        GridButton(menu, 2, "KeepNew", {0, -100}, {700, 64}, "", Call(choice, &ShipPurchasedMenu::CaravanOldShip)));
    overlay->SetActive(false);
    return choice;
}

ShipPurchaseMenu* ShipShopLayout::BuildShipShop(engine::Canvas* canvas) {
    engine::BuildScope build;
    // The caller gets only the shop back and reaches the choice window through purchasedShipMenu.
    ShipPurchasedMenu* choice = BuildPurchaseChoice(canvas);
    GameObject* overlay = MenuLayouts::MakeOverlay("ShipShop", canvas);
    GamepadMultiRowMenu* menu = MenuLayouts::MakeSlidingPanel(overlay, {1000, 620});
    auto* shop = overlay->AddComponent<ShipPurchaseMenu>();
    shop->menuOverlay = overlay;
    shop->shipMenu = menu;
    shop->purchasedShipMenu = choice;
    shop->canvas = dynamic_cast<RectTransform*>(canvas->GetTransform());
    ListPanel(shop);
    GameObject* window = menu->GetGameObject();
    HudStyle::Text(window, "Title", {24, -18}, {952, 36}, 28, true)->SetText(T("ship_shop_title"));
    // Centred 230 left of the middle, the picture spans -422 to -38. The stats block starts 540
    // from the left edge of a panel 1000 wide, which is 40 right of the middle, so the two do not
    // overlap.
    RectTransform* ship = MenuLayouts::MakeCentered("Ship", window, {-230, 30}, {384, 256});
    shop->shipImage = ship->GetGameObject()->AddComponent<engine::Image>();
    shop->shipImage->SetPreserveAspect(true);
    shop->shipImage->SetRaycastTarget(false);

    RectTransform* stats = HudStyle::Place("Stats", window, {540, -76}, {430, 420});
    GameObject* s = stats->GetGameObject();
    auto* display = s->AddComponent<ShipStatsDisplay>();
    display->shipSize = HudStyle::Text(s, "Size", {0, 0}, {420, 34}, 26, true);
    display->maxShipFuel = StatLine(s, "Fuel", -44);
    display->fuelConsumption = StatLine(s, "Use", -80);
    display->storageSize = StatLine(s, "Hold", -116);
    display->necessaryCrewSize = StatLine(s, "Crew", -152);
    display->maxCrewSize = StatLine(s, "MaxCrew", -188);
    display->maxUpgradeSlots = StatLine(s, "Modules", -224);
    display->maxSpeed = StatLine(s, "Speed", -260);
    display->goldCost = HudStyle::Text(s, "Price", {0, -306}, {420, 34}, 26, true);
    shop->shipStatsDisplay = display;

    // Left, Buy and Right sit under the picture with Buy on its centre line at -230. They span
    // -460 to -340, -320 to -140 and -120 to 0, so a wider button needs the gaps of 20 adjusted.
    // Close stands apart on the right.
    GridButton(menu, 0, "Left", {-400, -240}, {120, 56}, "<", Call(shop, &ShipPurchaseMenu::GoLeft));
    GridButton(menu, 0, "Buy", {-230, -240}, {180, 56}, T("confirm_purchase"),
               Call(shop, &ShipPurchaseMenu::ConfirmPurchase));
    GridButton(menu, 0, "Right", {-60, -240}, {120, 56}, ">", Call(shop, &ShipPurchaseMenu::GoRight));
    GridButton(menu, 0, "Close", {330, -240}, {200, 56}, T("button_close"), Call(shop, &ShipPurchaseMenu::Close));
    // Cancel runs the same method as the Close button, so both ways out behave alike.
    menu->onCancelButton = Call(shop, &ShipPurchaseMenu::Close);

    // Takes types and sprite names from the table in ShipPanelLayout, so a ship type added there
    // reaches the shop without a change here.
    for (const auto& [type, sprite] : ShipPanelLayout::ShipPictures())
        shop->shipSprites.push_back({type, engine::SpriteRegistry::Find(sprite)});
    overlay->SetActive(false);
    return shop;
}

ShipFleetMenu* ShipShopLayout::BuildFleetList(engine::Canvas* canvas) {
    // Has to run before the lookup of FLEET_ENTRY below, which fills the prefab pointer the list
    // makes its rows from.
    RegisterTemplates();
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("FleetList", canvas);
    GamepadMultiRowMenu* menu = MenuLayouts::MakeSlidingPanel(overlay, {800, 720});
    auto* fleet = overlay->AddComponent<ShipFleetMenu>();
    fleet->menuOverlay = overlay;
    fleet->menu = menu;
    fleet->menuContainer = dynamic_cast<RectTransform*>(menu->GetTransform());
    fleet->shiphandlingButtonPrefab = engine::Prefab::Find(FLEET_ENTRY);
    GameObject* window = menu->GetGameObject();
    fleet->caravanWindowHeader = HudStyle::Text(window, "Header", {24, -18}, {752, 36}, 28, true);
    // Made without GridButton, so it is given no menu row here; the component receives its object
    // as closeButton instead.
    engine::Button* close = MenuLayouts::MakeButton("Close", window, {0, -310}, {200, 56}, T("button_close"));
    close->OnClick().AddListener(Call(fleet, &ShipFleetMenu::Close));
    fleet->closeButton = close->GetGameObject();
    menu->onCancelButton = Call(fleet, &ShipFleetMenu::Close);
    overlay->SetActive(false);
    return fleet;
}

CharacterSkillWindow* ShipShopLayout::BuildSkillTree(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("SkillTree", canvas);
    GamepadMultiRowMenu* menu = MenuLayouts::MakeSlidingPanel(overlay, {1120, 700});
    auto* tree = overlay->AddComponent<CharacterSkillWindow>();
    tree->menuOverlay = overlay;
    tree->characterMenu = menu;
    GameObject* window = menu->GetGameObject();
    HudStyle::Text(window, "Title", {24, -18}, {700, 36}, 28, true)->SetText(T("skill_tree_title"));
    tree->spareKnwoledgePoints = HudStyle::Text(window, "Points", {24, -58}, {700, 30}, 22, false);
    RectTransform* track = HudStyle::Place("Progress", window, {740, -64}, {340, 20});
    track->GetGameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(0x5a, 0x3e, 0x26));
    // The fill covers the whole track and is cut by its fill amount rather than resized: at one
    // half, 170 of the 340 width shows. The Filled type is what makes the method and origin below
    // take effect.
    RectTransform* fill = RectTransform::Create("Fill", track->GetGameObject());
    fill->StretchToParent();
    tree->levelProgress = fill->GetGameObject()->AddComponent<engine::Image>();
    tree->levelProgress->SetColor(engine::Color::FromBytes(0x3f, 0x9a, 0x4a));
    tree->levelProgress->SetType(engine::Image::Type::Filled);
    tree->levelProgress->SetFillMethod(engine::Image::FillMethod::Horizontal);
    tree->levelProgress->SetFillOrigin(engine::Image::FillOrigin::Left);

    // Each skill button fills a holder in a row of a column; its hint opens on the row, half a
    // column to the right of the holder.
    RectTransform* skills = HudStyle::Place("Skills", window, {24, -104}, {1072, 500});
    const std::vector<std::vector<const char*>>& columns = SkillColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        // Columns 344 wide start at 0, 360 and 720, so the third ends at 1064 within the 1072 of
        // the holder. Rows step by 80, so the sixth starts at -400 and ends at -470 within the
        // height of 500.
        RectTransform* column =
            HudStyle::Place("Column" + std::to_string(c), skills->GetGameObject(), {static_cast<float>(c) * 360.f, 0},
                            {344, 500});
        for (size_t r = 0; r < columns[c].size(); ++r) {
            const char* key = columns[c][r];
            // Row, then the button filling it: a hint opens on the row, beside the button.
            RectTransform* row = HudStyle::Place(key, column->GetGameObject(), {0, -static_cast<float>(r) * 80.f},
                                                 {344, 70});
            RectTransform* holder = RectTransform::Create("Holder", row->GetGameObject());
            holder->StretchToParent();
            RectTransform* cell = RectTransform::Create("Button", holder->GetGameObject());
            cell->StretchToParent();
            GameObject* go = cell->GetGameObject();
            engine::Image* face = HudStyle::Sliced(go, "ui/button_wood_b16");
            auto* button = go->AddComponent<engine::Button>();
            // The button shows its states on this image, which is also what the pointer hits, as
            // both labels have raycasts turned off.
            button->SetTargetGraphic(face);
            auto* skill = go->AddComponent<SkillUpgradeButton>();
            skill->skill_id = key;
            engine::Label* name = HudStyle::Text(go, "Name", {14, -8}, {250, 54}, 20, true, true);
            name->SetRaycastTarget(false);
            skill->levelIndicator = HudStyle::Text(go, "Level", {266, -18}, {70, 34}, 22, true, true);
            skill->levelIndicator->SetRaycastTarget(false);
            button->OnClick().AddListener(Call(skill, &SkillUpgradeButton::OnPress));
            auto* gridCell = go->AddComponent<MultirowMenuButton>();
            const engine::Handle<SkillUpgradeButton> self(skill);
            // Moving the grid selection here notifies the skill without pressing it; only a click
            // runs OnPress.
            gridCell->buttonSelected = [self](int, int) {
                if (SkillUpgradeButton* b = self.Get()) b->OnSelect();
            };
            skill->nameLabel = name;
            // The row index is shared across columns, so travel_time, gatherer and recruiter form
            // row 0. Filling column by column adds each row's buttons from left to right.
            menu->Add(button, static_cast<int>(r));
        }
    }
    engine::Button* close = MenuLayouts::MakeButton("Close", window, {0, -310}, {200, 56}, T("button_close"));
    close->OnClick().AddListener(Call(tree, &CharacterSkillWindow::Close));
    // Takes the first row number after the skills: six keys use rows 0 to 5, so Close gets 6. This
    // reads the first column only, so no other column may be longer, or its extra skills would
    // share the row with Close.
    menu->Add(close, static_cast<int>(columns.front().size()));
    menu->onCancelButton = Call(tree, &CharacterSkillWindow::Close);
    overlay->SetActive(false);
    return tree;
}

}  // namespace velmora
