#pragma once
// A small island world for building tests: the quest world (session, player ship, texts), an
// option panel and an island scene that record what processors ask of them.
#include <gtest/gtest.h>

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

    void CloseMenu(Util::VoidCallback onClose) override {
        ++closes;
        pendingClose = std::move(onClose);
    }
    void CloseMenuNoCallback() override { CloseMenu(nullptr); }
    void Refresh(BuildingProcessor::BuildingOptionList options, bool) override { refreshed.push_back(std::move(options)); }
    void ShowCharacter(const std::string& key, const std::string& text) override { characters.emplace_back(key, text); }
    void HideCharacter() override {}
    void ShowExplanation(const std::string& title, const std::string& text) override {
        explanations.emplace_back(title, text);
    }
    // The panel has slid away.
    void FinishClosing() {
        auto cb = std::move(pendingClose);
        pendingClose = nullptr;
        if (cb) cb();
    }

    int closes = 0;
    Util::VoidCallback pendingClose;
    std::vector<BuildingProcessor::BuildingOptionList> refreshed;
    std::vector<std::pair<std::string, std::string>> characters;
    std::vector<std::pair<std::string, std::string>> explanations;
};

class FakeIslandScene : public IslandSceneActions {
public:
    FakeIslandScene() { SetActive(this); }

    struct Sweep {
        int32_t tile = -1;
        int32_t ship = -1;
        int32_t units = 0;
    };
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
    void OnQuestStepProcessor(const std::string& key, int32_t step) override { stories.push_back(key + "#" + std::to_string(step)); }
    void OnQuestOverProcessor(const std::string& key) override { stories.push_back(key + " over"); }

    std::vector<Sweep> sweeps;
    std::vector<Gathering> gatherings;
    std::vector<std::pair<std::string, int32_t>> workers;
    std::vector<std::string> stories;
};

}  // namespace velmora::testing
