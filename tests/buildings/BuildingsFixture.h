/*
 * Records what building processors ask of the option panel and the island scene, so tests can
 * check requests without drawing anything. Constructing either fake makes it the active one, so it
 * must exist before the code under test looks for it. Most calls just append their arguments to a
 * public list. Callbacks for closing, accepting or finishing are stored and wait until the test
 * runs them, which lets a test change the session in between. The few calls that return something
 * answer from fields the test sets beforehand.
 */
#pragma once
// A small island world for building tests: the quest world (session, player ship, texts), an
// option panel and an island scene that record what processors ask of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "buildings/BuildingOptionPanel.h"
#include "buildings/IslandSceneActions.h"
#include "tests/world/QuestFixture.h"

namespace velmora::testing {

class FakePanel : public BuildingOptionPanel {
public:
    FakePanel() { SetActive(this); }

    // Only one callback is held. A second close before FinishClosing replaces the first, which
    // then never runs, while closes counts both.
    void CloseMenu(Util::VoidCallback onClose) override {
        ++closes;
        pendingClose = std::move(onClose);
    }
    // Counts as a close too, and clears a callback that was still waiting.
    void CloseMenuNoCallback() override { CloseMenu(nullptr); }
    void Refresh(BuildingProcessor::BuildingOptionList options, bool) override { refreshed.push_back(std::move(options)); }
    void ShowCharacter(const std::string& key, const std::string& text) override { characters.emplace_back(key, text); }
    void HideCharacter() override {}
    void ShowExplanation(const std::string& title, const std::string& text) override {
        explanations.emplace_back(title, text);
    }
    void ShowCostHint(const std::string& header, const std::string& title, const std::string& text,
                      std::span<const ResourceCostHint::ResourceCostRecord> costs) override {
        // The span only points at the caller's costs, so they are copied into a vector that stays
        // valid after the call.
        costHints.push_back({header, title, text, {costs.begin(), costs.end()}});
    }
    // The quest is noted before the hook runs, because the hook may hand it in. The list keeps
    // bare pointers and owns nothing, so they should be read only while the quest lives.
    void CompleteQuest(QuestGenerator::Quest* quest) override {
        completedQuests.push_back(quest);
        if (onCompleteQuest) onCompleteQuest(quest);
    }
    // The panel has slid away.
    void FinishClosing() {
        // The callback is moved out and the field cleared before it runs. If it closes the menu
        // again, the new callback is kept for the next FinishClosing instead of being wiped. With
        // nothing waiting, the call does nothing.
        auto cb = std::move(pendingClose);
        pendingClose = nullptr;
        if (cb) cb();
    }

    int closes = 0;
    Util::VoidCallback pendingClose;
    std::vector<BuildingProcessor::BuildingOptionList> refreshed;
    std::vector<std::pair<std::string, std::string>> characters;
    std::vector<std::pair<std::string, std::string>> explanations;
    struct CostHint {
        std::string header, title, text;
        std::vector<ResourceCostHint::ResourceCostRecord> costs;
    };
    std::vector<CostHint> costHints;
    std::vector<QuestGenerator::Quest*> completedQuests;
    // What the real panel does with a quest handed to it, for tests that walk on past it.
    std::function<void(QuestGenerator::Quest*)> onCompleteQuest;
};

class FakeIslandScene : public IslandSceneActions {
public:
    FakeIslandScene() { SetActive(this); }

    struct Sweep {
        int32_t tile = -1;
        int32_t ship = -1;
        int32_t units = 0;
    };
    // Keeps only the total over the filled slots, skipping empty ones. A site with 3 wood in two
    // slots is recorded as 3 units, and the kind of good is lost.
    void GatherResourcesExploreIsland(int32_t tile, int32_t ship, ResourceContainer goods) override {
        int32_t units = 0;
        for (const auto& slot : goods.getRawItems())
            if (slot) units += slot->amount;
        sweeps.push_back({tile, ship, units});
    }
    struct Gathering {
        int32_t tile = -1;
        int32_t ship = -1;
        std::string good;
        int32_t trips = 0;
        int32_t least = 0;
        int32_t most = 0;
        ShipData::ModuleUseResponse toolUse;
    };
    void GatherResources(int32_t tile, int32_t ship, const std::string& good, int32_t trips, int32_t least,
                         int32_t most, ShipData::ModuleUseResponse toolUse) override {
        gatherings.push_back({tile, ship, good, trips, least, most, toolUse});
    }
    void SendWorkers(const std::string& key, int32_t count) override { workers.emplace_back(key, count); }
    void SendWalkersToShip(int32_t tile, int32_t count) override { walkersToShip.emplace_back(tile, count); }
    void OpenShipStore(int32_t tile) override { shipStores.push_back(tile); }
    void OpenShipUpgrade(int32_t tile, const std::vector<ShipData::SHIP_ADDON>& modules) override {
        shipUpgrades.emplace_back(tile, modules);
    }
    // Notes the free slots and whether the container was empty; the goods themselves are gone once
    // the call returns.
    void OpenDonation(ResourceContainer container, int32_t mode) override {
        donations.push_back({container.CountFreeSlots(), container.IsEmpty(), mode});
    }
    // Stores the quest's address, not a copy, so the quest has to outlive the test's use of it.
    // Nothing is accepted until the test calls accept, whose bool tells whether the quest was
    // taken.
    void OfferQuest(const QuestGenerator::Quest& quest, std::function<bool()> accept) override {
        offers.push_back({&quest, std::move(accept)});
    }
    void ReceiveMail(const Mail& mail) override { letters.push_back(&mail); }
    // Every dialog is listed, but only the latest onClose is kept. A test that needs an earlier
    // one has to run it before the next dialog opens.
    void ShowTutorialDialog(const std::string& character, const std::string& header, const std::string& text,
                            const std::string& button, Util::VoidCallback onClose) override {
        dialogs.push_back({character, header, text, button});
        dialogClose = std::move(onClose);
    }
    void ShowItemGained(const std::string& picture) override { itemsGained.push_back(picture); }
    // The answer comes from workshopDisplayFound, true by default; a test sets it to false to play
    // a scene without the display.
    bool MarkOraWorkshopBuilt(int32_t tile) override {
        workshopsBuilt.push_back(tile);
        return workshopDisplayFound;
    }

    void WakeUpCarrot(int32_t tile) override { carrotsWoken.push_back(tile); }
    void StopDockingAnimation() override { ++dockingStops; }
    void OpenExchange(int32_t tile, int32_t ship) override { exchanges.emplace_back(tile, ship); }
    void OpenTrade(int32_t tile, int32_t ship) override { stalls.emplace_back(tile, ship); }
    void OpenCaravanList(ShippingOfficeTileStruct& office) override { caravanLists.push_back(&office); }
    bool HasSceneFlag(const std::string& flag) const override {
        return std::find(sceneFlags.begin(), sceneFlags.end(), flag) != sceneFlags.end();
    }
    // A tile the test has not placed gives nullopt, so processors also meet the case of a building
    // that is not drawn.
    std::optional<engine::Vector3> BuildingPosition(int32_t tile) const override {
        const auto found = buildingPositions.find(tile);
        if (found == buildingPositions.end()) return std::nullopt;
        return found->second;
    }
    std::optional<engine::Vector3> DockedShipPosition() const override { return dockedShip; }

    // Steps and endings share one list, so their order can be checked: step 0 of yv1 is noted as
    // "yv1#0" and its end as "yv1 over".
    void OnQuestStepProcessor(const std::string& key, int32_t step) override { stories.push_back(key + "#" + std::to_string(step)); }
    void OnQuestOverProcessor(const std::string& key) override {
        stories.push_back(key + " over");
        // Runs after the entry is added, so the hook already finds the ending in stories.
        if (onQuestOver) onQuestOver(key);
    }

    std::vector<std::pair<int32_t, int32_t>> exchanges;
    std::vector<std::pair<int32_t, int32_t>> stalls;
    std::vector<ShippingOfficeTileStruct*> caravanLists;
    std::vector<std::string> sceneFlags;
    std::map<int32_t, engine::Vector3> buildingPositions;
    std::optional<engine::Vector3> dockedShip;

    std::vector<Sweep> sweeps;
    std::vector<Gathering> gatherings;
    std::vector<std::pair<std::string, int32_t>> workers;
    std::vector<std::pair<int32_t, int32_t>> walkersToShip;
    std::vector<std::string> stories;
    std::vector<int32_t> shipStores;
    std::vector<std::pair<int32_t, std::vector<ShipData::SHIP_ADDON>>> shipUpgrades;
    struct Donation {
        int32_t freeSlots = 0;
        bool empty = false;
        int32_t mode = -1;
    };
    std::vector<Donation> donations;
    struct Offer {
        const QuestGenerator::Quest* quest = nullptr;
        std::function<bool()> accept;
    };
    std::vector<Offer> offers;
    std::vector<const Mail*> letters;
    struct Dialog {
        std::string character, header, text, button;
    };
    std::vector<Dialog> dialogs;
    Util::VoidCallback dialogClose;
    std::vector<std::string> itemsGained;
    std::vector<int32_t> workshopsBuilt;
    bool workshopDisplayFound = true;
    std::vector<int32_t> carrotsWoken;
    int dockingStops = 0;
    // The story a quest's end plays out, for tests that walk on past it.
    std::function<void(const std::string& specialIndex)> onQuestOver;
};

}  // namespace velmora::testing
