/*
 * Opens and closes the container windows through which goods move between a ship's hold and a
 * stall, store, order list, trade post or seller. Each opener calls BeginMode, which replaces
 * whatever mode was open, then builds its windows with OpenContainer and links them for the
 * cursor. Stall, storage and order modes change the given containers at each click. The trade-post
 * and seller modes work on copies of hold and stock plus pending lists, book each move in a
 * TradePendingContainer, and touch the real containers when TradeSettlement accepts the deal.
 * EndMode and EndPendingMode send the windows back to the pool.
 */
#include "trade/ContainerControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/Economy.h"
#include "core/GameSession.h"
#include "core/GameSkills.h"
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
#include "trade/ResourceSlotUI.h"
#include "trade/StorageTooltip.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/FadeUtil.h"
#include "ui/MenuManager.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "core/Resource.h"
#include "core/ShipData.h"
#include "trade/TradePendingContainer.h"
#include "trade/TradePost.h"
#include "trade/TradeSettlement.h"
#include "ui/FactionPanel.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/UiSounds.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

namespace {

constexpr float kWindowScale = 2.5f;
constexpr float kEditorScale = 2.f;
// The trade-post and purchase windows stand at fixed places laid out for slots about two thirds
// the size of ours; at this share of their scale the four windows keep clear of each other.
constexpr float kPendingFit = 0.65f;
// Comes to 2.25 * 0.65 = 1.4625, and the purchase scale below to 2.5 * 0.65 = 1.625. Changing
// kPendingFit therefore resizes both pending layouts together.
constexpr float kTradeScale = 2.25f * kPendingFit;
constexpr float kPurchaseScale = kWindowScale * kPendingFit;
// The selling window hangs under the buying window, this many of its heights down plus a gap.
constexpr float kSellingDrop = 2.85f;
// Added once to the drop: a buying window 200 high puts the selling window 2.85 * 200 + 45 = 615
// below it.
constexpr float kSellingGap = 45.f;
// The stock and seller windows stand this far right of the trade position.
constexpr float kPartnerShift = 75.f;
// The number of coins that fly is the same whatever the sum of the trade; it is decoration and not
// an amount.
constexpr int kCoinsPerTrade = 7;
constexpr float kGrowthPanelTime = 3.f;
constexpr float kGrowthPanelLevelUpTime = 8.f;

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// Null when the object is null or its transform is not a rectangle, so callers test the result
// before placing anything.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// The common gate for clicks and hints: a missing window, a window without a container, an empty
// slot and a stack of zero units all come back as null. The pointer leads into the container
// itself, so callers copy the key out before they remove anything from the slot.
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
    // The menu is taken off the menu stack while its window is still active, and only then does
    // the object go to the pool. The caller should already have dropped its own pointer or do so
    // right after, since the pool may hand the same window to another mode.
    if (!window) return;
    ContainerControls::CloseContainer(window);
    // An object the pool does not take back is switched off instead, so it does not stay on
    // screen.
    if (!VelmoraPoolManager::Return(window->GetGameObject())) window->GetGameObject()->SetActive(false);
}

}  // namespace

// ---- the common machinery ----

const std::vector<std::string>* ContainerControls::MarkedList() const {
    // Windows receive a pointer to the session's own list rather than a snapshot, so marks toggled
    // in OnRightClick show up in each open window at its next refresh. Without a session they get
    // the member list noMarks_, which keeps the pointer non-null.
    GameSession* session = UiSession::Active();
    return session ? &session->markedItems : &noMarks_;
}

// Without an asset loader the limit comes from the static lookup, so moves can still be checked
// against a limit.
int32_t ContainerControls::StackLimit(const std::string& key) const {
    return resourceAssets ? resourceAssets->GetStackSize(key) : ResourceLoader::GetMaxStackSize(key);
}

// Takes a window from the pool, places it on the canvas, fills it and puts its menu on top of the
// menu stack. The result is null when no window could be made, which is why callers and the
// linking helpers check each window before using it. The border links are left empty here and set
// by the opener once its windows exist.
ResourceContainerUI* ContainerControls::OpenContainer(const std::string& header, ResourceContainer* container,
                                                      engine::Vector3 canvasPos, Action onClick, Action onHover,
                                                      ButtonCallback confirm, ButtonCallback move,
                                                      ButtonCallback cancel, const engine::Prefab& containerPrefab,
                                                      bool enableButtons, int32_t maxW, bool hideText, float scale,
                                                      bool enableQuantitySliderOverride) {
    // An opener may pass a prefab that was never set; the standard window layout is then looked up
    // by name.
    const engine::Prefab& prefab =
        containerPrefab.IsValid() ? containerPrefab : engine::Prefab::Find(ContainerWindowLayout::WINDOW);
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, GetTransform()->Position(), 0.f);
    ResourceContainerUI* window = copy ? copy->GetComponent<ResourceContainerUI>() : nullptr;
    if (!window) {
        engine::Log::Error("ContainerControls.OpenContainer - no container window could be made");
        return nullptr;
    }
    if (engine::RectTransform* rect = RectOf(copy)) {
        // Parenting comes before the anchors and position, because those are measured against the
        // parent's rectangle.
        if (mainCanvas) rect->SetParent(mainCanvas->GetTransform(), false);
        // Positions are given from the canvas's upper-left corner.
        rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        // The hold window is recognised by its translated header, so an opener must build that
        // header from the same key. Its pivot lies a fifth of the way in: a window 500 wide
        // reaches 100 to the left of the given position, while other windows start exactly at
        // theirs.
        rect->SetPivot(header == Tr("ship_storage") ? engine::Vector2{0.2f, 1.f} : engine::Vector2{0.f, 1.f});
        rect->SetAnchoredPosition({canvasPos.x, canvasPos.y});
    }
    // Init takes the buttons as confirm, cancel, move, whereas this method receives them as
    // confirm, move, cancel. Passing them straight through in the received order would swap the
    // last two.
    window->Init(header, container, resourceAssets, MarkedList(), maxW, std::move(onClick), &OnRightClick,
                 std::move(onHover), std::move(confirm), std::move(cancel), std::move(move), enableButtons, false,
                 hideText, scale, enableQuantitySliderOverride);
    if (window->containerMenu) {
        // A pooled menu may still carry border links from its last mode, and those would send the
        // cursor to a window that is no longer part of the exchange.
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

// The fade helper takes the target alpha first and the starting alpha second, so this runs from 0
// up to OVERLAY_ALPHA. As a raycast target the overlay catches pointer input meant for what lies
// behind the windows.
void ContainerControls::MarkActive() {
    if (!containerOverlay) return;
    containerOverlay->GetGameObject()->SetActive(true);
    FadeUtil::FadeOutBg(containerOverlay->GetGameObject(), OVERLAY_FADE_TIME, OVERLAY_ALPHA, 0.f, nullptr);
    containerOverlay->SetRaycastTarget(true);
}

// Raycasts are switched off at once and not at the end of the fade, so the scene behind takes
// input again while the dimming is still going away. The overlay object itself is left active.
void ContainerControls::MarkInactive() {
    if (!containerOverlay) return;
    FadeUtil::FadeOutBg(containerOverlay->GetGameObject(), OVERLAY_FADE_TIME, 0.f, OVERLAY_ALPHA, nullptr);
    containerOverlay->SetRaycastTarget(false);
}

GamepadMultiRowMenu::Event ContainerControls::PrepareNavigationEvent(GamepadMultiRowMenu* targetMenu) {
    // The window may be back in the pool by the time the cursor crosses the border.
    engine::Handle<GamepadMultiRowMenu> target(targetMenu);
    // The handle is captured by value and looked up when the border is crossed. A target that no
    // longer exists gives null and the cursor stays where it is.
    return [target] {
        if (GamepadMultiRowMenu* menu = target.Get()) MenuManager::AttemptOpen(menu, true);
    };
}

// Sets the pair in both directions and leaves the top and bottom borders alone. If either window
// could not be opened, neither side is linked.
void ContainerControls::LinkWindows(ResourceContainerUI* left, ResourceContainerUI* right) {
    if (!left || !right || !left->containerMenu || !right->containerMenu) return;
    left->containerMenu->onRightBorderReached = PrepareNavigationEvent(right->containerMenu);
    right->containerMenu->onLeftBorderReached = PrepareNavigationEvent(left->containerMenu);
}

// Marks belong to a kind of good and not to a slot: marking one stack of a good marks each stack
// with that key, in whichever window shows it. A second click on the same good takes the mark
// away.
void ContainerControls::OnRightClick(ResourceContainerUI* window, int32_t slotIndex, int32_t /*amount*/) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    GameSession* session = UiSession::Active();
    if (!stack || !session) return;
    std::vector<std::string>& marked = session->markedItems;
    if (auto it = std::find(marked.begin(), marked.end(), stack->key); it != marked.end())
        marked.erase(it);
    else
        marked.push_back(stack->key);
    // The windows are not redrawn directly. The refresh goes over the bus because the mark can
    // matter to other windows than the clicked one.
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(ResourceContainerUI::RC_UI_CHANNEL,
                             ObserverEngine::ObserverMessage(ResourceContainerUI::RC_UI_REFRESH));
}

// Fills the hold side from the other side as far as the container's own rules allow. The order
// editors use it for the move button, where the second list stands in shipUi.
void ContainerControls::MoveIfPossibleIslandToShip() {
    if (islandUi && shipUi && islandUi->currentContainer && shipUi->currentContainer)
        islandUi->currentContainer->MoveItemsIfPossible(*shipUi->currentContainer);
}

// The opposite direction, used by the move button of the storage exchange on both of its windows.
void ContainerControls::MoveIfPossibleShipToIsland() {
    if (islandUi && shipUi && islandUi->currentContainer && shipUi->currentContainer)
        shipUi->currentContainer->MoveItemsIfPossible(*islandUi->currentContainer);
}

// Knows only the hold and partner windows; a pending window has no single opposite and gives null.
ResourceContainerUI* ContainerControls::OtherWindow(const ResourceContainerUI* window) const {
    if (window == shipUi) return islandUi;
    if (window == islandUi) return shipUi;
    return nullptr;
}

void ContainerControls::ShowFullNotice() {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr("storage_container_full"), false, false);
}

// Moves units straight between two containers, with nothing to confirm afterwards. Either the
// whole requested amount fits and moves, or nothing does and the full notice appears.
void ContainerControls::MoveChecked(ResourceContainerUI* from, int32_t slotIndex, int32_t amount,
                                    ResourceContainer* target) {
    ResourceContainer::StoredItem* stack = StackOf(from, slotIndex);
    if (!stack || !target || amount <= 0) return;
    // Copied because removing the units may empty the slot that stack points into.
    const std::string key = stack->key;
    // A click for 10 on a stack of 4 moves 4, so the room check below asks about units that really
    // exist.
    const int32_t moving = std::min(amount, stack->amount);
    const int32_t limit = StackLimit(key);
    // Tested before anything is taken, so a refused move leaves the clicked slot exactly as it was.
    if (!target->CanAddItem(key, moving, limit)) {
        ShowFullNotice();
        return;
    }
    // What is added is the amount RemoveAt reports and not the amount asked for, so no units are
    // created if the slot gave fewer.
    if (auto taken = from->currentContainer->RemoveAt(slotIndex, moving)) target->Add(key, taken->amount, limit);
}

// First step of each opener, to be called before the new mode stores its own containers, callbacks
// or pending state, because it first clears away what an earlier mode left.
void ContainerControls::BeginMode(bool withInfo, const std::string& headerKey, const std::string& textKey) {
    // A replaced mode is taken down without its closed, confirmed or cancelled callback being
    // called. Its opener hears nothing, and goods already moved in a direct mode stay where they
    // are.
    if (open_) {
        // An opening over an open mode replaces it; its windows must not stay out of the pool.
        engine::Log::Warning("ContainerControls - a mode was opened while another was open");
        HideHint();
        ReleaseWindow(shipUi);
        ReleaseWindow(islandUi);
        ReleasePendingWindows();
    }
    shipUi = nullptr;
    islandUi = nullptr;
    open_ = true;
    // Each opening gets a new number, which lets CloseStorage tell whether its callback has
    // started another mode in the meantime.
    ++generation_;
    MarkActive();
    if (withInfo && exchangeInfo) {
        // With both keys empty the panel is shown with the text it already has; OpenTradeExchange
        // relies on this and sets the tax text itself. An empty text key gives an empty body
        // instead of a lookup of an empty key.
        if (!headerKey.empty() || !textKey.empty())
            exchangeInfo->Set(Tr(headerKey), textKey.empty() ? std::string() : Tr(textKey));
        ShowInfo(exchangeInfo, true);
    }
}

// The true result goes to one caller per opening. Closers use it to run their callback once, since
// a second call finds open_ already false.
bool ContainerControls::EndMode(bool hideInfo) {
    if (!open_) return false;
    open_ = false;
    MarkInactive();
    if (hideInfo) ShowInfo(exchangeInfo, false);
    HideHint();
    // The members are emptied before the windows are closed, so code that runs during the closing
    // finds no current windows instead of half-released ones.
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
    // Checked before BeginMode, so a refused opening leaves a mode that is already open untouched.
    // The other openers keep the same order.
    if (!ship || !tradePost) {
        engine::Log::Error("ContainerControls.OpenTrade - no ship or no stall");
        return;
    }
    BeginMode(false, {}, {});
    activeShip = ship;
    // This is the real hold and the stall's real container. Goods change place at each click, so
    // confirming has nothing left to move, while cancelling has to carry the goods back.
    tradeContainerShip = &ship->mainShipContainer;
    activeTradePost = tradePost;
    tradeContainerIsland = &tradePost->StallContainer();
    const auto confirm = [this] { ConfirmTrade(); };
    const auto cancel = [this] { CancelTrade(); };
    // Clicking a good on the stall returns it to the hold without a question, because only goods
    // going out need a price.
    islandUi = OpenContainer(
        Tr("items_to_sell"), tradeContainerIsland, tradeCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerShip); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { StallPriceHint(w, i); }, confirm, nullptr, cancel,
        normalContainerPrefab, true, -1, false, kWindowScale, true);
    // Clicks on the hold go through SetOutAtStall, which may ask for a price. The two windows also
    // hint differently: the hold shows demand, the stall shows the price that was set.
    shipUi = OpenContainer(
        Tr("ship_storage"), tradeContainerShip, shipCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { SetOutAtStall(w, i, n); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { DemandHint(w, i); }, confirm, nullptr, cancel,
        normalContainerPrefab, false, 6, false, kWindowScale, true);
    if (exchangeInfo) {
        exchangeInfo->Set(Tr("bazaar_tooltip"), Tr("bazaar_desc"));
        ShowInfo(exchangeInfo, true);
    }
    // The hold is passed as the left window and the stall as the right one, so leaving the hold at
    // its right border enters the stall.
    LinkWindows(shipUi, islandUi);
    tradeConfirmedCallback = std::move(tradeConfirmedCb);
    tradeCancelledCallback = std::move(tradeCancelledCb);
}

// Moves goods from the hold to the stall and asks for a price when the good was not yet on sale.
// The units are moved first and the dialog follows, so a cancelled dialog has to bring them back
// through CancelPrice.
void ContainerControls::SetOutAtStall(ResourceContainerUI* from, int32_t slotIndex, int32_t amount) {
    ResourceContainer::StoredItem* stack = StackOf(from, slotIndex);
    if (!stack || !tradeContainerIsland || amount <= 0) return;
    const std::string key = stack->key;
    const int32_t moving = std::min(amount, stack->amount);
    const int32_t limit = StackLimit(key);
    // Has to be read before the units are added; afterwards the stall would hold the good in
    // either case and no price would be asked.
    const bool alreadyOnStall = tradeContainerIsland->hasItem(key);
    if (!tradeContainerIsland->CanAddItem(key, moving, limit)) {
        ShowFullNotice();
        return;
    }
    std::optional<ResourceContainer::StoredItem> taken = from->currentContainer->RemoveAt(slotIndex, moving);
    // If the slot gave nothing, nothing may be added and no price may be asked.
    if (!taken) return;
    if (alreadyOnStall) {
        // The good keeps the price it was set out at.
        tradeContainerIsland->Add(key, taken->amount, limit);
        return;
    }
    HideHint();
    const ResourceContainer::AddRecord record = tradeContainerIsland->Add(key, taken->amount, limit);
    // The first slot the good landed in identifies it to the price dialog. A negative index means
    // that no slot took it.
    if (record.firstIndex < 0) return;
    PriceSetter* dialog = priceSetter ? priceSetter->GetGameObject()->GetComponent<PriceSetter>() : nullptr;
    if (!dialog) return;
    GameSession* session = UiSession::Active();
    // Without a session the demand counts as 1, which leaves the base price as the lowest price
    // offered.
    const float demand = session ? session->economy.GetDemandRatio(key) : 1.f;
    const ResourceLoader::Resource* good = resourceAssets ? resourceAssets->GetResource(key) : nullptr;
    const float base = good ? static_cast<float>(good->basePriceBronzeCoins) : 0.f;
    // The range runs from the base price times demand to twice that. A good with base price 20 at
    // demand 0.75 can be priced from 15 to 30. Rounding to whole coins is done on each bound
    // separately.
    const auto lowest = static_cast<int32_t>(std::nearbyint(demand * base));
    const auto highest = static_cast<int32_t>(std::nearbyint(demand * 2.f * base));
    engine::SpritePtr icon = good && !good->icon.empty() ? engine::SpriteRegistry::Find(good->icon) : nullptr;
    // The windows were placed under the canvas after the dialog; it must cover them.
    if (engine::RectTransform* dialogRect = RectOf(dialog->GetGameObject())) dialogRect->SetAsLastSibling();
    // The dialog returns the slot index with its answer, and both answers use that index to find
    // the good on the stall.
    dialog->Init(0.5f, lowest, highest, record.firstIndex, std::move(icon),
                 [this](int32_t i, const PriceSetter::PriceSetting& s) { ConfirmPrice(i, s); },
                 [this](int32_t i, const PriceSetter::PriceSetting& s) { CancelPrice(i, s); });
}

void ContainerControls::ConfirmPrice(int32_t index, const PriceSetter::PriceSetting& setting) {
    if (!activeTradePost) return;
    // Works on a copy because the setting arrives as const and its key may still have to be filled
    // in.
    PriceSetter::PriceSetting stored = setting;
    // The dialog does not know the good; the stall's customers look the price up by it.
    if (stored.key.empty() && tradeContainerIsland)
        if (const ResourceContainer::StoredItem* stack = tradeContainerIsland->GetItemAt(index)) stored.key = stack->key;
    // The price is stored by slot index, the same index StallPriceHint later reads it back with.
    activeTradePost->SetPrice(index, stored);
}

// Sends the stack in that slot back to the hold. The dialog opens only for a good that was not on
// the stall before, so an older priced stack of it is not caught up in this.
void ContainerControls::CancelPrice(int32_t index, const PriceSetter::PriceSetting& /*setting*/) {
    if (!tradeContainerIsland || !tradeContainerShip) return;
    const ResourceContainer::StoredItem* stack = tradeContainerIsland->GetItemAt(index);
    if (!stack) return;
    // The key is needed after RemoveAt, when stack may no longer point to a filled slot.
    const std::string key = stack->key;
    if (auto taken = tradeContainerIsland->RemoveAt(index, stack->amount))
        tradeContainerShip->Add(key, taken->amount, StackLimit(key));
}

void ContainerControls::AnswerOpenPriceDialog() {
    // A good whose price was never set goes back to the hold rather than stay on sale unpriced.
    PriceSetter* dialog = priceSetter ? priceSetter->GetGameObject()->GetComponent<PriceSetter>() : nullptr;
    if (dialog && dialog->IsAwaitingAnswer()) dialog->ValueCancelled();
}

void ContainerControls::ConfirmTrade() {
    MarketStall* stall = activeTradePost;
    ShipData* ship = activeShip;
    if (!open_) return;
    // The dialog is answered while the mode is still open, because its cancel answer moves goods
    // between containers that the windows are showing.
    AnswerOpenPriceDialog();
    if (!EndMode(true)) return;
    // Called after the windows are gone, so the opener can start its next step on a clear screen.
    // The stall and ship were read into locals at the top.
    if (tradeConfirmedCallback) tradeConfirmedCallback(stall, ship);
}

void ContainerControls::CancelTrade() {
    if (!open_) return;
    // Comes before the goods are moved back, so that a stack waiting for its price is dealt with
    // by its own dialog first.
    AnswerOpenPriceDialog();
    HideHint();
    // The stall's whole container goes back, and with it any goods that lay there before this
    // opening.
    if (tradeContainerIsland && tradeContainerShip) tradeContainerIsland->MoveItems(*tradeContainerShip);
    EndMode(true);
    // A cancelled trade passes null for both the stall and the ship, so this callback must not
    // read its arguments.
    if (tradeCancelledCallback) tradeCancelledCallback(nullptr, nullptr);
}

// ---- storage and donation ----

void ContainerControls::OpenStorageWindows(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                                           engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                                           VoidCallback storageClosed, bool donation) {
    // Builds both the storage exchange and the donation exchange, which differ in texts and
    // buttons. Either way goods move at once between the two given containers.
    if (!shipContainer || !storage) {
        engine::Log::Error("ContainerControls - a storage exchange needs both containers");
        return;
    }
    // A donation has a heading but no description; the empty text key makes BeginMode set an empty
    // body.
    BeginMode(true, donation ? "donate_goods" : "storage_tooltip", donation ? "" : "storage_desc");
    tradeContainerShip = shipContainer;
    tradeContainerIsland = storage;
    const auto hover = [this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); };
    const ButtonCallback close = [this] { CloseStorage(); };
    const ButtonCallback move = [this] { MoveIfPossibleShipToIsland(); };
    // For a donation the confirm button closes and there is no move or cancel button. For storage
    // it is the other way round: a move button, a cancel button that closes, and no confirm.
    // Either button ends in CloseStorage, because there is nothing to undo.
    shipUi = OpenContainer(
        Tr("ship_storage"), shipContainer, shipCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerIsland); }, hover,
        donation ? close : nullptr, donation ? nullptr : move, donation ? nullptr : close, normalContainerPrefab,
        false, 6, false, kWindowScale, true);
    // The store's move button also pushes from the hold into the store, so the button does the
    // same thing whichever window has the cursor.
    islandUi = OpenContainer(
        Tr(donation ? "donate_goods" : "storage_container"), storage, storageCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { MoveChecked(w, i, n, tradeContainerShip); }, hover,
        donation ? close : nullptr, donation ? nullptr : move, donation ? nullptr : close, normalContainerPrefab,
        true, 8, false, kWindowScale, true);
    LinkWindows(shipUi, islandUi);
    // Stored after BeginMode and the windows, so a storage mode being replaced cannot have its
    // opener called in place of the new one.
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
        // Called through a copy, because the opener may open another storage exchange from inside
        // it, and that would overwrite the member while it is running.
        VoidCallback callback = storageClosedCallback;
        callback();
    }
    // If the callback opened nothing, the number is unchanged and the mode ends here. If mode 7 is
    // closing and its callback opened mode 8, BeginMode has already released the windows of 7, and
    // ending now would close those of 8.
    if (generation_ == closing) EndMode(true);
}

// ---- caravan order editors ----

void ContainerControls::OpenCaravanExchange(ResourceContainer* originalStorage, ResourceContainer* targetStorage,
                                            engine::Vector3 originalStoragePos, engine::Vector3 targetStoragePos,
                                            const std::string& header_key, TradePostTileStruct* activeStorage,
                                            VoidCallback caravanActionDoneCb, bool hideText) {
    // Both lists use the Transfer click, so a unit taken from one side turns up on the other and
    // the two together keep the same goods. The post passed as activeStorage is used for the price
    // hints.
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
    // The unlimited list is copied from and the other one is only shortened. With shipInfinite
    // true, a click on the second list adds to the first and a click on the first removes from it;
    // with false the roles are swapped. Note that the storage header belongs to the first list
    // although it is the later parameter.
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
    // Works like the merchant variant, with targetStorageInfinite choosing the unlimited side. It
    // has no trade post, so the hints name the good instead of a price, and here both windows get
    // the quantity slider.
    OpenEditor({storage_header_key, originalStorage, originalStoragePos, 3, false, kWindowScale, true, false,
                targetStorageInfinite ? EditorClick::Remove : EditorClick::Copy},
               {ship_header_key, targetStorage, targetStoragePos, 5, true, kWindowScale, true, false,
                targetStorageInfinite ? EditorClick::Copy : EditorClick::Remove},
               nullptr, std::move(caravanActionDoneCb), false, false);
}

void ContainerControls::OpenEditor(const EditorSide& first, const EditorSide& second, TradePostTileStruct* prices,
                                   VoidCallback done, bool priceHint, bool moveButton) {
    // Both lists are required because each click may read one and write the other.
    if (!first.container || !second.container) {
        engine::Log::Error("ContainerControls - an order editor needs both lists");
        return;
    }
    if (priceHint && !prices) {
        // The price hint reads the post's prices; without a post there is nothing to show.
        engine::Log::Warning("ContainerControls - an order editor was opened without its trade post");
    }
    // Empty keys leave the info panel with the text it had, and show it.
    BeginMode(true, {}, {});
    caravanTileStruct = prices;
    caravanActionDoneCallback = std::move(done);
    const Action hover = priceHint ? Action([this](ResourceContainerUI* w, int32_t i, int32_t) { CaravanPriceHint(w, i); })
                                   : Action([this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); });
    const ButtonCallback close = [this] { CloseCaravanExchange(); };
    // Each window gets its own click kind, captured by value since the lambda outlives this call.
    const auto clickOf = [this](EditorClick kind) -> Action {
        return [this, kind](ResourceContainerUI* w, int32_t i, int32_t n) { EditorClickAction(kind, w, i, n); };
    };
    // The first list is put in islandUi and the second in shipUi, whatever they really are.
    // OtherWindow and the move button depend on this placing.
    islandUi = OpenContainer(Tr(first.headerKey), first.container, first.pos, clickOf(first.click), hover, close,
                             nullptr, nullptr, normalContainerPrefab, first.buttons, first.width, first.hideText,
                             first.scale, first.slider);
    // Only the second window can have a move button, and it pulls goods from the first list into
    // the second.
    shipUi = OpenContainer(Tr(second.headerKey), second.container, second.pos, clickOf(second.click), hover, close,
                           moveButton ? ButtonCallback([this] { MoveIfPossibleIslandToShip(); }) : nullptr, nullptr,
                           normalContainerPrefab, second.buttons, second.width, second.hideText, second.scale,
                           second.slider);
    // Here the first list stands to the left, unlike the stall and storage modes, where the hold
    // does.
    LinkWindows(islandUi, shipUi);
}

// Applies a click in an order editor. The lists given by the opener are changed directly, and
// closing the editor does not restore them.
void ContainerControls::EditorClickAction(EditorClick kind, ResourceContainerUI* window, int32_t slotIndex,
                                          int32_t amount) {
    ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    ResourceContainerUI* other = OtherWindow(window);
    if (!stack || amount <= 0) return;
    // Taken before the switch because two of the cases still need the key after or apart from the
    // clicked slot.
    const std::string key = stack->key;
    switch (kind) {
    case EditorClick::Transfer:
        // The lists hold one unit of each good, so one unit a slot always fits.
        if (!other || !other->currentContainer) return;
        // The stack limit is 1 on purpose here, in place of the good's usual limit, to keep the
        // list at one unit per slot.
        if (auto taken = window->currentContainer->RemoveAt(slotIndex, amount))
            other->currentContainer->Add(key, taken->amount, 1);
        break;
    // The clicked amount is not cut down to the stack: a click for 10 on a slot showing 1 still
    // asks for 10. The clicked list loses nothing.
    case EditorClick::Copy:
        // The clicked list is unlimited; what the order cannot take is dropped.
        if (other && other->currentContainer) other->currentContainer->Add(key, amount, StackLimit(key));
        break;
    case EditorClick::Remove:
        // Units removed from an order go nowhere, since they were copied in and not taken from a
        // stock.
        window->currentContainer->RemoveAt(slotIndex, amount);
        break;
    }
}

void ContainerControls::CloseCaravanExchange() {
    // The mode ends before the callback runs, the reverse of CloseStorage. A callback that opens
    // the next mode therefore finds none open, and no generation check is needed.
    if (!EndMode(true)) return;
    if (caravanActionDoneCallback) {
        VoidCallback callback = caravanActionDoneCallback;
        callback();
    }
}

// ---- read-only view ----

void ContainerControls::ViewSingleStorage(ResourceContainer* storage, engine::Vector3 storagePos,
                                          const std::string& header, VoidCallback storageDoneCb) {
    // Shows one container without a partner window. The click handler is null, so goods cannot be
    // moved, though the right click still toggles marks because OpenContainer wires it for each
    // window.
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
    // The info panel was not shown for this mode, so it is left as it is.
    if (!EndMode(false)) return;
    if (storageDoneCallback) {
        VoidCallback callback = storageDoneCallback;
        callback();
    }
}

// ---- pending trades: the common parts ----

TradePostTileStruct* ContainerControls::ActivePostTile() const { return activeStorage ? activeStorage->tile : nullptr; }

// Gives -1 without an active post. Callers read a negative price as a good that cannot be traded
// here.
int32_t ContainerControls::PostPrice(const std::string& key) const {
    const TradePostTileStruct* post = ActivePostTile();
    return post ? post->getPrice(key) : -1;
}

// The balance is a component on one of the pending windows: the selling window at a trade post,
// the buying window at a seller. It can be reached only while that window is still held in its
// member and the mode is still set, which matters for the order of the closing steps.
TradePendingContainer* ContainerControls::PendingBalance() const {
    ResourceContainerUI* window = pendingMode_ == PendingMode::TradePost  ? exchangeContainerUIPlayerSelling
                                  : pendingMode_ == PendingMode::Purchase ? exchangeContainerUIPlayerBuying
                                                                          : nullptr;
    return window ? window->GetGameObject()->GetComponent<TradePendingContainer>() : nullptr;
}

// A second component of the same class on the stock window, used to display the post's money and
// not to book goods.
TradePendingContainer* ContainerControls::StockBalance() const {
    if (pendingMode_ != PendingMode::TradePost || !islandUi) return nullptr;
    return islandUi->GetGameObject()->GetComponent<TradePendingContainer>();
}

engine::GameObject* ContainerControls::StorageObject() const {
    return activeStorage ? activeStorage->GetGameObject() : nullptr;
}

void ContainerControls::ShowNotice(const std::string& key, bool positive) const {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(Tr(key), positive, false);
}

// Moves units between a view and a pending list and reports how many went, so that the caller
// books exactly that number. A return of 0 means nothing moved and nothing may be booked. The key
// is handed out through the pointer because the slot may be empty afterwards; it is not written
// when the click was refused at the start.
int32_t ContainerControls::PendingMove(ResourceContainerUI* from, int32_t slotIndex, int32_t amount,
                                       ResourceContainer* target, std::string* key) {
    ResourceContainer::StoredItem* stack = StackOf(from, slotIndex);
    if (!stack || !target || amount <= 0) return 0;
    *key = stack->key;
    // With 8 units in the slot and a click for 10, 8 are tested, moved and returned.
    const int32_t moving = std::min(amount, stack->amount);
    const int32_t limit = StackLimit(*key);
    if (!target->CanAddItem(*key, moving, limit)) {
        ShowFullNotice();
        return 0;
    }
    std::optional<ResourceContainer::StoredItem> taken = from->currentContainer->RemoveAt(slotIndex, moving);
    // Nothing left the slot, so the target must not gain anything and the caller must not book a
    // price.
    if (!taken) return 0;
    target->Add(*key, taken->amount, limit);
    return taken->amount;
}

// Sets one direction of one border, so layouts of three or four windows can be linked unevenly.
// The side numbers match the kLeft, kRight, kUp and kDown constants in the openers, and any other
// number counts as the bottom.
void ContainerControls::LinkBorder(ResourceContainerUI* from, ResourceContainerUI* to, int side) {
    if (!from || !to || !from->containerMenu || !to->containerMenu) return;
    GamepadMultiRowMenu::Event event = PrepareNavigationEvent(to->containerMenu);
    switch (side) {
    case 0: from->containerMenu->onLeftBorderReached = std::move(event); break;
    case 1: from->containerMenu->onRightBorderReached = std::move(event); break;
    case 2: from->containerMenu->onTopBorderReached = std::move(event); break;
    default: from->containerMenu->onBottomBorderReached = std::move(event); break;
    }
}

void ContainerControls::ReleasePendingWindows() {
    ResourceContainerUI* buying = std::exchange(exchangeContainerUIPlayerBuying, nullptr);
    ResourceContainerUI* selling = std::exchange(exchangeContainerUIPlayerSelling, nullptr);
    if (TradePendingContainer* balance = PendingBalance()) balance->Clear();
    // The windows go before the lists below are cleared, since they still point to those
    // containers.
    ReleaseWindow(buying);
    ReleaseWindow(selling);
    // The pending windows only ever held goods that are still in the hold, the stock or the
    // seller's container, so emptying them gives everything back.
    if (pendingMode_ == PendingMode::TradePost && activeStorage) {
        activeStorage->exchangeContainerPlayerBuying.Clear();
        activeStorage->exchangeContainerPlayerSelling.Clear();
    }
    // The seller's basket is owned by this object, while the trade-post lists belong to the post;
    // hence the two separate branches.
    if (pendingMode_ == PendingMode::Purchase && exchangeContainer) exchangeContainer->Clear();
    // Reset only after the two tests above, which need to know the kind of mode that is ending.
    pendingMode_ = PendingMode::None;
    holdView_.reset();
    partnerView_.reset();
    sellerContainer_ = nullptr;
}

bool ContainerControls::EndPendingMode() {
    // Lets the closing run once, and leaves the direct modes to their own closers.
    if (!open_ || pendingMode_ == PendingMode::None) return false;
    // Both balances are reached through their windows, so they have to be cleared before EndMode
    // empties islandUi and the pending windows are let go. Otherwise a pooled window would carry
    // old bookings into its next use.
    if (TradePendingContainer* balance = PendingBalance()) balance->Clear();
    if (TradePendingContainer* cash = StockBalance()) cash->Clear();
    // The hold and partner windows show the working copies: they go back to the pool first.
    EndMode(true);
    // Destroys the working copies, which is why the hold and partner windows must already be
    // released at this point.
    ReleasePendingWindows();
    // Runs when the whole mode is gone, on confirming as well as on cancelling, and through a copy
    // so that it may replace the member.
    if (tutorialCheck) {
        VoidCallback check = tutorialCheck;
        check();
    }
    return true;
}

// Lets one line rise for each filled slot, such as "+5" with the good's icon. Without an effect
// director nothing is shown.
void ContainerControls::PublishNewItems(const ResourceContainer& container, engine::Vector3 position) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director) return;
    int32_t shown = 0;
    for (const ResourceContainer::Slot& slot : container.getRawItems()) {
        if (!slot || slot->amount <= 0) continue;
        const ResourceLoader::Resource* good = resourceAssets ? resourceAssets->GetResource(slot->key) : nullptr;
        engine::SpritePtr icon = good && !good->icon.empty() ? engine::SpriteRegistry::Find(good->icon) : nullptr;
        // The offset counts shown lines and not slots, so empty slots leave no gap: the third line
        // stands 32 above the first.
        const engine::Vector3 at{position.x, position.y + 16.f * static_cast<float>(shown), position.z};
        director->CreateFlyingText("+" + std::to_string(slot->amount), std::move(icon), at, true, 2.f, nullptr);
        ++shown;
    }
}

// ---- the trade-post exchange ----

void ContainerControls::OpenTradeExchange(ShipData* ship, engine::Vector3 shipCanvasPos, TradePost* storage,
                                          engine::Vector3 exchangeCanvasPos, engine::Vector3 tradeCanvasPos,
                                          OnExchangeConfirmed exchangeConfirmedCb,
                                          OnExchangeConfirmed exchangeCancelledCb) {
    // The post record is required too, because the stock, the prices, the tax and the post's money
    // are all read from it.
    if (!ship || !storage || !storage->tile) {
        engine::Log::Error("ContainerControls.OpenTradeExchange - no ship, no trade post or no post record");
        return;
    }
    // Must come before activeStorage and pendingMode_ are set. Replacing an earlier pending mode
    // clears lists according to the old values and then sets the mode to None.
    BeginMode(true, {}, {});
    GameSession* session = UiSession::Active();
    activeShip = ship;
    activeStorage = storage;
    TradePostTileStruct& post = *storage->tile;
    pendingMode_ = PendingMode::TradePost;
    // The windows work on copies; the real hold and stock change only when the trade is settled.
    holdView_ = std::make_unique<ResourceContainer>(ship->mainShipContainer);
    partnerView_ = std::make_unique<ResourceContainer>(post.tileItems);
    // From here on the tradeContainer pointers mean the copies, unlike in the stall and storage
    // modes. Cancelling needs no moves back, because the real containers have not changed.
    tradeContainerShip = holdView_.get();
    tradeContainerIsland = partnerView_.get();
    // These two lists live on the post object and outlast the mode, so they are emptied before the
    // windows show them.
    storage->exchangeContainerPlayerBuying.Clear();
    storage->exchangeContainerPlayerSelling.Clear();

    // With a session the ratio comes from the post's own calculation. Without one it is the plain
    // percentage, so an income tax of 15 gives 0.15.
    const float taxRatio = session ? post.getTaxRatio(*session) : static_cast<float>(post.incomeTax) / 100.f;
    const int32_t optimisation =
        session ? session->captain.gameSkills.GetSkillLevel(GameSkills::OPTIMIZATION_SKILL_ID) : 0;
    if (exchangeInfo) {
        std::string tax;
        // If a skill or a post discount applies, the text shows both rates: a ratio of 0.12 on an
        // income tax of 15 is written as 12 reduced from 15. Otherwise the plain rate is enough.
        if (optimisation > 0 || post.discountLevel > 0)
            tax = UiText::Format(Tr("income_tax_reduced"),
                                 {Resource::FormatTwoDecimals(static_cast<double>(taxRatio) * 100.0),
                                  std::to_string(post.incomeTax)});
        else
            tax = UiText::Format(Tr("income_tax"), {std::to_string(post.incomeTax)});
        exchangeInfo->Set(Tr("trade"), tax);
        ShowInfo(exchangeInfo, true);
    }

    const ButtonCallback confirm = [this] { ConfirmTradeExchange(); };
    const ButtonCallback cancel = [this] { CancelTradeExchange(); };
    // Makes the four hover handlers from two flags. The pending windows price the whole stack,
    // while hold and stock price what one click would move; fromHold adds the notice for goods the
    // post does not buy.
    const auto hover = [this](bool wholeStack, bool fromHold) -> Action {
        return [this, wholeStack, fromHold](ResourceContainerUI* w, int32_t i, int32_t) {
            TradePostHint(w, i, wholeStack, fromHold);
        };
    };
    exchangeContainerUIPlayerBuying = OpenContainer(
        Tr("items_to_buy"), &storage->exchangeContainerPlayerBuying, exchangeCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXPurchaseContainerStoragePurchase(w, i, n); },
        hover(true, false), confirm, nullptr, cancel, normalContainerPrefab, false, -1, false, kTradeScale, true);
    float drop = 0.f;
    // The drop is measured from the buying window as it was really built, so it follows the
    // window's height. If that window could not be made, the drop stays 0.
    if (engine::RectTransform* rect = RectOf(exchangeContainerUIPlayerBuying ? exchangeContainerUIPlayerBuying->GetGameObject() : nullptr))
        drop = kSellingDrop * rect->SizeDelta().y + kSellingGap;
    exchangeContainerUIPlayerSelling = OpenContainer(
        Tr("items_to_sell"), &storage->exchangeContainerPlayerSelling,
        {exchangeCanvasPos.x, exchangeCanvasPos.y - drop, exchangeCanvasPos.z},
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXSaleContainerStoragePurchase(w, i, n); },
        hover(true, false), confirm, nullptr, cancel, exchangeContainerPrefab, true, -1, false, kTradeScale, true);
    islandUi = OpenContainer(
        Tr("merchant_storage"), tradeContainerIsland,
        {tradeCanvasPos.x + kPartnerShift, tradeCanvasPos.y, tradeCanvasPos.z},
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXStorageContainerStoragePurchase(w, i, n); },
        hover(false, false), confirm, nullptr, cancel, exchangeContainerPrefab, false, 3, false, kTradeScale, true);
    // The hold's move button does not move everything. It offers goods until the post's money is
    // used up.
    shipUi = OpenContainer(
        Tr("ship_storage"), tradeContainerShip, shipCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXShipContainerStoragePurchase(w, i, n); },
        hover(false, true), confirm, [this] { SellAsMuchAsMerchantHas(); }, cancel, normalContainerPrefab, true, 6,
        false, kTradeScale, true);
    // A window from the pool may already have the component from an earlier trade, and a second
    // one would split the bookings. The selling window carries the balance and the stock window
    // the post's money.
    for (ResourceContainerUI* window : {exchangeContainerUIPlayerSelling, islandUi})
        if (window && !window->GetGameObject()->GetComponent<TradePendingContainer>())
            window->GetGameObject()->AddComponent<TradePendingContainer>();

    if (TradePendingContainer* cash = StockBalance()) {
        cash->Clear();
        cash->SetValDisplay(post.moneyleft);
    }
    // All four windows start without border links, so only the ones set below exist.
    for (ResourceContainerUI* window : {shipUi, islandUi, exchangeContainerUIPlayerBuying, exchangeContainerUIPlayerSelling})
        if (window && window->containerMenu) window->containerMenu->ClearBorderCallbacks();
    constexpr int kLeft = 0, kRight = 1, kUp = 2, kDown = 3;
    // The layout is the hold on the left, the two pending windows one above the other in the
    // middle, and the stock on the right. Both outer windows lead into the buying window, and the
    // selling window is reached from there by going down.
    LinkBorder(shipUi, exchangeContainerUIPlayerBuying, kRight);
    LinkBorder(exchangeContainerUIPlayerBuying, shipUi, kLeft);
    LinkBorder(exchangeContainerUIPlayerBuying, islandUi, kRight);
    LinkBorder(exchangeContainerUIPlayerBuying, exchangeContainerUIPlayerSelling, kDown);
    LinkBorder(exchangeContainerUIPlayerSelling, shipUi, kLeft);
    LinkBorder(exchangeContainerUIPlayerSelling, islandUi, kRight);
    LinkBorder(exchangeContainerUIPlayerSelling, exchangeContainerUIPlayerBuying, kUp);
    LinkBorder(islandUi, exchangeContainerUIPlayerBuying, kLeft);

    // Clearing comes first so that bookings and tax from an earlier use of the window do not count
    // in this trade.
    if (TradePendingContainer* balance = PendingBalance()) {
        balance->Clear();
        balance->SetIncomeTax(taxRatio);
    }
    exchangeConfirmedCallback = std::move(exchangeConfirmedCb);
    exchangeCancelledCallback = std::move(exchangeCancelledCb);
    // Drops the slot selection left from before, now that new windows are on top.
    ResourceSlotUI::DeselectLastResourceSlot();
}

void ContainerControls::PressedXStorageContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex,
                                                                int32_t amount) {
    // From the stock to the buying list, booked as a purchase. The stack is looked at here for its
    // price and again inside PendingMove for the move itself.
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    if (pendingMode_ != PendingMode::TradePost || !stack || !activeStorage) return;
    // A good the post does not deal in has no price to book it at.
    const int32_t price = PostPrice(stack->key);
    if (price < 0) return;
    std::string key;
    const int32_t moved = PendingMove(window, slotIndex, amount, &activeStorage->exchangeContainerPlayerBuying, &key);
    // A move refused for lack of room returns 0 and leaves the balance as it was, so the sum and
    // the pending list agree.
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Add(key, moved, price, true);
}

void ContainerControls::PressedXPurchaseContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex,
                                                                 int32_t amount) {
    // Takes goods off the buying list and back to the stock copy. The booking is undone at the
    // post's price, the same source it was made from.
    if (pendingMode_ != PendingMode::TradePost || !StackOf(window, slotIndex)) return;
    std::string key;
    const int32_t moved = PendingMove(window, slotIndex, amount, tradeContainerIsland, &key);
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Remove(key, moved, PostPrice(key), true);
}

void ContainerControls::PressedXShipContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex,
                                                             int32_t amount) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    const TradePostTileStruct* post = ActivePostTile();
    if (pendingMode_ != PendingMode::TradePost || !stack || !post || !activeStorage) return;
    // The test is written so that a ratio of zero, a negative one and one that is not a number are
    // all refused. The player gets a notice here because any good may lie in the hold.
    if (!(post->GetPriceRatio(stack->key) > 0.f)) {
        ShowNotice("cant_sell_here");
        return;
    }
    // The price is fetched while the slot is known to be filled, and the units that really moved
    // are booked with it as a sale, marked by false.
    const int32_t price = PostPrice(stack->key);
    std::string key;
    const int32_t moved =
        PendingMove(window, slotIndex, amount, &activeStorage->exchangeContainerPlayerSelling, &key);
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Add(key, moved, price, false);
}

void ContainerControls::PressedXSaleContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex,
                                                             int32_t amount) {
    // The way back from the selling list to the hold copy, undoing the sale booking.
    if (pendingMode_ != PendingMode::TradePost || !StackOf(window, slotIndex)) return;
    std::string key;
    const int32_t moved = PendingMove(window, slotIndex, amount, tradeContainerShip, &key);
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Remove(key, moved, PostPrice(key), false);
}

void ContainerControls::SellItem(const ResourceContainer::StoredItem& soldItem, int32_t amountSold,
                                 int32_t shipIndex) {
    // Puts units of one hold slot on the selling list and books them. Unlike PendingMove it
    // accepts a partial fit, which suits the bulk offers that call it.
    if (pendingMode_ != PendingMode::TradePost || !activeStorage || !tradeContainerShip || amountSold <= 0) return;
    const std::string key = soldItem.key;
    const ResourceContainer::StoredItem* held = tradeContainerShip->GetItemAt(shipIndex);
    // The caller works from a list made earlier, so the slot is checked again to make sure it
    // still holds this good.
    if (!held || held->key != key) return;
    // Never more than the slot holds, so the hold cannot give what it does not have.
    const int32_t offered = std::min(amountSold, held->amount);
    ResourceContainer& selling = activeStorage->exchangeContainerPlayerSelling;
    // The selling list takes what it can. If 30 are offered and 12 find no room, 18 went in, and
    // just those 18 leave the hold and are booked.
    const ResourceContainer::AddRecord added = selling.Add(key, offered, StackLimit(key));
    const int32_t wentIn = offered - added.notAdded;
    if (wentIn <= 0) return;
    // Removing after adding means that units without a place on the list never leave the hold.
    tradeContainerShip->RemoveAt(shipIndex, wentIn);
    if (TradePendingContainer* balance = PendingBalance()) balance->Add(key, wentIn, PostPrice(key), false);
}

// Offers goods from the hold, dearest price level first, until the post could not pay for more.
// Goods the player is already buying count against the sale first. Nothing is settled here; the
// units land on the selling list and can still be taken back.
void ContainerControls::SellAsMuchAsMerchantHas() {
    const TradePostTileStruct* post = ActivePostTile();
    TradePendingContainer* balance = PendingBalance();
    GameSession* session = UiSession::Active();
    if (pendingMode_ != PendingMode::TradePost || !post || !balance || !tradeContainerShip) return;
    // Keeps the slot number with a copy of the stack, because the hold changes with each sale
    // while these offers are being worked through.
    struct Offer {
        int32_t slot;
        ResourceContainer::StoredItem item;
    };
    // Dearest price level first; within one level in scan order, the last slot first.
    std::vector<Offer> byIndex[5];
    // Scanning from the last slot down gives the order within a level. Levels outside 0 to 4 are
    // skipped, since there is no list for them.
    for (int32_t slot = tradeContainerShip->storageCapacity - 1; slot >= 0; --slot) {
        const ResourceContainer::StoredItem* stack = tradeContainerShip->GetItemAt(slot);
        if (!stack || stack->amount <= 0 || !(post->GetPriceRatio(stack->key) > 0.f)) continue;
        const int32_t index = post->GetPriceIndex(stack->key);
        if (index < 0 || index > 4) continue;
        byIndex[index].push_back({slot, *stack});
    }
    // A positive sum means the player owes the post, a negative one that the post owes the player.
    const int32_t s = balance->sum();
    engine::Log::Info("ContainerControls.SellAsMuchAsMerchantHas - tradePendingContainer sum : " + std::to_string(s));
    const float r = session ? post->getTaxRatio(*session) : balance->tax;
    // Running total of what the post has to pay, so it starts as the negated sum: a player who
    // owes 25 gives c = -25.
    float c = -static_cast<float>(s);
    for (int index = 4; index >= 0; --index) {
        for (const Offer& offer : byIndex[index]) {
            // The full price per unit, d, counts while a debt is being paid off; h is what the
            // player receives per unit after tax.
            const int32_t d = post->getPrice(offer.item.key);
            const float h = (1.f - r) * static_cast<float>(d);
            const float m = static_cast<float>(post->moneyleft);
            // When even one taxed unit costs more than the post has left, this offer is skipped.
            // The loop goes on, because a cheaper good may still fit.
            if (h > m - c) continue;
            int32_t g = 0;
            int32_t f = 0;
            // Counts g, the units set against the debt at full price, and f, the most units that
            // can be sold. With d = 10, h = 8, m = 50, c = -25 and 20 units in the slot, the first
            // three units go to the debt, so g = 3. Further units fit while 8 * (i - 3) + 30 is at
            // most 75, which ends at i = 8, so f = 8.
            for (int32_t i = 1; i <= offer.item.amount; ++i) {
                if (c < 0.f && static_cast<float>(g * d) <= -c) {
                    // This unit only pays off what the player owes the post.
                    g += 1;
                    f = i;
                } else if (h * static_cast<float>(i - g) + static_cast<float>(g * d) <= m - c) {
                    f = i;
                }
            }
            if (f < 1) continue;
            // The taxed part is rounded to whole coins. In the example above t = 40, and the new
            // total is -25 + 40 + 30 = 45.
            const float t = std::nearbyint(h * static_cast<float>(f - g));
            const float next = c + t + static_cast<float>(g * d);
            int32_t selling = f;
            // Rounding up can carry the total past the post's money, and then one unit stays
            // behind. With m = 50, c = 44.3 and h = 2.8, two units cost 5.6, rounded to 6. That
            // makes 50.3, so one unit is sold and c becomes 47.5.
            if (next > m) {
                selling = f - 1;
                c = next - h;
            } else {
                c = next;
            }
            // A count brought down to 0 is ignored by SellItem.
            SellItem(offer.item, selling, offer.slot);
        }
    }
}

// Offers each stack the post deals in, whole, without looking at how much money the post has left.
void ContainerControls::SellAllPossible() {
    const TradePostTileStruct* post = ActivePostTile();
    if (pendingMode_ != PendingMode::TradePost || !post || !tradeContainerShip) return;
    for (int32_t slot = tradeContainerShip->storageCapacity - 1; slot >= 0; --slot) {
        const ResourceContainer::StoredItem* stack = tradeContainerShip->GetItemAt(slot);
        if (!stack || stack->amount <= 0 || !(post->GetPriceRatio(stack->key) > 0.f)) continue;
        // Copied because SellItem removes units from the very slot that stack points into.
        const ResourceContainer::StoredItem item = *stack;
        engine::Log::Info("ContainerControls.SellAllPossible - Items added? " + std::to_string(item.amount));
        engine::Log::Info("ContainerControls.SellAllPossible - Adding to trade pending container " +
                          std::to_string(item.amount) + " items with price " + std::to_string(PostPrice(item.key)));
        SellItem(item, item.amount, slot);
    }
}

void ContainerControls::ConfirmTradeExchange() {
    if (!open_ || pendingMode_ != PendingMode::TradePost) return;
    MusicHandler* player = MusicHandler::currentHandler();
    MusicHolder* clips = MusicHolder::instance();
    if (player && clips && clips->purchaseDoneSound)
        player->PlayAudio(clips->purchaseDoneSound, 1.f, 1.f, 0.15f, true, false, false, false, 0.1f);
    GameSession* session = UiSession::Active();
    TradePendingContainer* balance = PendingBalance();
    TradePost* post = activeStorage;
    ShipData* ship = activeShip;
    // Each of these is needed for settling; if one is absent the exchange stays open with its
    // pending lists unchanged.
    if (!session || !balance || !post || !post->tile || !ship) return;
    // Passes the sum together with pointers to the two lists of booked items. They belong to the
    // balance component, so settling has to happen before the close clears it. It is given the
    // real hold and stock, not the copies in the windows.
    const TradeSettlement::Balance booked{balance->sum(), &balance->itemsSoldByPlayer, &balance->itemsSoldByAI};
    // What rises over the post and the ship, taken before the settling empties nothing: the
    // pending windows are only cleared when the exchange closes.
    const TradeSettlement::Result result =
        TradeSettlement::SettleTradePost(ship->mainShipContainer, post->tile->tileItems,
                                         post->exchangeContainerPlayerSelling, post->exchangeContainerPlayerBuying,
                                         booked, *post->tile, *session);
    // A refused deal shows its reason and leaves the mode open, so the player can change the lists
    // and confirm again.
    if (!result.Settled()) {
        ShowNotice(result.refusal);
        return;
    }
    // Sold goods rise over the post and bought goods over the docked ship, as each is the place
    // that receives them.
    PublishNewItems(post->exchangeContainerPlayerSelling, EffectDirector::EffectPoint(post->GetGameObject(), 0.f));
    if (dockedShip) PublishNewItems(post->exchangeContainerPlayerBuying, EffectDirector::EffectPoint(dockedShip, 0.f));
    // The growth panel depends on recorded volume, so a settled deal that recorded none closes
    // without it.
    if (result.volumeRecorded)
        ShowGrowthPanel(result.revenue + result.volume, result.volumeBefore, result.volumeAfter, result.volumeNeeded,
                        result.levelUp);
    if (EffectDirector* director = EffectDirector::activeDirector; director && goldCounter) {
        // A negative sum means the post paid, so coins fly from the post to the gold counter. A
        // positive sum sends them the other way, and an even trade sends none.
        if (result.sum < 0) director->FlyUpCoins(post->GetGameObject(), goldCounter, kCoinsPerTrade, 1.f);
        if (result.sum > 0) director->FlyUpCoins(goldCounter, post->GetGameObject(), kCoinsPerTrade, 1.f);
    }
    CallBackThenClose(exchangeConfirmedCallback, &ContainerControls::CloseTradeExchange, post, ship);
}

// Borrows the faction reputation panel to show the post's growth, with the trade-post texts in
// place of a faction's name and description, and need as the score to reach. A level-up keeps the
// panel up for 8 instead of 3.
void ContainerControls::ShowGrowthPanel(int32_t tradeVolume, int32_t before, int32_t after, int32_t need,
                                        bool levelUp) {
    FactionPanel* panel = FactionPanel::activeFactionPanel();
    if (!panel) return;
    FactionPanel::ReputationIncreaseResult growth;
    growth.amount = tradeVolume;
    growth.scoreBefore = before;
    growth.scoreAfter = after;
    growth.reachedNewRep = levelUp;
    growth.repLevel = {"trade_post_growth_faction_name", "trade_post_growth_faction_desc", need};
    panel->Show(Tr("trade_post_growth_faction_progress"), levelUp ? kGrowthPanelLevelUpTime : kGrowthPanelTime, growth,
                false);
}

// No goods are handed back here, since the real hold and stock were not touched while the lists
// were pending.
void ContainerControls::CancelTradeExchange() {
    if (!open_ || pendingMode_ != PendingMode::TradePost) return;
    UiSounds::ButtonCancel();
    TradePost* post = activeStorage;
    ShipData* ship = activeShip;
    CallBackThenClose(exchangeCancelledCallback, &ContainerControls::CloseTradeExchange, post, ship);
}

void ContainerControls::CloseTradeExchange() {
    // Does nothing if the exchange has already ended or another kind of mode has taken its place.
    if (pendingMode_ != PendingMode::TradePost) return;
    EndPendingMode();
}

// ---- the seller purchase ----

void ContainerControls::OpenPurchaseExchange(ShipData* ship, engine::Vector3 shipCanvasPos,
                                             ResourceContainer* soldItemContainer, const PriceLookup& priceLookup,
                                             engine::GameObject* seller, engine::Vector3 exchangeCanvasPos,
                                             engine::Vector3 tradeCanvasPos, OnBuyConfirmed buyConfirm,
                                             OnBuyConfirmed buyCancel) {
    // Sets up buying from a seller. It follows the trade-post exchange but in one direction, with
    // prices from a lookup table instead of a post record.
    if (!ship || !soldItemContainer) {
        engine::Log::Error("ContainerControls.OpenPurchaseExchange - no ship or no goods to buy");
        return;
    }
    BeginMode(true, "wisemen_tooltip", "wisemen_trade_desc");
    activeShip = ship;
    sellerObject = seller;
    pendingMode_ = PendingMode::Purchase;
    // The seller's real container is kept beside the copy, because ConfirmBuy settles against the
    // real one while the window shows the copy.
    sellerContainer_ = soldItemContainer;
    holdView_ = std::make_unique<ResourceContainer>(ship->mainShipContainer);
    partnerView_ = std::make_unique<ResourceContainer>(*soldItemContainer);
    tradeContainerShip = holdView_.get();
    tradeContainerIsland = partnerView_.get();
    // The basket is made anew for each opening and owned here, as there is no post object to keep
    // the list.
    exchangeContainer = std::make_unique<ResourceContainer>(6);

    const ButtonCallback confirm = [this] { ConfirmBuy(); };
    const ButtonCallback cancel = [this] { CancelBuy(); };
    exchangeContainerUIPlayerBuying = OpenContainer(
        Tr("items_to_buy"), exchangeContainer.get(), exchangeCanvasPos,
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXPurchaseContainer(w, i, n); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { PurchaseHint(w, i, true); }, confirm, nullptr, cancel,
        exchangeContainerPrefab, true, -1, false, kPurchaseScale, true);
    islandUi = OpenContainer(
        Tr("merchant_storage"), tradeContainerIsland,
        {tradeCanvasPos.x + kPartnerShift, tradeCanvasPos.y, tradeCanvasPos.z},
        [this](ResourceContainerUI* w, int32_t i, int32_t n) { PressedXBuyContainerStoragePurchase(w, i, n); },
        [this](ResourceContainerUI* w, int32_t i, int32_t) { PurchaseHint(w, i, false); }, confirm, nullptr, cancel,
        normalContainerPrefab, false, 3, false, kPurchaseScale, true);
    // The hold is shown without a click handler, because nothing can be sold here. It still lets
    // the player see what is on board.
    shipUi = OpenContainer(
        Tr("ship_storage"), tradeContainerShip, shipCanvasPos, nullptr,
        [this](ResourceContainerUI* w, int32_t i, int32_t) { StoredGoodsHint(w, i); }, confirm, nullptr, cancel,
        normalContainerPrefab, false, 6, false, kPurchaseScale, false);
    // As at the trade post, the component is added only if the pooled window does not have it yet.
    // In this mode the balance sits on the buying window.
    if (exchangeContainerUIPlayerBuying && !exchangeContainerUIPlayerBuying->GetGameObject()->GetComponent<TradePendingContainer>())
        exchangeContainerUIPlayerBuying->GetGameObject()->AddComponent<TradePendingContainer>();

    activePriceLookup = priceLookup;
    for (ResourceContainerUI* window : {shipUi, islandUi, exchangeContainerUIPlayerBuying})
        if (window && window->containerMenu) window->containerMenu->ClearBorderCallbacks();
    constexpr int kLeft = 0, kRight = 1;
    // Three windows in a row: the hold, the basket and the seller's goods, linked both ways
    // between neighbours.
    LinkBorder(shipUi, exchangeContainerUIPlayerBuying, kRight);
    LinkBorder(exchangeContainerUIPlayerBuying, islandUi, kRight);
    LinkBorder(exchangeContainerUIPlayerBuying, shipUi, kLeft);
    LinkBorder(islandUi, exchangeContainerUIPlayerBuying, kLeft);
    if (TradePendingContainer* balance = PendingBalance()) {
        balance->Clear();
        // Set explicitly because the same window may have served a taxed trade before.
        balance->SetIncomeTax(0.f);
    }
    buyConfirmCb = std::move(buyConfirm);
    buyCancelCb = std::move(buyCancel);
}

void ContainerControls::PressedXBuyContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex,
                                                            int32_t amount) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    if (pendingMode_ != PendingMode::Purchase || !stack || !exchangeContainer) return;
    auto price = activePriceLookup.find(stack->key);
    // A good without a price line cannot be booked.
    if (price == activePriceLookup.end() || price->second.empty()) return;
    // The first price line gives the cost booked per unit, taken before the move as at the trade
    // post.
    const int32_t unit = price->second.front().amount;
    std::string key;
    const int32_t moved = PendingMove(window, slotIndex, amount, exchangeContainer.get(), &key);
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Add(key, moved, unit, true);
}

void ContainerControls::PressedXPurchaseContainer(ResourceContainerUI* window, int32_t slotIndex, int32_t amount) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    if (pendingMode_ != PendingMode::Purchase || !stack || !tradeContainerIsland) return;
    auto price = activePriceLookup.find(stack->key);
    // A missing price counts as 0 here instead of stopping the click, so goods can go back to the
    // seller whatever the lookup says.
    const int32_t unit = price == activePriceLookup.end() || price->second.empty() ? 0 : price->second.front().amount;
    std::string key;
    const int32_t moved = PendingMove(window, slotIndex, amount, tradeContainerIsland, &key);
    // Unbooks as many units as really returned to the seller's copy.
    if (moved > 0)
        if (TradePendingContainer* balance = PendingBalance()) balance->Remove(key, moved, unit, true);
}

void ContainerControls::ConfirmBuy() {
    if (!open_ || pendingMode_ != PendingMode::Purchase) return;
    MusicHandler* player = MusicHandler::currentHandler();
    MusicHolder* clips = MusicHolder::instance();
    if (player && clips && clips->purchaseDoneSound) player->PlayAudio(clips->purchaseDoneSound, 1.f, 1.f, 0.15f);
    GameSession* session = UiSession::Active();
    TradePendingContainer* balance = PendingBalance();
    ShipData* ship = activeShip;
    if (!session || !balance || !ship || !sellerContainer_ || !exchangeContainer) return;
    // Read while the balance still holds its bookings, as closing the exchange clears them.
    const int32_t sum = balance->sum();
    const std::string refusal =
        TradeSettlement::SettlePurchase(ship->mainShipContainer, *sellerContainer_, *exchangeContainer, sum, *session);
    // An empty text means the purchase went through. Any other text is the key of the notice, and
    // the basket stays open.
    if (!refusal.empty()) {
        ShowNotice(refusal);
        return;
    }
    // Without a cost there are neither rising goods nor flying coins, but the exchange still
    // confirms and closes.
    if (sum != 0) {
        if (dockedShip) PublishNewItems(*exchangeContainer, EffectDirector::EffectPoint(dockedShip, 0.f));
        if (EffectDirector* director = EffectDirector::activeDirector; director && goldCounter && sellerObject)
            director->FlyUpCoins(goldCounter, sellerObject, kCoinsPerTrade, 1.f);
    }
    // Seller and ship are read into locals first, so the arguments for the callback do not depend
    // on members that may change while closing.
    engine::GameObject* seller = sellerObject;
    CallBackThenClose(buyConfirmCb, &ContainerControls::ClosePurchaseExchange, seller, ship);
}

void ContainerControls::CancelBuy() {
    if (!open_ || pendingMode_ != PendingMode::Purchase) return;
    UiSounds::ButtonCancel();
    engine::GameObject* seller = sellerObject;
    ShipData* ship = activeShip;
    CallBackThenClose(buyCancelCb, &ContainerControls::ClosePurchaseExchange, seller, ship);
}

void ContainerControls::ClosePurchaseExchange() {
    // Guards against closing a mode that the confirm or cancel callback may have opened instead.
    if (pendingMode_ != PendingMode::Purchase) return;
    EndPendingMode();
}

// ---- pending trade hints ----

void ContainerControls::TradePostHint(ResourceContainerUI* window, int32_t slotIndex, bool wholeStack,
                                      bool fromHold) {
    // Shows what a click or a whole stack is worth at the post, and for goods the player has
    // bought before also the average price paid.
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director || pendingMode_ != PendingMode::TradePost) return;
    const int32_t price = PostPrice(stack->key);
    // In the hold, a good without a price gets an explanation. In the other windows a missing
    // price simply shows no hint.
    if (fromHold && price < 0) {
        ShowSlotHint(window, slotIndex, director->errorHint, Tr(stack->key), Tr("cant_sell_here"),
                     PURCHASE_HINT_SCALE, false);
        return;
    }
    if (price < 0) return;
    // For hold and stock the hint prices what one click would move, cut down to the stack: a click
    // amount of 10 on a stack of 4 at price 12 shows 48.
    const int32_t units = wholeStack ? stack->amount : std::min(ResourceContainerUI::HeldClickAmount(), stack->amount);
    const std::string header = wholeStack ? Tr(stack->key) + " (" + std::to_string(stack->amount) + ")" : Tr(stack->key);
    GameSession* session = UiSession::Active();
    // Null without a session or without an entry for this good; the hint then uses the template
    // that has no average line.
    const Economy::AveragePricingTableEntry* average =
        session ? Economy::GetAveragePurchasePrice(session->economy.averagePricingTablePlayer, stack->key) : nullptr;
    engine::GameObject* hint = ShowSlotHint(window, slotIndex, average ? director->priceHintAverage : director->priceHint,
                                            header, std::to_string(units * price), PURCHASE_HINT_SCALE);
    if (!average) return;
    // Checked step by step because the hint may not have been created and the template may lack
    // the part or its label.
    if (auto* part = hint ? hint->GetComponent<PriceHintAvgCosts>() : nullptr; part && part->priceLabel) {
        char text[32];
        // One decimal is shown, so an average of 12.34 reads 12.3. The size limit keeps a very
        // large number within the buffer.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(average->averagePrice));
        part->priceLabel->SetText(text);
    }
}

// Basket entries show the cost of the whole stack and the seller's goods the cost of one unit, as
// told by the basket flag.
void ContainerControls::PurchaseHint(ResourceContainerUI* window, int32_t slotIndex, bool basket) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director || pendingMode_ != PendingMode::Purchase) return;
    auto found = activePriceLookup.find(stack->key);
    if (found == activePriceLookup.end() || found->second.empty()) return;
    const std::vector<ResourceCostHint::ResourceCostRecord>& lines = found->second;
    // A good with several cost lines cannot be shown as one number, so it gets the cost panel.
    // That panel also receives the player's resources and the real hold to compare the costs with.
    if (lines.size() > 1) {
        GameSession* session = UiSession::Active();
        engine::GameObject* hint = ShowSlotHint(window, slotIndex, director->resourceCostHint, Tr(stack->key), "", 1.f);
        auto* costs = hint ? hint->GetComponent<ResourceCostHintPanel>() : nullptr;
        if (costs && session && activeShip)
            costs->Init(Tr(stack->key), "", basket ? ResourceCostHint::MultiplyCosts(lines, stack->amount) : lines,
                        session->resources, activeShip->mainShipContainer);
        return;
    }
    // With 3 units in the basket at 15 each the hint shows 45, while the same good in the seller's
    // window shows 15.
    const int32_t unit = lines.front().amount;
    if (basket)
        ShowSlotHint(window, slotIndex, director->priceHint, Tr(stack->key) + " (" + std::to_string(stack->amount) + ")",
                     std::to_string(stack->amount * unit), 1.f);
    else
        ShowSlotHint(window, slotIndex, director->priceHint, Tr(stack->key), std::to_string(unit), 1.f);
}

// ---- hints ----

void ContainerControls::HideHint() {
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

// The short form takes the slider flag from the window's own button setting; the longer one below
// lets the caller decide.
engine::GameObject* ContainerControls::ShowSlotHint(ResourceContainerUI* window, int32_t slotIndex,
                                                    const engine::Prefab& hintTemplate, const std::string& header,
                                                    const std::string& text, float scale) {
    return ShowSlotHint(window, slotIndex, hintTemplate, header, text, scale, window && window->EnableButtons());
}

// Places a hint at the slot's button, under hintHolder if one is set and otherwise under the
// director's own holder. It returns null without a director or window, so callers check the result
// before filling in further parts.
engine::GameObject* ContainerControls::ShowSlotHint(ResourceContainerUI* window, int32_t slotIndex,
                                                    const engine::Prefab& hintTemplate, const std::string& header,
                                                    const std::string& text, float scale, bool quantitySlider) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !window) return nullptr;
    engine::RectTransform* parent = hintHolder ? hintHolder : director->uiEffectHolder;
    return director->ShowHint(hintTemplate, parent, window->GetSlotButtonPosition(slotIndex), header, text, true,
                              {0.5f, 1.f}, RectOf(window->GetButtonObject(slotIndex)), {HINT_OFFSET_X, HINT_OFFSET_Y},
                              true, scale, quantitySlider);
}

// Names the good and nothing else, for windows where no price applies. The errorHint template is
// used as a plain text hint here.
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
    // Only a negative ratio counts as not traded; a ratio of zero would still show a price of 0.
    if (ratio < 0.f) return;
    const ResourceLoader::Resource* good = resourceAssets ? resourceAssets->GetResource(stack->key) : nullptr;
    const float base = good ? static_cast<float>(good->basePriceBronzeCoins) : 0.f;
    // Rounds to the nearest coin, with halves going to the even number in the default rounding
    // mode: a ratio of 1.25 on a base price of 10 gives 12.5 and shows 12.
    const auto price = static_cast<int32_t>(std::nearbyint(ratio * base));
    ShowSlotHint(window, slotIndex, director->priceHint, Tr(stack->key), std::to_string(price), 1.f);
}

void ContainerControls::DemandHint(ResourceContainerUI* window, int32_t slotIndex) {
    const ResourceContainer::StoredItem* stack = StackOf(window, slotIndex);
    EffectDirector* director = EffectDirector::activeDirector;
    if (!stack || !director) return;
    GameSession* session = UiSession::Active();
    // Uses the same fallback of 1 as the price range in SetOutAtStall, so hint and dialog agree
    // when there is no session.
    const float demand = session ? session->economy.GetDemandRatio(stack->key) : 1.f;
    engine::GameObject* hint =
        ShowSlotHint(window, slotIndex, director->priceHintDemand, Tr(stack->key), Tr("sell_item"), 1.f);
    // The bar shows demand as a share of the highest possible value, so half of MAX_DEMAND_VALUE
    // fills half of it.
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
    // The price is looked up by slot index, as ConfirmPrice stored it, so the hint shows the price
    // that was set and not a calculated one.
    const std::string price = std::to_string(activeTradePost->GetPrice(slotIndex));
    engine::GameObject* hint = ShowSlotHint(window, slotIndex, average ? director->priceHintAverage : director->priceHint,
                                            Tr(stack->key), price, 1.f);
    // The average line exists only in the other template, so there is nothing more to fill in.
    if (!average) return;
    if (auto* part = hint ? hint->GetComponent<PriceHintAvgCosts>() : nullptr; part && part->priceLabel) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(average->averagePrice));
        part->priceLabel->SetText(text);
    }
}

}  // namespace velmora
