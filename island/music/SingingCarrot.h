#pragma once
// The singing carrot of the carrot island: in its game it sings short random songs, each a note
// longer than the one before, and the player echoes each on the note panel. Every song echoed
// without a mistake earns reputation with the carrot and one good, drawn by the carrot's
// friendship. The figure pops out of the sand when the ship docks.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "island/music/CarrotMinigameMenu.h"

namespace engine {
class GameObject;
}

namespace velmora {

class BasicAnimation;
class BuildingInteractionIcon;

class SingingCarrot : public engine::Component,
                      public CarrotMinigameMenu::ButtonPressRegisterer,
                      public ObserverEngine::ObserverListener {
public:
    enum class STATUS : int32_t { WAITING = 0, SINGING = 1, WAITING_PLAYER_INPUT = 2, DONE = 3 };
    using OnComplete = std::function<void()>;
    using OnCancel = std::function<void()>;

    static constexpr int32_t REWARD_PER_SONG = 5;
    static constexpr float NOTE_INTERVAL = 0.8f;
    static constexpr float PLAYER_NOTE_INTERVAL = 1.0f;
    // The first song starts this long after the game opens; later ones after the answer.
    static constexpr float FIRST_SONG_DELAY = 0.8f;
    static constexpr float NEXT_SONG_DELAY = 1.8f;
    // How long a sung note sounds.
    static constexpr float SUNG_NOTE_TIME = 0.82f;
    static constexpr float NOTE_FADE_IN = 0.35f;
    static constexpr float REWARD_INTERVAL = 0.25f;
    static constexpr float REWARD_FLY_TIME = 0.9f;
    static constexpr int32_t FIREWORKS = 9;
    static constexpr float FIREWORK_INTERVAL = 0.2f;
    // The frame of the appear animation where the carrot, woken, puts on its hat.
    static constexpr int32_t WAKE_UP_FRAME = 11;
    static constexpr const char* SHIP_INFO_CHANNEL = "ship_info";
    static constexpr const char* CARROT_FACTION = "velmora_carrot";
    // Set once the carrot has been woken by its first visitor.
    static constexpr const char* WOKEN_FLAG = "12";
    static constexpr const char* ISLAND_NAME_OBJECT = "IslandNameImage";
    static constexpr const char* INFO_BUTTON_OBJECT = "OpenInfoButton";

    // The goods a matched song can bring, one row per carrot reputation level.
    static const std::array<std::array<const char*, 3>, 4> POSSIBLE_REWARDS;

    // Starts a game of maxSongSteps songs, the first startingSequenceLength notes long. onCancel
    // runs when the player gives the game up, so the scene can let the player leave again.
    void SingMe(OnComplete onComplete, int32_t startingSequenceLength, int32_t maxSongSteps,
                OnCancel onCancel = nullptr);
    // After its introduction the carrot gets up and puts on its hat.
    void WakeUp();

    void RegisterInput(int32_t num) override;
    void CancelInput() override;
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    // Bound to the ends of the figure's animations.
    void CarrotAppeared();
    void LoopMiniCarrots();
    void StartBowIdle();
    void StartIdleAnim();

    engine::Handle<BuildingInteractionIcon> icon;
    engine::Handle<BasicAnimation> appearAnimation, firstApperAnimation, miniCarrotsAppear, miniCarrotsLoop,
        miniCarrotsClap, singingAnim, eyeAnim, mistakeEyeAnim, bowAnim, idleAnim, afterBowIdleAnim, idleEyeAnim;
    engine::Prefab flyingNote;
    std::vector<engine::Color> colorCodes;
    engine::Handle<engine::GameObject> islandNameUI;
    engine::Handle<engine::GameObject> openInfoButton;
    // The docked ship, when the scene hands it over; otherwise the island scene is asked.
    engine::Handle<engine::GameObject> dockedShip;
    int32_t maxSongSteps = 3;
    int32_t currentSongStep = 0;
    int32_t matchedSongs = 0;
    engine::AudioClipPtr appearSound;
    engine::AudioClipPtr hatSound;
    std::vector<engine::AudioClipPtr> carrotVoice;
    std::vector<engine::AudioClipPtr> carrotVoiceAh;
    std::vector<engine::AudioClipPtr> playerResponses;
    std::vector<int32_t> generatedSequence;
    std::vector<int32_t> answerSequence;
    engine::Prefab rewardTemplate;
    int32_t minSequenceLength = 4;
    float lastNoteTime = 0.0f;
    int32_t lastNoteIndex = 0;
    bool madeMistake = false;
    OnComplete onComplete;
    OnCancel onCancel;
    STATUS currentStatus = STATUS::WAITING;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartSong(int32_t step);
    // The bow ends a game: the game's completion runs once, after it.
    void BowDone();
    void CompleteGame();
    // Reputation for the matched songs, and one good each into the player's hold.
    void GiveRewards();
    void ShowSceneInterface(bool show);
    void ShowIcon(bool withFadeIn);
    void HideIcon();
    std::optional<engine::Vector3> ShipPosition() const;
    void After(float seconds, std::function<void()> action);
    void PlayClip(const engine::AudioClipPtr& clip, float volume, float fadeIn, bool restart);

    bool bowing_ = false;
    // A docking ship has called it out of the sand.
    bool risen_ = false;
};

}  // namespace velmora
