/*
 * Guards the review prompt with a preference key that outlasts the run and with shouldShowRateMe,
 * which remembers a negative answer in this object. ShouldShowRateMe only answers the question,
 * while ShowRatePopup starts the routine and writes the key. Awake has to run first, since it
 * provides a runner when none was set.
 */
#include "frontend/platform/RateMeManager.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "frontend/platform/PersistentSingle.h"

namespace velmora {

RateMeManager::~RateMeManager() { ReleasePersistentInstance(instance, this); }

void RateMeManager::Awake() {
    // A later copy stops here, before it looks for a runner or adds one.
    if (!ClaimPersistentInstance(instance, this, true)) return;
    if (!RateMeCode.Get()) {
        velmora::RateMeCode* code = GetGameObject()->GetComponent<velmora::RateMeCode>();
        if (!code) code = GetGameObject()->AddComponent<velmora::RateMeCode>();
        RateMeCode = engine::Handle<velmora::RateMeCode>(code);
    }
}

void RateMeManager::OnDestroy() { ReleasePersistentInstance(instance, this); }

bool RateMeManager::ShouldShowRateMe() {
    if (!shouldShowRateMe) return false;
    if (engine::Preferences::HasKey(PP_RATEME_REQUESTED)) {
        // Keeps the answer, so later calls return at the first test without asking the
        // preferences.
        shouldShowRateMe = false;
        return false;
    }
    return true;
}

void RateMeManager::ShowRatePopup() {
    // Tested here as well, so a caller that skips ShouldShowRateMe cannot prompt twice. Only the
    // key's presence counts, not its value.
    if (engine::Preferences::HasKey(PP_RATEME_REQUESTED)) return;
    if (velmora::RateMeCode* code = RateMeCode.Get()) code->PerformShowRatePopup();
    // Written at once, before the prompt ends: a crash or a quit during it must not ask again.
    engine::Preferences::SetString(PP_RATEME_REQUESTED, "true");
    engine::Preferences::Save();
}

}  // namespace velmora
