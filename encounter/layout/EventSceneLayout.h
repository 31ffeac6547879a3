#pragma once
// The scene data of the octopus encounter "EventScene": the island scene's camera, sky and
// backdrop, the docking ships, the octopus with its animations, the encounter's music and
// sounds, and the interface: the HUD, the hidden action bar, the dialogue box with the octopus's
// portraits, the note panel and the battle's history log.
// Paths: "Main Camera", "Encounter" (backdrop, music), "Octopus" (with "Eyes"), "Canvas",
// "Canvas/OctoBattle/Log", "Canvas/CarrotMinigameMenu/Choice/Note0..Note3", "Controls",
// "EventScene".
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"

namespace velmora {

class EventScene;
class Octopus;

class EventSceneLayout {
public:
    static constexpr const char* SCENE_NAME = "EventScene";
    static constexpr const char* OCTOPUS_VOICE = "octopus";
    // Where the octopus stands once risen, right of the docked ship.
    static constexpr engine::Vector3 OCTOPUS_AT{150.0f, 22.0f, 0.0f};
    static constexpr float IDLE_FRAME_TIME = 0.45f;
    static constexpr float ATTACK_FRAME_TIME = 0.18f;

    // One note of an attempt in the history log, and the counts of an attempt.
    static engine::Prefab HistoryNote();
    static engine::Prefab AttemptResult();
    // The octopus with its animations, standing at OCTOPUS_AT.
    static Octopus* BuildOctopus();
    // Builds the scene for the active session; returns its root.
    static EventScene* Build();
    static void Register();
};

}  // namespace velmora
