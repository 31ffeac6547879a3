/*
 * Builds translated option rows and carries quests from a click to the session. Click handlers
 * hold copied ids and look up the active session, scene and panel when they run, because any of
 * these may have changed or gone since the menu was built. A story quest travels from the row
 * through CloseThen and OfferNew to OfferShared, whose accept callback finally moves it into the
 * session. Quests kept in a QuestOfferSlot take the parallel route through OfferFromSlot.
 */
#include "buildings/processors/ProcessorRows.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/IslandSceneActions.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "ui/ToastPanel.h"
#include "world/ActiveSession.h"

namespace velmora {

ProcessorRows::Option ProcessorRows::Button(Icon icon, const std::string& key, Option::Callback click,
                                            Option::HoverCallback hover) {
    return {icon, TranslationHandler::Translate(key), std::move(click), std::move(hover), false, false};
}

ProcessorRows::Option ProcessorRows::Text(Icon icon, const std::string& key) {
    return {icon, TranslationHandler::Translate(key), nullptr, nullptr, true, false};
}

// With a panel open the action is handed to CloseMenu even if it is empty; without one, an empty
// action is skipped, since calling an empty std::function throws.
void ProcessorRows::CloseThen(std::function<void()> action) {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->CloseMenu(std::move(action));
    else if (action)
        action();
}

ProcessorRows::Option::HoverCallback ProcessorRows::Portrait(const std::string& character,
                                                             const std::string& textKey) {
    // Both strings are captured by copy because the hover runs long after the caller's references
    // may have ended. The line is translated on hover, not when the row is built.
    return [character, textKey] {
        if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
            panel->ShowCharacter(character, TranslationHandler::Translate(textKey));
    };
}

void ProcessorRows::OfferNew(QuestGenerator::QuestPtr quest) {
    OfferShared(std::make_shared<QuestGenerator::QuestPtr>(std::move(quest)));
}

// Two things can be missing: the holder itself, or the quest inside a holder that was emptied
// earlier. Both end in the warning, which is also where a generator's null result arrives through
// OfferNew.
void ProcessorRows::OfferShared(const std::shared_ptr<QuestGenerator::QuestPtr>& quest) {
    if (!quest || !*quest) {
        engine::Log::Warning("ProcessorRows.OfferShared - No quest to offer");
        return;
    }
    IslandSceneActions* scene = IslandSceneActions::Active();
    if (!scene) return;
    // The callback's copy of the shared holder keeps the quest alive while the window refers to
    // it. All checks come before the move, so an accept refused for lack of a free quest slot
    // returns false and leaves the quest in the holder.
    scene->OfferQuest(**quest, [quest] {
        GameSession* session = ActiveSession::Get();
        if (!session || !*quest || !session->CanAddQuest()) return false;
        return session->AddQuest(std::move(*quest));
    });
}

// The accept callback keeps a reference to the slot, so the slot must outlive the offer window; a
// function-local static such as ShipShopProcessor::Offer() meets this. An empty slot opens nothing
// and logs nothing.
void ProcessorRows::OfferFromSlot(QuestOfferSlot& slot) {
    IslandSceneActions* scene = IslandSceneActions::Active();
    if (!scene || !slot.Current()) return;
    scene->OfferQuest(*slot.Current(), [&slot] {
        GameSession* session = ActiveSession::Get();
        return session && slot.Accept(*session);
    });
}

ProcessorRows::Option ProcessorRows::StoryQuestRow(const IslandTileStruct& record, const std::string& nameKey,
                                                   const std::string& character, const std::string& introKey,
                                                   StoryGenerator generate) {
    // The ids are copied out because the handlers below must not depend on the record still being
    // there when the row is clicked.
    const int32_t islandId = record.islandId;
    const int32_t tileId = record.tileId;
    return Button(
        Icon::QUEST, nameKey,
        [islandId, tileId, generate = std::move(generate)] {
            // The generator is copied, not moved, into the inner callback, so the row still has it
            // for another click. The quest is made after the panel has closed; a menu that is
            // merely looked at generates nothing.
            CloseThen([islandId, tileId, generate] {
                if (GameSession* session = ActiveSession::Get()) OfferNew(generate(islandId, tileId, *session));
            });
        },
        Portrait(character, introKey));
}

ProcessorRows::Option ProcessorRows::CheckMailRow() {
    return Button(Icon::CHECK_MAIL, "check_mail", [] {
        GameSession* session = ActiveSession::Get();
        Mail* mail = session ? session->getNewMail() : nullptr;
        IslandSceneActions* scene = IslandSceneActions::Active();
        if (mail && scene) scene->ReceiveMail(*mail);
    });
}

ProcessorRows::Option ProcessorRows::ShipUpgradeRow(Icon icon, const IslandTileStruct& record,
                                                    std::vector<ShipData::SHIP_ADDON> modules) {
    const int32_t tileId = record.tileId;
    // The row owns the module list, and each click copies it into the delayed action, leaving the
    // row's own list intact.
    return Button(icon, "start_ship_upgrade", [tileId, modules = std::move(modules)] {
        CloseThen([tileId, modules] {
            if (IslandSceneActions* scene = IslandSceneActions::Active()) scene->OpenShipUpgrade(tileId, modules);
        });
    });
}

// The match is on the island and tile pair, so a quest from another building on the same island
// does not count.
bool ProcessorRows::QuestStartedHere(const GameSession& session, const IslandTileStruct& record) {
    return session.HasQuest(record.islandId, record.tileId);
}

void ProcessorRows::Toast(const std::string& key) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(TranslationHandler::Translate(key), false, false);
}

}  // namespace velmora
