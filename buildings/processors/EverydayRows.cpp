/*
 * Stateless helpers that processors share to build rows, close or refresh the panel, and reach the
 * player's ship and gold. The panel helpers ask for BuildingOptionPanel::Active() on each call and
 * accept null, so a processor need not know whether a panel is open. CloseThen and MoveWater still
 * do their work without a panel or scene, just without the visible part.
 */
#include "buildings/processors/EverydayRows.h"

#include <optional>
#include <utility>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/IslandSceneActions.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "world/ActiveSession.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

std::string EverydayRows::Text(std::string_view key, std::initializer_list<std::string_view> args) {
    return QuestGenerator::FormatText(TranslationHandler::Translate(key), args);
}

EverydayRows::Option EverydayRows::Label(std::string text) {
    return {Icon::TRADE, std::move(text), nullptr, nullptr, true, false};
}

EverydayRows::Option EverydayRows::Button(Icon icon, std::string text, Option::Callback click,
                                            Option::HoverCallback hover) {
    return {icon, std::move(text), std::move(click), std::move(hover), false, false};
}

void EverydayRows::CloseThen(Util::VoidCallback afterClose) {
    // Exactly one branch consumes the callback. An empty one is passed on to an open panel as it
    // is, but skipped when there is no panel.
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->CloseMenu(std::move(afterClose));
    else if (afterClose)
        afterClose();
}

void EverydayRows::CloseNoCallback() {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->CloseMenuNoCallback();
}

void EverydayRows::Refresh(BuildingProcessor::BuildingOptionList rows) {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->Refresh(std::move(rows), true);
}

void EverydayRows::PlayPurchaseSound() { EffectSounds::Play("purchaseDoneSound", 1.f, 1.f, 0.15f); }

void EverydayRows::MoveWater(ShipData& ship, int32_t amount, int32_t fromTile, int32_t toTile) {
    const IslandSceneActions* scene = IslandSceneActions::Active();
    EffectDirector* effects = EffectDirector::activeDirector;
    // This lambda uses scene without a null check, so it may be called only under the test below.
    auto where = [scene](int32_t tileId) {
        return tileId == DOCKED_SHIP ? scene->DockedShipPosition() : scene->BuildingPosition(tileId);
    };
    if (scene && effects) {
        const std::optional<engine::Vector3> from = where(fromTile);
        const std::optional<engine::Vector3> to = where(toTile);
        // Both ends need a position; if one is missing, the water is added directly. The return
        // keeps the amount from being counted twice, since TakeWater is handed the ship as well.
        if (from && to) {
            effects->TakeWater(amount, *from, *to, ship);
            return;
        }
    }
    ship.AddWater(amount);
}

ShipData* EverydayRows::PlayerShip() {
    GameSession* session = ActiveSession::Get();
    return session ? session->getPlayerShip() : nullptr;
}

int32_t EverydayRows::Gold(const GameSession& session) { return session.resources.GetValue(ResourceHolder::GOLD); }

}  // namespace velmora
