/*
 * Slides the credits panel in and out through MenuManager and scrolls its label in between. The
 * opening callback sets isOpen, which lets Update move the text, so the label waits at its start
 * position while the panel is still coming in.
 */
#include "frontend/CreditsMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace

engine::RectTransform* CreditsMenu::TextRect() const { return RectOf(creditsText.Get()); }

void CreditsMenu::Open() {
    GamepadMultiRowMenu* grid = creditMenu.Get();
    engine::Handle<CreditsMenu> self(this);
    MenuManager::OpenWithOverlay(GetGameObject(), RectOf(grid), grid, HIDDEN_POS, [self] {
        if (CreditsMenu* credits = self.Get()) credits->isOpen = true;
    });
    isOpen = false;
    // Puts the text back on every opening, so the credits do not resume where they were left.
    if (engine::RectTransform* text = TextRect()) text->SetAnchoredPosition(START_POS);
}

void CreditsMenu::Close() {
    GamepadMultiRowMenu* grid = creditMenu.Get();
    MenuManager::CloseWithOverlay(GetGameObject(), RectOf(grid), grid, HIDDEN_POS, nullptr, MenuManager::SLIDE_TIME,
                                  true, true);
}

void CreditsMenu::Update() {
    if (!isOpen) return;
    engine::RectTransform* text = TextRect();
    if (!text) return;
    engine::Vector2 position = text->AnchoredPosition();
    position.y += SCROLL_SPEED * engine::Time::UnscaledDeltaTime();
    // Wraps once the label has risen by its own height. A label 900 high travels from -100 to 900,
    // about 33 seconds at 30 units per second.
    if (position.y > text->Size().y) position = START_POS;
    text->SetAnchoredPosition(position);
}

}  // namespace velmora
