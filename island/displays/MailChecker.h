#pragma once
// The new-mail marker over a post office or a guild's mailbox: it bobs above the building while
// any letter of the game is still unread, and goes once the last one has been read. Notes do not
// count: they are kept in the journal and never marked read, so they would hold the marker up
// for good.
#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class MailChecker : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr int32_t MARKER_ORDER_ABOVE = 2;

    // Shows or hides the marker by the game's unread mail.
    void CheckEnableMail();
    void HideMarker();
    bool MarkerShown() const;
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    engine::GameObject* newMailSprite = nullptr;
    // The display whose sorting the marker is drawn above.
    engine::SpriteRenderer* displaySprite = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    bool listening_ = false;
};

}  // namespace velmora
