/*
 * Lets goals run without a real GameMap. SessionWithGoal puts a goal into a GoalTestMap and the
 * map into a GameSession; a test then fills the island table through MapOf, and goal lookups go
 * through the same map. ScreensLog takes the place of the game's screens and keeps what it was
 * told in order. LoadGoalTestTexts has to run before a test compares progress lines, because the
 * translations come from the file it writes.
 */
#pragma once
// A small world for goal tests: a map that holds a real goal and answers the goals' questions
// from a plain island table, and texts with visible placeholders so progress lines can be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/SessionMap.h"
#include "core/TranslationHandler.h"
#include "world/goals/MajorGameEvents.h"
#include "world/goals/Wincondition.h"
#include "world/goals/WinconditionMap.h"

namespace velmora::testing {

// One object serves both interfaces, so what the session reports about a goal and what the goal
// reads about the islands come from the same table.
class GoalTestMap : public SessionMap, public WinconditionMap {
public:
    // One row of the table. AddIsland fills id, name, buildings and visited; a test sets the rest
    // on the returned row.
    struct Island {
        int32_t id = 0;
        std::string name;
        bool visited = false;
        std::vector<std::string> buildings;
        int32_t innTrust = -1;  // first inn's rating, -1 without an inn
        std::optional<double> bankInvestment;  // set when the island's first record is a bank
        std::string direction;  // as seen from the capital
    };

    // Takes over the goal. Without one the map reports NO_GOAL, finds no conditions and lists
    // none.
    explicit GoalTestMap(std::unique_ptr<Wincondition> mapGoal = nullptr) : goal(std::move(mapGoal)) {}

    // The id is the row's position, so the first island gets 0. The returned reference points into
    // a vector and may dangle after the next AddIsland, so finish one island before adding
    // another.
    Island& AddIsland(std::string name, std::vector<std::string> buildings, bool visited = false) {
        Island island;
        island.id = static_cast<int32_t>(islands.size());
        island.name = std::move(name);
        island.buildings = std::move(buildings);
        island.visited = visited;
        islands.push_back(island);
        return islands.back();
    }

    // SessionMap
    void Save(engine::BinaryWriter&) const override {}
    // Fixed at 0, so the island added first plays the capital.
    int32_t GetCapitalIslandId() const override { return 0; }
    bool GetIslandMapPosition(int32_t, float&, float&) const override { return false; }
    std::string GetIslandName(int32_t id) const override { return Find(id) ? Find(id)->name : ""; }
    int32_t GetVisitedIslandCount() const override {
        int32_t n = 0;
        for (const auto& i : islands) n += i.visited ? 1 : 0;
        return n;
    }
    bool PlayerOwnsIslandWithBuilding(const std::string&) const override { return false; }
    std::vector<OwnedIsland> GetPlayerOwnedIslands() const override { return {}; }
    int32_t GetGoalType() const override { return goal ? goal->conditionType : NO_GOAL; }
    // Looks at the goal itself and, for a campaign, at its parts. The target island is worked out
    // anew on each call, so islands added later are taken into account.
    std::optional<GoalState> GetCondition(int32_t type) const override {
        Wincondition* found = Wincondition::FindCondition(goal.get(), type);
        if (!found) return std::nullopt;
        return GoalState{found->revealed, found->triggered, found->GetTargetIslandId(this)};
    }
    std::vector<Wincondition*> GetWinconditionList() override { return Wincondition::ListOf(goal.get()); }
    Wincondition* GetMajorGoal(int32_t type) override { return Wincondition::FindCondition(goal.get(), type); }
    std::optional<ShipwreckState> GetShipwreckState() const override { return std::nullopt; }
    void SetShipwreckStatus(int16_t) override {}

    // WinconditionMap
    std::vector<GoalIsland> GetGoalIslandsWithBuilding(const std::string& key) const override {
        std::vector<GoalIsland> out;
        for (const auto& i : islands)
            for (const auto& b : i.buildings)
                if (b == key) {
                    out.push_back({i.id, i.visited, i.name});
                    // One match is enough: an island that lists the same building twice still
                    // appears once in the result.
                    break;
                }
        return out;
    }
    // Returns the text stored in the row and computes nothing, so a test has to set the direction
    // it expects.
    std::string GetDirectionFromCapital(int32_t id) const override { return Find(id) ? Find(id)->direction : ""; }
    bool IslandHasTile(int32_t id, const std::string& key) const override {
        const Island* i = Find(id);
        if (!i) return false;
        for (const auto& b : i->buildings)
            if (b == key) return true;
        return false;
    }
    // An unknown island and an island without an inn give the same -1.
    int32_t GetFirstInnTrustRating(int32_t id) const override { return Find(id) ? Find(id)->innTrust : -1; }
    double* GetBailOutBankInvestment() override {
        for (auto& i : islands)
            for (const auto& b : i.buildings)
                if (b == "velmora_bank") return i.bankInvestment ? &*i.bankInvestment : nullptr;
        return nullptr;
    }

    // Owned here; the pointers handed out by GetMajorGoal and GetWinconditionList are valid only
    // as long as the map keeps it.
    std::unique_ptr<Wincondition> goal;
    std::vector<Island> islands;

private:
    // Searches by id instead of indexing, so negative or unknown ids simply give null. The result
    // points into the vector and must not be kept while islands are added.
    const Island* Find(int32_t id) const {
        for (const auto& i : islands)
            if (i.id == id) return &i;
        return nullptr;
    }
};

// A session whose map is a GoalTestMap holding the goal.
inline std::unique_ptr<GameSession> SessionWithGoal(std::unique_ptr<Wincondition> goal, GoalTestMap** map = nullptr) {
    auto session = std::make_unique<GameSession>();
    auto owned = std::make_unique<GoalTestMap>(std::move(goal));
    // The address has to be taken before the move below, which leaves owned empty. The session
    // keeps the map, so the pointer is good only while the session holds on to it.
    if (map) *map = owned.get();
    session->currentMap = std::move(owned);
    return session;
}

// The cast is not checked at run time. It is valid only for a session whose current map is a
// GoalTestMap, as SessionWithGoal makes it.
inline GoalTestMap& MapOf(GameSession& session) { return static_cast<GoalTestMap&>(*session.currentMap); }

// Writes what the referee shows into a journal.
class ScreensLog : public MajorGameEvents::Screens {
public:
    void ReportAchievement(MajorGameEvents::Achievement kind) override {
        // Logs the number behind the enum value, so an expected line reads like "achievement 2".
        log.push_back("achievement " + std::to_string(static_cast<int>(kind)));
    }
    void ShowNotice(const std::string& text, bool positive) override {
        log.push_back(std::string(positive ? "good " : "notice ") + text);
    }
    void PlayQuestDoneSound() override { log.push_back("sound"); }
    bool IsVictoryMenuShowing() const override { return victoryShowing; }
    // Also marks the menu as showing, so later questions get the answer the real screen would
    // give. It stays that way until a test resets victoryShowing.
    void OpenVictoryMenu() override {
        log.push_back("victory menu");
        victoryShowing = true;
    }
    void ShowDefeatObject() override { log.push_back("defeat object"); }
    void ShowDefeat(bool isGameOver, int32_t bankDebt) override {
        // Both outcomes share one call, and the flag picks the words: a debt of 50 reads "game
        // over 50" or "bailed out 50".
        log.push_back(std::string(isGameOver ? "game over " : "bailed out ") + std::to_string(bankDebt));
    }

    // All kinds of calls go into one list, so a test can check their order against each other,
    // such as a sound before a notice.
    std::vector<std::string> log;
    bool victoryShowing = false;
};

// Texts of the goal keys that show their placeholders, e.g. "gold {0}/{1}" becomes "gold 5/10".
inline void LoadGoalTestTexts() {
    // One file per test process: the suite runs in parallel processes that would otherwise
    // truncate the file while another one reads it.
    const auto file =
        std::filesystem::temp_directory_path() / ("velmora-goal-texts-" + std::to_string(::getpid()) + ".xml");
    // Opening truncates the file, so a repeated call in the same process writes it anew instead of
    // adding a second document.
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<lang>\n"
        << "<line key=\"infinite_mode\">endless</line>\n"
        << "<line key=\"gold_goal_progress\">gold {0}/{1}</line>\n"
        << "<line key=\"gold_goal_progress_done\">gold done {0}</line>\n"
        << "<line key=\"fish_goal_progress\">fish {0}/{1}</line>\n"
        << "<line key=\"fish_goal_progress_sam\">sam {0}/{1}</line>\n"
        << "<line key=\"fish_goal_progress_done_new\">fish done</line>\n"
        << "<line key=\"find_god_island_progress\">find fish {0}</line>\n"
        << "<line key=\"lighthouse_progress\">tower {0}/{1} at {2}</line>\n"
        << "<line key=\"lighthouse_island_progress\">find tower {0}</line>\n"
        << "<line key=\"lighthouse_island_progress_done\">tower done</line>\n"
        << "<line key=\"botanical_progress\">garden {0}/{1}</line>\n"
        << "<line key=\"botanical_progress_done\">garden done</line>\n"
        << "<line key=\"inn_progress\">inns {0}/{1}</line>\n"
        << "<line key=\"inn_progress_done\">inns done</line>\n"
        << "<line key=\"find_inns_island_progress\">find inns {0}/{1}</line>\n"
        << "<line key=\"major_goal_complete\">done: {0}</line>\n"
        << "<line key=\"objective_gold_name\">Riches</line>\n"
        << "<line key=\"you_feel_stronger_seek_giants\">stronger</line>\n"
        << "<line key=\"objective_lighthouse_name\">Lighthouse</line>\n"
        << "<line key=\"objective_campaign_name\">Campaign</line>\n"
        << "</lang>\n";
    // Closing flushes the buffered text. Without it the loader on the next line could read an
    // empty or cut-off file.
    out.close();
    TranslationHandler::getInstance().AppendLanguageFile(file, true);
}

}  // namespace velmora::testing
