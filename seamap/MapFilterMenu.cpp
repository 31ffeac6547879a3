/*
 * Slides a filter panel in beside a navigation list and passes the player's choice back to that
 * list. Show remembers the list and opens the panel; each SelectFilter method, like
 * SelectBuildingFilter, runs the matching filter on the list and then closes the panel. The filter
 * comes first, so the list is already refilled while the panel slides away.
 */
#include "seamap/MapFilterMenu.h"

#include "engine/ui/RectTransform.h"
#include "seamap/MapQuickNavMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MusicHolder.h"

namespace velmora {

void MapFilterMenu::Show(MapQuickNavMenu* list) {
    if (MusicHolder* clips = MusicHolder::instance()) clips->PlayButtonConfirm();
    navMenu = list;
    if (engine::RectTransform* indicator = menu ? menu->selectionIndicator.Get() : nullptr)
        indicator->SetLocalScale({0.f, 0.f, 1.f});
    // The resting position is read only once. On a later Show the container may still be off to
    // the side, and reading it then would shift the panel for good.
    if (!basePosSet && slideContainer) {
        basePos = slideContainer->AnchoredPosition();
        basePosSet = true;
    }
    open_ = true;
    // The panel may be gone when the slide ends, so the callback checks the handle before it
    // restores the indicator.
    engine::Handle<MapFilterMenu> self(this);
    MenuManager::OpenWithOverlay(
        menuOverlay, slideContainer, menu, {basePos.x - SLIDE_OFFSET, basePos.y},
        [self] {
            MapFilterMenu* panel = self.Get();
            engine::RectTransform* indicator = panel && panel->menu ? panel->menu->selectionIndicator.Get() : nullptr;
            if (!indicator) return;
            indicator->SetLocalScale(engine::Vector3::One());
            panel->menu->RefreshIndicator();
        },
        basePos, true, true, true);
}

void MapFilterMenu::Close() {
    // A second call does nothing, so the closing slide is not started twice.
    if (!open_) return;
    open_ = false;
    if (menu) menu->SetInteractable(false);
    MenuManager::CloseWithOverlay(menuOverlay, slideContainer, menu, {basePos.x - SLIDE_OFFSET, basePos.y}, nullptr,
                                  MenuManager::SLIDE_TIME, true, true);
}

void MapFilterMenu::SelectFilterYours() {
    if (navMenu) navMenu->FilterOwnership(IslandMapStruct::Ownership::ByPlayer);
    Close();
}

void MapFilterMenu::SelectFilterPurchasable() {
    if (navMenu) navMenu->FilterOwnership(IslandMapStruct::Ownership::Purchasable);
    Close();
}

void MapFilterMenu::SelectFilterSpecials() {
    if (navMenu) navMenu->FilterBySpecials();
    Close();
}

void MapFilterMenu::SelectFilterCities() {
    if (navMenu) navMenu->FilterByCities();
    Close();
}

void MapFilterMenu::SelectBuildingFilter(const std::string& filter) {
    if (navMenu) navMenu->FilterByBuilding(filter);
    Close();
}

}  // namespace velmora
