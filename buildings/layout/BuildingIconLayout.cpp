/*
 * Makes the two parts of a building's icon: a reusable glow template and the icon object itself.
 * GlowTemplate registers BuildGlow on its first call, while AddIcon creates a child of the
 * building at once and returns its component. The two are not joined here, as AddIcon attaches no
 * glow.
 */
#include "buildings/layout/BuildingIconLayout.h"

#include "buildings/BuildingInteractionIcon.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace velmora {

namespace {

engine::GameObject* BuildGlow(engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create("IconGlow", parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // The icon's own picture turned flat white: an outline of light around the icon.
    renderer->SetOneColorStrength(1.f);
    // Order -1 puts the glow behind renderers of the same layer with order 0 or higher.
    renderer->SetSortingOrder(-1);
    object->GetTransform()->SetLocalScale({BuildingIconLayout::GLOW_SCALE, BuildingIconLayout::GLOW_SCALE, 1.f});
    return object;
}

}  // namespace

engine::Prefab BuildingIconLayout::GlowTemplate() {
    static const engine::Prefab prefab = engine::Prefab::Register(GLOW_TEMPLATE, BuildGlow);
    return prefab;
}

BuildingInteractionIcon* BuildingIconLayout::AddIcon(engine::GameObject* building, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::Create("Icon", building);
    object->GetTransform()->SetLocalPosition({0.f, ICON_HEIGHT, 0.f});
    // The sprite has to be in the registry, because its size and pivot are read right below.
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get(ICON_SPRITE));
    renderer->SetSortingOrder(sortingOrder);
    // The tap area covers the picture, wherever its pivot sits.
    const engine::SpritePtr& sprite = renderer->GetSprite();
    // The picture's centre lies (0.5 - pivot) * size away from the pivot. A 2 by 2 picture with
    // its pivot at (0.5, 0) gets the offset (0, 1), which lifts the box over it.
    const engine::Vector2 size = sprite->WorldSize();
    const engine::Vector2 pivot = sprite->Pivot();
    object->AddComponent<engine::BoxCollider2D>(size,
                                                engine::Vector2{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    auto* icon = object->AddComponent<BuildingInteractionIcon>();
    icon->pressedSprite = engine::SpriteRegistry::Get(ICON_PRESSED_SPRITE);
    return icon;
}

}  // namespace velmora
