/*
 * Moves grid menus on and off the screen by passing each one's parent object, transform and hidden
 * position to MenuManager. Open and Close shrink the selection frame before the slide, and Open
 * restores it once the panel has arrived. Swap chains the two through Close's callback, so the
 * second panel starts only after the first has gone.
 */
#include "frontend/PanelSlide.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/SlidePanel.h"

namespace velmora {

engine::GameObject* PanelSlide::OverlayOf(GamepadMultiRowMenu* panel) {
    engine::Transform* parent = panel ? panel->GetTransform()->Parent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

engine::RectTransform* PanelSlide::ContainerOf(GamepadMultiRowMenu* panel) {
    // The cast gives null when the transform is not a RectTransform.
    return panel ? dynamic_cast<engine::RectTransform*>(panel->GetTransform()) : nullptr;
}

void PanelSlide::Open(GamepadMultiRowMenu* panel, std::function<void()> opened, engine::Vector2 to) {
    if (!panel) return;
    SlidePanel::ShrinkFrame(panel, true);
    // The callback runs after the slide, when the panel may be gone, so it holds a handle instead
    // of the raw pointer.
    engine::Handle<GamepadMultiRowMenu> handle(panel);
    MenuManager::OpenWithOverlay(
        OverlayOf(panel), ContainerOf(panel), panel, HIDDEN_POS,
        [handle, opened = std::move(opened)] {
            GamepadMultiRowMenu* grid = handle.Get();
            if (!grid) return;
            SlidePanel::ShrinkFrame(grid, false);
            grid->RefreshIndicator();
            if (opened) opened();
        },
        to, true, true, false);
}

void PanelSlide::Close(GamepadMultiRowMenu* panel, std::function<void()> closed) {
    // Without a panel, closed is not run, so Swap with a null from opens nothing.
    if (!panel) return;
    SlidePanel::ShrinkFrame(panel, true);
    MenuManager::CloseWithOverlay(OverlayOf(panel), ContainerOf(panel), panel, HIDDEN_POS, std::move(closed),
                                  MenuManager::SLIDE_TIME, true, true);
}

void PanelSlide::Swap(GamepadMultiRowMenu* from, GamepadMultiRowMenu* to, std::function<void()> opened) {
    engine::Handle<GamepadMultiRowMenu> next(to);
    // The lambda is mutable so that opened can be moved out of its capture, which would otherwise
    // be const.
    Close(from, [next, opened = std::move(opened)]() mutable {
        if (GamepadMultiRowMenu* grid = next.Get()) Open(grid, std::move(opened));
    });
}

}  // namespace velmora
