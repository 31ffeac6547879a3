/*
 * Runs one button of the build menu from the check result that Init stores. That result decides
 * both what the hint says when the button is selected and whether a press leads anywhere. A press
 * on an open building looks up the session and island afresh, asks for confirmation in the modal
 * menu, and only a yes passes the building key to the stored request. Init has to come first,
 * since the other methods read the key, the result and the callback it sets.
 */
#include "buildings/BuildTileButton.h"

#include "buildings/CostHintText.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

// Called on each opening of the menu, on copies taken from a pool, so it overwrites the key, the
// result and the callback left from an earlier use.
void BuildTileButton::Init(const std::string& key, const BuildingRequirements::CheckResult& checkResult,
                           OnBuildRequest buildRequest, engine::SpritePtr buttonSprite) {
    if (buttonImage) buttonImage->SetSprite(std::move(buttonSprite));
    building_key = key;
    reason = checkResult;
    onBuildRequest = std::move(buildRequest);
    button = GetGameObject()->GetComponent<MultirowMenuButton>();
    // The result is a snapshot from when the menu was filled; selecting or pressing does not run
    // the check again.
    activeButton = reason.reason == BuildingRequirements::CheckResult::reasonType::OK;
    if (activeButton)
        if (auto* b = GetGameObject()->GetComponent<engine::Button>()) b->SetInteractable(true);
}

// Shows the hint beside the button's parent. The building's name is the header, and the text comes
// from the stored reason: a description, the missing building, or a fixed sentence.
void BuildTileButton::OnSelect() {
    using Reason = BuildingRequirements::CheckResult::reasonType;
    EffectDirector* director = EffectDirector::activeDirector;
    auto* parent = dynamic_cast<engine::RectTransform*>(GetTransform()->Parent());
    if (!director || !parent) return;
    auto* beside = dynamic_cast<engine::RectTransform*>(parent->Parent());
    const engine::Vector3 at = parent->Position();
    const std::string header = TranslationHandler::Translate(building_key);
    const bool buildable = reason.reason == Reason::OK;
    // Stays empty for a reason with no branch below, in which case the hint has only its header.
    std::string text;
    if (buildable) {
        text = UiText::Format(TranslationHandler::Translate("build_building_desc"),
                              {TranslationHandler::Translate(building_key + "_desc")});
    } else if (reason.reason == Reason::REQUIRED_BUILDING_MISSING) {
        text = UiText::Format(TranslationHandler::Translate("build_building_first"),
                              {TranslationHandler::Translate(reason.message)});
    } else if (reason.reason == Reason::QUEST_FLAG_MISSING) {
        text = TranslationHandler::Translate("technology_not_available_yet");
    } else if (reason.reason == Reason::ALREADY_PRESENT) {
        text = TranslationHandler::Translate("can_have_only_one_building");
    }
    engine::GameObject* hint = director->ShowHint(buildable ? director->resourceCostHint : director->errorHint, parent,
                                                  {at.x, at.y}, header, text, true, {0.f, 0.5f}, beside, {0.5f, 0.f},
                                                  true, 1.f, false);
    if (buildable) {
        const BuildingRequirements* row = BuildingRequirements::Find(building_key);
        // A building without a row in the table gets an empty list of costs instead of a null
        // access.
        CostHintText::Fill(hint, header, text, row ? std::span(row->costs) : std::span<const ResourceCostHint::ResourceCostRecord>{});
        engine::Log::Info("Showing resource cost hint");
    }
}

// A blocked building gives a toast and stops. An open one goes on only if there is a session, an
// island with room and a modal menu; if one is missing, nothing happens.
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
    // The key and the callback are copied because the answer comes later, when this button may
    // already have been returned to the pool and set up for another building.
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
