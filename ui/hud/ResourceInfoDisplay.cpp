/*
 * Animates a currency label. Start shows the session's total at once, while later bus messages for
 * the same currency go through SetValue, which tweens shown_ towards target_.
 */
#include "ui/hud/ResourceInfoDisplay.h"

#include <cmath>
#include <string>

#include "core/GameSession.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "world/ActiveSession.h"

namespace velmora {

void ResourceInfoDisplay::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(ResourceHolder::RESOURCE_CHANNEL, this);
}

void ResourceInfoDisplay::Start() {
    if (GameSession* session = ActiveSession::Get()) {
        target_ = session->resources.GetValue(rType);
        Show(target_);
    }
}

void ResourceInfoDisplay::Show(double value) {
    shown_ = value;
    if (displayText) displayText->SetText(std::to_string(static_cast<int64_t>(std::trunc(value))));
}

void ResourceInfoDisplay::SetValue(int value) {
    target_ = value;
    // Ends the count still running; otherwise two tweens would write shown_ in turn and the label
    // would flicker between them.
    engine::TweenManager::Kill(this);
    engine::TweenManager::To<double>([this] { return shown_; }, [this](const double& v) { Show(v); },
                                     static_cast<double>(value), COUNT_TIME)
        .SetTarget(this)
        .SetUnscaled()
        .SetLifetime(GetGameObject()->Lifetime())
        .OnComplete([this, value] { Show(value); });
}

void ResourceInfoDisplay::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key != ResourceHolder::RESOURCE_MESSAGE_KEY) return;
    if (message.Get<int32_t>(ResourceHolder::RES_TYPE_KEY) != static_cast<int32_t>(rType)) return;
    SetValue(message.Get<int32_t>(ResourceHolder::RES_NEW_TOTAL_VALUE_KEY));
}

}  // namespace velmora
