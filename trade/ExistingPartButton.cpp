/*
 * Controls one module icon and its bar: Init sets a state at once, ChangeFill animates to a new
 * fill, and OnHover chooses the hint from the ship's slot data. The bar's tweens carry this
 * component as their target, which is how Init, ChangeFill, IsAnimating and OnDestroy reach them.
 * A negative fill passed to Init stands for no bar.
 */
#include "trade/ExistingPartButton.h"

#include <algorithm>
#include <string>

#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }

}  // namespace

engine::Color ExistingPartButton::BarColor(const engine::Color& reduced, const engine::Color& increased, float fill) {
    // With the default colours and a fill of 0.5, red goes from 236 to 154 and green from 72 to
    // 148.5 in byte terms, while blue stays at 107. A fill of -1 clamps to 0 and gives the reduced
    // colour.
    const float t = std::clamp(fill, 0.0f, 1.0f);
    return {reduced.r + (increased.r - reduced.r) * t, reduced.g + (increased.g - reduced.g) * t,
            reduced.b + (increased.b - reduced.b) * t, reduced.a + (increased.a - reduced.a) * t};
}

void ExistingPartButton::ShowBar(bool shown) {
    if (!barFill) return;
    barFill->GetGameObject()->SetActive(shown);
    // The frame is the fill's parent and is switched along with it, so that no empty frame stays
    // behind.
    if (engine::Transform* frame = barFill->GetTransform()->Parent()) frame->GetGameObject()->SetActive(shown);
}

void ExistingPartButton::Init(engine::SpritePtr sprite, ShipData* ship, int32_t slotIdx, OPERATION_MODE mode,
                              float fill) {
    // A pooled icon may still be animating its previous slot's bar.
    engine::TweenManager::Complete(this, false);
    currentOperationMode = mode;
    idx = slotIdx;
    activeShip = ship;
    if (partImage) {
        // Without a sprite the image turns fully transparent, as it would otherwise draw a plain
        // white box. The test has to come before the move below, which empties the pointer.
        partImage->SetColor(sprite ? engine::Color::White() : engine::Color{1.f, 1.f, 1.f, 0.f});
        partImage->SetSprite(std::move(sprite));
    }
    if (!barFill) return;
    barFill->SetColor(BarColor(reducedColor, increasedColor, fill));
    ShowBar(fill >= 0.0f);
    // A hidden bar keeps its earlier fill amount, so ShownFill does not tell whether the bar is
    // visible.
    if (fill >= 0.0f) barFill->SetFillAmount(fill);
}

float ExistingPartButton::ShownFill() const { return barFill ? barFill->FillAmount() : -1.0f; }

bool ExistingPartButton::IsAnimating() const { return engine::TweenManager::IsTweening(this); }

void ExistingPartButton::ChangeFill(float newVal) {
    if (!barFill) return;
    // Read before the running tweens are completed, since completing moves the bar to their end
    // value. A bar passing 0.6 on its way to 0.4 is put back to 0.6, so a change to 0.8 starts
    // from what the player saw.
    const float shown = barFill->FillAmount();
    engine::TweenManager::Complete(this, true);
    barFill->SetFillAmount(shown);
    // An equal value counts as a reduction here.
    barFill->SetColor(newVal > shown ? increasedColor : reducedColor);
    const auto life = GetGameObject()->Lifetime();
    engine::UiTween::ColorTo(*barFill, BarColor(reducedColor, increasedColor, newVal), SLOT_FILL_TIME)
        .SetTarget(this)
        .SetLifetime(life);
    engine::UiTween::FillAmount(*barFill, newVal, SLOT_FILL_TIME).SetTarget(this).SetLifetime(life);
}

void ExistingPartButton::OnHover() {
    EffectDirector* director = EffectDirector::activeDirector;
    engine::RectTransform* self = RectOf(GetTransform());
    if (!director || !self) return;
    const bool fitting = currentOperationMode == OPERATION_MODE::UPGRADE_PANEL;
    std::string header;
    std::string text;
    engine::RectTransform* parent = RectOf(GetTransform()->Parent());
    const int32_t slots = activeShip ? activeShip->addonSlotAmount : 0;
    // Stays null without a ship, for a negative index, and for an index past either the slot list
    // or addonSlotAmount. With six list entries but an amount of 4, index 4 gives null.
    const ShipData::ShipAddonSlot* slot =
        activeShip && idx >= 0 && static_cast<size_t>(idx) < activeShip->addonSlots.size() && idx < slots
            ? &activeShip->addonSlots[static_cast<size_t>(idx)]
            : nullptr;
    // In the fitting row, the index after the last usable slot belongs to the close button: with 4
    // slots that is index 4. Without a ship the count is 0, so index 0 already lands here.
    if (fitting && idx >= slots) {
        header = "close_upgrade_window";
        text = "close_upgrade_window_desc";
        parent = self;
    } else if (slot && slot->addon != ShipData::SHIP_ADDON::NONE) {
        const ShipData::ModulePurchaseRequirements* entry = ShipData::GetModuleRequirements(slot->addon);
        header = entry ? entry->name : "";
        text = entry ? entry->GetDesc() : "";
    } else {
        // Reached for a slot holding NONE and also when no slot was found, such as in the info
        // panel without a ship.
        header = "empty_module_slot";
        text = fitting ? "choose_module_for_that_spot" : "no_module_installed_in_this_spot";
    }
    const engine::Vector3 at = GetTransform()->Position();
    director->ShowHint(director->errorHint, parent, {at.x, at.y}, TranslationHandler::Translate(header),
                       TranslationHandler::Translate(text), true, {0.5f, 0.0f}, self, {0.5f, 1.25f}, fitting, 1.0f,
                       false);
}

void ExistingPartButton::OnHoverOut() {
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

// Stops the tweens so that none goes on with this component as its target.
void ExistingPartButton::OnDestroy() { engine::TweenManager::Kill(this, false); }

}  // namespace velmora
