#pragma once
// The scene data of the music games: the note panel under a canvas, the tune game with its note
// sheet, the singing carrot's figure on its building's display, and the pooled flying notes and
// rewards. Paths below the canvas: CarrotMinigameMenu/Choice/{Note0..Note3,Cancel,Duduk}; each
// note button has the children Face, Note (the tinted body) and Outline.
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Canvas;
}

namespace velmora {

class CarrotMinigameMenu;
class SingingCarrot;
class SoundSheet;
class SpellPlaying;

class MusicGamesLayout {
public:
    static constexpr const char* PANEL_NAME = "CarrotMinigameMenu";
    // Drawn above the island's figures and buildings.
    static constexpr int FLYING_ORDER = 30000;
    static constexpr float REWARD_SCALE = 0.5f;

    // A note rising in the world, and a good flying to the ship.
    static engine::Prefab FlyingNote();
    static engine::Prefab RewardGood();

    static CarrotMinigameMenu* BuildNotePanel(engine::Canvas* canvas);
    // The tune game on its own object, playing on the given sheet.
    static SpellPlaying* BuildTuneGame(engine::GameObject::ParentRef parent, SoundSheet* sheet);
    // The carrot, its eyes and its little choir, standing at a local position of the display.
    static SingingCarrot* BuildSingingCarrot(engine::GameObject* display, engine::Vector3 localPosition);

    struct MusicGames {
        CarrotMinigameMenu* panel = nullptr;
        SoundSheet* sheet = nullptr;
        SpellPlaying* tuneGame = nullptr;
    };
    // What an island scene needs for its tunes: the panel and the sheet under the canvas, and the
    // tune game on an object of its own.
    static MusicGames Build(engine::Canvas* canvas, engine::GameObject::ParentRef tuneGameParent);
};

}  // namespace velmora
