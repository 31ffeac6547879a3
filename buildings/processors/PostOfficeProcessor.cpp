/*
 * Builds the post office's menu from the session's flags, goals and tutorial step, and hands out
 * the quests and the seed behind its rows. The methods ending in Available each decide on one
 * offer and change nothing. The two letter offers keep their quest in a shared holder,
 * proposedQuest and letterQuest; the row's handler copies the shared pointer, so the holder
 * outlives the processor if need be and the same letter comes back when the menu is built again.
 */
#include "buildings/processors/PostOfficeProcessor.h"

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/IslandSceneActions.h"
#include "buildings/layout/InfoCardLayouts.h"
#include "buildings/processors/ProcessorRows.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/goals/Wincondition.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {
const BuildingProcessorFactory::Registration registration{{IslandTileStruct::POSTOFFICE_IDENTIFICATOR},
                                                          BuildingProcessorFactory::Make<PostOfficeProcessor>};
using Icon = ProcessorRows::Icon;

// The uncle's quests need no session of their own.
ProcessorRows::Option UncleQuestRow(const IslandTileStruct& record, const char* nameKey, const char* introKey,
                                    QuestGenerator::QuestPtr (*generate)(int32_t, int32_t)) {
    // Adapts a generator that takes two ids to the callback StoryQuestRow expects, which passes a
    // session as well; that argument is ignored.
    return ProcessorRows::StoryQuestRow(record, nameKey, "uncle", introKey,
                                        [generate](int32_t island, int32_t tile, GameSession&) {
                                            return generate(island, tile);
                                        });
}

// Strictly greater: at TASK_SELL_DONE itself the tutorial still counts as running.
bool TutorialOver(const GameSession& session) { return session.tutorialStep > GameSession::TASK_SELL_DONE; }
}  // namespace

InfoCardTemplate PostOfficeProcessor::cardTemplate{InfoCardLayouts::POST_OFFICE};

PostOfficeProcessor::PostOfficeProcessor(IslandTileStruct* record) : BuildingProcessor(record) {
    cardTemplate.Load();
}

// All three flags G1, G2 and G3 are needed, and the quest must not be in the session already. The
// map is searched last, once the simpler tests have passed.
bool PostOfficeProcessor::GrietteVisitQuestAvailable(GameSession& session) {
    if (!session.isCampaign() || !session.CanAddQuest()) return false;
    if (!session.hasFlag("G1") || !session.hasFlag("G2") || !session.hasFlag("G3")) return false;
    if (session.GetQuest(QuestGenerator::KEY_LAST_STATUE)) return false;
    // The current map may be of another class, which the cast turns into nullptr. Without a map or
    // a ship there is no position to search from, so nothing is offered.
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    const ShipData* ship = session.getPlayerShip();
    if (!map || !ship) return false;
    // The offer holds only while an unvisited island with this building is left; an empty result
    // withdraws it.
    return !map->getUnvisitedIslandsWithBuilding("velmora_griette_musician", ship->mapPosition, -1.f,
                                                 GameMap::BIOME_ANY)
                .empty();
}

// The running quest is tested separately from "8", which marks the finished one; without that test
// the row would come back while the quest is under way.
bool PostOfficeProcessor::MailQuestAvailable(GameSession& session) {
    // "6": the supply chain is done; "8": the mailbox quest is done.
    return session.isCampaign() && TutorialOver(session) && session.CanAddQuest() && session.hasFlag("6") &&
           !session.GetQuest(QuestGenerator::KEY_MAILBOXES) && !session.hasFlag("8");
}

// Follows on from the mailbox quest: this needs "8" set and MailQuestAvailable needs it unset, so
// the two never hold together.
bool PostOfficeProcessor::NewspaperArticleQuestAvailable(GameSession& session) {
    // "14": Ira's newspaper quest has started.
    return session.isCampaign() && session.CanAddQuest() && session.hasFlag("8") && !session.hasFlag("14");
}

// ReceiveSeedOne sets "S1", which ends the offer for good unless the flag is removed. Until the
// SUPPLY_INNS goal exists and has triggered, there is no seed either.
bool PostOfficeProcessor::SeedAvailable(GameSession& session) {
    if (!session.isCampaign() || session.hasFlag("S1")) return false;
    const Wincondition* inns = session.GetMajorGoal(Wincondition::SUPPLY_INNS);
    return inns && inns->triggered;
}

BuildingProcessor::BuildingOptionList PostOfficeProcessor::getBuildingOptions() {
    BuildingOptionList list(TranslationHandler::Translate(IslandTileStruct::POSTOFFICE_IDENTIFICATOR), tile);
    GameSession* session = ActiveSession::Get();
    if (!session) return list;

    if (SeedAvailable(*session))
        list.options.push_back(ProcessorRows::Button(Icon::QUEST, "seed1_delivery", ReceiveSeedOne,
                                                     ProcessorRows::Portrait("uncle", "seed_1_explain")));
    if (session->getNewMail()) {
        list.options.push_back(ProcessorRows::CheckMailRow());
    }
    if (GrietteVisitQuestAvailable(*session))
        list.options.push_back(UncleQuestRow(*tile, "new_island_discovery_quest_name", "new_island_quest_menu_intro",
                                             QuestGenerator::GenerateLastGrietteQuest));
    if (session->tutorialStep == GameSession::GET_GUILD_TASK_WAIT) {
        // Only an empty holder is made here; OfferTutorialLetter puts the quest in it on the
        // click. The handler copies the holder and the two ids, so it does not touch the
        // processor.
        if (!proposedQuest) proposedQuest = std::make_shared<QuestGenerator::QuestPtr>();
        list.options.push_back(ProcessorRows::Button(
            Icon::TRADE, "letter_delivery_task",
            [letter = proposedQuest, islandId = tile->islandId, tileId = tile->tileId] {
                OfferTutorialLetter(letter, islandId, tileId);
            },
            ProcessorRows::Portrait("uncle", "uncle_take_letter")));
    }
    if (MailQuestAvailable(*session))
        list.options.push_back(UncleQuestRow(*tile, "mailbox_install_quest", "quest_13_intro_menu",
                                             QuestGenerator::GenerateMailboxQuest));
    else if (NewspaperArticleQuestAvailable(*session))
        list.options.push_back(UncleQuestRow(*tile, "quest_16_name_menu", "quest_16_menu_intro",
                                             QuestGenerator::GenerateIraTalesQuest));

    // The ordinary letter waits until the tutorial is over, and is held back while a quest started
    // here is found or there is no room for another.
    if (TutorialOver(*session) && !ProcessorRows::QuestStartedHere(*session, *tile) && session->CanAddQuest()) {
        // Unlike the tutorial letter, this one is generated while the menu is built, because the
        // row depends on whether a quest came out. The holder is filled once per processor: a
        // later menu shows the same letter, and an empty result is kept too and not tried again.
        if (!letterQuest)
            letterQuest = std::make_shared<QuestGenerator::QuestPtr>(
                QuestGenerator::GeneratePostOfficeLetterQuest(tile->islandId, tile->tileId));
        // A region without a guild island has no letter to carry: no row rather than an empty offer.
        if (*letterQuest) {
            // A local copy of the shared pointer, so the lambdas share ownership of the holder and
            // do not capture this.
            auto letter = letterQuest;
            list.options.push_back(ProcessorRows::Button(Icon::CHECK_MAIL, "letter_delivery_task", [letter] {
                ProcessorRows::CloseThen([letter] { ProcessorRows::OfferShared(letter); });
            }));
        }
    }
    return list;
}

// Generates the letter on the first click and reuses it afterwards: the quest is written through
// the shared holder, so a second click finds *letter filled and offers it as it is.
void PostOfficeProcessor::OfferTutorialLetter(const std::shared_ptr<QuestGenerator::QuestPtr>& letter,
                                              int32_t islandId, int32_t tileId) {
    ProcessorRows::CloseThen([letter, islandId, tileId] {
        GameSession* session = ActiveSession::Get();
        if (!*letter && session) *letter = QuestGenerator::GenerateTutorialLetterQuest(islandId, tileId, *session);
        ProcessorRows::OfferShared(letter);
    });
}

void PostOfficeProcessor::ReceiveSeedOne() {
    ProcessorRows::CloseThen([] {
        GameSession* session = ActiveSession::Get();
        if (!session) return;
        // Set before the dialog opens, so the seed counts as received even when no scene is
        // active, and SeedAvailable refuses from here on.
        session->AddFlag("S1");
        IslandSceneActions* scene = IslandSceneActions::Active();
        if (!scene) return;
        // The item's picture is left to the dialog's callback, which looks up the active scene
        // again because the one that opened the dialog may be gone by then.
        scene->ShowTutorialDialog("uncle", TranslationHandler::Translate("uncle_name_new"),
                                  TranslationHandler::Translate("quest_18_end"),
                                  TranslationHandler::Translate("button_happy_to_help"), [] {
                                      if (IslandSceneActions* active = IslandSceneActions::Active())
                                          active->ShowItemGained(SEED_ONE_PICTURE);
                                  });
    });
}

engine::GameObject* PostOfficeProcessor::getDescriptor() {
    return cardTemplate.TakeLabelled(IslandTileStruct::POSTOFFICE_IDENTIFICATOR);
}

}  // namespace velmora
