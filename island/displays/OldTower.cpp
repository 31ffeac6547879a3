/*
 * Shows the lighthouse goal's progress as a picture or as a building animation. Awake reads the
 * present progress and shows it still, then subscribes; later progress messages go through the
 * same Refresh with animation allowed.
 */
#include "island/displays/OldTower.h"

#include <algorithm>

#include "core/GameSession.h"
#include "engine/render/SpriteRenderer.h"
#include "island/displays/DisplayAnimation.h"
#include "ui/effects/EffectSounds.h"
#include "world/ActiveSession.h"
#include "world/goals/BuildLighthouseWincondition.h"

namespace velmora {

void OldTower::Awake() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    GameSession* session = ActiveSession::Get();
    Wincondition* goal = session ? session->GetMajorGoal(Wincondition::BUILD_A_LIGHTHOUSE) : nullptr;
    if (auto* lighthouse = dynamic_cast<BuildLighthouseWincondition*>(goal)) Refresh(lighthouse->progress, false);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(BuildLighthouseWincondition::LIGHTHOUSE_CHANNEL, this);
}

void OldTower::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key != BuildLighthouseWincondition::BUILD_PROGRESS_KEY) return;
    Refresh(message.Get<int32_t>(BuildLighthouseWincondition::PROGRESS_IDX), true);
}

void OldTower::Refresh(int32_t lvl, bool playAnimation) {
    // Progress 1 plays entry 0. With three animations, progress 4 has none and falls through to
    // the still picture, as does an empty entry.
    if (playAnimation && lvl >= 1 && lvl - 1 < static_cast<int32_t>(upgradeAnimations.size()) &&
        upgradeAnimations[static_cast<size_t>(lvl - 1)]) {
        EffectSounds::Play("buildingDoneBuilt", 1.0f, 1.0f, 1.0f);
        display::SwitchOn(upgradeAnimations[static_cast<size_t>(lvl - 1)]);
        return;
    }
    // The empty list must stop here: last would be -1, and clamp needs its upper bound no lower
    // than 0.
    if (!sr || upgradeLevels.empty()) return;
    // A progress past the pictures drawn shows the last one.
    const int32_t last = static_cast<int32_t>(upgradeLevels.size()) - 1;
    sr->SetSprite(upgradeLevels[static_cast<size_t>(std::clamp(lvl, 0, last))]);
}

}  // namespace velmora
