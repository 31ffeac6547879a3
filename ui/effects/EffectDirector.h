#pragma once
// The scene's director of short visual feedback: hover hints, items and quest scrolls flying to
// the journal, coins and goods flying to a counter or the ship, flying texts, particle bursts,
// fireworks and water drops. Every piece is a pooled copy of a template set up by the scene's
// layout and goes back to the pool when done; nothing here is destroyed.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Sequence.h"
#include "ui/effects/FlyUpText.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class BasicHint;
class BurstParticle;
class ShipData;

class EffectDirector : public engine::Component {
public:
    static constexpr float COIN_FLY_TIME = 0.75f;
    // The colour of the small bursts where flying pieces land.
    static constexpr engine::Color ARRIVAL_BURST_COLOR{1.f, 229.f / 255.f, 145.f / 255.f, 1.f};

    // The director of the loaded scene, or nullptr.
    static EffectDirector* activeDirector;

    void Awake() override;
    void OnDestroy() override;

    engine::GameObject* ShowHint(const engine::Prefab& hintTemplate, engine::RectTransform* parentElement,
                                 engine::Vector2 position, const std::string& header, const std::string& text,
                                 bool closePrevious, engine::Vector2 pivot, engine::RectTransform* outsideElement,
                                 engine::Vector2 outsideElementPositionMultipliers, bool setParentAsLastSibling,
                                 float scale, bool enableQuantitySlider);
    void HideHint();

    void ItemGainedEffect(engine::Vector3 canvasFrom, engine::Vector3 canvasTo, engine::SpritePtr itemSprite,
                          engine::Vector3 scale);
    void TakeQuestEffect(engine::Vector3 canvasFrom, engine::Vector3 canvasTo);

    void FlyUpCoins(engine::GameObject* from, engine::GameObject* to, int amount, float scale);
    void FlyUpObject(const engine::Prefab& objectTemplate, const std::string& sound, float flyInterval,
                     engine::GameObject* from, engine::GameObject* to, int amount, float scale);
    // The same flights from a point on the canvas, for a start the scene only knows as a point.
    void FlyUpCoins(engine::Vector3 canvasFrom, engine::GameObject* to, int amount, float scale);
    void FlyUpObject(const engine::Prefab& objectTemplate, const std::string& sound, float flyInterval,
                     engine::Vector3 canvasFrom, engine::GameObject* to, int amount, float scale);
    void LoadToShip(const engine::Prefab& objectTemplate, engine::GameObject* canvas, engine::GameObject* from,
                    engine::GameObject* to, engine::SpritePtr resourceSprite, int amount, const std::string& sound);

    engine::GameObject* CreateFlyingText(const std::string& txt, engine::SpritePtr sprite, engine::Vector3 position,
                                         bool fixedSpeed, float localScale, FlyUpText::OnComplete onComplete,
                                         engine::RectTransform* uiEffectHolderOverride = nullptr);

    void CreateResourceBurst(engine::Vector3 position, float scale, const engine::Color& color);
    void CreateFirework(engine::Vector3 position);

    void CreateBurstUI(float burstParticleLifeTime, int amount, engine::GameObject* parent, const engine::Color& color,
                       bool setPosition, engine::Vector3 position, float strength);
    void CreateConvergingUI(const engine::Prefab& particleTemplate, float burstParticleLifeTime, int amount,
                            engine::GameObject* parent, const engine::Color& color, bool setPosition,
                            engine::Vector3 targetPosition, float relativeDistance);
    void CreateFireworkBurstUI(const engine::Prefab& uiBurstParticle, float burstParticleLifeTime, int amount,
                               engine::GameObject* parent, const engine::Color& color, bool setPosition,
                               engine::Vector3 position, float strength);

    // Moves waterAmount into the player ship (negative: out of it). The ship's water changes
    // once, here, by the whole amount; the five drops only show it, so a save or a scene change
    // while they fly neither loses nor repeats any water.
    void TakeWater(int waterAmount, engine::Vector3 from, engine::Vector3 to, ShipData& playerShip);

    // A curved move: world x with sine in-out, world y with quadratic ease-in, over `time`.
    static engine::Sequence SmoothMoveCanvas(engine::GameObject* movingObject, float x, float y, float time);
    // The size a gained item flies at: the sprite's size rounded half to even, halved while
    // either side is above 128.
    static engine::Vector2 GainedItemSize(engine::Vector2 spriteSize);
    // Where a scene object counts as being for flying pieces: interface rectangles at their world
    // position, anything else at the main camera's screen point (raised by `raise` world units).
    static engine::Vector3 EffectPoint(engine::GameObject* object, float raise);

    float HintOffsetWhenLowerThanScreen = 63.f;
    engine::RectTransform* uiEffectHolder = nullptr;
    // The rectangle hints must stay inside vertically; none: no check.
    engine::RectTransform* safeArea = nullptr;

    engine::Prefab thinkingBubble;
    engine::Prefab particleBurst;
    std::vector<engine::Prefab> fireworks;
    engine::RectTransform* uiGoldPanel = nullptr;
    engine::RectTransform* uiTicketPanel = nullptr;
    engine::RectTransform* uiFuelPanel = nullptr;
    engine::Prefab yesEffect;
    engine::Prefab noEffect;
    engine::Prefab flyingQuest;
    engine::Prefab flyingGainedItem;
    engine::Prefab flyingCoin;
    engine::Prefab flyingTicket;
    engine::Prefab flyingFuel;
    engine::Prefab flyingExp;
    engine::Prefab gainedGoods;
    engine::SpritePtr coinResourceIcon;
    engine::Prefab flyingText;
    engine::Prefab priceHint;
    engine::Prefab priceHintAverage;
    engine::Prefab priceHintDemand;
    engine::Prefab errorHint;
    engine::Prefab resourceCostHint;
    engine::Prefab uiBurstParticle;
    engine::Prefab uiBurstParticleSmall;
    engine::Prefab uiBurstParticleNoGlow;
    engine::Prefab heartEffect;
    engine::Prefab waterDrop;

    // Empty once its copy is gone, also when the element it hung under was destroyed.
    engine::Handle<BasicHint> activeHint;

private:
    // A pooled copy placed under `parent` at a world position, keeping that position.
    engine::GameObject* Spawn(const engine::Prefab& prefab, engine::Transform* parent, engine::Vector3 worldPosition);
    void FlyToJournal(engine::GameObject* copy, engine::Vector3 canvasTo);
    void LandPiece(engine::GameObject* copy, engine::GameObject* target, float pingTime, float pingScale,
                   const std::string& sound);
    // What a flight does between leaving `start` (piece i, shrunk to nothing, 0.05 s after the one
    // before) and landing on `to`, where it pings and plays the sound.
    using PieceFlight = std::function<void(int i, engine::GameObject& copy, engine::RectTransform& rect,
                                           engine::Sequence& sequence, engine::Vector3 end)>;
    void FlyPieces(const engine::Prefab& objectTemplate, engine::Vector3 start, engine::GameObject* to, int amount,
                   float pingTime, float pingScale, const std::string& sound, const PieceFlight& flight);
    // One interface particle under `parent`, at its origin.
    BurstParticle* SpawnParticle(const engine::Prefab& particleTemplate, engine::GameObject* parent);
    static void AppendSmoothMove(engine::Sequence& sequence, engine::GameObject* movingObject, float x, float y,
                                 float time);
};

}  // namespace velmora
