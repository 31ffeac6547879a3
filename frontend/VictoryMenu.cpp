/*
 * Each Update counts real time towards the next firework, and LaunchFirework takes a copy from the
 * pool and places it under this screen's rect. BackToMenu sets backingToMenu, which stops the
 * fireworks and lets the fade begin just once. The goal is marked, the profile saved and the main
 * menu loaded in the callback handed to FadeToBlack, with the goal first so that the save can
 * include it.
 */
#include "frontend/VictoryMenu.h"

#include "core/VelmoraPoolManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/EndScreenReturn.h"
#include "ui/AmbientPlayer.h"

namespace velmora {

void VictoryMenu::Update() {
    if (backingToMenu) return;
    // The launch comes on the frame after the total passes 0.2 s: at 0.06 s a frame, four frames
    // reach 0.24 and the fifth launches.
    if (lastFirework <= FIREWORK_INTERVAL) {
        lastFirework += engine::Time::UnscaledDeltaTime();
        return;
    }
    lastFirework = 0.0f;
    LaunchFirework();
}

engine::GameObject* VictoryMenu::LaunchFirework() {
    auto* screen = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (fireworks.empty() || !screen) return nullptr;
    // Every template may be drawn, the last one included.
    const int index = engine::Random::Range(0, static_cast<int>(fireworks.size()));
    engine::GameObject* copy = VelmoraPoolManager::Create(fireworks[static_cast<size_t>(index)], {}, 0.0f);
    if (!copy) return nullptr;
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->GetTransform());
    if (!rect) {
        // A copy without a rect can't be placed here, so the pool gets it back.
        VelmoraPoolManager::Return(copy);
        return nullptr;
    }
    rect->SetParent(screen, false);
    // Behind the screen's panel, in front of its dimmed background.
    rect->SetAsFirstSibling();
    rect->SetLocalScale({FIREWORK_SCALE, FIREWORK_SCALE, FIREWORK_SCALE});
    const engine::UiRect area = screen->Rect();
    const float xMin = area.x;
    const float yMin = area.y;
    const bool left = engine::Random::Range(0, 2) == 0;
    // With a centred rect 1920 wide, xMin is -960 and x falls in -960..-480 or 480..960.
    const float x = left ? engine::Random::Range(xMin, 0.5f * xMin) : engine::Random::Range(-0.5f * xMin, -xMin);
    const float y = engine::Random::Range(yMin, -yMin);
    rect->SetAnchoredPosition({x, y});
    return copy;
}

void VictoryMenu::BackToMenu() {
    if (backingToMenu) return;
    backingToMenu = true;
    if (AmbientPlayer* ambient = AmbientPlayer::instance()) ambient->FadeOutSounds(true);
    engine::Canvas* c = canvas.Get();
    EndScreenReturn::FadeToBlack(c ? c->GetRectTransform() : nullptr, [] {
        EndScreenReturn::MarkGoalReached(EndScreenReturn::Game());
        EndScreenReturn::ShowSavingIndicator();
        EndScreenReturn::SaveProfile();
        EndScreenReturn::LoadMainMenu();
    });
}

}  // namespace velmora
