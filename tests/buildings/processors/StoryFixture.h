/*
 * Lets tests of the story buildings press rows and then look at what the building handed to the
 * island scene. A fake scene makes itself the active one for as long as it lives and records each
 * call instead of showing anything. Callbacks passed to it are stored unrun; a test calls them
 * itself to play the player closing a window or saying yes. The fixture joins this scene with a
 * fake panel, an enlarged hold and the story goods, and adds helpers to set flags, start a
 * campaign and find rows by caption.
 */
#pragma once
// Building tests for the story buildings: the island world with a fake option panel and a fake
// island scene that records the story buildings' hand-overs.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buildings/processors/StorySceneActions.h"
#include "core/ShipData.h"
#include "tests/buildings/BuildingsFixture.h"
#include "world/goals/MultipleConditions.h"
#include "world/quests/Quest.h"

namespace velmora::testing {

// Lists keep the calls in the order they came in and counters tell how often a call was made, so
// tests can check both sequence and repetition. Nothing is reset between calls; a test that
// compares several rounds has to clear the list itself.
class FakeStoryScene : public StorySceneActions {
public:
    // The tests pass no scene to the processors. Making this one active is what leads their calls
    // here.
    FakeStoryScene() { SetActive(this); }
    // Withdraws the scene, so no pointer to a destroyed object stays active for the next test.
    ~FakeStoryScene() override { ClearActive(this); }

    struct Hint {
        std::string header;
        std::string text;
        std::vector<ResourceCostHint::ResourceCostRecord> costs;
    };

    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void ShowCostHint(const std::string& header, const std::string& text,
                      std::span<const ResourceCostHint::ResourceCostRecord> costs) override {
        // The span is only a view of the caller's costs, so they are copied here to stay readable
        // after the call.
        hints.push_back({header, text, {costs.begin(), costs.end()}});
    }
    void StartMansionPlanning() override { ++plannings; }
    void OpenStorage(ResourceContainer& storage, int32_t mode) override { storages.emplace_back(&storage, mode); }
    void OpenIslandManagement() override { ++managements; }
    // Adds up over several calls, so the field shows the total widening and not the last step.
    void WidenRightScrollBorder(float units) override { border += units; }
    void PlayRefuelEffect(const std::string& key, int32_t icons) override { refuelEffects.emplace_back(key, icons); }
    // The callback is kept and not run, so a test can check the state before the tune is played
    // and then call it to finish.
    void StartSpellPlay(NOTE_SEQUENCE_TYPE tune, Util::VoidCallback onPlayed) override {
        songs.emplace_back(tune, std::move(onPlayed));
    }
    void ShowNoteSheet(const NoteSheet& sheet) override { sheets.push_back(sheet); }
    void LoadBatteries() override { ++batteryLoads; }
    void OpenSkillWindow(bool allowLevelling) override { skillWindows.push_back(allowLevelling); }
    void RebuildGiantArms() override { ++armRebuilds; }
    void RebuildStatue(const IslandTileStruct& record, Util::VoidCallback onDone) override {
        statueRebuilds.emplace_back(&record, std::move(onDone));
    }
    void PlaySound(const std::string& sound) override { sounds.push_back(sound); }
    void ShowItemGained(const std::string& picture, Util::VoidCallback onClosed) override {
        itemPopups.emplace_back(picture, std::move(onClosed));
    }
    void FlyCoins(int32_t count, float delay) override { coinFlights.emplace_back(count, delay); }
    void HideHint() override { ++hintsHidden; }
    // The scene owns the offered quest until a test moves it on, for example into the session.
    void OfferQuest(std::unique_ptr<QuestGenerator::Quest> quest) override { offers.push_back(std::move(quest)); }
    void RefreshChicken() override { ++chickenRefreshes; }
    void ShowChickenHeart() override { ++hearts; }
    void ShowDialogue(const std::string& portrait, const std::string& header, const std::string& text,
                      const std::string& button, Util::VoidCallback onClosed) override {
        dialogues.push_back({portrait, header, text, button, std::move(onClosed)});
    }
    void StartCarrotSong(int32_t tileId) override { carrotSongs.push_back(tileId); }
    void StartFeeding(int32_t tileId, int32_t amount) override { feedings.emplace_back(tileId, amount); }
    void RestoreGarden(int32_t stage) override { gardenStages.push_back(stage); }
    void PlayBotanicalNotes() override { ++botanicalSongs; }
    // Keeps the addresses of prices and stock instead of copies, so a test can prove that the
    // building handed over its own table and container. Both have to outlive the record.
    void OpenPurchase(int32_t tileId, int32_t mode,
                      const std::map<std::string, std::vector<ResourceCostHint::ResourceCostRecord>>& prices,
                      ResourceContainer& stock) override {
        purchases.push_back({tileId, mode, &prices, &stock});
    }
    void AskYesNo(const std::string& text, const std::string& yes, const std::string& no,
                  Util::VoidCallback onYes) override {
        questions.push_back({text, yes, no, std::move(onYes)});
    }
    // Takes over the new ship but only points to the old one, which stays with its owner. The
    // payment is stored unrun, so nothing is paid until a test calls it.
    void ShowShipPurchased(const ShipData& oldShip, std::unique_ptr<ShipData> newShip, int32_t resale,
                           IslandTileStruct& office, std::function<bool()> payOnChoice) override {
        shipChoices.push_back({&oldShip, std::move(newShip), resale, &office, std::move(payOnChoice)});
    }
    void ReloadIsland() override { ++reloads; }

    struct Purchase {
        int32_t tileId;
        int32_t mode;
        // An untyped pointer is enough, because the table is compared by address and never read
        // through it.
        const void* prices;
        ResourceContainer* stock;
    };
    struct Question {
        std::string text, yes, no;
        Util::VoidCallback onYes;
    };
    struct ShipChoice {
        const ShipData* oldShip;
        std::unique_ptr<ShipData> newShip;
        int32_t resale;
        IslandTileStruct* office;
        std::function<bool()> payOnChoice;
    };

    struct Dialogue {
        std::string portrait, header, text, button;
        Util::VoidCallback onClosed;
    };

    std::vector<std::string> notices;
    std::vector<Hint> hints;
    int plannings = 0;
    std::vector<std::pair<ResourceContainer*, int32_t>> storages;
    int managements = 0;
    float border = 0.0f;
    std::vector<std::pair<std::string, int32_t>> refuelEffects;
    std::vector<std::pair<NOTE_SEQUENCE_TYPE, Util::VoidCallback>> songs;
    std::vector<NoteSheet> sheets;
    int batteryLoads = 0;
    std::vector<bool> skillWindows;
    int armRebuilds = 0;
    std::vector<std::pair<const IslandTileStruct*, Util::VoidCallback>> statueRebuilds;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, Util::VoidCallback>> itemPopups;
    std::vector<std::pair<int32_t, float>> coinFlights;
    int hintsHidden = 0;
    std::vector<std::unique_ptr<QuestGenerator::Quest>> offers;
    int chickenRefreshes = 0;
    int hearts = 0;
    std::vector<Dialogue> dialogues;
    std::vector<int32_t> carrotSongs;
    std::vector<std::pair<int32_t, int32_t>> feedings;
    std::vector<int32_t> gardenStages;
    int botanicalSongs = 0;
    std::vector<Purchase> purchases;
    std::vector<Question> questions;
    std::vector<ShipChoice> shipChoices;
    int reloads = 0;
};

// The test goods and the story's own goods.
inline std::vector<ResourceLoader::Resource> StoryGoods() {
    std::vector<ResourceLoader::Resource> goods = TestGoods();
    goods.push_back({"res_battery", "res_battery", 20, 3, ""});
    goods.push_back({"res_golden_egg", "res_golden_egg", 10, 500, ""});
    return goods;
}

// Members are built in the order they are declared and before any constructor body runs, so the
// goods, panel and scene are in place when a derived fixture adds its records.
class StoryBuildingTest : public QuestTest {
protected:
    StoryBuildingTest() { Hold().Expand(20); }

    void Flags(std::initializer_list<const char*> flags) {
        for (const char* flag : flags) session.AddFlag(flag);
    }
    // Replaces whatever goal the map had with the combined one, which is how the processors
    // recognise a campaign. A test that wants another goal has to set it afterwards.
    void Campaign() { map->gamemodeSettings.wincondition = std::make_shared<MultipleConditions>(4); }

    static std::vector<std::string> Captions(const BuildingProcessor::BuildingOptionList& list) {
        std::vector<std::string> out;
        for (const auto& row : list.options) out.push_back(row.name);
        return out;
    }
    // Returns a pointer into the given list, so the list must outlive it; a temporary list would
    // leave it dangling. The first match wins when captions repeat, and an unknown caption gives
    // null.
    static const BuildingProcessor::BuildingOption* Row(const BuildingProcessor::BuildingOptionList& list,
                                                        const std::string& caption) {
        for (const auto& row : list.options)
            if (row.name == caption) return &row;
        return nullptr;
    }

    ResourceLoader storyGoods{StoryGoods()};
    FakePanel panel;
    FakeStoryScene scene;
};

}  // namespace velmora::testing
