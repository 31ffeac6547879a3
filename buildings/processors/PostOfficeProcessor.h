#pragma once
// The post office: letters, the tutorial's first task, letter deliveries once the tutorial is
// over, the uncle's story quests and the first seed of the botanical garden.
#include <memory>

#include "buildings/BuildingProcessor.h"
#include "buildings/info/InfoCardTemplate.h"
#include "world/quests/Quest.h"

namespace velmora {

class GameSession;

class PostOfficeProcessor : public BuildingProcessor, public BuildingProcessor::BuildingInteractor {
public:
    explicit PostOfficeProcessor(IslandTileStruct* record);

    BuildingOptionList getBuildingOptions() override;
    engine::GameObject* getDescriptor() override;
    // The class's info card, kept for the run.
    static InfoCardTemplate cardTemplate;

    // The last statue's quest: all three statues restored and the musician's island still unseen.
    static bool GrietteVisitQuestAvailable(GameSession& session);
    // The mailbox quest, once the supply chain is done and the tutorial over.
    static bool MailQuestAvailable(GameSession& session);
    // Ira's newspaper quest, once the mailboxes are up.
    static bool NewspaperArticleQuestAvailable(GameSession& session);
    // The first seed, once the inns are supplied.
    static bool SeedAvailable(GameSession& session);

    // The picture shown when the first seed is handed over.
    static constexpr const char* SEED_ONE_PICTURE = "seed_1";

private:
    static void ReceiveSeedOne();
    // The letter is made on the first click and kept for this tap of the building.
    static void OfferTutorialLetter(const std::shared_ptr<QuestGenerator::QuestPtr>& letter, int32_t islandId,
                                    int32_t tileId);

    // Made for this tap of the building; shared with the offer window, which takes it on accept.
    std::shared_ptr<QuestGenerator::QuestPtr> letterQuest;
    std::shared_ptr<QuestGenerator::QuestPtr> proposedQuest;
};

}  // namespace velmora
