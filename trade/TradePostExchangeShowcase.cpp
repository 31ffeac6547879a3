/*
 * Stages two exchange scenes, one at a trade post and one at a seller of goods priced in gold.
 * Each builder lays out the canvases, the window templates and the exchange screen, then attaches
 * a starter with pointers to what it needs. When the starter runs, it fills the shared static
 * state, opens the exchange on it and presses a few slots so that the windows show a trade in
 * progress. The open windows work on that state's containers, so it must outlive them.
 */
#include "trade/TradePostExchangeShowcase.h"

#include <memory>

#include "core/GameSession.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/ContainerControls.h"
#include "trade/ResourceSlotUI.h"
#include "trade/TradePost.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiSession.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "trade_post_exchange";
constexpr const char* kPurchaseScene = "trade_purchase";

// What the scene shows; it outlives the scene's objects.
struct ShowcaseState {
    // Set only when no resource loader was active; otherwise the existing one serves both scenes.
    std::unique_ptr<ResourceLoader> catalogue;
    GameSession session;
    std::unique_ptr<ShipData> ship;
    TradePostTileStruct post;
    ResourceContainer sellerGoods{6};
    // What the seller asks for each good, kept here beside the goods so that both are filled in
    // one place.
    ContainerControls::PriceLookup prices;
};

// Created on first use and kept until the program ends, so pointers to the post, the goods and the
// session stay valid across scenes.
ShowcaseState& State() {
    static ShowcaseState state;
    return state;
}

// Prepares the data of both scenes, whichever of them is starting. The ship is made new, while the
// post and the seller's goods are members that persist and so are emptied before they are stocked.
void Fill(ShowcaseState& state) {
    if (!ResourceLoader::activeLoader)
        state.catalogue =
            std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    // Looks up each good's stack size in the active loader, so it can be used only after the
    // loader has been set up above.
    const auto add = [](ResourceContainer& into, const char* key, int32_t amount) {
        into.Add(key, amount, ResourceLoader::activeLoader->GetStackSize(key));
    };
    state.ship = std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 12, 4, 4, 6, 40, 50.f, 50.f, 0.5f, 3, 2000, 60.f);
    // The order matters: the starter presses slots by number and expects the wood in slot 0 and
    // the tea in slot 3.
    add(state.ship->mainShipContainer, "res_wood", 24);
    add(state.ship->mainShipContainer, "res_apple", 9);
    add(state.ship->mainShipContainer, "res_bread", 6);
    add(state.ship->mainShipContainer, "res_tea", 12);
    state.post.tradeableItems = {{"res_wood", 4}, {"res_tea", 3}, {"res_stone", 1}, {"res_iron", 2}};
    // Clears what an earlier run left behind, which would otherwise add up with the amounts below.
    state.post.tileItems.Clear();
    add(state.post.tileItems, "res_stone", 20);
    add(state.post.tileItems, "res_iron", 8);
    add(state.post.tileItems, "res_tea", 5);
    state.post.incomeTax = 20;
    state.post.discountLevel = 1;
    state.post.moneyleft = 640;
    state.session.resources.ChangeMoneyBy(1250);
    state.session.markedItems = {"res_tea"};
    using Line = ResourceCostHint::ResourceCostRecord;
    // Each good costs a single kind of resource, gold, though the lookup holds a list of costs per
    // good.
    state.prices = {{"res_medicine", {Line(200, Line::resType::resource, "gold")}},
                    {"res_gem", {Line(75, Line::resType::resource, "gold")}},
                    {"res_brick", {Line(150, Line::resType::resource, "gold")}},
                    {"res_lumber", {Line(60, Line::resType::resource, "gold")}}};
    state.sellerGoods.Clear();
    // Medicine comes first and gems second, which is the slot order PurchaseStarter relies on.
    add(state.sellerGoods, "res_medicine", 3);
    add(state.sellerGoods, "res_gem", 8);
    add(state.sellerGoods, "res_brick", 5);
    add(state.sellerGoods, "res_lumber", 10);
}

// Opens the trade post exchange once the scene starts. Build has to set both pointers before that,
// since they are used without a check.
class ShowcaseStarter : public engine::Component {
public:
    ContainerControls* controls = nullptr;
    TradePost* post = nullptr;

protected:
    void Start() override {
        ShowcaseState& state = State();
        Fill(state);
        // A session that is already active is kept; the sample one is supplied only when there is
        // none.
        if (!UiSession::Active()) UiSession::source = [] { return &State().session; };
        controls->resourceAssets = ResourceLoader::activeLoader;
        // Assigned by hand because this scene's post object has no tap icon to take a record from.
        // TradePost's own Start leaves a tile alone once it is set.
        post->tile = &state.post;
        controls->OpenTradeExchange(state.ship.get(), {250.f, -150.f, 0.f}, post, {636.f, -150.f, 0.f},
                                    {850.f, -150.f, 0.f}, nullptr, nullptr);
        // Some stone bought, the wood and a little tea on offer, and the wood's hint shown.
        controls->PressedXStorageContainerStoragePurchase(controls->islandUi, 0, 6);
        // Offers 10 of the 24 wood, then 4 of the 12 tea, so part of each stays in the hold.
        controls->PressedXShipContainerStoragePurchase(controls->shipUi, 0, 10);
        controls->PressedXShipContainerStoragePurchase(controls->shipUi, 3, 4);
        if (!controls->shipUi) return;
        // Opens the ship window's menu before the slot is pressed, and only if the window has one.
        if (controls->shipUi->containerMenu) MenuManager::AttemptOpen(controls->shipUi->containerMenu, true);
        if (ResourceSlotUI* wood = controls->shipUi->GetSlot(0)) wood->OnPress();
    }
};

// The wise men's wares: two gems and a medicine in the basket, the basket's price below it.
class PurchaseStarter : public engine::Component {
public:
    ContainerControls* controls = nullptr;
    engine::GameObject* seller = nullptr;

protected:
    void Start() override {
        ShowcaseState& state = State();
        Fill(state);
        if (!UiSession::Active()) UiSession::source = [] { return &State().session; };
        // Set before the exchange opens, so that the window has the goods' data when it fills its
        // slots.
        controls->resourceAssets = ResourceLoader::activeLoader;
        // Passes the address of the seller's goods, which works because they live in the static
        // state and not in this component.
        controls->OpenPurchaseExchange(state.ship.get(), {250.f, -150.f, 0.f}, &state.sellerGoods, state.prices, seller,
                                       {636.f, -150.f, 0.f}, {850.f, -150.f, 0.f}, nullptr, nullptr);
        // Slot 1 holds the gems and slot 0 the medicine. At the prices set in Fill, two gems and
        // one medicine come to 2 x 75 + 200 = 350 gold.
        controls->PressedXBuyContainerStoragePurchase(controls->islandUi, 1, 2);
        controls->PressedXBuyContainerStoragePurchase(controls->islandUi, 0, 1);
    }
};

// Differs from Build in the other side of the exchange: a bare object stands for the seller, and
// its goods come from the state instead of from a trade post record.
void BuildPurchase() {
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* land = engine::RectTransform::Create("Island", backdrop->GetGameObject());
    land->StretchToParent();
    land->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x7f, 0xb5, 0x5b));
    engine::GameObject* seller = engine::GameObject::Create("WiseMen");
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    MenuLayouts::BuildToastPanel(canvas);
    ContainerWindowLayout::RegisterTemplates();
    ContainerWindowLayout::BuildBackground(canvas->GetGameObject());
    // Built before the exchange screen, which takes the director as an argument.
    EffectDirector* director = EffectLayout::Build(canvas->GetGameObject());
    auto* starter = canvas->GetGameObject()->AddComponent<PurchaseStarter>();
    // The starter's pointers are filled in right after it is added, before its Start can use them.
    starter->controls = ExchangeScreenLayout::Build(canvas, director);
    starter->seller = seller;
}

void Build() {
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* land = engine::RectTransform::Create("Island", backdrop->GetGameObject());
    land->StretchToParent();
    land->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x7f, 0xb5, 0x5b));
    // Created outside the canvases as an object of its own; it receives its TradePost component at
    // the end and its record when the starter runs.
    engine::GameObject* postObject = engine::GameObject::Create("TradePost");
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    MenuLayouts::BuildToastPanel(canvas);
    ContainerWindowLayout::RegisterTemplates();
    ContainerWindowLayout::BuildBackground(canvas->GetGameObject());
    EffectDirector* director = EffectLayout::Build(canvas->GetGameObject());
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    starter->controls = ExchangeScreenLayout::Build(canvas, director);
    starter->post = postObject->AddComponent<TradePost>();
}

}  // namespace

// Only names the two builders to the scene manager; the sample data is not touched until a scene
// starts.
void TradePostExchangeShowcase::Register() {
    engine::SceneManager::RegisterScene(kSceneName, Build);
    engine::SceneManager::RegisterScene(kPurchaseScene, BuildPurchase);
}

}  // namespace velmora
