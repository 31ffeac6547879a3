/*
 * Redraws the skill point badge at Start and after messages that can change the spare points. The
 * captain pointer leads into the session and is fetched once, in Start; without a session the
 * count is 0.
 */
#include "ui/hud/UnspentSkillpointDisplay.h"

#include <string>

#include "core/Captain.h"
#include "core/ExpGainer.h"
#include "core/GameSession.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudMarker.h"
#include "world/ActiveSession.h"

namespace velmora {

void UnspentSkillpointDisplay::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(ExpGainer::EXP_CHANNEL, this);
}

void UnspentSkillpointDisplay::Start() {
    if (GameSession* session = ActiveSession::Get()) captain = &session->captain;
    Refresh();
}

void UnspentSkillpointDisplay::Receive(const ObserverEngine::ObserverMessage& message) {
    // The key is tested first, so the level-up field is read from experience messages and not from
    // others on the channel.
    const bool levelledUp =
        message.key == ExpGainer::EXP_GAINED_MESSAGE_KEY && message.Get<bool>(ExpGainer::HAD_LEVEL_UP_KEY);
    if (levelledUp || message.key == ExpGainer::SKILL_LEARNED_MESSAGE_KEY) Refresh();
}

void UnspentSkillpointDisplay::Refresh() {
    HudMarker::Show(*GetTransform(), displayText, captain ? captain->GetSparePoints() : 0);
}

}  // namespace velmora
