#pragma once
// The exchange screen: two to four container windows over a dimmed background, their slot
// clicks and hovers wired to the moves of the open mode, the windows linked for gamepad
// navigation, and the opener called back when the player confirms or closes.
//
// Most modes move goods freely between two containers (nothing is paid): the bazaar stall, a
// building's storage, a donation, the caravan order editors and the read-only view. The
// trade-post exchange and the seller purchase keep a money balance: every move is priced and
// booked on a pending balance, and only the confirm button settles the whole exchange. In those
// two modes the hold, the post's stock and the seller's goods are shown as working copies; the
// real containers, the gold and the post change only when the exchange is settled, so ending the
// scene or saving the game in the middle of one loses and doubles nothing.
//
// One mode is open at a time. The containers belong to their owners; the screen keeps
// references only, and the fields of a mode stay until the next opening overwrites them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "trade/PriceSetter.h"
#include "trade/ResourceContainerUI.h"
#include "ui/GamepadMultiRowMenu.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class MarketStall;
class ResourceLoader;
class ShipData;
class StorageTooltip;
class TradePendingContainer;
class TradePost;
class TradePostTileStruct;

class ContainerControls : public engine::Component {
public:
    using OnTradeConfirmed = std::function<void(MarketStall* targetTradePost, ShipData* ship)>;
    using OnExchangeConfirmed = std::function<void(TradePost* targetStorage, ShipData* ship)>;
    using OnBuyConfirmed = std::function<void(engine::GameObject* parentObject, ShipData* ship)>;
    // A seller's prices: the first line's amount is the good's unit price in gold.
    using PriceLookup = std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>>;
    using VoidCallback = std::function<void()>;
    using Action = ResourceContainerUI::ResourceContainerAction;
    using ButtonCallback = ResourceContainerUI::NormalButtonCallback;

    static constexpr float PURCHASE_HINT_SCALE = 1.2f;
    // Dimming of the background while a mode is open, and how long it takes to come and go.
    static constexpr float OVERLAY_ALPHA = 0.5f;
    static constexpr float OVERLAY_FADE_TIME = 0.25f;
    // Where a hint sits from its slot: half a slot to the right, two and a half slots down.
    static constexpr float HINT_OFFSET_X = 0.5f;
    static constexpr float HINT_OFFSET_Y = -2.5f;

    // ---- opening ----
    void OpenTrade(ShipData* ship, engine::Vector3 shipCanvasPos, MarketStall* tradePost,
                   engine::Vector3 tradeCanvasPos, OnTradeConfirmed tradeConfirmedCb,
                   OnTradeConfirmed tradeCancelledCb);
    void OpenStorageExchange(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                             engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                             VoidCallback storageClosed);
    void OpenDonationExchange(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                              engine::Vector3 storageCanvasPos, ResourceContainer* storage,
                              VoidCallback storageClosed);
    void OpenCaravanExchange(ResourceContainer* originalStorage, ResourceContainer* targetStorage,
                             engine::Vector3 originalStoragePos, engine::Vector3 targetStoragePos,
                             const std::string& header_key, TradePostTileStruct* activeStorage,
                             VoidCallback caravanActionDoneCb, bool hideText);
    void OpenInfiniteMerchantExchange(ResourceContainer* originalStorage, ResourceContainer* targetStorage,
                                      engine::Vector3 originalStoragePos, engine::Vector3 targetStoragePos,
                                      const std::string& ship_header_key, const std::string& storage_header_key,
                                      TradePostTileStruct* activeStorage, VoidCallback caravanActionDoneCb,
                                      bool shipInfinite);
    void OpenInfiniteStorageExchange(ResourceContainer* originalStorage, ResourceContainer* targetStorage,
                                     engine::Vector3 originalStoragePos, engine::Vector3 targetStoragePos,
                                     const std::string& ship_header_key, const std::string& storage_header_key,
                                     VoidCallback caravanActionDoneCb, bool targetStorageInfinite);
    void ViewSingleStorage(ResourceContainer* storage, engine::Vector3 storagePos, const std::string& header,
                           VoidCallback storageDoneCb);

    // ---- the trade-post exchange ----
    // The island scene's way into trading at a post: the ship's hold, the post's stock, a buying
    // and a selling window under one pending balance. Both callbacks get the post and the
    // player's ship; the exchange has closed by the time the cancel callback returns, and closes
    // right after the confirm callback.
    void OpenTradeExchange(ShipData* ship, engine::Vector3 shipCanvasPos, TradePost* storage,
                           engine::Vector3 exchangeCanvasPos, engine::Vector3 tradeCanvasPos,
                           OnExchangeConfirmed exchangeConfirmedCb, OnExchangeConfirmed exchangeCancelledCb);
    void PressedXStorageContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void PressedXPurchaseContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void PressedXShipContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void PressedXSaleContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void SellItem(const ResourceContainer::StoredItem& soldItem, int32_t amountSold, int32_t shipIndex);
    // The hold window's move button: sells what the post can still pay for, dearest goods first.
    void SellAsMuchAsMerchantHas();
    // Every traded good of the hold into the selling window, whatever the post's cash.
    void SellAllPossible();
    void ConfirmTradeExchange();
    void CancelTradeExchange();
    void CloseTradeExchange();

    // ---- the seller purchase ----
    // Buying from a seller with fixed prices into a six-slot basket; the callbacks get the
    // seller's object and the player's ship.
    void OpenPurchaseExchange(ShipData* ship, engine::Vector3 shipCanvasPos, ResourceContainer* soldItemContainer,
                              const PriceLookup& priceLookup, engine::GameObject* sellerObject,
                              engine::Vector3 exchangeCanvasPos, engine::Vector3 tradeCanvasPos,
                              OnBuyConfirmed buyConfirmCb, OnBuyConfirmed buyCancelCb);
    void PressedXBuyContainerStoragePurchase(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void PressedXPurchaseContainer(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void ConfirmBuy();
    void CancelBuy();
    void ClosePurchaseExchange();

    // Rising "+n" texts for the container's goods, one above the other from the position.
    void PublishNewItems(const ResourceContainer& container, engine::Vector3 position);

    // The balance of the open trade-post exchange or purchase (on the selling window or basket).
    TradePendingContainer* PendingBalance() const;
    // The stock window's label, which shows the post's cash.
    TradePendingContainer* StockBalance() const;

    // ---- the common machinery ----
    ResourceContainerUI* OpenContainer(const std::string& header, ResourceContainer* container,
                                       engine::Vector3 canvasPos, Action onClick, Action onHover,
                                       ButtonCallback confirm, ButtonCallback move, ButtonCallback cancel,
                                       const engine::Prefab& containerPrefab, bool enableButtons, int32_t maxW,
                                       bool hideText, float scale, bool enableQuantitySliderOverride);
    static void CloseContainer(ResourceContainerUI* window);
    void MarkActive();
    void MarkInactive();
    static GamepadMultiRowMenu::Event PrepareNavigationEvent(GamepadMultiRowMenu* targetMenu);
    // The marking action of every window: toggles the good in the session's marked list.
    static void OnRightClick(ResourceContainerUI* window, int32_t slotIndex, int32_t amount);
    void MoveIfPossibleIslandToShip();
    void MoveIfPossibleShipToIsland();

    // ---- closing ----
    void ConfirmTrade();
    void CancelTrade();
    void CloseStorage();
    void CloseCaravanExchange();
    void CloseViewStorage();
    void ConfirmPrice(int32_t index, const PriceSetter::PriceSetting& setting);
    void CancelPrice(int32_t index, const PriceSetter::PriceSetting& setting);

    // Whether a mode is open (the dimming layer is on exactly then).
    bool IsOpen() const { return open_; }

    engine::GameObject* mainCanvas = nullptr;
    engine::Image* containerOverlay = nullptr;
    engine::RectTransform* hintHolder = nullptr;
    engine::Prefab normalContainerPrefab;
    engine::Prefab exchangeContainerPrefab;
    GamepadMultiRowMenu* priceSetter = nullptr;
    StorageTooltip* exchangeInfo = nullptr;
    ResourceLoader* resourceAssets = nullptr;
    ShipData* activeShip = nullptr;
    ResourceContainer* tradeContainerShip = nullptr;
    ResourceContainerUI* shipUi = nullptr;
    MarketStall* activeTradePost = nullptr;
    ResourceContainer* tradeContainerIsland = nullptr;
    ResourceContainerUI* islandUi = nullptr;
    OnTradeConfirmed tradeConfirmedCallback;
    OnTradeConfirmed tradeCancelledCallback;
    VoidCallback storageClosedCallback;
    TradePostTileStruct* caravanTileStruct = nullptr;
    VoidCallback caravanActionDoneCallback;
    VoidCallback storageDoneCallback;
    OnExchangeConfirmed exchangeConfirmedCallback;
    OnExchangeConfirmed exchangeCancelledCallback;
    TradePost* activeStorage = nullptr;
    ResourceContainerUI* exchangeContainerUIPlayerBuying = nullptr;
    ResourceContainerUI* exchangeContainerUIPlayerSelling = nullptr;
    // The purchase basket (made by every purchase opening).
    std::unique_ptr<ResourceContainer> exchangeContainer;
    engine::GameObject* sellerObject = nullptr;
    OnBuyConfirmed buyConfirmCb;
    OnBuyConfirmed buyCancelCb;
    PriceLookup activePriceLookup;

    // Scene parts the settling shows effects at; each may be absent. The gold counter takes and
    // gives the flying coins, the docked ship receives the goods' rising texts.
    engine::GameObject* goldCounter = nullptr;
    engine::GameObject* dockedShip = nullptr;
    // The island scene's tutorial check, run whenever a trade-post exchange or purchase closes.
    VoidCallback tutorialCheck;

private:
    // The two windows of a free-move mode, opened and linked for the gamepad: ship right leads
    // to the island window, island left back to the ship.
    void LinkWindows(ResourceContainerUI* left, ResourceContainerUI* right);
    void BeginMode(bool withInfo, const std::string& headerKey, const std::string& textKey);
    void OpenStorageWindows(ResourceContainer* shipContainer, engine::Vector3 shipCanvasPos,
                            engine::Vector3 storageCanvasPos, ResourceContainer* storage, VoidCallback storageClosed,
                            bool donation);
    // Ends the open mode: the windows back to the pool, the dimming off. false when no mode was
    // open, so a second press of a closing button does nothing.
    bool EndMode(bool hideInfo);
    // The catalogue's stack limit of a good (the game's catalogue when none is set here).
    int32_t StackLimit(const std::string& key) const;
    // Takes up to amount from the window's slot into the target; when the target cannot take all
    // of it, everything goes back and the full-container notice shows.
    void MoveChecked(ResourceContainerUI* from, int32_t slotIndex, int32_t amount, ResourceContainer* target);
    void SetOutAtStall(ResourceContainerUI* from, int32_t slotIndex, int32_t amount);
    // Closing the stall while the price dialog waits answers it with a cancel.
    void AnswerOpenPriceDialog();
    static void ShowFullNotice();
    ResourceContainerUI* OtherWindow(const ResourceContainerUI* window) const;
    const std::vector<std::string>* MarkedList() const;

    // A click in one list of an order editor: the good goes into the other list, is copied into
    // it, or is taken out and goes nowhere.
    enum class EditorClick { Transfer, Copy, Remove };
    struct EditorSide {
        std::string headerKey;
        ResourceContainer* container = nullptr;
        engine::Vector3 pos;
        int32_t width = 0;
        bool buttons = false;
        float scale = 1.f;
        bool slider = false;
        bool hideText = false;
        EditorClick click = EditorClick::Transfer;
    };
    void OpenEditor(const EditorSide& first, const EditorSide& second, TradePostTileStruct* prices,
                    VoidCallback done, bool priceHint, bool moveButton);
    void EditorClickAction(EditorClick kind, ResourceContainerUI* window, int32_t slotIndex, int32_t amount);

    // ---- hints ----
    engine::GameObject* ShowSlotHint(ResourceContainerUI* window, int32_t slotIndex,
                                     const engine::Prefab& hintTemplate, const std::string& header,
                                     const std::string& text, float scale);
    engine::GameObject* ShowSlotHint(ResourceContainerUI* window, int32_t slotIndex,
                                     const engine::Prefab& hintTemplate, const std::string& header,
                                     const std::string& text, float scale, bool quantitySlider);
    void StoredGoodsHint(ResourceContainerUI* window, int32_t slotIndex);
    void CaravanPriceHint(ResourceContainerUI* window, int32_t slotIndex);
    void DemandHint(ResourceContainerUI* window, int32_t slotIndex);
    void StallPriceHint(ResourceContainerUI* window, int32_t slotIndex);
    static void HideHint();

    // ---- pending trades ----
    enum class PendingMode { None, TradePost, Purchase };
    // The post's record and unit price of a good (-1 when it does not deal in it).
    TradePostTileStruct* ActivePostTile() const;
    int32_t PostPrice(const std::string& key) const;
    // Moves up to amount from the window's slot into target when all of it fits, returning what
    // moved (0 when nothing did, after the full-container notice).
    int32_t PendingMove(ResourceContainerUI* from, int32_t slotIndex, int32_t amount, ResourceContainer* target,
                        std::string* key);
    // Closes the four trade-post windows or the three purchase windows; false when none was open.
    bool EndPendingMode();
    void ReleasePendingWindows();
    void LinkBorder(ResourceContainerUI* from, ResourceContainerUI* to, int side);
    void ShowNotice(const std::string& key, bool positive = false) const;
    void TradePostHint(ResourceContainerUI* window, int32_t slotIndex, bool wholeStack, bool fromHold);
    void PurchaseHint(ResourceContainerUI* window, int32_t slotIndex, bool basket);
    void ShowGrowthPanel(int32_t tradeVolume, int32_t before, int32_t after, int32_t need, bool levelUp);
    engine::GameObject* StorageObject() const;

    // Calls the opener back, then closes, unless the callback has opened the next mode.
    template <typename Callback, typename Object>
    void CallBackThenClose(const Callback& callback, void (ContainerControls::*close)(), Object* object,
                           ShipData* ship) {
        const uint64_t opening = generation_;
        if (callback) {
            Callback copy = callback;
            copy(object, ship);
        }
        if (generation_ == opening) (this->*close)();
    }

    PendingMode pendingMode_ = PendingMode::None;
    // What the hold, the stock or the seller's window show while a pending trade is open.
    std::unique_ptr<ResourceContainer> holdView_;
    std::unique_ptr<ResourceContainer> partnerView_;
    // The real seller's goods of the open purchase.
    ResourceContainer* sellerContainer_ = nullptr;

    bool open_ = false;
    // Counts openings, so a closing callback that opens the next mode is not closed with the old.
    uint64_t generation_ = 0;
    std::vector<std::string> noMarks_;
};

}  // namespace velmora
