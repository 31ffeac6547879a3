// Quests inside a whole session block: the session writes the list and the world's services
// read each quest back into its own class.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameSession.h"
#include "core/Profile.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "engine/platform/Random.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/WorldServices.h"
#include "world/quests/FetchQuest.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/quests/TravelQuest.h"

namespace velmora {
namespace {

using MLQ = QuestGenerator::MultiLayerQuest;

// Gives each test a real session in a world with its services installed. The services, the active
// session and the random generator are global, so the constructor sets them up and the destructor
// takes down the first two.
class QuestSessionSaveTest : public ::testing::Test {
protected:
    QuestSessionSaveTest() {
        // A fixed seed, set before init, makes the random choices in the generated world the same
        // on each run.
        engine::Random::Seed(77);
        WorldServices::Install();
        session.init(false, GameSession::SessionSettings());
        ActiveSession::Set(&session);
    }
    ~QuestSessionSaveTest() override {
        // The destructor body runs before the session member is destroyed, so the global pointer
        // is cleared while its target still exists.
        ActiveSession::Set(nullptr);
        SessionWorld::Install(nullptr);
    }

    GameSession session;
};

TEST_F(QuestSessionSaveTest, EveryQuestFormComesBackFromTheSessionBlock) {
    auto* map = dynamic_cast<GameMap*>(session.currentMap.get());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->islands.size(), 0u);
    auto letter = QuestGenerator::GenerateLetterQuest(0, 0, 5, 1);
    ASSERT_NE(letter, nullptr);
    ResourceContainer goods(2);
    goods.Add("res_wood", 40, 20);  // both slots full, as a read container lays them out
    // The order of the four AddQuest calls matters: the checks below expect the fetch quest at
    // index 2 and the story quest at index 3.
    ASSERT_TRUE(session.AddQuest(std::move(letter)));
    ASSERT_TRUE(session.AddQuest(std::make_unique<QuestGenerator::TravelQuest>(1, 2, 3, 4, 100, 60, 1)));
    ASSERT_TRUE(session.AddQuest(std::make_unique<QuestGenerator::FetchQuest>(1, 2, 3, 4, 100, 60, 2, goods)));
    MLQ::StepList steps;
    // The 2 is the number of mailboxes needed, which is why the event is sent twice at the end.
    steps.push_back(std::make_unique<MLQ::INTERMEDIATE_STEP_MAILXBOX_BUILDING>("mailbox_azure", 3, 2));
    ASSERT_TRUE(session.AddQuest(std::make_unique<MLQ>("quest_13_name_menu", 0, 0, 0, 0, 4000, 500, 5,
                                                       MLQ::STEP_TYPE::VISIT, std::move(steps), "mbx")));

    engine::BinaryWriter writer;
    session.Save(writer);
    engine::BinaryReader reader(writer.Bytes());
    GameSession loaded(reader, Profile::CURRENT_SAVE_FILE_VERSION);

    ASSERT_EQ(loaded.questList.size(), session.questList.size());
    for (size_t i = 0; i < session.questList.size(); ++i) {
        const SessionQuest& a = *session.questList[i];
        const SessionQuest& b = *loaded.questList[i];
        EXPECT_EQ(typeid(a), typeid(b)) << i;
        EXPECT_EQ(b.GetQuestType(), a.GetQuestType()) << i;
        // Class and type could match while a field was lost, so both quests are saved again and
        // compared byte for byte.
        engine::BinaryWriter first, second;
        a.Save(first);
        b.Save(second);
        EXPECT_EQ(second.Bytes(), first.Bytes()) << i;
    }
    auto* fetch = dynamic_cast<QuestGenerator::FetchQuest*>(loaded.questList[2].get());
    ASSERT_NE(fetch, nullptr);
    EXPECT_EQ(fetch->completionCosts.size(), 1u);
    EXPECT_EQ(loaded.GetQuest(std::string("mbx")), loaded.questList[3].get());
    // The loaded story quest still counts mailboxes.
    loaded.CheckPlotQuests("mailbox_built");
    // The second mailbox meets the step's need of 2. It was the only step, so the quest has no
    // current step left.
    loaded.CheckPlotQuests("mailbox_built");
    EXPECT_EQ(loaded.questList[3]->GetCurrentStepType(), SessionQuest::NO_STEP);
}

}  // namespace
}  // namespace velmora
