/*
 * Runs a row of the module list as a two-press control: the first press shows a cost hint, the
 * second passes the module kind to the callback given at setup. One static handle shared by the
 * rows remembers which was pressed last, so pressing another row moves the selection there and
 * starts its own two presses. The hint's costs come from a lookup that the session's free-module
 * flag can redirect.
 */
#include "trade/UpgradePartButton.h"

#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/ModuleTexts.h"
#include "trade/ShipModuleUpgradeMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }

}  // namespace

std::vector<ResourceCostHint::ResourceCostRecord> UpgradePartButton::ShownCosts(ShipData::SHIP_ADDON kind) {
    const GameSession* session = ActiveSession::Get();
    // The flag swaps the kind for NONE, so the list returned is the one of the NONE entry; a kind
    // without an entry gives an empty list.
    if (session && session->hasFlag(ShipModuleUpgradeMenu::FREE_MODULE_FLAG)) kind = ShipData::SHIP_ADDON::NONE;
    const ShipData::ModulePurchaseRequirements* entry = ShipData::GetModuleRequirements(kind);
    return entry ? entry->costs : std::vector<ResourceCostHint::ResourceCostRecord>{};
}

void UpgradePartButton::Init(ShipData::SHIP_ADDON kind, OnUpgradeRequest request, engine::SpritePtr sprite) {
    upgrade_key = kind;
    onUpgradeRequest = std::move(request);
    button = GetGameObject()->GetComponent<MultirowMenuButton>();
    if (button) {
        // The press callback holds a handle instead of a bare pointer, so a press after the row is
        // gone does nothing.
        engine::Handle<UpgradePartButton> self(this);
        button->buttonPressed = [self](int, int) {
            if (UpgradePartButton* row = self.Get()) row->OnPress();
        };
    }
    if (upgradeName) upgradeName->SetText(ModuleTexts::Name(kind));
    if (upgradeImage) upgradeImage->SetSprite(std::move(sprite));
}

void UpgradePartButton::OnPress() {
    if (activeButton.Get() != this) {
        activeButton = this;
        OnSelect();
        return;
    }
    // Cleared before the callback runs, so the next press on this row shows the hint again, and
    // the row is not touched once the callback has started.
    activeButton = nullptr;
    if (onUpgradeRequest) onUpgradeRequest(upgrade_key);
}

void UpgradePartButton::OnSelect() {
    EffectDirector* director = EffectDirector::activeDirector;
    engine::Transform* parent = GetTransform()->Parent();
    if (!director || !parent) return;
    const bool none = upgrade_key == ShipData::SHIP_ADDON::NONE;
    const std::string header = ModuleTexts::Name(upgrade_key);
    const std::string text = none ? TranslationHandler::Translate("modules_go_back") : ModuleTexts::InstallText(upgrade_key);
    const engine::Vector3 at = GetTransform()->Position();
    engine::GameObject* hint = director->ShowHint(director->resourceCostHint, RectOf(parent), {at.x, at.y}, header,
                                                  text, true, none ? engine::Vector2{1.0f, 0.75f} : engine::Vector2{1.0f, 0.6f},
                                                  RectOf(parent->Parent()), {0.0f, 0.0f}, true, 1.0f, false);
    auto* panel = hint ? hint->GetComponent<ResourceCostHintPanel>() : nullptr;
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // The hint is already up with header and text at this point; without a panel or a player ship
    // only the cost lines stay unfilled.
    if (!panel || !ship) return;
    const auto costs = ShownCosts(upgrade_key);
    panel->Init(header, text, costs, session->resources, ship->mainShipContainer);
}

}  // namespace velmora
