#pragma once
// The game scenes' referee: hears victories, defeats and level-ups on the bus, reports
// achievements, marks campaign sub-goals done and moves the campaign on, opens the victory menu
// for a finished goal and lets the bank bail a bankrupt player out before the defeat screen.
// The windows, notices, sounds and achievements it uses are reached through Screens, which the
// scene fills in, so the rules run and are tested without them.
#include <cstdint>
#include <string>

#include "core/ObserverEngine.h"
#include "engine/scene/Component.h"

namespace velmora {

class GameSession;

class MajorGameEvents : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr const char* GAME_STATE_CHANNEL = "GAME_STATE";
    static constexpr const char* GAME_VICTORY_MESSAGE = "GAME_VICTORY";
    static constexpr const char* GAME_DEFEAT_MESSAGE = "GAME_DEFEAT";
    static constexpr const char* EXP_GAINED_CHANNEL = "EXP_GAINED";
    static constexpr const char* EXP_GAINED_MESSAGE = "EXP_GAINED";
    // A bank whose investment is below this cannot bail anybody out.
    static constexpr double BANKRUPCY_BEGINNING_VALUE = -0.00001;
    static constexpr float VICTORY_MENU_DELAY = 0.5f;
    static constexpr const char* LIGHTHOUSE_RESTORED_FLAG = "LR";
    static constexpr const char* CAMPAIGN_OVER_FLAG = "CO";

    // The achievement kinds it reports, numbered as the store's achievement list.
    enum class Achievement : int32_t {
        FEED_FISH_GOD = 0,
        GET_RICH = 1,
        TOO_BIG_TO_FAIL = 8,
        SUPPLIER = 9,
        LIGHTHOUSE_BUILDER = 10,
    };

    // What the scene shows for it.
    class Screens {
    public:
        virtual ~Screens() = default;
        virtual void ReportAchievement(Achievement kind) = 0;
        virtual void ShowNotice(const std::string& text, bool positive) = 0;
        virtual void PlayQuestDoneSound() = 0;
        virtual bool IsVictoryMenuShowing() const = 0;
        // Slides the victory menu in with its overlay.
        virtual void OpenVictoryMenu() = 0;
        // The defeat screen's object appears (before the bail-out is decided).
        virtual void ShowDefeatObject() = 0;
        // isGameOver: a final defeat; bankDebt: what the bail-out left the bank owing, 0 for none.
        virtual void ShowDefeat(bool isGameOver, int32_t bankDebt) = 0;
    };

    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // The game it referees (the active one unless set) and the scene's windows (nothing is
    // shown without them).
    GameSession* session = nullptr;
    Screens* screens = nullptr;

protected:
    void Awake() override;

private:
    GameSession* Game() const;
    void OnVictory(int32_t type);
    void OnDefeat();
    void OpenVictoryMenuSoon();

    bool victoryMenuPending_ = false;
};

}  // namespace velmora
