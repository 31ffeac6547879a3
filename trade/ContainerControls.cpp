#include "trade/ContainerControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/Economy.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/MarketStall.h"
#include "trade/PriceHintAvgCosts.h"
#include "trade/PriceHintDemand.h"
#include "trade/StorageTooltip.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/FadeUtil.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/effects/EffectDirector.h"
#include "core/ShipData.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

constexpr float kWindowScale = 2.5f;
constexpr float kEditorScale = 2.f;

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

ResourceContainer::StoredItem* StackOf(ResourceContainerUI* window, int32_t slotIndex) {
    if (!window || !window->currentContainer) return nullptr;
    ResourceContainer::StoredItem* stack = window->currentContainer->GetItemAt(slotIndex);
    return stack && stack->amount > 0 ? stack : nullptr;
}

void ShowInfo(StorageTooltip* info, bool shown) {
    if (info) info->GetGameObject()->SetActive(shown);
}

// Windows of a mode that has ended go back to the pool.
void ReleaseWindow(ResourceContainerUI* window) {
    if (!window) return;
    ContainerControls::CloseContainer(window);
    if (!VelmoraPoolManager::Return(window->GetGameObject())) window->GetGameObject()->SetActive(false);
}

}  // namespace

// ---- the common machinery ----

const std::vector<std::string>* ContainerControls::MarkedList() const {
    GameSession* session = UiSession::Active();
    return session ? &session->markedItems : &noMarks_;
}

int32_t ContainerControls::StackLimit(const std::string& key) const {
    return resourceAssets ? resourceAssets->GetStackSize(key) : ResourceLoader::GetMaxStackSize(key);
}

ResourceContainerUI* ContainerControls::OpenContainer(const std::string& header, ResourceContainer* container,
                                                      engine::Vector3 canvasPos, Action onClick, Action onHover,
                                                      ButtonCallback confirm, ButtonCallback move,
                                                      ButtonCallback cancel, const engine::Prefab& containerPrefab,
                                                      bool enableButtons, int32_t maxW, bool hideText, float scale,
                                                      bool enableQuantitySliderOverride) {
    const engine::Prefab& prefab =
        containerPrefab.IsValid() ? containerPrefab : engine::Prefab::Find(ContainerWindowLayout::WINDOW);
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, GetTransform()->Position(), 0.f);
    ResourceContainerUI* window = copy ? copy->GetComponent<ResourceContainerUI>() : nullptr;
    if (!window) {
        engine::Log::Error("ContainerControls.OpenContainer - no container window could be made");
        return nullptr;
    }
    if (engine::RectTransform* rect = RectOf(copy)) {
        if (mainCanvas) rect->SetParent(mainCanvas->GetTransform(), false);
        // Positions are given from the canvas's upper-left corner.
        rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rect->SetPivot(header == Tr("ship_storage") ? engine::Vector2{0.2f, 1.f} : engine::Vector2{0.f, 1.f});
        rect->SetAnchoredPosition({canvasPos.x, canvasPos.y});
    }
    window->Init(header, container, resourceAssets, MarkedList(), maxW, std::move(onClick), &OnRightClick,
                 std::move(onHover), std::move(confirm), std::move(cancel), std::move(move), enableButtons, false,
                 hideText, scale, enableQuantitySliderOverride);
    if (window->containerMenu) {
        window->containerMenu->ClearBorderCallbacks();
        MenuManager::AttemptOpen(window->containerMenu, true);
    }
    return window;
}

void ContainerControls::CloseContainer(ResourceContainerUI* window) {
    if (!window || !window->containerMenu) return;
    // On top of the stack first, so closing it does not leave another menu covered.
    MenuManager::AttemptOpen(window->containerMenu, true);
    MenuManager::AttemptClose(window->containerMenu);
}

void ContainerControls::MarkActive() {
    if (!containerOverlay) return;
    containerOverlay->GetGameObject()->SetActive(true);
    FadeUtil::FadeOutBg(containerOverlay->GetGameObject(), OVERLAY_FADE_TIME, OVERLAY_ALPHA, 0.f, nullptr);
    containerOverlay->SetRaycastTarget(true);
}

void ContainerControls::MarkInactive() {
    if (!containerOverlay) return;
    FadeUtil::FadeOutBg(containerOverlay->GetGameObject(), OVERLAY_FADE_TIME, 0.f, OVERLAY_ALPHA, nullptr);
    containerOverlay->SetRaycastTarget(false);
}

GamepadMultiRowMenu::Event ContainerControls::PrepareNavigationEvent(GamepadMultiRowMenu* targetMenu) {
    // The window may be back in the pool by the time the cursor crosses the border.
    engine::Handle<GamepadMultiRowMenu> target(targetMenu);
    return [target] {
        if (GamepadMultiRowMenu* menu = target.Get()) MenuManager::AttemptOpen(menu, true);
    };
}

void ContainerControls::LinkWindows(ResourceContainerUI* left, ResourceContainerUI* right) {
    if (!left || !right || !left->containerMenu || !right->containerMenu) return;
    left->containerMenu->onRightBorderReached = PrepareNavigationEvent(right->containerMenu);
    right->containerMenu->onLeftBorderReached = PrepareNavigationEvent(left->containerMenu);
}

void ContainerControls::OnRightClick(ResourceContainerUI* window, int32_t slotIndex, int32_t /*amount*/) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    GameSession* session = UiSession::Active();
    if (!stack || !session) return;
    std::vector<std::string>& marked = session->markedItems;
    if (auto it = std::find(marked.begin(), marked.end(), stack->key); it != marked.end())
        marked.erase(it);
    else
        marked.push_back(stack->key);
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(ResourceContainerUI::RC_UI_CHANNEL,
                             ObserverEngine::ObserverMessage(ResourceContainerUI::RC_UI_REFRESH));
}

void ContainerControls::MoveIfPossibleIslandToShip() {
    if (islandUi && shipUi && islandUi->currentContainer && shipUi->currentContainer)
        islandUi->currentContainer->MoveItemsIfPossible(*shipUi->currentContainer);
}

void ContainerControls::MoveIfPossibleShipToIsland() {
    if (islandUi && shipUi && islandUi->currentContainer && shipUi->currentContainer)
        shipUi->currentContainer->MoveItemsIfPossible(*islandUi->currentContainer);
}

ResourceContainerUI* ContainerControls::OtherWindow(const ResourceContainerUI* window) const {
    if (window == shipUi) return islandUi;
    if (window == islandUi) return shipUi;
    return nullptr;
}

void ContainerControls::ShowFullNotice() {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr("storage_container_full"), false, false);
}

void ContainerControls::MoveChecked(ResourceContainerUI* from, int32_t slotIndex, int32_t amount,
                                    ResourceContainer* target) {
    ResourceContainer::StoredItem* stack = StackOf(from, slotIndex);
    if (!stack || !target || amount <= 0) return;
    const std::string key = stack->key;
    const int32_t moving = std::min(amount, stack->amount);
    const int32_t limit = StackLimit(key);
    // Tested before anything is taken, so a refused move leaves the clicked slot exactly as it was.
    if (!target->CanAddItem(key, moving, limit)) {
        ShowFullNotice();
        return;
    }
    if (auto taken = from->currentContainer->RemoveAt(slotIndex, moving)) target->Add(key, taken->amount, limit);
}

void ContainerControls::BeginMode(bool withInfo, const std::string& headerKey, const std::string& textKey) {
    if (open_) {
        // An opening over an open mode replaces it; its windows must not stay out of the pool.
        engine::Log::Warning("ContainerControls - a mode was opened while another was open");
        HideHint();
        ReleaseWindow(shipUi);
        ReleaseWindow(islandUi);
    }
    shipUi = nullptr;
    islandUi = nullptr;
    open_ = true;
    ++generation_;
    MarkActive();
    if (withInfo && exchangeInfo) {
        if (!headerKey.empty() || !textKey.empty())
            exchangeInfo->Set(Tr(headerKey), textKey.empty() ? std::string() : Tr(textKey));
        ShowInfo(exchangeInfo, true);
    }
}

bool ContainerControls::EndMode(bool hideInfo) {
    if (!open_) return false;
    open_ = false;
    MarkInactive();
    if (hideInfo) ShowInfo(exchangeInfo, false);
    HideHint();
    ResourceContainerUI* ship = std::exchange(shipUi, nullptr);
    ResourceContainerUI* island = std::exchange(islandUi, nullptr);
    ReleaseWindow(ship);
    ReleaseWindow(island);
    return true;
}

// ---- the bazaar stall ----

void ContainerControls::OpenTrade(ShipData* ship, engine::Vector3 shipCanvasPos, MarketStall* tradePost,
                                  engine::Vector3 tradeCanvasPos, OnTradeConfirmed tradeConfirmedCb,
                                  OnTradeConfirmed tradeCancelledCb) {
    if (!ship || !tradePost) {
        engine::Log::Error("ContainerControls.OpenTrade - no ship or no stall");
        return;
    }
    BeginMode(false, {}, {});
    activeShip = ship;
    tradeContainerShip = &ship->mainShipContainer;
    activeTradePost = tradePost;
    tradeContainerIsland = &tradePost->StallContainer();
    const auto confirm = [this] { ConfirmTrade(); };
    const auto cancel = [this] { CancelTrade(); };
    islandUi = OpenContainer(
        Tr("items_to_sell"), tradeContainerIsland, tradeCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerShip); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { StallPriceHint(w, i); }, confirm, nullptr, cancel,
        normalContainerPrefab, true, -1, false, kWindowScale, true);
    shipUi = OpenContainer(
        Tr("ship_storage"), tradeContainerShip, shipCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { SetOutAtStall(w, i, n); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { DemandHint(w, i); }, confirm, nullptr, cancel,
        normalContainerPrefab, false, 6, false, kWindowScale, true);
    if (exchangeInfo) {
        exchangeInfo->Set(Tr("bazaar_tooltip"), Tr("bazaar_desc"));
        ShowInfo(exchangeInfo, true);
    }
    LinkWindows(shipUi, islandUi);
    tradeConfirmedCallback = std::move(tradeConfirmedCb);
    tradeCancelledCallback = std::move(tradeCancelledCb);
}

void ContainerControls::SetOutAtStall(ResourceContainerUI* from, int32_t slotIndex, int32_t amount) {
    ResourceContainer::StoredItem* stack = StackOf(from, slotIndex);
    if (!stack || !tradeContainerIsland || amount <= 0) return;
    const std::string key = stack->key;
    const int32_t moving = std::min(amount, stack->amount);
    const int32_t limit = StackLimit(key);
    const bool alreadyOnStall = tradeContainerIsland->hasItem(key);
    if (!tradeContainerIsland->CanAddItem(key, moving, limit)) {
        ShowFullNotice();
        return;
    }
    std::optional<ResourceContainer::StoredItem> taken = from->currentContainer->RemoveAt(slotIndex, moving);
    if (!taken) return;
    if (alreadyOnStall) {
        // The good keeps the price it was set out at.
        tradeContainerIsland->Add(key, taken->amount, limit);
        return;
    }
    HideHint();
    const ResourceContainer::AddRecord record = tradeContainerIsland->Add(key, taken->amount, limit);
    if (record.firstIndex < 0) return;
    PriceSetter* dialog = priceSetter ? priceSetter->GetGameObject()->GetComponent<PriceSetter>() : nullptr;
    if (!dialog) return;
    GameSession* session = UiSession::Active();
    const float demand = session ? session->economy.GetDemandRatio(key) : 1.f;
    const ResourceLoader::Resource* good = resourceAssets ? resourceAssets->GetResource(key) : nullptr;
    const float base = good ? static_cast<float>(good->basePriceBronzeCoins) : 0.f;
    const auto lowest = static_cast<int32_t>(std::nearbyint(demand * base));
    const auto highest = static_cast<int32_t>(std::nearbyint(demand * 2.f * base));
    engine::SpritePtr icon = good && !good->icon.empty() ? engine::SpriteRegistry::Find(good->icon) : nullptr;
    dialog->Init(0.5f, lowest, highest, record.firstIndex, std::move(icon),
                 [this](int32_t i, const PriceSetter::PriceSetting& s) { ConfirmPrice(i, s); },
                 [this](int32_t i, const PriceSetter::PriceSetting& s) { CancelPrice(i, s); });
}

void ContainerControls::ConfirmPrice(int32_t index, const PriceSetter::PriceSetting& setting) {
    if (!activeTradePost) return;
    PriceSetter::PriceSetting stored = setting;
    // The dialog does not know the good; the stall's customers look the price up by it.
    if (stored.key.empty() && tradeContainerIsland)
        if (const ResourceContainer::StoredItem* stack = tradeContainerIsland->GetItemAt(index)) stored.key = stack->key;
    activeTradePost->SetPrice(index, stored);
}

void ContainerControls::CancelPrice(int32_t index, const PriceSetter::PriceSetting& /*setting*/) {
    if (!tradeContainerIsland || !tradeContainerShip) return;
    const ResourceContainer::StoredItem* stack = tradeContainerIsland->GetItemAt(index);
    if (!stack) return;
    const std::string key = stack->key;
    if (auto taken = tradeContainerIsland->RemoveAt(index, stack->amount))
        tradeContainerShip->Add(key, taken->amount, StackLimit(key));
}

void ContainerControls::ConfirmTrade() {
    MarketStall* stall = activeTradePost;
    ShipData* ship = activeShip;
    if (!EndMode(true)) return;
    if (tradeConfirmedCallback) tradeConfirmedCallback(stall, ship);
}

void ContainerControls::CancelTrade() {
    if (!open_) return;
    HideHint();
    if (tradeContainerIsland && tradeContainerShip) tradeContainerIsland->MoveItems(*tradeContainerShip);
    EndMode(true);
    if (tradeCancelledCallback) tradeCancelledCallback(nullptr, nullptr);
}

// ---- storage and donation ----

void ContainerControls::OpenStorageWindows(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                                           engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                                           VoidCallback storageClosed, bool donation) {
    if (!shipContainer || !storage) {
        engine::Log::Error("ContainerControls - a storage exchange needs both containers");
        return;
    }
    BeginMode(true, donation ? "donate_goods" : "storage_tooltip", donation ? "" : "storage_desc");
    tradeContainerShip = shipContainer;
    tradeContainerIsland = storage;
    const auto hover = [this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); };
    const ButtonCallback close = [this] { CloseStorage(); };
    const ButtonCallback move = [this] { MoveIfPossibleShipToIsland(); };
    shipUi = OpenContainer(
        Tr("ship_storage"), shipContainer, shipCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerIsland); }, hover,
        donation ? close : nullptr, donation ? nullptr : move, donation ? nullptr : close, normalContainerPrefab,
        false, 6, false, kWindowScale, true);
    islandUi = OpenContainer(
        Tr(donation ? "donate_goods" : "storage_container"), storage, storageCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerShip); }, hover,
        donation ? close : nullptr, donation ? nullptr : move, donation ? nullptr : close, normalContainerPrefab,
        true, 8, false, kWindowScale, true);
    LinkWindows(shipUi, islandUi);
    storageClosedCallback = std::move(storageClosed);
}

void ContainerControls::OpenStorageExchange(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                                            engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                                            VoidCallback storageClosed) {
    OpenStorageWindows(shipContainer, shipCanvasPos, storageCanvasPos, storage, std::move(storageClosed), false);
}

void ContainerControls::OpenDonationExchange(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                                             engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                                             VoidCallback storageClosed) {
    OpenStorageWindows(shipContainer, shipCanvasPos, storageCanvasPos, storage, std::move(storageClosed), true);
}

void ContainerControls::CloseStorage() {
    if (!open_) return;
    // The opener hears of the close first; it may open the next mode from its callback, which
    // then keeps its own windows and dimming.
    const uint64_t closing = generation_;
    if (storageClosedCallback) {
        VoidCallback callback = storageClosedCallback;
        callback();
    }
    if (generation_ == closing) EndMode(true);
}

// ---- caravan order editors ----

void ContainerControls::OpenCaravanExchange(ResourceContainer* originalStorage, ResourceContainer* targetStorage,
                                            engine::Vector3 originalStoragePos, engine::Vector3 targetStoragePos,
                                            const std::string& header_key, TradePostTileStruct* activeStorage,
                                            VoidCallback caravanActionDoneCb, bool hideText) {
    OpenEditor({"merchant_storage", originalStorage, originalStoragePos, 3, false, kWindowScale, false, hideText,
                EditorClick::Transfer},
               {header_key, targetStorage, targetStoragePos, 5, true, kWindowScale, false, hideText,
                EditorClick::Transfer},
               activeStorage, std::move(caravanActionDoneCb), true, true);
}

void ContainerControls::OpenInfiniteMerchantExchange(ResourceContainer* originalStorage,
                                                     ResourceContainer* targetStorage,
                                                     engine::Vector3 originalStoragePos,
                                                     engine::Vector3 targetStoragePos,
                                                     const std::string& ship_header_key,
                                                     const std::string& storage_header_key,
                                                     TradePostTileStruct* activeStorage,
                                                     VoidCallback caravanActionDoneCb, bool shipInfinite) {
    OpenEditor({storage_header_key, originalStorage, originalStoragePos, 3, false, kEditorScale, false, false,
                shipInfinite ? EditorClick::Remove : EditorClick::Copy},
               {ship_header_key, targetStorage, targetStoragePos, 6, true, kEditorScale, false, false,
                shipInfinite ? EditorClick::Copy : EditorClick::Remove},
               activeStorage, std::move(caravanActionDoneCb), true, false);
}

void ContainerControls::OpenInfiniteStorageExchange(ResourceContainer* originalStorage,
                                                    ResourceContainer* targetStorage,
                                                    engine::Vector3 originalStoragePos,
                                                    engine::Vector3 targetStoragePos,
                                                    const std::string& ship_header_key,
                                                    const std::string& storage_header_key,
                                                    VoidCallback caravanActionDoneCb, bool targetStorageInfinite) {
    OpenEditor({storage_header_key, originalStorage, originalStoragePos, 3, false, kWindowScale, true, false,
                targetStorageInfinite ? EditorClick::Remove : EditorClick::Copy},
               {ship_header_key, targetStorage, targetStoragePos, 5, true, kWindowScale, true, false,
                targetStorageInfinite ? EditorClick::Copy : EditorClick::Remove},
               nullptr, std::move(caravanActionDoneCb), false, false);
}

void ContainerControls::OpenEditor(const EditorSide& first, const EditorSide& second, TradePostTileStruct* prices,
                                   VoidCallback done, bool priceHint, bool moveButton) {
    if (!first.container || !second.container) {
        engine::Log::Error("ContainerControls - an order editor needs both lists");
        return;
    }
    if (priceHint && !prices) {
        // The price hint reads the post's prices; without a post there is nothing to show.
        engine::Log::Warning("ContainerControls - an order editor was opened without its trade post");
    }
    BeginMode(true, {}, {});
    caravanTileStruct = prices;
    caravanActionDoneCallback = std::move(done);
    const Action hover = priceHint ? Action([this](ResourceContainerUI* w, int32_t i, int32_t) { CaravanPriceHint(w, i); })
                                   : Action([this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); });
    const ButtonCallback close = [this] { CloseCaravanExchange(); };
    const auto clickOf = [this](EditorClick kind) -> Action {
        return [this, kind](ResourceContainerUI* w, int32_t i, int32_t n) { EditorClickAction(kind, w, i, n); };
    };
    islandUi = OpenContainer(Tr(first.headerKey), first.container, first.pos, clickOf(first.click), hover, close,
                             nullptr, nullptr, normalContainerPrefab, first.buttons, first.width, first.hideText,
                             first.scale, first.slider);
    shipUi = OpenContainer(Tr(second.headerKey), second.container, second.pos, clickOf(second.click), hover, close,
                           moveButton ? ButtonCallback([this] { MoveIfPossibleIslandToShip(); }) : nullptr, nullptr,
                           normalContainerPrefab, second.buttons, second.width, second.hideText, second.scale,
                           second.slider);
    LinkWindows(islandUi, shipUi);
}

void ContainerControls::EditorClickAction(EditorClick kind, ResourceContainerUI* window, int32_t slotIndex,
                                          int32_t amount) {
    ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    ResourceContainerUI* other = OtherWindow(window);
    if (!stack || amount <= 0) return;
    const std::string key = stack->key;
    switch (kind) {
    case EditorClick::Transfer:
        // The lists hold one unit of each good, so one unit a slot always fits.
        if (!other || !other->currentContainer) return;
        if (auto taken = window->currentContainer->RemoveAt(slotIndex, amount))
            other->currentContainer->Add(key, taken->amount, 1);
        break;
    case EditorClick::Copy:
        // The clicked list is unlimited; what the order cannot take is dropped.
        if (other && other->currentContainer) other->currentContainer->Add(key, amount, StackLimit(key));
        break;
    case EditorClick::Remove:
        window->currentContainer->RemoveAt(slotIndex, amount);
        break;
    }
}

void ContainerControls::CloseCaravanExchange() {
    if (!EndMode(true)) return;
    if (caravanActionDoneCallback) {
        VoidCallback callback = caravanActionDoneCallback;
        callback();
    }
}

// ---- read-only view ----

void ContainerControls::ViewSingleStorage(ResourceContainer* storage, engine::Vector3 storagePos,
                                          const std::string& header, VoidCallback storageDoneCb) {
    if (!storage) {
        engine::Log::Error("ContainerControls.ViewSingleStorage - nothing to show");
        return;
    }
    BeginMode(false, {}, {});
    storageDoneCallback = std::move(storageDoneCb);
    shipUi = OpenContainer(
        header, storage, storagePos, nullptr,
        [this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); }, nullptr, nullptr,
        [this] { CloseViewStorage(); }, normalContainerPrefab, true, 6, false, kEditorScale, false);
}

void ContainerControls::CloseViewStorage() {
    if (!EndMode(false)) return;
    if (storageDoneCallback) {
        VoidCallback callback = storageDoneCallback;
        callback();
    }
}

// ---- hints ----

void ContainerControls::HideHint() {
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

engine::GameObject* ContainerControls::ShowSlotHint(ResourceContainerUI* window, int32_t slotIndex,
                                                    const engine::Prefab& hintTemplate, const std::string& header,
                                                    const std::string& text, float scale) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !window) return nullptr;
    engine::RectTransform* parent = hintHolder ? hintHolder : director->uiEffectHolder;
    return director->ShowHint(hintTemplate, parent, window->GetSlotButtonPosition(slotIndex), header, text, true,
                              {0.5f, 1.f}, RectOf(window->GetButtonObject(slotIndex)), {HINT_OFFSET_X, HINT_OFFSET_Y},
                              true, scale, window->EnableButtons());
}

void ContainerControls::StoredGoodsHint(ResourceContainerUI* window, int32_t slotIndex) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director) return;
    ShowSlotHint(window, slotIndex, director->errorHint, Tr("stored_item"), Tr(stack->key), PURCHASE_HINT_SCALE);
}

void ContainerControls::CaravanPriceHint(ResourceContainerUI* window, int32_t slotIndex) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director || !caravanTileStruct) return;
    // A good the post does not deal in has no price there (the ratio reads -1).
    const float ratio = caravanTileStruct->GetPriceRatio(stack->key);
    if (ratio < 0.f) return;
    const ResourceLoader::Resource* good = resourceAssets ? resourceAssets->GetResource(stack->key) : nullptr;
    const float base = good ? static_cast<float>(good->basePriceBronzeCoins) : 0.f;
    const auto price = static_cast<int32_t>(std::nearbyint(ratio * base));
    ShowSlotHint(window, slotIndex, director->priceHint, Tr(stack->key), std::to_string(price), 1.f);
}

void ContainerControls::DemandHint(ResourceContainerUI* window, int32_t slotIndex) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director) return;
    GameSession* session = UiSession::Active();
    const float demand = session ? session->economy.GetDemandRatio(stack->key) : 1.f;
    engine::GameObject* hint =
        ShowSlotHint(window, slotIndex, director->priceHintDemand, Tr(stack->key), Tr("sell_item"), 1.f);
    if (auto* part = hint ? hint->GetComponent<PriceHintDemand>() : nullptr; part && part->demandBarFill)
        part->demandBarFill->SetFillAmount(demand / Economy::MAX_DEMAND_VALUE);
}

void ContainerControls::StallPriceHint(ResourceContainerUI* window, int32_t slotIndex) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director || !activeTradePost) return;
    GameSession* session = UiSession::Active();
    const Economy::AveragePricingTableEntry* average =
        session ? Economy::GetAveragePurchasePrice(session->economy.averagePricingTablePlayer, stack->key) : nullptr;
    const std::string price = std::to_string(activeTradePost->GetPrice(slotIndex));
    engine::GameObject* hint = ShowSlotHint(window, slotIndex, average ? director->priceHintAverage : director->priceHint,
                                            Tr(stack->key), price, 1.f);
    if (!average) return;
    if (auto* part = hint ? hint->GetComponent<PriceHintAvgCosts>() : nullptr; part && part->priceLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(average->averagePrice));
        part->priceLabel->SetText(text);
    }
}

}  // namespace velmora
