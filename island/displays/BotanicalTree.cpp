/*
 * Runs a tree's growth as one routine. Awake hides the tree's picture; Appear starts Grow, which
 * waits, plays the reveal with its sound, turns the picture on part-way through and calls back
 * after the animation has stopped. The enabled flag of mainSr doubles as the record of being
 * grown, which IsGrown reads.
 */
#include "island/displays/BotanicalTree.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/time/WaitUntil.h"
#include "island/displays/DisplayAnimation.h"
#include "ui/effects/EffectSounds.h"

namespace velmora {

void BotanicalTree::Awake() {
    if (mainSr) mainSr->SetEnabled(false);
}

bool BotanicalTree::IsGrown() const { return mainSr && mainSr->IsEnabled(); }

void BotanicalTree::Appear(Util::VoidCallback onAppearDone) { StartRoutine(Grow(std::move(onAppearDone))); }

engine::Routine BotanicalTree::Grow(Util::VoidCallback onAppearDone) {
    co_await engine::WaitForSeconds{APPEAR_DELAY};
    BasicAnimation* reveal = revealAnimation;
    display::SwitchOn(reveal);
    EffectSounds::Play(restorationSound, 1.0f, 1.0f, 1.0f);
    // The second test ends the wait if the animation is switched off before frame 3; without it
    // the tree would stay hidden.
    if (reveal) co_await engine::WaitUntil{[reveal] { return reveal->GetIndex() >= SHOW_AT_FRAME || !reveal->IsEnabled(); }};
    if (mainSr) mainSr->SetEnabled(true);
    if (reveal) co_await engine::WaitUntil{[reveal] { return !reveal->GetGameObject()->IsActiveSelf() || !reveal->IsEnabled(); }};
    if (!onAppearDone) co_return;
    co_await engine::WaitForSeconds{CALLBACK_DELAY};
    onAppearDone();
}

}  // namespace velmora
