/*
 * Builds a list of the island's buildings, slides it in and out through MenuManager, and turns a
 * pressed row into a tap on a building's icon. Show prepares the state, calls Refresh to make the
 * rows and opens the list; a row press comes back through TryNavigate, and both it and Close end
 * in SlideOut. The row number is the link between the parts: row y stands for listed_[y], and the
 * first number past that list is the way out. actionTaken lets one opening lead to one closing.
 */
#include "buildings/NavigationMenu.h"

#include "buildings/BuildingInteractionIcon.h"
#include "buildings/IslandRenderer.h"
#include "buildings/IslandSceneActions.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/MultirowMenuButton.h"
#include "ui/SafeAreaInsets.h"
#include "ui/UiSounds.h"
#include "world/IslandTileStruct.h"

namespace velmora {

namespace {

// The left edge the screen's safe area keeps free (a notch), in the canvas's units: the safe-area
// manager's band once it has applied the safe area, else worked out from the screen here.
float UnsafeLeftWidth(const engine::GameObject* object) {
    if (const SafeAreaInsets* insets = SafeAreaInsets::Current(); insets && insets->HasSafeArea()) {
        return insets->UnsafeLeftWidth();
    }
    // Screen pixels become canvas units through the scale factor: 90 pixels at a scale of 1.5 are
    // 60 units. A scale of zero or less leaves the pixels as they are, which avoids dividing by
    // zero.
    const float pixels = engine::Screen::SafeArea().x;
    const auto* canvas = object->GetComponentInParent<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    return scale > 0.f ? pixels / scale : pixels;
}

}  // namespace

engine::RectTransform* NavigationMenu::Container() const {
    return menu ? dynamic_cast<engine::RectTransform*>(menu->GetTransform()) : nullptr;
}

void NavigationMenu::SetIndicatorScale(float scale) {
    if (menu && menu->selectionIndicator) menu->selectionIndicator->SetLocalScale({scale, scale, 1});
}

void NavigationMenu::Show(IslandRenderer* _renderer, engine::GameObject* _navBtn) {
    UiSounds::ButtonConfirm();
    if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->StopDockingAnimation();
    actionTaken = false;
    navBtn = _navBtn;
    engine::RectTransform* container = Container();
    // The resting place is read once, at the first opening with a container. Reading it again
    // after a slide would take the moved position as the base and add the safe-area width a second
    // time.
    if (!basePosSet && container) {
        basePos = container->AnchoredPosition() + engine::Vector2{UnsafeLeftWidth(GetGameObject()), 0.f};
        basePosSet = true;
    }
    iRenderer = _renderer;
    // The indicator stays at zero size during the slide-in; the callback below brings it back once
    // the rows have reached their place.
    SetIndicatorScale(0);
    Refresh();
    // The callback may run after this component is gone, so it holds a handle and checks it
    // instead of capturing this.
    engine::Handle<NavigationMenu> self(this);
    MenuManager::OpenWithOverlay(
        GetGameObject(), container, menu, HiddenPos(),
        [self] {
            NavigationMenu* me = self.Get();
            if (!me) return;
            me->SetIndicatorScale(1);
            if (me->menu) me->menu->RefreshIndicator();
            // actionTaken was cleared when the list was asked for; clearing it again here would
            // let a row pressed during the slide-in close the list a second time.
        },
        basePos, true, true, false);
}

void NavigationMenu::Refresh() {
    if (!menu) return;
    menu->ClearButtons(true, true);
    listed_.clear();
    std::vector<engine::GameObject*> buildings = iRenderer ? iRenderer->islandList() : std::vector<engine::GameObject*>{};
    engine::Handle<NavigationMenu> self(this);
    auto addRow = [&](int row, const std::string& caption) {
        engine::GameObject* copy = VelmoraPoolManager::Create(rowTemplate, {0, 0, 0}, 0.f);
        if (!copy) return;
        VelmoraPoolManager::NameByPlace(*copy, std::to_string(row));
        copy->GetTransform()->SetParent(targetParent, false);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        // Rows go downwards, hence the minus: at a spacing of 60, row 2 sits at -120.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform()))
            rect->SetAnchoredPosition({0.f, -rowSpacing * static_cast<float>(row)});
        copy->SetActive(true);
        if (auto* selectable = copy->GetComponent<engine::Selectable>()) menu->Add(selectable, row);
        if (auto* label = copy->GetComponentInChildren<engine::Label>(true)) label->SetText(caption);
        if (auto* button = copy->GetComponent<MultirowMenuButton>())
            button->buttonPressed = [self](int x, int y) {
                if (NavigationMenu* me = self.Get()) me->TryNavigate(x, y);
            };
    };
    for (size_t i = 0; i < buildings.size(); ++i) {
        engine::GameObject* building = buildings[i];
        const auto* icon = building ? building->GetComponentInChildren<BuildingInteractionIcon>(true) : nullptr;
        const IslandTileStruct* record = icon ? icon->islandTile() : nullptr;
        // A building without an icon or record still gets its entry and a row with an empty
        // caption; skipping it would shift the later rows against listed_.
        listed_.emplace_back(building);
        addRow(static_cast<int>(i), record ? TranslationHandler::Translate(record->buildingType) : std::string());
    }
    addRow(static_cast<int>(buildings.size()), TranslationHandler::Translate("cancel_interaction"));
    if (engine::RectTransform* container = Container()) {
        const float rows = static_cast<float>(buildings.size() + 1);
        // The extra row is the way out. With 4 buildings, a spacing of 60 and a padding of 24 the
        // height is 5 * 60 + 48 = 348.
        container->SetSizeDelta({container->SizeDelta().x, rows * rowSpacing + 2.f * panelPadding});
    }
}

void NavigationMenu::TryNavigate(int x, int y) {
    (void)x;
    // A second press while the list slides away is ignored, or the closing would start twice.
    if (actionTaken) return;
    actionTaken = true;
    // With 4 buildings rows 0 to 3 pass; row 4, the way out, fails the test and closes without a
    // tap.
    const bool building = y >= 0 && static_cast<size_t>(y) < listed_.size();
    if (building)
        SlideOut(NAVIGATE_CLOSE_TIME, listed_[static_cast<size_t>(y)].Get());
    else
        SlideOut(CANCEL_CLOSE_TIME, nullptr);
}

void NavigationMenu::Close() {
    if (actionTaken) return;
    actionTaken = true;
    SlideOut(CANCEL_CLOSE_TIME, nullptr);
}

void NavigationMenu::SlideOut(float seconds, engine::GameObject* building) {
    // Handles are copied into the callback because the button or the building may be destroyed
    // while the list slides out.
    engine::Handle<engine::GameObject> button = navBtn;
    engine::Handle<engine::GameObject> target(building);
    const bool tapsBuilding = building != nullptr;
    MenuManager::CloseWithOverlay(
        GetGameObject(), Container(), menu, HiddenPos(),
        [button, target, tapsBuilding] {
            // The button comes back before the tap, and also when no building was chosen.
            if (engine::GameObject* b = button.Get()) b->SetActive(true);
            if (!tapsBuilding) return;
            engine::GameObject* chosen = target.Get();
            auto* icon = chosen ? chosen->GetComponentInChildren<BuildingInteractionIcon>(true) : nullptr;
            // The icon is looked up only now, after the slide, so one disabled in the meantime is
            // not tapped.
            if (icon && icon->IsEnabled()) icon->OnTap();
        },
        seconds, true, true);
}

}  // namespace velmora
