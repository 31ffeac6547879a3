/*
 * Opens and closes panels by handing the overlay, the grid menu and the menu's own transform to
 * MenuManager, which runs the slide. Nothing is kept between calls, so the caller passes the same
 * overlay and menu again to close.
 */
#include "ui/SlidePanel.h"

#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"

namespace velmora {

namespace {

engine::RectTransform* Container(GamepadMultiRowMenu* menu) {
    // Gives null both for a null menu and for one whose transform is not a RectTransform.
    return menu ? dynamic_cast<engine::RectTransform*>(menu->GetTransform()) : nullptr;
}

}  // namespace

void SlidePanel::Open(engine::GameObject* overlay, GamepadMultiRowMenu* menu, engine::Vector2 from,
                      MenuManager::OnActionCallback onOpened, engine::Vector2 to) {
    MenuManager::OpenWithOverlay(overlay, Container(menu), menu, from, std::move(onOpened), to, true, true, false);
}

void SlidePanel::Close(engine::GameObject* overlay, GamepadMultiRowMenu* menu, engine::Vector2 to,
                       MenuManager::OnActionCallback onClosed) {
    MenuManager::CloseWithOverlay(overlay, Container(menu), menu, to, std::move(onClosed), MenuManager::SLIDE_TIME,
                                  true, true);
}

void SlidePanel::ShrinkFrame(GamepadMultiRowMenu* menu, bool shrink) {
    // A missing menu or an unset indicator leaves nothing to scale, and the call does nothing.
    engine::RectTransform* frame = menu ? menu->selectionIndicator.Get() : nullptr;
    if (frame) frame->SetLocalScale(shrink ? engine::Vector3{0, 0, 0} : engine::Vector3{1, 1, 1});
}

}  // namespace velmora
