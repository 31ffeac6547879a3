#pragma once
// The exchange screen: two to four container windows over a dimmed background, their slot
// clicks and hovers wired to the moves of the open mode, the windows linked for gamepad
// navigation, and the opener called back when the player confirms or closes.
//
// The modes here move goods freely between two containers (nothing is paid): the bazaar stall,
// a building's storage, a donation, the caravan order editors and the read-only view. The
// trade-post exchange and the seller purchase keep a money balance and are built on the same
// machinery (OpenContainer, the hints, MarkActive, the navigation events) elsewhere.
//
// One mode is open at a time. The containers belong to their owners; the screen keeps
// references only, and the fields of a mode stay until the next opening overwrites them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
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
class TradePostTileStruct;

class ContainerControls : public engine::Component {
public:
    using OnTradeConfirmed = std::function<void(MarketStall* targetTradePost, ShipData* ship)>;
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
    void StoredGoodsHint(ResourceContainerUI* window, int32_t slotIndex);
    void CaravanPriceHint(ResourceContainerUI* window, int32_t slotIndex);
    void DemandHint(ResourceContainerUI* window, int32_t slotIndex);
    void StallPriceHint(ResourceContainerUI* window, int32_t slotIndex);
    static void HideHint();

    bool open_ = false;
    // Counts openings, so a closing callback that opens the next mode is not closed with the old.
    uint64_t generation_ = 0;
    std::vector<std::string> noMarks_;
};

}  // namespace velmora
