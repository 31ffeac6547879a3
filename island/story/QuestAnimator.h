#pragma once
// How quests show on an island. Visitors walk between a quest's building and the docked ship
// when the player takes or advances a passenger quest (the shipwrecked crew, two dozen of them,
// move into the town they are brought to). The scripted story quests, known by their short keys,
// play a chain of character dialogues when they are taken, when a step is done and when they
// end; the story flags and world changes of the chain are written into the session at once, so a
// save taken while a dialogue is still open already holds them, and the item the player receives
// pops up after the last box.
//
// Every operation is static and keeps no state of its own: walks and dialogue chains run on by
// themselves in the loaded island scene and end with it.
#include <cstdint>
#include <string>
#include <vector>

#include "world/quests/Quest.h"

namespace engine {
class GameObject;
}

namespace velmora {

class GameSession;
class IslandChainRenderer;

class QuestAnimator {
public:
    // One box of a chain: the portrait's character, then the text keys of the header, the body
    // and the button.
    struct Dialogue {
        std::string portrait;
        std::string header;
        std::string body;
        std::string button;
        bool operator==(const Dialogue&) const = default;
    };
    // What a scripted quest does at one moment of its story.
    struct StoryBeat {
        std::vector<std::string> flags;
        std::vector<Dialogue> dialogues;
        // The item picture ("scroll_b", "seed_3", "egg"...) shown once the last box closes;
        // empty for none.
        std::string itemGained;
    };

    static constexpr const char* SWQ_KEY = "swq";
    static constexpr const char* YV1_KEY = "yv1";
    static constexpr int32_t SWQ_VISITORS = 24;
    static constexpr int32_t REPOPULATE_VISITORS = 8;
    static constexpr float VISITOR_INTERVAL = 0.1f;
    static constexpr float CONTEMPLATE_TIME = 3.0f;
    static constexpr float SECOND_THOUGHT_DELAY = 1.5f;
    static constexpr float BUBBLE_HEIGHT = 10.0f;

    // A quest was taken.
    static void AnimateQuestStart(const QuestGenerator::Quest& quest);
    // A quest step is being completed, before the step advances.
    static void AnimateQuestStage(const QuestGenerator::Quest& quest);
    // A multi-step quest was taken; questKey is its story key.
    static void OnQuestStartProcessor(const std::string& questKey);
    // A step of a multi-step quest was done; step is the one done (before the quest advances).
    static void OnQuestStepProcessor(const std::string& questKey, int32_t step);
    // A multi-step quest was handed in.
    static void OnQuestOverProcessor(const std::string& questKey);

    // amount visitors, 0.1 s apart, walk from one drawn object to another (there and back when
    // circular); with stopAndContemplate each stops halfway to think it over.
    static void StartVisit(engine::GameObject* from, engine::GameObject* to, bool circular, bool stopAndContemplate,
                           int32_t amount);
    // Eight visitors walk from `from` to every drawn building, one after another.
    static void Repopulate(engine::GameObject* from, const IslandChainRenderer* islandRenderer);

    // The chains, by key (and step); nullptr where a key or step has none.
    static const StoryBeat* StartBeat(const std::string& questKey);
    static const StoryBeat* StepBeat(const std::string& questKey, int32_t step);
    static const StoryBeat* OverBeat(const std::string& questKey);

    // The world changes of the chains, on a session of their own.
    // Ora's workshop stands on the island she is taken to: a record is added there unless the
    // island has one already, and the quest points at the workshop either way.
    static void PlaceOraWorkshop(GameSession& session);
    // The shipwreck is cleared for the chicken once its crew is aboard.
    static void ClearShipwreck(GameSession& session);
    // The rescued crew move into the town the player brought them to: its first house, ship
    // shop and trade post work again; a town without one of them simply has one fewer.
    static void ResettleTown(GameSession& session);
};

}  // namespace velmora
