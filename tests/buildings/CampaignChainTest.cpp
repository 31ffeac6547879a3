// The campaign's story walked from the first talk with the wise men to the replanted botanical
// garden, on a generated campaign map, through the story buildings' own rows. The option panel
// and the scene's screens for the buildings' own actions are fakes that answer as the player would
// (pages read, tunes played right, quests taken, popups closed). What the story does in the island
// scene is the real scene's: it is built at the island the player is at whenever a quest is taken,
// a step is done or a quest ends (its flags, Ora's workshop, the cleared wreck, the resettled
// town, its boxes read and its items closed), when the huge fish talks to the player and is fed,
// and when the garden's song is played on its note panel to the campaign's ending.
// Between buildings the walk does what sailing would: docking, buying goods, days passing,
// reputation. At three points the game is saved and read back, and the walk goes on with the game
// read back. Each stage checks the flags, rows, quests, goals and rewards it leads to, and the
// walk stops at the first broken link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "buildings/BuildingProcessorFactory.h"
#include "buildings/QuestOfferSlot.h"
#include "buildings/StoryMailChecks.h"
#include "buildings/processors/WisemenProcessor.h"
#include "buildings/processors/PostOfficeProcessor.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/ISaveService.h"
#include "core/ObserverEngine.h"
#include "core/Profile.h"
#include "core/SessionWorld.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "frontend/GameScenes.h"
#include "buildings/BuildingInteractionIcon.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/music/CarrotMinigameMenu.h"
#include "ui/journal/NoteSequences.h"
#include "island/music/SpellPlaying.h"
#include "island/layout/IslandSceneLayout.h"
#include "island/story/QuestAnimator.h"
#include "tests/island/IslandSceneVisit.h"
#include "ui/UiSession.h"
#include "ui/journal/QuestOfferWindow.h"
#include "tests/buildings/BuildingsFixture.h"
#include "tests/buildings/processors/StoryFixture.h"
#include "tests/world/GoalFixtures.h"
#include "world/MapGenerator.h"
#include "world/WorldServices.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/MajorGameEvents.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/ObjectiveProgress.h"
#include "world/goals/RestoreBotanicalCondition.h"
#include "world/goals/Wincondition.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/records/BotanicalGardenTileStruct.h"
#include "world/records/GiantHandsTileStruct.h"
#include "world/records/InnTileStruct.h"
#include "world/records/OrasWorkshopTileStruct.h"
#include "world/records/ShipWreckChickenTileStruct.h"
#include "world/records/StatueTileStruct.h"
#include "world/records/TradeGuildTileStruct.h"

namespace velmora::testing {
namespace {

using List = BuildingProcessor::BuildingOptionList;
using Rows = std::vector<std::string>;
using MLQ = QuestGenerator::MultiLayerQuest;
using Status = QuestGenerator::Quest::COMPLETION_STATUS;
using Tune = StorySceneActions::NOTE_SEQUENCE_TYPE;
using Wreck = ShipWreckChickenTileStruct;
using Owner = IslandMapStruct::Ownership;
using islandscenetest::IslandSceneVisit;

// A link of the chain that is not there: the walk cannot go on.
struct BrokenLink : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Join(const Rows& rows) {
    std::string out;
    for (const auto& row : rows) out += (out.empty() ? "" : ", ") + row;
    return "[" + out + "]";
}

bool Has(const Rows& rows, const std::string& caption) {
    return std::find(rows.begin(), rows.end(), caption) != rows.end();
}

// Lines with visible placeholders for the rows that count days or goods.
void LoadCountTexts() {
    const auto file =
        std::filesystem::temp_directory_path() / ("velmora-campaign-texts-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << "<lang>"
                           "<line key=\"come_back_in_x_days\">back in {0}</line>"
                           "<line key=\"wait_x_days\">wait {0}</line>"
                           "<line key=\"take_eggs\">eggs {0}</line>"
                           "<line key=\"provide_wheat\">wheat {0}</line>"
                           "</lang>";
    TranslationHandler::getInstance().AppendLanguageFile(file, true);
}

// The island scene's controls: the plot check after a purchase, a building or a mailbox.
class SceneControls : public ObserverEngine::ObserverListener {
public:
    explicit SceneControls(GameSession& session) : session_(session) {
        ObserverEngine::instance()->AddListener(QuestGenerator::QUEST_CHANNEL, this);
        ObserverEngine::instance()->AddListener("mail", this);
    }
    void Receive(const ObserverEngine::ObserverMessage& message) override {
        if (message.key == QuestGenerator::QUEST_BUILDING_BUILT || message.key == QuestGenerator::QUEST_ISLAND_PURCHASED ||
            message.key == Mail::MAILBOX_BUILT_KEY)
            session_.CheckPlotQuests(message.key);
    }

private:
    GameSession& session_;
};

// Saves asked for by the island scene as it ends, counted instead of written.
class CountedSaves : public ISaveService {
public:
    bool HasActiveSession() const override { return true; }
    void Save(bool) override { ++saves; }
    int saves = 0;
};

// The frames the island scene runs on. It comes first: it starts from an empty world, so the
// bus and everything listening there are made after it.
struct SceneFrames {
    SceneFrames() : host(std::make_unique<engine::HeadlessHost>(1.0f / 16.0f)) {}
    std::unique_ptr<engine::HeadlessHost> host;
};

// The map is generated from the test's seed: the story must hold on any campaign map.
class CampaignChainTest : public QuestTest, public SceneFrames, public ::testing::WithParamInterface<uint64_t> {
protected:
    CampaignChainTest() {
        // What the island scene stands on.
        engine::Canvas::SetScreenSize({1920, 1080});
        IslandSceneLayout::EnsureCatalogue();
        GameScenes::InstallServices();
        previousSaves_ = ISaveService::Active();
        ISaveService::SetActive(&saves_);
        UiSession::source = [this] { return &session; };
        LoadGoalTestTexts();
        LoadCountTexts();
        engine::Random::Seed(GetParam());
        GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<MultipleConditions>(4);
        session.AssignMap(MapGenerator::Generate(10, 10, std::move(settings)));
        map = static_cast<GameMap*>(session.currentMap.get());
        map->ConnectToTimeEvents();
        // type, hold, crew, optimal, maximum, upkeep, fuel, max fuel, use, slots, price, speed: a ship
        // big enough for the shipwreck's survivors.
        session.ships[0] =
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 40, 12, 16, 24, 40, 30.f, 30.f, 0.5f, 3, 4000, 1.f);
        session.SetStep(GameSession::TUTORIAL_OVER_COMPLETELY, false);

        // The class-wide offers of the quest-giving buildings belong to earlier games.
        QuestOfferSlot::ForEach([](QuestOfferSlot& slot) { slot.Reset(); });
        StoryMailChecks::Install();
        WorldServices::Install();
        ConnectObjectives();
        events = engine::GameObject::Create("Events")->AddComponent<MajorGameEvents>();
        events->session = &session;
        events->screens = &screens;

        panel.onCompleteQuest = [this](QuestGenerator::Quest* quest) { HandIn(quest); };
    }
    ~CampaignChainTest() override {
        // Gone now, not at the end of a frame that never comes: the next game must not have two
        // referees.
        if (events) {
            engine::Object::Destroy(events->GetGameObject());
            engine::World::Get().ProcessDestroyQueue();
        }
        Mail::storyChecks = {};
        SessionWorld::Install(nullptr);
        ISaveService::SetActive(previousSaves_);
        UiSession::source = nullptr;
    }

    // ---- the map ----

    // The first record with this key, on an island whose first record lies in the region (any
    // region for -1), that passes the test.
    IslandTileStruct& Find(const std::string& key, int32_t biome = -1,
                           const std::function<bool(IslandTileStruct&)>& test = nullptr) {
        for (IslandMapStruct* island : map->getIslandsWithBuilding(key, biome))
            for (const auto& record : island->tiles)
                if (record->buildingType == key && !record->IsAbandoned() && (!test || test(*record)))
                    return *record;
        throw BrokenLink("the campaign map has no " + key);
    }
    template <class T>
    T& Find(const std::string& key) {
        auto* record = dynamic_cast<T*>(&Find(key));
        if (!record) throw BrokenLink(key + " has the wrong record class");
        return *record;
    }
    IslandMapStruct& IslandOf(const IslandTileStruct& record) { return *map->GetIslandWithId(record.islandId); }

    // The ship docks: the player is at the island, which counts as visited, and the island
    // scene checks the mail as it starts.
    void Dock(IslandMapStruct& island) {
        session.islandId = island.islandId;
        island.visited = true;
        Mail::CheckReceiveMail(session);
    }
    void Dock(int32_t islandId) { Dock(*map->GetIslandWithId(islandId)); }

    // Goods bought at sea for what comes next.
    void Load(std::initializer_list<std::pair<const char*, int32_t>> goods) {
        for (const auto& [key, amount] : goods) Hold().Add(key, amount, 20);
    }
    int32_t InHold(const char* key) { return Hold().CountAmount(key); }
    // Goods sold off at sea, so the next stage counts from an empty hold.
    void Unload(std::initializer_list<const char*> goods) {
        for (const char* key : goods) Hold().RemoveItem(key, InHold(key), true);
    }
    int32_t Gold() const { return session.resources.GetValue(ResourceHolder::GOLD); }
    int32_t Tickets() const { return session.resources.GetValue(ResourceHolder::GUILD_TICKET); }
    void Days(int32_t count) {
        for (int32_t i = 0; i < count; ++i) SendDay(++day_);
    }

    // ---- the buildings ----

    // Taps a building: the ship docks at its island and its processor lists its rows, which stay
    // up (with the processor) until the next tap.
    Rows Open(IslandTileStruct& record) {
        Dock(IslandOf(record));
        processor_ = BuildingProcessorFactory::GetTileProcessor(&record);
        if (!processor_) throw BrokenLink("no processor for " + record.buildingType);
        open_ = &record;
        list_ = processor_->getBuildingOptions();
        return Captions();
    }
    Rows Captions() const {
        Rows rows;
        for (const auto& row : list_.options) rows.push_back(row.name);
        return rows;
    }
    // Presses a row of the open panel and lets the panel slide away.
    void Press(const std::string& caption) {
        for (const auto& row : list_.options) {
            if (row.name != caption) continue;
            if (row.blankText || !row.clickCallback)
                throw BrokenLink(caption + " at " + open_->buildingType + " cannot be pressed");
            row.clickCallback();
            panel.FinishClosing();
            return;
        }
        throw BrokenLink("no row " + caption + " at " + open_->buildingType + ", rows " + Join(Captions()));
    }
    void OpenAndPress(IslandTileStruct& record, const std::string& caption) {
        Open(record);
        Press(caption);
    }

    // ---- the fakes' callbacks ----

    // Closes what the scene shows one after the other (closing one may show the next); what was
    // shown, as `describe` names it.
    template <class Entry, class Describe, class OnClosed>
    static Rows CloseEach(std::vector<Entry>& shown, size_t& closed, Describe describe, OnClosed onClosed) {
        Rows seen;
        while (closed < shown.size()) {
            Entry& entry = shown[closed++];
            seen.push_back(describe(entry));
            if (auto callback = onClosed(entry)) callback();
        }
        return seen;
    }
    // Reads every page of the dialogue on screen; the texts read.
    Rows ReadDialogue() {
        using Page = FakeStoryScene::Dialogue;
        return CloseEach(story.dialogues, dialoguesRead_, [](Page& page) { return page.text; },
                         [](Page& page) { return page.onClosed; });
    }
    // Closes the item popups on screen; their pictures.
    Rows ClosePopups() {
        using Popup = std::pair<std::string, Util::VoidCallback>;
        return CloseEach(story.itemPopups, popupsClosed_, [](Popup& popup) { return popup.first; },
                         [](Popup& popup) { return popup.second; });
    }
    // Plays the tune the scene asks for, right.
    void PlayTune(Tune expected) {
        if (story.songs.size() <= songsPlayed_) throw BrokenLink("no tune to play");
        auto& song = story.songs[songsPlayed_++];
        EXPECT_EQ(song.first, expected);
        if (song.second) song.second();
    }
    // A restored statue's animation ends.
    void StatueAnimationEnds() {
        if (story.statueRebuilds.empty()) throw BrokenLink("no statue rebuilding");
        auto done = std::move(story.statueRebuilds.back().second);
        story.statueRebuilds.pop_back();
        if (done) done();
    }
    // Takes the quest in the offer window; its key.
    std::string TakeOffer() {
        if (scene.offers.size() <= offersAnswered_) throw BrokenLink("no quest offered");
        auto& offer = scene.offers[offersAnswered_++];
        const std::string key = offer.quest->GetSpecialIndex();
        if (!offer.accept()) throw BrokenLink("the offered quest " + key + " was refused");
        StoryStarts(key);
        return key;
    }
    std::string TakeStoryOffer() {
        if (story.offers.empty()) throw BrokenLink("no story quest offered");
        auto quest = std::move(story.offers.back());
        story.offers.pop_back();
        const std::string key = quest->GetSpecialIndex();
        if (!session.AddQuest(std::move(quest))) throw BrokenLink("the story quest " + key + " was refused");
        StoryStarts(key);
        return key;
    }

    // ---- the option panel's own quest rows ----

    MLQ* Quest(const char* key) { return dynamic_cast<MLQ*>(session.GetQuest(key)); }
    MLQ& Held(const char* key) {
        MLQ* quest = Quest(key);
        if (!quest) throw BrokenLink(std::string("quest ") + key + " is not held");
        return *quest;
    }
    // What the panel's own rows at the record do for the quests whose step ends there: a step is
    // completed, a quest done is handed in with its rewards and its story. The walk presses each
    // once; what was done ("yv1 step 0", "yv1 over").
    Rows QuestRowsAt(IslandTileStruct& record) {
        Dock(IslandOf(record));
        Rows done;
        for (SessionQuest* held : session.GetQuest(record.islandId, record.tileId)) {
            auto* quest = dynamic_cast<MLQ*>(held);
            if (!quest) continue;
            const Status status = quest->CanComplete(session);
            const auto* step = quest->GetCurrentStep();
            if (step && !step->CanCompleteAutomatically()) continue;
            if (status == Status::COMPLETE_CURRENT_STEP) {
                done.push_back(quest->GetSpecialIndex() + " step " + std::to_string(quest->currentStep));
                // What the option panel's quest row hands the scene, before the step advances.
                InScene([&](IslandSceneVisit& visit) {
                    visit.scene->AnimateQuestStage(*quest);
                    visit.scene->OnQuestStepProcessor(quest->GetSpecialIndex(), quest->currentStep);
                    storyRead_.push_back(visit.ReadDialogue());
                });
                quest->CompleteStep(session);
            } else if (status == Status::COMPLETE_FULLY) {
                done.push_back(quest->GetSpecialIndex() + " over");
                HandIn(quest);
            }
        }
        return done;
    }
    // Walks the quest's steps, one building after the other, until it is handed in.
    void Walk(const char* key) {
        for (int guard = 0; Quest(key); ++guard) {
            if (guard > 20) throw BrokenLink(std::string("quest ") + key + " never ends");
            MLQ& quest = Held(key);
            IslandMapStruct* island = map->GetIslandWithId(quest.GetTargetIslandId());
            IslandTileStruct* record = island ? island->GetTile(quest.GetTargetTileId()) : nullptr;
            if (!record) throw BrokenLink(std::string("quest ") + key + " points at no building");
            if (QuestRowsAt(*record).empty())
                throw BrokenLink(std::string("quest ") + key + " cannot go on at " + record->buildingType);
        }
    }
    void HandIn(QuestGenerator::Quest* quest) {
        if (!quest || quest->CanComplete(session) != Status::COMPLETE_FULLY) return;
        const std::string key = quest->GetSpecialIndex();
        InScene([&](IslandSceneVisit& visit) {
            visit.scene->AnimateQuestStage(*quest);
            QuestGenerator::HandIn(session, *quest);
            visit.scene->OnQuestOverProcessor(key);
            storyRead_.push_back(visit.ReadDialogue());
            for (const std::string& item : visit.CloseItems()) storyItems_.push_back(item);
        });
    }

    // ---- the island scene's story ----

    void ConnectObjectives() {
        objectives = std::make_unique<ObjectiveProgress>();
        objectives->Connect(session);
    }

    // The real island scene, built at the island the player is at for what `play` does there;
    // afterwards the fakes answer for the buildings' own screens again.
    template <class Play>
    void InScene(Play&& play) {
        objectives.reset();
        {
            IslandSceneVisit visit(*host);
            play(visit);
        }
        ConnectObjectives();
        BuildingOptionPanel::SetActive(&panel);
        IslandSceneActions::SetActive(&scene);
        StorySceneActions::SetActive(&story);
    }
    // The item the scene's story handed over last, "" for none yet.
    std::string LastStoryItem() const { return storyItems_.empty() ? "" : storyItems_.back(); }
    // A quest was taken in the offer window: the scene's story of it plays, as the window starts it.
    void StoryStarts(const std::string& key) {
        const auto* quest = dynamic_cast<const QuestGenerator::Quest*>(session.GetQuest(key));
        if (!quest) throw BrokenLink("the quest " + key + " taken is not held");
        std::optional<std::pair<int32_t, size_t>> workshopAt;
        if (key == QuestGenerator::KEY_YVO_ORA) {
            // Ora's workshop will stand on the island she is taken to, at the record the quest names.
            MLQ& yvo = Held("yv1");
            IslandMapStruct& island = *map->GetIslandWithId(yvo.GetTargetIslandId());
            EXPECT_EQ(yvo.GetTargetTileId(), static_cast<int32_t>(island.tiles.size()));
            workshopAt = {island.islandId, island.tiles.size()};
        }
        InScene([&](IslandSceneVisit& visit) {
            ASSERT_TRUE(QuestOfferWindow::questStarted) << "the scene starts no story for a quest taken";
            QuestOfferWindow::questStarted(*quest);
            storyRead_.push_back(visit.ReadDialogue());
        });
        EXPECT_FALSE(storyRead_.back().empty()) << "no boxes for " << key;
        if (workshopAt) {
            IslandMapStruct& island = *map->GetIslandWithId(workshopAt->first);
            ASSERT_GT(island.tiles.size(), workshopAt->second);
            EXPECT_EQ(island.tiles[workshopAt->second]->buildingType, IslandTileStruct::ORA_WORKSHOP_IDENTIFICATOR);
        }
    }
    // The huge fish's talk when the player taps it, as its icon plays it; the boxes read.
    Rows FishTalks(IslandTileStruct& fish) {
        Dock(IslandOf(fish));
        Rows read;
        InScene([&](IslandSceneVisit& visit) {
            engine::GameObject* drawn = visit.scene->islandRenderer->DrawnBuilding(fish.tileId);
            auto* icon = drawn ? drawn->GetComponentInChildren<BuildingInteractionIcon>(true) : nullptr;
            ASSERT_NE(icon, nullptr);
            icon->ShowMenu();
            read = visit.ReadDialogue();
        });
        return read;
    }

    // The scene's feeding, as the fish's row hands it over: the real scene takes the water, the
    // fish eats and the goal counts it; a full fish gives the last seed with Sam's thanks.
    void SceneFeedsTheFish() {
        if (story.feedings.empty()) throw BrokenLink("no feeding started");
        // Plain copies, not a structured binding: lambdas below capture them.
        const auto tileId = story.feedings.back().first;
        const auto amount = story.feedings.back().second;
        InScene([&](IslandSceneVisit& visit) {
            LocalMapScene* island = visit.scene;
            island->StartFeeding(tileId, amount);
            EXPECT_FALSE(island->canLeave) << "the player may sail off while the fish eats";
            ASSERT_TRUE(host->StepUntil([&] { return island->canLeave || visit.DialogOpen(); }, 16 * 40));
            storyRead_.push_back(visit.ReadDialogue());
            for (const std::string& item : visit.CloseItems()) storyItems_.push_back(item);
            EXPECT_TRUE(host->StepUntil([&] { return island->canLeave; }, 16 * 5));
        });
    }
    // The garden's song, played right on the real scene's note panel: a tree grows after every
    // fifth note (the tune waits for it), Griette speaks, the garden's last step is taken and the
    // campaign's ending is asked for.
    int SceneFinishesTheGarden() {
        int endings = 0;
        InScene([&](IslandSceneVisit& visit) {
            LocalMapScene* island = visit.scene;
            island->campaignVictoryMenu = [&endings] { ++endings; };
            island->PlayBotanicalNotes();
            visit.Seconds(1.0f);
            SpellPlaying* game = island->spellPlayMenu;
            ASSERT_NE(game, nullptr);
            for (size_t i = 0; i < NoteSequences::BOTANICAL_NOTE_SEQUENCE.size(); ++i) {
                ASSERT_TRUE(host->StepUntil([game] { return game->status == SpellPlaying::Status::READING_INPUT; }, 400))
                    << "note " << i;
                CarrotMinigameMenu::carrotMenu()->ButtonPress(NoteSequences::BOTANICAL_NOTE_SEQUENCE[i]);
                host->Step(2);
            }
            ASSERT_TRUE(host->StepUntil([&endings] { return endings > 0; }, 16 * 120));
        });
        return endings;
    }

    // ---- the save file ----

    // The game saved here and read back holds the same story: flags, quests and their steps,
    // goals, and the story buildings' records.
    void ExpectTheStorySurvivesASave() {
        engine::BinaryWriter writer;
        session.Save(writer);
        engine::BinaryReader reader(writer.Bytes());
        GameSession loaded(reader, Profile::CURRENT_SAVE_FILE_VERSION);
        EXPECT_EQ(loaded.flagList, session.flagList);
        ASSERT_EQ(loaded.questList.size(), session.questList.size());
        for (size_t i = 0; i < session.questList.size(); ++i) {
            EXPECT_EQ(loaded.questList[i]->GetSpecialIndex(), session.questList[i]->GetSpecialIndex());
            EXPECT_EQ(loaded.questList[i]->GetCurrentStepType(), session.questList[i]->GetCurrentStepType());
        }
        const auto goals = session.GetWinconditionList();
        const auto loadedGoals = loaded.GetWinconditionList();
        ASSERT_EQ(loadedGoals.size(), goals.size());
        for (size_t i = 0; i < goals.size(); ++i) {
            SCOPED_TRACE(Wincondition::TypeName(goals[i]->conditionType));
            EXPECT_EQ(loadedGoals[i]->conditionType, goals[i]->conditionType);
            EXPECT_EQ(loadedGoals[i]->progress, goals[i]->progress);
            EXPECT_EQ(loadedGoals[i]->triggered, goals[i]->triggered);
            EXPECT_EQ(loadedGoals[i]->revealed, goals[i]->revealed);
        }
        // The story buildings' records come back as they were saved.
        auto* loadedMap = dynamic_cast<GameMap*>(loaded.currentMap.get());
        ASSERT_NE(loadedMap, nullptr);
        ASSERT_EQ(loadedMap->islands.size(), map->islands.size());
        static const std::vector<std::string> storyKeys = {
            "velmora_shipwreck", "velmora_ora_workshop", "velmora_hands", "velmora_hub_statue",
            "velmora_griette_explorer", "velmora_griette_merchant", "velmora_griette_builder",
            "velmora_griette_musician", "velmora_carrot", "velmora_botanical", "velmora_tradeguild"};
        for (size_t i = 0; i < map->islands.size(); ++i) {
            const auto& tiles = map->islands[i]->tiles;
            const auto& loadedTiles = loadedMap->islands[i]->tiles;
            ASSERT_EQ(loadedTiles.size(), tiles.size()) << "island " << i;
            for (size_t t = 0; t < tiles.size(); ++t) {
                if (std::find(storyKeys.begin(), storyKeys.end(), tiles[t]->buildingType) == storyKeys.end()) continue;
                engine::BinaryWriter before, after;
                tiles[t]->Save(before);
                loadedTiles[t]->Save(after);
                EXPECT_TRUE(after.Bytes() == before.Bytes()) << tiles[t]->buildingType << " on island " << i;
            }
        }
    }

    // The game saved here and read back goes on as the game: the session is replaced by the
    // one read from the bytes, in place, so what holds it (the referee, the objectives, the
    // scene's controls) holds the one read back.
    void SaveAndReload() {
        ExpectTheStorySurvivesASave();
        engine::BinaryWriter writer;
        session.Save(writer);
        const std::vector<uint8_t> bytes = writer.Bytes();
        processor_.reset();
        open_ = nullptr;
        list_ = List{"", nullptr};
        session.~GameSession();
        engine::BinaryReader reader(bytes);
        new (&session) GameSession(reader, Profile::CURRENT_SAVE_FILE_VERSION);
        map = static_cast<GameMap*>(session.currentMap.get());
        map->ConnectToTimeEvents();
        ++reloads_;
    }

    // ---- goals ----

    MultipleConditions& Campaign() { return *static_cast<MultipleConditions*>(session.GetMajorGoal(Wincondition::STORY_CAMPAIGN_MULTIPLE)); }
    Wincondition& Goal(int32_t type) { return *session.GetMajorGoal(type); }
    // News the island scene sends after a purchase or a building.
    static void Announce(const char* key) {
        ObserverEngine::instance()->SendGameMessage(QuestGenerator::QUEST_CHANNEL, ObserverEngine::ObserverMessage(key));
    }
    void ExpectFlags(std::initializer_list<const char*> set, std::initializer_list<const char*> unset = {}) {
        for (const char* flag : set) EXPECT_TRUE(session.hasFlag(flag)) << "flag " << flag << " not set";
        for (const char* flag : unset) EXPECT_FALSE(session.hasFlag(flag)) << "flag " << flag << " set too early";
    }

    FakePanel panel;
    FakeIslandScene scene;
    FakeStoryScene story;
    ResourceLoader storyGoods{StoryGoods()};
    // The goals' bookkeeping outside the island scene; the scene's HUD keeps its own while it stands.
    std::unique_ptr<ObjectiveProgress> objectives;
    ScreensLog screens;
    MajorGameEvents* events = nullptr;
    SceneControls controls{session};

    std::unique_ptr<BuildingProcessor::BuildingInteractor> processor_;
    IslandTileStruct* open_ = nullptr;
    List list_{"", nullptr};
    size_t dialoguesRead_ = 0;
    size_t popupsClosed_ = 0;
    size_t songsPlayed_ = 0;
    size_t offersAnswered_ = 0;
    int32_t day_ = 0;
    // What the real scene's story showed: the boxes of each chain, and the items handed over.
    std::vector<Rows> storyRead_;
    Rows storyItems_;
    int reloads_ = 0;
    CountedSaves saves_;
    ISaveService* previousSaves_ = nullptr;
};

struct Stage {
    const char* name;
    std::function<void()> walk;
};

TEST_P(CampaignChainTest, TheStoryLeadsFromTheWiseMenToTheReplantedGarden) {
    ASSERT_TRUE(session.isCampaign());
    // Found afresh each time: after a reload the records are the ones read back.
    const auto wisemen = [&]() -> IslandTileStruct& { return Find("velmora_wisemen"); };
    const auto giants = [&]() -> IslandTileStruct& { return Find("velmora_giants"); };
    const auto hands = [&]() -> IslandTileStruct& { return Find<GiantHandsTileStruct>("velmora_hands"); };

    const std::vector<Stage> stages = {
        {"a new campaign shows the gold goal and abandoned hands",
         [&] {
             EXPECT_EQ(Campaign().currentlySelectedConditionIndex, 3);
             EXPECT_EQ(Campaign().SelectedCondition()->conditionType, Wincondition::GET_RICH);
             EXPECT_EQ(Open(hands()), Rows{"hands_look_abandoned"});
             EXPECT_EQ(Open(Find("velmora_botanical")), Rows{"garden_in_ruins"});
         }},
        {"the wise men tell of the duduk",
         [&] {
             EXPECT_EQ(Open(wisemen()), (Rows{"ask_about_duduk", "start_item_purchase_wisemen"}));
             Press("ask_about_duduk");
             EXPECT_FALSE(session.hasFlag("3")) << "the talk ends with its last page";
             EXPECT_EQ(ReadDialogue(), (Rows{"wisemen_duduk_1", "wisemen_duduk_2"}));
             ExpectFlags({"3"});
             EXPECT_EQ(Open(wisemen()), Rows{"start_item_purchase_wisemen"});
         }},
        {"the giants are found and the wise men tell of them",
         [&] {
             const Rows atGiants = Open(giants());
             EXPECT_FALSE(Has(atGiants, "decode_scroll")) << Join(atGiants);
             EXPECT_EQ(Open(wisemen()), (Rows{"ask_about_giants", "start_item_purchase_wisemen"}));
             Press("ask_about_giants");
             EXPECT_EQ(ReadDialogue(), (Rows{"wisemen_giants_1", "wisemen_giants_2"}));
             ExpectFlags({"2"});
             EXPECT_EQ(Open(wisemen()), Rows{"start_item_purchase_wisemen"});
         }},
        {"Yvo and Ora's quest is taken at a ship workshop",
         [&] {
             auto& workshop = Find("velmora_ship_workshop");
             EXPECT_EQ(Open(workshop), (Rows{"quest_8_name_menu", "start_ship_upgrade"}));
             Press("quest_8_name_menu");
             EXPECT_EQ(TakeOffer(), "yv1");
             EXPECT_EQ(Open(workshop), Rows{"start_ship_upgrade"});
         }},
        {"Ora is brought home and her workshop rebuilt",
         [&] {
             auto& ora = Find<OrasWorkshopTileStruct>("velmora_ora_workshop");
             EXPECT_TRUE(Open(ora).empty()) << "nothing to build before Ora is home";
             EXPECT_EQ(QuestRowsAt(ora), Rows{"yv1 step 0"});
             EXPECT_EQ(storyRead_.back(), Rows{TranslationHandler::Translate("quest_8_ora_arrived")}) << "Ora greets her island";
             EXPECT_EQ(Open(ora), Rows{"build_building"});
             Press("build_building");
             EXPECT_FALSE(ora.isBuilt) << "built without wood and stone";
             Load({{"res_wood", 20}, {"res_stone", 8}});
             const int32_t gold = Gold();
             const int32_t tickets = Tickets();
             Open(ora);
             Press("build_building");
             EXPECT_TRUE(ora.isBuilt);
             EXPECT_EQ(scene.workshopsBuilt, std::vector<int32_t>{ora.tileId});
             EXPECT_EQ(InHold("res_wood"), 0);
             EXPECT_EQ(InHold("res_stone"), 0);
             EXPECT_EQ(Quest("yv1"), nullptr);
             EXPECT_EQ(Gold() - gold, 400);
             EXPECT_EQ(Tickets() - tickets, 2);
             ExpectFlags({"9", "SA", "FM"});
             EXPECT_EQ(LastStoryItem(), "items/scroll_a");
             // A second tap on the same panel, too late, finds nothing left to build or pay.
             Load({{"res_wood", 20}, {"res_stone", 8}});
             Press("build_building");
             EXPECT_EQ(InHold("res_wood"), 20);
             EXPECT_EQ(Gold() - gold, 400);
             Unload({"res_wood", "res_stone"});
             EXPECT_EQ(Open(ora), Rows{"start_ship_upgrade"});
             EXPECT_EQ(Open(Find("velmora_ship_workshop")), Rows{"start_ship_upgrade"});
         }},
        {"the wise men tell of the scrolls",
         [&] {
             EXPECT_EQ(Open(wisemen()), (Rows{"ask_about_scrolls", "start_item_purchase_wisemen"}));
             Press("ask_about_scrolls");
             ExpectFlags({"10"});
             EXPECT_EQ(ReadDialogue().size(), 5u);
             EXPECT_EQ(Open(wisemen()), Rows{"start_item_purchase_wisemen"});
         }},
        {"the giants decode scroll A for five gems",
         [&] {
             EXPECT_EQ(Open(giants()).front(), "decode_scroll");
             Press("decode_scroll");
             ExpectFlags({}, {"AD"});
             EXPECT_EQ(story.notices.back(), "not_enough_gems_to_decode");
             Load({{"res_gem", 5}});
             Open(giants());
             Press("decode_scroll");
             ExpectFlags({"AD"});
             EXPECT_EQ(InHold("res_gem"), 0);
             ASSERT_FALSE(story.sheets.empty());
             EXPECT_EQ(story.sheets.back().tune, StorySceneActions::HANDS);
             Load({{"res_gem", 5}});
             Press("decode_scroll");
             EXPECT_EQ(InHold("res_gem"), 5) << "the scroll is paid for twice";
             Unload({"res_gem"});
             EXPECT_FALSE(Has(Open(giants()), "decode_scroll"));
         }},
        {"the duduk restores the giant hands, which give batteries every five days",
         [&] {
             EXPECT_EQ(Open(hands()), Rows{"play_duduk"});
             Press("play_duduk");
             ExpectFlags({}, {"HR"});
             PlayTune(StorySceneActions::HANDS);
             ExpectFlags({"HR"});
             EXPECT_EQ(story.armRebuilds, 1);
             EXPECT_EQ(Open(hands()), Rows{"start_battery_giveout"});
             Press("start_battery_giveout");
             EXPECT_EQ(story.batteryLoads, 1);
             EXPECT_EQ(Open(hands()), Rows{"back in 5"});
             Days(5);
             EXPECT_EQ(Open(hands()), Rows{"start_battery_giveout"});
         }},
        {"the wise men give the second seed for the hands",
         [&] {
             EXPECT_EQ(Open(wisemen()), (Rows{"hand_restoration_reward", "start_item_purchase_wisemen"}));
             Press("hand_restoration_reward");
             ExpectFlags({"S2"});
             EXPECT_EQ(ReadDialogue(), Rows{"hand_restoration_reward_details"});
             EXPECT_EQ(ClosePopups(), Rows{"seed_2"});
             EXPECT_EQ(Open(wisemen()), (Rows{"ask_about_seeds", "start_item_purchase_wisemen"}));
             Press("ask_about_seeds");
             EXPECT_EQ(ReadDialogue().size(), 4u);
             ExpectFlags({"11"});
             EXPECT_EQ(Open(wisemen()), Rows{"start_item_purchase_wisemen"});
         }},
        {"Ash's supply chain is taken at the central guild and delivered",
         [&] {
             auto& guild = Find("velmora_tradeguild", GameMap::BIOME_CENTRAL);
             OpenAndPress(guild, "quest_5_name_menu");
             EXPECT_EQ(TakeOffer(), "sck");
             ExpectFlags({"0"});
             EXPECT_FALSE(Has(Open(guild), "quest_5_name_menu"));
             MLQ& supply = Held("sck");
             ASSERT_EQ(supply.StepCount(), 5);
             // The player buys a sand island and builds the sand digging, forge and tool workshop.
             IslandMapStruct& sand = IslandOf(Find("velmora_sandpit"));
             sand.ownership = Owner::ByPlayer;
             Announce(QuestGenerator::QUEST_ISLAND_PURCHASED);
             EXPECT_EQ(supply.currentStep, 1);
             for (const char* key : {IslandTileStruct::SAND_MINE_IDENTIFICATOR, IslandTileStruct::FORGE_IDENTIFICATOR,
                                     IslandTileStruct::TOOL_WORKSHOP_IDENTIFICATOR}) {
                 sand.AddTile(BuildingProcessorFactory::CreateTileStruct(key, 0, sand.islandId));
                 Announce(QuestGenerator::QUEST_BUILDING_BUILT);
             }
             EXPECT_EQ(supply.currentStep, 4);
             EXPECT_TRUE(QuestRowsAt(guild).empty()) << "handed in without the bottles";
             Load({{"res_bottle", 10}});
             const int32_t gold = Gold();
             const int32_t tickets = Tickets();
             EXPECT_EQ(QuestRowsAt(guild), Rows{"sck over"});
             EXPECT_EQ(InHold("res_bottle"), 0);
             EXPECT_EQ(Gold() - gold, 2000);
             EXPECT_EQ(Tickets() - tickets, 4);
             ExpectFlags({"SB", "6"});
             EXPECT_EQ(LastStoryItem(), "items/scroll_b");
         }},
        {"the giants decode scroll B for twenty gems",
         [&] {
             Load({{"res_gem", 20}});
             EXPECT_EQ(Open(giants()).front(), "decode_scroll");
             Press("decode_scroll");
             ExpectFlags({"BD"}, {"CD"});
             EXPECT_EQ(InHold("res_gem"), 0);
             EXPECT_EQ(story.sheets.back().tune, StorySceneActions::STATUE_ONE);
             EXPECT_EQ(story.sheets.back().picture, StorySceneActions::SheetPicture::THREE_STATUES);
         }},
        {"Ian tours the three statues, each restored with the duduk",
         [&] {
             auto& house = Find("velmora_house", -1, [](IslandTileStruct& r) { return r.biome != GameMap::BIOME_CENTRAL; });
             EXPECT_EQ(Open(house).front(), "quest_11_name");
             Press("quest_11_name");
             EXPECT_EQ(TakeOffer(), "ian");
             ExpectFlags({"13"});
             const std::vector<std::tuple<const char*, const char*, Tune>> statues = {
                 {"velmora_griette_explorer", "G1", StorySceneActions::STATUE_ONE},
                 {"velmora_griette_merchant", "G2", StorySceneActions::STATUE_TWO},
                 {"velmora_griette_builder", "G3", StorySceneActions::STATUE_THREE}};
             int32_t step = 0;
             for (const auto& [key, flag, tune] : statues) {
                 SCOPED_TRACE(key);
                 auto& statue = Find(key);
                 EXPECT_EQ(QuestRowsAt(statue), Rows{"ian step " + std::to_string(step++)});
                 EXPECT_EQ(Open(statue), (Rows{"play_duduk", "challenge_the_skies"}));
                 Press("play_duduk");
                 PlayTune(tune);
                 ExpectFlags({flag});
                 StatueAnimationEnds();
                 EXPECT_EQ(Open(statue), Rows{"challenge_the_skies"});
             }
             EXPECT_EQ(story.sheets.back().tune, StorySceneActions::STATUE_LAST);
             EXPECT_EQ(story.notices.back(), "new_island_revealed");
             ExpectFlags({}, {"G4", "S5"});
             // The skies are challenged once at the explorer.
             auto& explorer = Find<StatueTileStruct>("velmora_griette_explorer");
             OpenAndPress(explorer, "challenge_the_skies");
             EXPECT_TRUE(session.nextOctoEncounter == 4.f || session.nextOctoEncounter == 5.f) << session.nextOctoEncounter;
             EXPECT_EQ(Open(explorer), Rows{"back in 14"});
             const int32_t gold = Gold();
             EXPECT_EQ(QuestRowsAt(house), Rows{"ian over"});
             EXPECT_EQ(Gold() - gold, 600);
             ExpectFlags({"S3"});
             EXPECT_EQ(LastStoryItem(), "items/seed_3");
             EXPECT_TRUE(session.HasMail(7)) << "no letter leads to the musician's island";
         }},
        {"the uncle sends the player to the musician, whose statue gives the fifth seed",
         [&] {
             auto& post = Find("velmora_postoffice");
             OpenAndPress(post, "new_island_discovery_quest_name");
             EXPECT_EQ(TakeOffer(), "gr4");
             EXPECT_FALSE(Has(Open(post), "new_island_discovery_quest_name"));
             auto& musician = Find("velmora_griette_musician");
             int32_t gold = Gold();
             EXPECT_EQ(QuestRowsAt(musician), Rows{"gr4 over"});
             EXPECT_EQ(Gold() - gold, 100);
             EXPECT_EQ(Open(musician), (Rows{"play_duduk", "challenge_the_skies"}));
             Press("play_duduk");
             PlayTune(StorySceneActions::STATUE_LAST);
             gold = Gold();
             StatueAnimationEnds();
             ExpectFlags({"G4", "S5"});
             EXPECT_EQ(Gold() - gold, 3500);
             EXPECT_EQ(ClosePopups(), Rows{"seed_5"});
             EXPECT_EQ(story.coinFlights, (std::vector<std::pair<int32_t, float>>{{7, 1.75f}}));
             EXPECT_FALSE(Has(Open(post), "new_island_discovery_quest_name"));
         }},
        {"the four inns come to full trust and the post office gives the first seed",
         [&] {
             auto& post = Find("velmora_postoffice");
             EXPECT_FALSE(Has(Open(post), "seed1_delivery"));
             const auto innIslands = map->getIslandsWithBuilding("velmora_inn", -1);
             ASSERT_EQ(innIslands.size(), 4u);
             for (IslandMapStruct* island : innIslands) {
                 Load({{"res_bread", 20}, {"res_apple_juice", 20}});
                 OpenAndPress(*island->GetFirstTileWithType("velmora_inn", false), "provide_bread");
                 OpenAndPress(*island->GetFirstTileWithType("velmora_inn", false), "provide_juice");
             }
             Days(3);
             EXPECT_FALSE(Goal(Wincondition::SUPPLY_INNS).triggered) << "three days of trust are not full trust";
             Days(1);
             EXPECT_TRUE(Goal(Wincondition::SUPPLY_INNS).triggered);
             EXPECT_EQ(Campaign().progress, Campaign().TriggeredCount());
             EXPECT_EQ(Open(post).front(), "seed1_delivery");
             Press("seed1_delivery");
             ExpectFlags({"S1"});
             ASSERT_FALSE(scene.dialogs.empty());
             EXPECT_EQ(scene.dialogs.back().text, "quest_18_end");
             ASSERT_TRUE(scene.dialogClose);
             scene.dialogClose();
             EXPECT_EQ(scene.itemsGained, Rows{PostOfficeProcessor::SEED_ONE_PICTURE});
             EXPECT_FALSE(Has(Open(post), "seed1_delivery"));
         }},
        {"the carrot sings and, a friend at last, gives the fourth seed",
         [&] {
             auto& carrot = Find("velmora_carrot");
             EXPECT_EQ(Open(carrot), Rows{"start_carrot_song"});
             Press("start_carrot_song");
             EXPECT_EQ(story.carrotSongs, std::vector<int32_t>{carrot.tileId});
             EXPECT_EQ(Open(carrot), Rows{"back in 3"});
             // The songs win the carrot's friendship, rank by rank.
             FactionRelationship::Faction* friendship = map->factions.GetFaction("velmora_carrot");
             ASSERT_NE(friendship, nullptr);
             while (friendship->relationshipLevel < static_cast<int32_t>(friendship->relationshipTiers.size()))
                 friendship->IncreaseReputation(100);
             EXPECT_EQ(Open(carrot), (Rows{"friendship_award", "back in 3"}));
             Press("friendship_award");
             ExpectFlags({"S4"});
             EXPECT_EQ(ReadDialogue(), Rows{"carrot_seed_award"});
             EXPECT_EQ(ClosePopups(), Rows{"seed_4"});
             EXPECT_EQ(Open(carrot), Rows{"back in 3"});
             Days(3);
             EXPECT_EQ(Open(carrot), Rows{"start_carrot_song"});
         }},
        {"the huge fish is fed its fill and the sixth seed follows",
         [&] {
             auto& fish = Find("velmora_hugefish");
             ShipData& ship = *session.getPlayerShip();
             ship.waterStored = 0;
             EXPECT_EQ(Open(fish), Rows{"bring_water"});
             EXPECT_EQ(list_.welcomeMessage, "velmora_hugefish");
             // The fish's first-visit talk (the building icon's) asks for water and shows the goal.
             ExpectFlags({}, {"15"});
             EXPECT_EQ(FishTalks(fish).size(), 3u);
             ExpectFlags({"15"});
             EXPECT_TRUE(Goal(Wincondition::FEED_THE_MONSTER).revealed);
             EXPECT_TRUE(FishTalks(fish).empty()) << "the first talk is told once";
             ship.waterStored = 500;
             EXPECT_EQ(Open(fish), Rows{"start_feeding_fish_new"});
             Press("start_feeding_fish_new");
             EXPECT_EQ(story.feedings.back(), (std::pair<int32_t, int32_t>{fish.tileId, 500}));
             SceneFeedsTheFish();
             EXPECT_EQ(Goal(Wincondition::FEED_THE_MONSTER).progress, 500);
             ExpectFlags({}, {"S6"});
             // Past a quarter of the goal the icon's second talk tells its name.
             EXPECT_EQ(FishTalks(fish).size(), 2u);
             ExpectFlags({"16"});
             ship.waterStored = 500;
             EXPECT_EQ(Open(fish), Rows{"start_feeding_fish_sam"});
             EXPECT_EQ(list_.welcomeMessage, "sam_name");
             Press("start_feeding_fish_sam");
             EXPECT_EQ(story.feedings.back(), (std::pair<int32_t, int32_t>{fish.tileId, 300}));
             SceneFeedsTheFish();
             EXPECT_TRUE(Goal(Wincondition::FEED_THE_MONSTER).triggered);
             EXPECT_EQ(Campaign().progress, Campaign().TriggeredCount());
             ExpectFlags({"S6"});
             EXPECT_EQ(storyRead_.back().size(), 1u) << "Sam thanks the player";
             EXPECT_EQ(LastStoryItem(), "items/seed_6");
         }},
        {"the shipwreck's survivors are taken home",
         [&] {
             auto& wreck = Find<Wreck>("velmora_shipwreck");
             EXPECT_EQ(Open(wreck), Rows{"quest_15_name"});
             Press("quest_15_name");
             EXPECT_EQ(TakeStoryOffer(), "swq");
             EXPECT_TRUE(Open(wreck).empty()) << "the rescue is offered again while it runs";
             EXPECT_EQ(wreck.status, Wreck::WAITING_FOR_CHICKEN) << "the crew is aboard: the wreck is cleared";
             IslandMapStruct& town = *map->GetIslandWithId(Held("swq").GetTargetIslandId());
             const int32_t gold = Gold();
             Walk("swq");
             // The crew moved into the town they were brought to.
             for (const char* key : {"velmora_house", "velmora_shipshop", "velmora_tradepost"})
                 if (IslandTileStruct* first = town.GetFirstTileWithType(key, true)) {
                     EXPECT_FALSE(first->IsAbandoned()) << key;
                 }
             EXPECT_EQ(Gold() - gold, 350);
             ExpectFlags({"SE"});
             EXPECT_EQ(LastStoryItem(), "icons/resources/res_golden_egg");
             EXPECT_EQ(wreck.status, Wreck::WAITING_FOR_CHICKEN);
             EXPECT_TRUE(Has(Open(wisemen()), "purchase_turtle_ship"));
         }},
        {"the chicken is raised on wheat and lays a golden egg",
         [&] {
             auto& wreck = Find<Wreck>("velmora_shipwreck");
             EXPECT_EQ(Open(wreck), Rows{"deliver_wheat"});
             Press("deliver_wheat");
             EXPECT_EQ(story.notices.back(), "not_enough_wheat_in_the_storage");
             Load({{"res_wheat", 100}});
             Open(wreck);
             Press("deliver_wheat");
             EXPECT_EQ(wreck.chickenStage, Wreck::NEEDS_EGG);
             EXPECT_EQ(InHold("res_wheat"), 0);
             ASSERT_FALSE(panel.refreshed.empty());
             EXPECT_EQ(panel.refreshed.back().options.at(0).name, "put_an_egg");
             OpenAndPress(wreck, "put_an_egg");
             EXPECT_EQ(wreck.chickenStage, Wreck::GROWING);
             EXPECT_EQ(Open(wreck), Rows{"wait 15"});
             Days(4);
             EXPECT_EQ(Open(wreck), (Rows{"pet_chicken", "wait 11"}));
             Days(11);
             EXPECT_EQ(wreck.status, Wreck::CHICKEN);
             EXPECT_EQ(Open(wreck), (Rows{"wait_until_lays", "pet_chicken", "bring_wheat_to_the_chicken"}));
             Load({{"res_wheat", 15}});
             OpenAndPress(wreck, "wheat 15");
             EXPECT_EQ(wreck.wheatStored, 15);
             Days(5);
             EXPECT_EQ(Open(wreck), (Rows{"eggs 1", "pet_chicken", "bring_wheat_to_the_chicken"}));
             Press("eggs 1");
             EXPECT_EQ(InHold("res_golden_egg"), 1);
             EXPECT_EQ(wreck.eggsStored, 0);
             SaveAndReload();
             EXPECT_EQ(Find<Wreck>("velmora_shipwreck").status, Wreck::CHICKEN);
         }},
        {"the lighthouse is rebuilt in five paid steps",
         [&] {
             auto& lighthouse = Find("velmora_lighthouse");
             const std::string at = " at " + IslandOf(lighthouse).name;
             EXPECT_EQ(Open(lighthouse), (Rows{"tower 0/5" + at, "rebuild_lighthouse"}));
             Press("rebuild_lighthouse");
             EXPECT_EQ(story.notices.back(), "cant_afford_lighthouse_rebuilding");
             const std::vector<std::vector<std::pair<const char*, int32_t>>> steps = {
                 {{"res_wood", 15}, {"res_sand", 30}},
                 {{"res_stone", 20}},
                 {{"res_brick", 10}, {"res_lumber", 30}},
                 {{"res_brick", 25}, {"res_glass", 25}},
                 {{"res_dyes", 10}, {"res_gear", 20}, {"res_gem", 10}}};
             for (size_t step = 0; step < steps.size(); ++step) {
                 SCOPED_TRACE("step " + std::to_string(step));
                 EXPECT_EQ(Open(lighthouse), (Rows{"tower " + std::to_string(step) + "/5" + at, "rebuild_lighthouse"}));
                 for (const auto& [good, amount] : steps[step]) Hold().Add(good, amount, 20);
                 Press("rebuild_lighthouse");
                 EXPECT_EQ(Goal(Wincondition::BUILD_A_LIGHTHOUSE).progress, static_cast<int32_t>(step) + 1);
                 for (const auto& [good, amount] : steps[step]) EXPECT_EQ(InHold(good), 0) << good;
             }
             EXPECT_TRUE(Goal(Wincondition::BUILD_A_LIGHTHOUSE).triggered);
             ExpectFlags({"LR"});
             EXPECT_EQ(Campaign().progress, Campaign().TriggeredCount());
             EXPECT_EQ(Open(lighthouse), Rows{"tower done"});
         }},
        {"the uncle's mailboxes are built in the guilds of every region",
         [&] {
             auto& post = Find("velmora_postoffice");
             OpenAndPress(post, "mailbox_install_quest");
             EXPECT_EQ(TakeOffer(), "mbx");
             // Held afresh each round: halfway the game is saved and read back.
             for (int built = 0; Held("mbx").GetCurrentStep() &&
                                 Held("mbx").GetCurrentStep()->stepType == MLQ::STEP_TYPE::MAILBOX_BUILDING;
                  ++built) {
                 if (built >= 6) throw BrokenLink("the mailbox steps never end");
                 MLQ& mailboxes = Held("mbx");
                 IslandMapStruct* target = nullptr;
                 for (IslandMapStruct* island : map->getIslandsWithBuilding("velmora_tradeguild", -1))
                     if (!target && mailboxes.IsQuestTarget(island->islandId)) target = island;
                 if (!target) throw BrokenLink("no guild is a mailbox target");
                 auto& guild = static_cast<TradeGuildTileStruct&>(*target->GetFirstTileWithType("velmora_tradeguild", false));
                 Load({{"res_iron_ingot", 5}, {"res_lumber", 5}});
                 OpenAndPress(guild, "build_mailbox");
                 EXPECT_TRUE(guild.hasMailbox);
                 EXPECT_EQ(InHold("res_iron_ingot"), 0);
                 // Halfway through the mailboxes the quest keeps its count.
                 if (built == 0) SaveAndReload();
             }
             const int32_t gold = Gold();
             Walk("mbx");
             EXPECT_EQ(Gold() - gold, 4000);
             ExpectFlags({"8"});
             // Once the quest is done every guild still without a mailbox may have one.
             for (IslandMapStruct* island : map->getIslandsWithBuilding("velmora_tradeguild", -1)) {
                 auto& guild = static_cast<TradeGuildTileStruct&>(*island->GetFirstTileWithType("velmora_tradeguild", false));
                 if (!guild.hasMailbox) {
                     EXPECT_TRUE(Has(Open(guild), "build_mailbox")) << Join(Captions());
                 }
             }
         }},
        {"Ash's letter, read at a guild's new mailbox, brings her medicine quest",
         [&] {
             auto& red = Find("velmora_tradeguild", GameMap::BIOME_RED, [](IslandTileStruct& r) {
                 return static_cast<TradeGuildTileStruct&>(r).hasMailbox;
             });
             Open(red);
             EXPECT_TRUE(session.HasMail(0)) << "sixteen islands visited and no letter from Ash";
             // The player reads the post; the letter popup marks each letter read.
             for (int guard = 0; session.getNewMail(); ++guard) {
                 if (guard > 20) throw BrokenLink("the post never ends");
                 OpenAndPress(red, "check_mail");
                 ASSERT_FALSE(scene.letters.empty());
                 session.ReadMail(scene.letters.back());
             }
             ExpectFlags({"4"}, {"5"});
             OpenAndPress(red, "quest_4_name_menu");
             EXPECT_EQ(TakeOffer(), "med");
             ExpectFlags({"5"});
             EXPECT_FALSE(Has(Open(red), "quest_4_name_menu"));
             EXPECT_TRUE(QuestRowsAt(red).empty()) << "handed in without the medicine";
             Load({{"res_medicine", 2}});
             const int32_t gold = Gold();
             Walk("med");
             EXPECT_EQ(Gold() - gold, 750);
             EXPECT_EQ(InHold("res_medicine"), 0);
         }},
        {"Ira's newspaper tales take the player round the houses and the wise men",
         [&] {
             auto& post = Find("velmora_postoffice");
             EXPECT_TRUE(session.HasMail(10)) << "no letter leads to the newspaper's tales";
             OpenAndPress(post, "quest_16_name_menu");
             EXPECT_EQ(TakeOffer(), "ira");
             ExpectFlags({"14"});
             EXPECT_FALSE(Has(Open(post), "quest_16_name_menu"));
             const int32_t gold = Gold();
             Walk("ira");
             EXPECT_EQ(Gold() - gold, 1250);
             ExpectFlags({"SC"});
             EXPECT_EQ(LastStoryItem(), "items/scroll_c");
         }},
        {"the giants decode scroll C for eighty gems",
         [&] {
             Load({{"res_gem", 80}});
             EXPECT_EQ(Open(giants()).front(), "decode_scroll");
             Press("decode_scroll");
             ExpectFlags({"CD"});
             EXPECT_EQ(InHold("res_gem"), 0);
             EXPECT_EQ(story.sheets.back().tune, StorySceneActions::BOTANICAL);
             EXPECT_FALSE(Has(Open(giants()), "decode_scroll"));
         }},
        {"with six seeds and the tales the wise men set the final task",
         [&] {
             EXPECT_FALSE(Goal(Wincondition::PLANT_PLANTS).revealed);
             const Rows rows = Open(wisemen());
             EXPECT_EQ(rows.front(), "the_final_task") << Join(rows);
             EXPECT_TRUE(session.HasMail(15)) << "no letter leads back to the wise men";
             Press("the_final_task");
             EXPECT_EQ(ReadDialogue(), (Rows{"quest_21_intro_1", "quest_21_intro_2", "quest_21_intro_3"}));
             EXPECT_TRUE(Goal(Wincondition::PLANT_PLANTS).revealed);
             ExpectFlags({"17"});
             EXPECT_FALSE(Has(Open(wisemen()), "the_final_task"));
         }},
        {"the player grows rich",
         [&] {
             if (Gold() < 15000) session.resources.ChangeMoneyBy(15000 - Gold());
             EXPECT_TRUE(Goal(Wincondition::GET_RICH).triggered);
             EXPECT_EQ(Campaign().progress, Campaign().TriggeredCount());
             EXPECT_EQ(Campaign().TriggeredCount(), 4);
             EXPECT_FALSE(Has(screens.log, "victory menu")) << "a running campaign ends with its own screen";
         }},
        {"the garden is rebuilt, replanted and sung to life",
         [&] {
             auto& garden = Find<BotanicalGardenTileStruct>("velmora_botanical");
             EXPECT_EQ(Open(garden), Rows{"rebuild_botanical"});
             Press("rebuild_botanical");
             EXPECT_EQ(story.notices.back(), "cant_afford_garden_rebuilding");
             EXPECT_EQ(garden.upgradeProgress, 0);
             Load({{"res_lumber", 200}});
             const int32_t gold = Gold();
             OpenAndPress(garden, "rebuild_botanical");
             EXPECT_EQ(garden.upgradeProgress, 1);
             EXPECT_EQ(gold - Gold(), 15000);
             EXPECT_EQ(InHold("res_lumber"), 0);
             Load({{"res_lumber", 200}});
             Press("rebuild_botanical");
             EXPECT_EQ(garden.upgradeProgress, 1) << "a stage is built twice";
             EXPECT_EQ(gold - Gold(), 15000);
             Unload({"res_lumber"});
             EXPECT_EQ(Open(garden), Rows{"replant_botanical_small"});
             Load({{"res_spices", 40}, {"res_tea", 40}, {"res_wheat", 40}});
             Press("replant_botanical_small");
             EXPECT_EQ(garden.upgradeProgress, 2);
             EXPECT_EQ(story.gardenStages, (std::vector<int32_t>{1, 2}));
             EXPECT_EQ(Open(garden), Rows{"plant_seeds"});
             Press("plant_seeds");
             EXPECT_EQ(story.botanicalSongs, 1);
             EXPECT_EQ(SceneFinishesTheGarden(), 1) << "the campaign's ending once";
             EXPECT_EQ(garden.upgradeProgress, 3);
             EXPECT_TRUE(Goal(Wincondition::PLANT_PLANTS).triggered);
             EXPECT_EQ(Campaign().TriggeredCount(), 5);
             EXPECT_EQ(Campaign().progress, 5);
             EXPECT_TRUE(Open(garden).empty());
             SaveAndReload();
             EXPECT_TRUE(Open(Find<BotanicalGardenTileStruct>("velmora_botanical")).empty());
             EXPECT_EQ(reloads_, 3);
         }},
        {"golden eggs buy the wise men's turtle ship",
         [&] {
             auto& wreck = Find<Wreck>("velmora_shipwreck");
             for (int guard = 0; InHold("res_golden_egg") < WisemenProcessor::SHIP_EGG_COST; ++guard) {
                 if (guard > 30) throw BrokenLink("the chicken stops laying");
                 const int32_t room = Wreck::MAX_WHEAT - wreck.wheatStored;
                 if (room > 0) {
                     Load({{"res_wheat", room}});
                     OpenAndPress(wreck, "wheat " + std::to_string(room));
                 }
                 Days(5);
                 if (wreck.eggsStored > 0) OpenAndPress(wreck, "eggs " + std::to_string(wreck.eggsStored));
             }
             Unload({"res_wheat"});
             const int32_t gold = Gold();
             OpenAndPress(wisemen(), "purchase_turtle_ship");
             ASSERT_FALSE(story.questions.empty());
             EXPECT_EQ(story.questions.back().text, "purchase_turtle_ship_message");
             story.questions.back().onYes();
             EXPECT_EQ(session.getPlayerShip()->shipType, ShipData::SHIP_TYPE::TURTLE);
             EXPECT_EQ(InHold("res_golden_egg"), 0);
             EXPECT_EQ(Gold() - gold, 1600) << "the old ship is sold for two fifths of its price";
             EXPECT_EQ(story.reloads, 1);
         }},
    };

    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        try {
            stage.walk();
        } catch (const BrokenLink& broken) {
            ADD_FAILURE() << "the chain breaks: " << broken.what();
        }
        if (HasFailure()) {
            ADD_FAILURE() << "the walk stops at \"" << stage.name << "\"";
            return;
        }
    }
}

// Seed 8 makes a map whose regions hold two guilds at most, so the mailbox quest fills them all.
INSTANTIATE_TEST_SUITE_P(Maps, CampaignChainTest, ::testing::Values(uint64_t{7}, uint64_t{8}, uint64_t{21}));

}  // namespace
}  // namespace velmora::testing
