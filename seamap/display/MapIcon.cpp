/*
 * Turns pointer and trigger events on an island's icon into calls of the callbacks given to Init,
 * each passing the island's id and skipped when empty. Presses and releases travel separately,
 * with their pointer data, through two callbacks that Init does not touch. Changing the picture
 * also refits the trigger, so the area in which the ship counts as arrived follows the picture's
 * size.
 */
#include "seamap/display/MapIcon.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void MapIcon::Init(int32_t islandId, const std::string& name, engine::SpritePtr iconSprite, OnIslandEntry onEntry,
                   OnIslandEntry onLeave, OnIslandEntry onSelect, OnIslandEntry onDeselect, OnIslandEntry onClick) {
    if (islandName) islandName->SetText(name);
    id = islandId;
    islandEntryCallback = std::move(onEntry);
    islandLeaveCallback = std::move(onLeave);
    islandSelectCallback = std::move(onSelect);
    islandDeselectCallback = std::move(onDeselect);
    islandClickCallback = std::move(onClick);
    SetSprite(std::move(iconSprite));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) rect->SetLocalScale({1.f, 1.f, 1.f});
}

void MapIcon::SetSprite(engine::SpritePtr iconSprite) {
    if (!icon) return;
    // A null sprite is passed on too, but the rectangle then keeps its previous size.
    icon->SetSprite(iconSprite);
    // Icons are drawn at twice their picture's size.
    if (iconSprite) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->GetTransform()))
            rect->SetSizeDelta({2.f * static_cast<float>(iconSprite->Width()), 2.f * static_cast<float>(iconSprite->Height())});
    }
    // Has to follow the resize, since the trigger is computed from the rectangle's new size.
    FitTrigger();
}

void MapIcon::FitTrigger() {
    auto* rect = dynamic_cast<engine::RectTransform*>(icon ? icon->GetTransform() : nullptr);
    auto* trigger = GetComponent<engine::BoxCollider2D>();
    if (!rect || !trigger) return;
    // The icon hangs from its upper-left corner; the trigger sits on the picture's centre.
    const engine::Vector2 size = rect->SizeDelta();
    // A 32 x 24 sprite is drawn at 64 x 48, which gives a 96 x 72 trigger with its centre at (32,
    // -24).
    trigger->SetSize(size * TRIGGER_SCALE);
    trigger->SetOffset({size.x / 2.f, -size.y / 2.f});
}

void MapIcon::OnSelect() {
    if (islandSelectCallback) islandSelectCallback(id);
}

void MapIcon::OnDeselect() {
    if (islandDeselectCallback) islandDeselectCallback(id);
}

void MapIcon::OnClick() {
    if (islandClickCallback) islandClickCallback(id);
}

void MapIcon::OnPointerEnter(engine::PointerEventData&) { OnSelect(); }
void MapIcon::OnPointerExit(engine::PointerEventData&) { OnDeselect(); }

void MapIcon::OnPointerDown(engine::PointerEventData& data) {
    if (pressCallback) pressCallback(data);
}

void MapIcon::OnPointerUp(engine::PointerEventData& data) {
    if (releaseCallback) releaseCallback(data);
}

void MapIcon::OnPointerClick(engine::PointerEventData&) { OnClick(); }

void MapIcon::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders may cross the trigger too; only the one tagged as the ship is reported.
    if (other.GetGameObject()->CompareTag(SHIP_TAG) && islandEntryCallback) islandEntryCallback(id);
}

void MapIcon::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.GetGameObject()->CompareTag(SHIP_TAG) && islandLeaveCallback) islandLeaveCallback(id);
}

}  // namespace velmora
