/*
 * Shows or hides the guild's mailbox to match the tile record, at start and again when the mail
 * channel reports a mailbox built. The record is looked up once, but its mailbox flag is read
 * afresh on each Refresh.
 */
#include "island/displays/TradeGuild.h"

#include "buildings/BuildingInteractionIcon.h"
#include "core/Mail.h"
#include "engine/scene/GameObject.h"
#include "island/displays/MailChecker.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora {

void TradeGuild::Start() {
    tile = icon ? dynamic_cast<TradeGuildTileStruct*>(icon->islandTile()) : nullptr;
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(Mail::MAIL_CHANNEL, this);
    Refresh();
}

void TradeGuild::Receive(const ObserverEngine::ObserverMessage& message) {
    // Other messages on the channel do not change whether the mailbox stands.
    if (message.key == Mail::MAILBOX_BUILT_KEY) Refresh();
}

void TradeGuild::Refresh() {
    if (!mailbox) return;
    auto* checker = mailbox->GetComponent<MailChecker>();
    if (tile && tile->hasMailbox) {
        // The checker sits on the mailbox object itself, so the object is woken before its checker
        // looks for mail, and put to sleep last on the way out.
        mailbox->SetActive(true);
        if (checker) {
            checker->SetEnabled(true);
            checker->CheckEnableMail();
        }
        return;
    }
    if (checker) {
        checker->HideMarker();
        checker->SetEnabled(false);
    }
    mailbox->SetActive(false);
}

}  // namespace velmora
