#pragma once
// The guided tutorial's island steps: what one arrival (or one check after a step changed)
// shows, decided by the session's tutorial step alone. The scene root carries it out: the guide
// marker, the dialogue, the new step and what happens when the dialogue closes.
#include <optional>
#include <string>

#include "core/GameSession.h"

namespace velmora {

class IslandTutorial {
public:
    // Where the guide marker points.
    enum class Marker { NONE, BUILDING, ACTION_BAR };
    // What follows when the dialogue closes.
    enum class AfterClose {
        NOTHING,
        CHECK_AGAIN,       // the next step's dialogue
        REFRESH_BAR,       // the action bar takes the new step into account
        ASH_THEN_UNCLE,    // the uncle's word after Ash's, and the bar refreshed
        FINAL_THEN_DUDUK,  // the uncle's last word, then the bar and the duduk
    };
    struct Dialog {
        std::string portrait;
        std::string headerKey;
        std::string bodyKey;
        std::string buttonKey;
        // The body names the target island of the session's first quest.
        bool namesQuestTarget = false;
    };
    struct Step {
        Marker marker = Marker::NONE;
        std::string markerBuilding;  // a building key, for Marker::BUILDING
        std::optional<Dialog> dialog;
        std::optional<GameSession::TUTORIAL_STEP> nextStep;
        AfterClose afterClose = AfterClose::NOTHING;
        // The "SD" story flag is added: the tutorial is done.
        bool addsDoneFlag = false;
    };

    // The step for a session whose player is at the island with this id.
    static Step For(const GameSession& session, int32_t islandId);
    // The second dialogues of the two-part steps.
    static Dialog AshFollowUp();
    static Dialog FinalFollowUp();
    // The island the session's first quest leads to; -1 without quests.
    static int32_t FirstQuestTarget(const GameSession& session);
};

}  // namespace velmora
