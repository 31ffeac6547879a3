/*
 * Redraws the shipwreck island from its saved record each time Refresh runs. Start stores the
 * island's own sprite and draws once. Refresh then clears the last look, puts that sprite back and
 * lets the record's status choose the ground picture, the icon and the chicken. The chicken is a
 * pooled object held through a handle, so it goes back to the pool before a new one is made.
 * ShowHeart depends on that handle and does nothing while no chicken is out.
 */
#include "island/displays/ShipwreckChicken.h"

#include <cmath>

#include "buildings/BuildingInteractionIcon.h"
#include "core/VelmoraPoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "island/displays/ChickenCharacter.h"
#include "island/displays/DisplayAnimation.h"
#include "world/records/ShipWreckChickenTileStruct.h"

namespace velmora {

using Wreck = ShipWreckChickenTileStruct;

int32_t ShipwreckChicken::GrowingVariant(int32_t growth, int32_t variants) {
    // With one look, or none, there is no separate grown look to hold back; for an empty list
    // ShowChicken turns index 0 away.
    if (variants <= 1) return 0;
    const float share = static_cast<float>(growth) / static_cast<float>(Wreck::MAX_CHICKEN_GROWTH);
    // With five looks and a full growth of 15, growth 7 gives 7/15 * 4 = 1.87, so look 1.
    int32_t variant = static_cast<int32_t>(std::floor(share * static_cast<float>(variants - 1)));
    if (variant < 0) variant = 0;
    // Full growth would reach the last look (15/15 * 4 = 4), which belongs to the grown hen, so it
    // is held at 3.
    if (variant >= variants - 1) variant = variants - 2;
    return variant;
}

ShipWreckChickenTileStruct* ShipwreckChicken::Record() const {
    // Null without an icon or when the tile is of another kind; Refresh then leaves the bare
    // island.
    return targetIcon ? dynamic_cast<Wreck*>(targetIcon->islandTile()) : nullptr;
}

void ShipwreckChicken::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    // Must be stored before the first Refresh, which puts this sprite back on every redraw.
    if (sr) islandSprite_ = sr->GetSprite();
    Refresh();
}

void ShipwreckChicken::ShowChicken(int32_t variant) {
    // Also catches the -1 that Refresh passes for a grown chicken when there are no templates.
    if (variant < 0 || variant >= static_cast<int32_t>(chickenTemplates.size())) return;
    const engine::Prefab& look = chickenTemplates[static_cast<size_t>(variant)];
    engine::GameObject* chicken = VelmoraPoolManager::Create(look, GetTransform()->Position(), 0.0f);
    if (!chicken) return;
    chicken->GetTransform()->SetParent(GetTransform(), true);
    if (auto* character = chicken->GetComponent<ChickenCharacter>()) character->Init(sr);
    walkingChicken = engine::Handle<engine::GameObject>(chicken);
    // Set only once a chicken exists, so it stays -1 when the pool gives none.
    chickenVariant_ = variant;
}

void ShipwreckChicken::ShowHeart() {
    engine::GameObject* chicken = walkingChicken.Get();
    if (!chicken || !heartEffect.IsValid()) return;
    const engine::Vector3 at = chicken->GetTransform()->Position();
    // The heart is not parented or remembered: a chicken at y 100 gets one at y 124, which stays
    // there if the chicken walks on.
    VelmoraPoolManager::Create(heartEffect, {at.x, at.y + HEART_HEIGHT, at.z}, 0.0f);
}

void ShipwreckChicken::ShowIcon(const engine::SpritePtr& normal, const engine::SpritePtr& pressed) {
    if (!targetIcon) return;
    targetIcon->unpressedSprite = normal;
    targetIcon->pressedSprite = pressed;
    // The icon's current picture is replaced too, so the new look shows at once and not only after
    // the next press.
    if (targetIcon->sr) targetIcon->sr->SetSprite(normal);
    if (targetIcon->glow) targetIcon->glow->SetSprite(normal);
}

void ShipwreckChicken::Refresh() {
    const Wreck* wreck = Record();
    // What the last look left behind goes first: the debris, the wreck's swell, the chicken.
    if (engine::GameObject* old = walkingChicken.Get()) VelmoraPoolManager::Return(old);
    // Cleared by hand because a pooled object may live on and be reused, and Chicken() must not
    // hand it out.
    walkingChicken = nullptr;
    chickenVariant_ = -1;
    if (debris) debris->SetActive(false);
    if (wreckedisle) {
        display::SwitchOff(wreckedisle);
        wreckedisle->GetGameObject()->SetActive(false);
    }
    if (sr) sr->SetSprite(islandSprite_);
    if (!wreck) return;

    const int32_t variants = static_cast<int32_t>(chickenTemplates.size());
    switch (wreck->status) {
        case Wreck::SHIPWRECKED:
            ShowIcon(wreckNormal, wreckPressed);
            if (debris) debris->SetActive(true);
            display::SwitchOn(wreckedisle);
            break;
        case Wreck::WAITING_FOR_CHICKEN:
            // Only the wheat stage shows the cleared ground; every other stage of the wait shows
            // the nest, and a chick appears only while growing.
            if (sr) sr->SetSprite(wreck->chickenStage == Wreck::NEEDS_WHEAT ? wreckedClear : chickenPrep);
            if (wreck->chickenStage == Wreck::GROWING) ShowChicken(GrowingVariant(wreck->chickenGrowth, variants));
            ShowIcon(chickenNormal, chickenPressed);
            break;
        case Wreck::CHICKEN:
            if (sr) sr->SetSprite(chickenPrep);
            ShowIcon(chickenNormal, chickenPressed);
            ShowChicken(variants - 1);
            break;
        case Wreck::NORMAL:
        default:
            ShowIcon(normalEmpty, pressedEmpty);
            break;
    }
}

}  // namespace velmora
