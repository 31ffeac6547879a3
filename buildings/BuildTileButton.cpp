#include "buildings/BuildTileButton.h"

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

void BuildTileButton::Init(const std::string& key, const BuildingRequirements::CheckResult& checkResult,
                           OnBuildRequest buildRequest, engine::SpritePtr buttonSprite) {
    if (buttonImage) buttonImage->SetSprite(std::move(buttonSprite));
    building_key = key;
    reason = checkResult;
    onBuildRequest = std::move(buildRequest);
    button = GetGameObject()->GetComponent<MultirowMenuButton>();
    activeButton = reason.reason == BuildingRequirements::CheckResult::reasonType::OK;
    if (activeButton)
        if (auto* b = GetGameObject()->GetComponent<engine::Button>()) b->SetInteractable(true);
}

void BuildTileButton::OnPress() {
    if (reason.reason != BuildingRequirements::CheckResult::reasonType::OK) {
        if (ToastPanel* toast = ToastPanel::activeToastPanel())
            toast->Show(TranslationHandler::Translate("cant_build_anymore_buildings_on_this_island"), false, false);
        return;
    }
    const GameSession* session = ActiveSession::Get();
    const GameMap* map = ActiveSession::Map();
    const IslandMapStruct* island = session && map ? map->GetIslandWithId(session->islandId) : nullptr;
    // A full island says so in the menu's header; the press does nothing.
    if (!session || !island || static_cast<int32_t>(island->tiles.size()) >= session->GetMaxBuildTiles()) return;
    ModalMenu* modal = ModalMenu::currentMenu();
    if (!modal) return;
    const std::string key = building_key;
    OnBuildRequest request = onBuildRequest;
    modal->Show(UiText::Format(TranslationHandler::Translate("build_building"), {TranslationHandler::Translate(key)}),
                TranslationHandler::Translate("button_yes"), TranslationHandler::Translate("cancel_purchase"),
                [request, key] {
                    if (request) request(key);
                },
                nullptr, true);
}

}  // namespace velmora
