/*
 * Fills the build menu with pooled buttons laid out in a grid, then slides it in and out through
 * MenuManager. Show takes back the previous buttons, checks each row of the build table against
 * the session, and gives every button the result and the caller's request. The actionTaken flag
 * ties the methods together: Show clears it, Close sets it, and Update listens for the close
 * button only while it is clear.
 */
#include "buildings/BuildTileMenu.h"

#include "buildings/BuildingRequirements.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

// The first entry with the key wins; a building without an entry gets a null sprite.
engine::SpritePtr BuildTileMenu::SpriteFor(const std::string& key) const {
    for (const BuildingSpriteStruct& entry : possibleBuildingButtonImages)
        if (entry.buildingName == key) return entry.buildingSprite;
    return nullptr;
}

// Scale 0 hides the selection indicator without deactivating it, which keeps it out of sight while
// the menu is being filled or closed.
void BuildTileMenu::SetIndicatorScale(float scale) {
    if (buildingMenu && buildingMenu->selectionIndicator)
        buildingMenu->selectionIndicator->SetLocalScale({scale, scale, 1});
}

void BuildTileMenu::Show(BuildTileButton::OnBuildRequest buildRequest) {
    GetGameObject()->SetActive(true);
    actionTaken = false;
    SetIndicatorScale(0);
    // The menu lets go of its buttons before they return to the pool, so it never holds one that
    // is already free for reuse.
    if (buildingMenu) buildingMenu->ClearButtons(false, false);
    if (buildingButtonContainer) Util::ReturnAllChildren(buildingButtonContainer);
    shownButtons.clear();

    const GameSession* session = ActiveSession::Get();
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = session && map ? map->GetIslandWithId(session->islandId) : nullptr;
    // Without a session or an island the header still gets its text, with zeros for the missing
    // counts.
    if (header) {
        const int32_t built = island ? static_cast<int32_t>(island->tiles.size()) : 0;
        const int32_t most = session ? session->GetMaxBuildTiles() : 0;
        header->SetText(UiText::Format(TranslationHandler::Translate("build_header"),
                                       {std::to_string(built), std::to_string(most)}));
    }

    const float width = buildingButtonContainer ? buildingButtonContainer->Size().x : 0.0f;
    // Counts only the buttons placed, so a skipped building leaves no gap in the grid.
    int c = 0;
    if (session) {
        for (const auto& [key, row] : BuildingRequirements::POSSIBLE_BUILDINGS()) {
            const BuildingRequirements::CheckResult check = row.Check(*session);
            // Buildings for another kind of island are left out. Those blocked for other reasons
            // are still listed, so their button can explain why.
            if (check.reason == BuildingRequirements::CheckResult::reasonType::WRONG_ISLAND_TYPE) continue;
            engine::GameObject* copy = VelmoraPoolManager::Create(buttonTemplate, {0, 0, 0}, 0.0f);
            auto* button = copy ? copy->GetComponent<BuildTileButton>() : nullptr;
            if (!button) continue;
            if (buildingMenu)
                if (auto* selectable = copy->GetComponent<engine::Selectable>()) buildingMenu->Add(selectable, c / buttons_per_row);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform())) {
                rect->SetParent(buildingButtonContainer, false);
                // Five columns split the width into seven parts. With a width of 700 the step is
                // 100, so the eighth button (c = 7) is third in the second row, at x = 300 and y =
                // -70 - 50 = -120.
                rect->SetAnchoredPosition({width / static_cast<float>(buttons_per_row + 2) *
                                               static_cast<float>(c % buttons_per_row + 1),
                                           -ROW_SPACING * static_cast<float>(c / buttons_per_row) + FIRST_ROW_Y});
            }
            copy->SetActive(true);
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            button->Init(key, check, buildRequest, SpriteFor(key));
            shownButtons.push_back(button);
            ++c;
        }
    }
    // Rounds up, so the exit button gets the first free row: seven buttons fill rows 0 and 1 and
    // it goes to row 2. With no buttons it sits in row 0.
    const int buttonRows = (c + buttons_per_row - 1) / buttons_per_row;
    if (buildingMenu && exitButton) buildingMenu->Add(exitButton, buttonRows);

    auto* container = buildingMenu ? dynamic_cast<engine::RectTransform*>(buildingMenu->GetTransform()) : nullptr;
    MenuManager::OpenWithOverlay(GetGameObject(), container, buildingMenu, HiddenPos, [this] { SetIndicatorScale(1); });
}

void BuildTileMenu::Close() {
    // Stops a second call from starting another slide while the first is still running.
    if (actionTaken) return;
    HideHint();
    actionTaken = true;
    // Switched off before the slide, so no building can be chosen from a menu on its way out.
    if (buildingMenu) buildingMenu->SetInteractable(false);
    SetIndicatorScale(0);
    auto* container = buildingMenu ? dynamic_cast<engine::RectTransform*>(buildingMenu->GetTransform()) : nullptr;
    MenuManager::CloseWithOverlay(GetGameObject(), container, buildingMenu, HiddenPos, nullptr, MenuManager::SLIDE_TIME,
                                  true, true);
}

void BuildTileMenu::HideHint() {
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

void BuildTileMenu::Update() {
    if (!actionTaken && engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
}

}  // namespace velmora
