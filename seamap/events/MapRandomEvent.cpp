/*
 * Runs the life cycle the sea events share. Init stores the window and the removal callback,
 * Activate starts the fade-in, the refill and the landing check, and the ship's trigger contacts
 * then set or clear `eventEnabled`. Update drives harvesting, the end of the landing check and the
 * Confirm action, while subclasses add their rules through hooks such as Refill, OnEventEnabled
 * and InteractStart.
 */
#include "seamap/events/MapRandomEvent.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "seamap/MapWindow.h"
#include "seamap/events/EventInteractionButton.h"
#include "ui/PlayerInputAxes.h"

namespace velmora {

namespace {

// Gives nullptr both for a missing component and for a transform that is not a RectTransform, so
// callers need a single check.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace

void MapRandomEvent::Init(MapWindow* mapWindow, RandomEventType type, EventInteraction removal) {
    window = mapWindow;
    eventType = type;
    removalRequest = std::move(removal);
}

void MapRandomEvent::Activate() {
    // Both fades work on the same icon, and a leftover fade-out would end in RemoveNow and take
    // the fresh event away.
    fadeOut_.Kill();
    fadeIn_.Kill();
    if (icon) {
        icon->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        fadeIn_ = engine::UiTween::Fade(*icon, 1.0f, engine::Random::Range(FADE_IN_MIN, FADE_IN_MAX))
                      .SetLifetime(Lifetime());
    }
    Refill();
    finished = false;
    eventEnabled = false;
    // An object handed out again while its landing check still runs keeps the enlarged collider:
    // its size then is not its own.
    if (resizeFrameDelay <= 0 && collider) {
        baseSize = collider->Size();
        collider->SetSize(baseSize * sizeIncreaseForInitialCheck);
    }
    resizeFrameDelay = SPAWN_CHECK_FRAMES;
}

void MapRandomEvent::Disappear() {
    fadeIn_.Kill();
    fadeOut_.Kill();
    // With no picture there is no fade whose end could trigger the removal, so it happens
    // directly.
    if (!icon) {
        RemoveNow();
        return;
    }
    fadeOut_ = engine::UiTween::Fade(*icon, 0.0f, DISAPPEAR_TIME).SetLifetime(Lifetime()).OnComplete([this] {
        RemoveNow();
    });
}

void MapRandomEvent::RemoveNow() {
    // The callback may hand this object back to the pool; keep it alive for the call.
    EventInteraction removal = removalRequest;
    // Empty until Init has supplied a callback, and calling an empty std::function would throw.
    if (removal) removal(this);
}

void MapRandomEvent::HideInteractionButton() {
    MapWindow* mapWindow = Window();
    if (mapWindow && mapWindow->eventInteractButton) mapWindow->eventInteractButton->GetGameObject()->SetActive(false);
}

// Gives 0 to 4, the real event types, leaving out Amount.
int32_t MapRandomEvent::generateRandomEventIndex() { return engine::Random::Range(0, 5); }

void MapRandomEvent::OnEventEnabled() { engine::Log::Info("Enabling event basic"); }

void MapRandomEvent::OnPress() {
    if (IsEnabled()) InteractStart();
}

// Not tied to IsEnabled as the press is, so a hold can still be ended once the component is
// disabled.
void MapRandomEvent::OnRelease() { InteractStop(); }

void MapRandomEvent::OnPointerDown(engine::PointerEventData&) { OnPress(); }

void MapRandomEvent::OnPointerUp(engine::PointerEventData&) { OnRelease(); }

engine::Vector2 MapRandomEvent::MapPosition() const {
    // The cast only satisfies RectOf's parameter; nothing is changed through it.
    engine::RectTransform* rect = RectOf(const_cast<MapRandomEvent*>(this));
    return rect ? rect->AnchoredPosition() : engine::Vector2{};
}

void MapRandomEvent::Update() {
    if (Harvesting() && eventEnabled) Interact();
    // Counts 3, 2, 1 after Activate, so the third Update restores the collider and ends the
    // landing check.
    if (resizeFrameDelay == 1) {
        resizeFrameDelay = 0;
        if (collider) collider->SetSize(baseSize);
    } else if (resizeFrameDelay > 1) {
        --resizeFrameDelay;
    }
    MapWindow* mapWindow = Window();
    const bool buttonShown = mapWindow && mapWindow->eventInteractButton &&
                             mapWindow->eventInteractButton->GetGameObject()->IsActiveSelf();
    // Confirm counts only while the button is visible, so hiding the button also turns Confirm off
    // for this event.
    if (eventEnabled && buttonShown) {
        if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName())) {
            InteractStart();
        } else if (engine::Input::GetButtonUp(PlayerInputAxes::GetConfirmButtonName())) {
            InteractStop();
        }
    }
}

void MapRandomEvent::OnDisable() { Deactivated(); }

void MapRandomEvent::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(SHIP_TAG)) {
        // Landed on an island, another event or something else in the way: gone at once.
        if (SpawnCheckRunning()) RemoveNow();
        return;
    }
    // Contact with the ship during the landing check neither wakes the event nor removes it.
    if (SpawnCheckRunning() || finished) return;
    eventEnabled = true;
    // The fade-in can last up to 6.5 seconds, so it is cut short to show the picture in full once
    // the ship arrives.
    fadeIn_.Complete(false);
    engine::Log::Warning("Enabling event " + GetGameObject()->Name());
    OnEventEnabled();
}

void MapRandomEvent::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag(SHIP_TAG) || SpawnCheckRunning()) return;
    eventEnabled = false;
    OnEventDisabled();
}

EventInteractionButton* MapRandomEvent::PlaceInteractionButton(float progress) {
    MapWindow* mapWindow = Window();
    engine::Button* button = mapWindow ? mapWindow->eventInteractButton : nullptr;
    if (!button) return nullptr;
    button->GetGameObject()->SetActive(true);
    engine::RectTransform* iconRect = RectOf(icon);
    if (engine::RectTransform* rect = RectOf(button); rect && iconRect) {
        const engine::Vector2 size = iconRect->SizeDelta();
        // An icon at (100, 200) sized 80 by 60 puts the button at (140, 100): half the width
        // across, the height plus the gap of 40 down.
        rect->SetAnchoredPosition(iconRect->AnchoredPosition() + engine::Vector2{size.x / 2.0f, -(size.y + BUTTON_GAP)});
    }
    auto* interaction = button->GetComponent<EventInteractionButton>();
    if (!interaction) return nullptr;
    interaction->Init(this, true);
    // Has to follow Init, which sets the bar to zero; otherwise a piece already begun would show
    // as empty.
    interaction->SetProgress(progress);
    return interaction;
}

}  // namespace velmora
