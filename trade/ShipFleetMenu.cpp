/*
 * Fills a two-column list of pooled entries from the ships of one office and slides it in and out
 * through MenuManager. Show stores the office before it calls Refresh, which returns at once
 * without one. Refresh drops the old entries and builds new ones, using each ship's position in
 * availableShipList as its id. A confirmed sale calls Refresh again through the callback given to
 * the entry, so ids and positions match again. Close sets actionTaken, and the next Show clears
 * it.
 */
#include "trade/ShipFleetMenu.h"

#include <string>

#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/ShipFleetMenuButton.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiText.h"
#include "ui/hud/UILookup.h"
#include "world/records/ShippingOfficeTileStruct.h"

namespace velmora {

void ShipFleetMenu::Show(ShippingOfficeTileStruct* office) {
    shippingOffice = office;
    actionTaken = false;
    GetGameObject()->SetActive(true);
    if (menu) menu->SetInteractable(true);
    MenuManager::OpenWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), menuContainer, menu, HiddenPos, nullptr);
    Refresh();
}

void ShipFleetMenu::Refresh() {
    if (!menu || !shippingOffice) return;
    menu->ClearButtons(false, false);
    // An entry that Return does not accept is switched off instead, so it does not stay visible
    // under the new list.
    for (engine::GameObject* entry : addedObjects)
        if (entry && !VelmoraPoolManager::Return(entry)) entry->SetActive(false);
    addedObjects.clear();
    const auto count = static_cast<int32_t>(shippingOffice->availableShipList.size());
    if (caravanWindowHeader)
        caravanWindowHeader->SetText(UiText::Format(TranslationHandler::Translate("caravan_header"),
                                                    {std::to_string(count), std::to_string(shippingOffice->GetMaxShips())}));
    UILookup* lookup = UILookup::instance;
    // The entries keep the callback, so it holds a handle and checks it in case the menu is gone
    // by then.
    const engine::Handle<ShipFleetMenu> self(this);
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* entry = VelmoraPoolManager::Create(shiphandlingButtonPrefab, {}, 0.f);
        auto* button = entry ? entry->GetComponent<ShipFleetMenuButton>() : nullptr;
        if (!button) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(entry->GetTransform());
        if (rect && menuContainer) {
            rect->SetParent(menuContainer, false);
            rect->SetLocalScale({1.f, 1.f, 1.f});
            // Index 0 lands at (-180, -170), index 1 at (180, -170) and index 2 one row lower at
            // (-180, -255).
            rect->SetAnchoredPosition({i % 2 == 0 ? -ENTRY_X : ENTRY_X, FIRST_ROW_Y - ROW_HEIGHT * static_cast<float>(i / 2)});
        }
        const auto index = static_cast<size_t>(i);
        // Sprite and colour go by list position; past the end of the tables an entry gets no
        // sprite and plain white.
        engine::SpritePtr sprite = lookup && index < lookup->caravanSprites.size() ? lookup->caravanSprites[index] : nullptr;
        const engine::Color color =
            lookup && index < lookup->caravanColors.size() ? lookup->caravanColors[index] : engine::Color{1.f, 1.f, 1.f, 1.f};
        button->exchangeScreen = exchangeScreen;
        button->Init(i, shippingOffice, [self] {
            if (self) self->Refresh();
        }, map, sprite, color);
        // Two neighbouring entries share gamepad row i / 2, so one row can hold six buttons.
        for (engine::Button* part : {button->plotRouteButton, button->sellButton, button->seeStorageButton})
            if (part) menu->Add(part, i / 2);
        addedObjects.push_back(entry);
    }
    // Rounding up puts the close button below the last row: three ships fill rows 0 and 1 and it
    // gets row 2, while an empty list gives it row 0.
    if (closeButton)
        if (auto* close = closeButton->GetComponent<engine::Button>()) menu->Add(close, (count + 1) / 2);
}

void ShipFleetMenu::Close() {
    if (actionTaken) return;
    actionTaken = true;
    if (menu) menu->SetInteractable(false);
    MenuManager::CloseWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), menuContainer, menu, HiddenPos, nullptr,
                                  MenuManager::SLIDE_TIME, true, true);
}

}  // namespace velmora
