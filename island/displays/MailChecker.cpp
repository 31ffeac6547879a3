/*
 * Keeps the marker in step with the session's unread mail. Start subscribes to the mail channel
 * and checks once; after that a message on the channel brings a fresh check, whatever its key.
 * Update bobs the marker while it is shown.
 */
#include "island/displays/MailChecker.h"

#include <cmath>

#include "core/GameSession.h"
#include "core/Mail.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "world/ActiveSession.h"

namespace velmora {

void MailChecker::Start() {
    if (!listening_) {
        if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(Mail::MAIL_CHANNEL, this);
        listening_ = true;
    }
    CheckEnableMail();
}

void MailChecker::Receive(const ObserverEngine::ObserverMessage& message) {
    // A letter read, and any other news of the post: the marker follows what is unread.
    (void)message;
    CheckEnableMail();
}

// Lasts until the next CheckEnableMail, which decides afresh.
void MailChecker::HideMarker() {
    if (newMailSprite) newMailSprite->SetActive(false);
}

bool MailChecker::MarkerShown() const { return newMailSprite && newMailSprite->IsActiveSelf(); }

void MailChecker::CheckEnableMail() {
    if (!newMailSprite) return;
    GameSession* session = ActiveSession::Get();
    // A checker switched off (a guild without its mailbox) shows nothing.
    const bool unread = IsEnabled() && session && session->getNewMail() != nullptr;
    newMailSprite->SetActive(unread);
    // A hidden marker needs no sorting; it is set again at the next check that shows it.
    if (!unread || !displaySprite) return;
    if (auto* marker = newMailSprite->GetComponent<engine::SpriteRenderer>()) {
        marker->SetSortingLayerName(displaySprite->SortingLayerName());
        marker->SetSortingOrder(displaySprite->SortingOrder() + MARKER_ORDER_ABOVE);
    }
}

void MailChecker::Update() {
    if (!MarkerShown()) return;
    const float t = static_cast<float>(engine::Time::RealtimeSinceStartup());
    engine::Transform* marker = newMailSprite->GetTransform();
    engine::Vector3 p = marker->LocalPosition();
    // Adds a speed of 2 sin 2t to the present height, so the marker rises about 2 units and sinks
    // back every 3.14 s without a stored rest height.
    p.y += engine::Time::DeltaTime() * 2.0f * std::sin(2.0f * t);
    marker->SetLocalPosition(p);
}

}  // namespace velmora
