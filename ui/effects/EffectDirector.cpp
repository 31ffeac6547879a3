/*
 * Builds short interface effects from pooled prefabs: hints, flying items and coins, texts, bursts
 * and water drops. A flight takes a start point in interface coordinates, a copy from Spawn and a
 * tween sequence whose closing callback returns the copy to the pool. FlyPieces holds the part
 * that coins and goods share and takes the flight itself as a function; LandPiece ends each piece.
 * Burst particles come from SpawnParticle and return themselves. One hint at a time is tracked in
 * activeHint, which ShowHint sets and HideHint clears.
 */
#include "ui/effects/EffectDirector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/RectTransformExtensions.h"
#include "core/ShipData.h"
#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/BurstParticle.h"
#include "ui/effects/EffectSounds.h"
#include "ui/effects/FeedingApple.h"
#include "ui/effects/ScalePing.h"

namespace velmora {

EffectDirector* EffectDirector::activeDirector = nullptr;

namespace {

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

}  // namespace

void EffectDirector::Awake() { activeDirector = this; }

void EffectDirector::OnDestroy() {
    // Clears the pointer only if it still names this object; a newer director may have woken
    // before this one is destroyed and must stay current.
    if (activeDirector == this) activeDirector = nullptr;
}

// Takes a copy from the pool and puts it at worldPosition under parent, if there is one. Null
// means the pool gave no copy, which callers have to check. The position is written again at the
// end because attaching to a parent may change it.
engine::GameObject* EffectDirector::Spawn(const engine::Prefab& prefab, engine::Transform* parent,
                                          engine::Vector3 worldPosition) {
    engine::GameObject* copy = VelmoraPoolManager::Create(prefab, worldPosition, 0.f);
    if (!copy) return nullptr;
    engine::Transform* transform = copy->GetTransform();
    transform->SetPosition(worldPosition);
    if (parent) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform)) {
            rect->SetParent(parent, true);
        } else {
            transform->SetParent(parent, true);
        }
    }
    transform->SetPosition(worldPosition);
    return copy;
}

// Turns an object into a point in interface coordinates. An interface element gives its own
// position and ignores raise; a world object is lifted by raise and projected through the main
// camera. A null object gives the origin, and without a camera the raised world point is returned.
engine::Vector3 EffectDirector::EffectPoint(engine::GameObject* object, float raise) {
    if (!object) return {};
    if (RectOf(object)) return object->GetTransform()->Position();
    engine::Vector3 world = object->GetTransform()->Position();
    world.y += raise;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return world;
    // With a viewport 720 high, a row of 200 from the top becomes y = 520.
    engine::Vector2 screen = camera->WorldToScreenPoint(world);
    // The camera counts screen rows from the top, the interface from the bottom.
    return {screen.x, static_cast<float>(camera->ViewportSize().height) - screen.y, 0.f};
}

// ---- hints ----

engine::GameObject* EffectDirector::ShowHint(const engine::Prefab& hintTemplate, engine::RectTransform* parentElement,
                                             engine::Vector2 position, const std::string& header,
                                             const std::string& text, bool closePrevious, engine::Vector2 pivot,
                                             engine::RectTransform* outsideElement,
                                             engine::Vector2 outsideElementPositionMultipliers,
                                             bool setParentAsLastSibling, float scale, bool enableQuantitySlider) {
    // Closing comes first, since HideHint acts on activeHint, which is about to be replaced by the
    // new hint.
    if (closePrevious && activeHint) HideHint();
    engine::GameObject* copy = Spawn(hintTemplate, parentElement, {position.x, position.y, 0.f});
    if (!copy) return nullptr;
    auto* hint = copy->GetComponent<BasicHint>();
    activeHint = hint;
    if (auto* rect = RectOf(copy)) {
        const auto& children = engine::detail::ChildrenOf(rect);
        if (!children.empty()) {
            if (auto* first = dynamic_cast<engine::RectTransform*>(children.front())) {
                // The root takes the size of its first child before the height test and the lift
                // below, which both depend on it.
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, first->Size().x);
                rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, first->Size().y);
            }
        }
        rect->SetPivot(pivot);
        if (outsideElement) {
            engine::Vector2 at = rect->AnchoredPosition();
            engine::Vector2 size = outsideElement->Size();
            // The multipliers are fractions of the outside element's size: (0.5, -1) with an
            // element of 200 by 80 shifts the hint by 100 in x and -80 in y.
            rect->SetAnchoredPosition({at.x + outsideElementPositionMultipliers.x * size.x,
                                       at.y + outsideElementPositionMultipliers.y * size.y});
            if (safeArea && !RectTransformExtensions::IsWithinHeight(rect, safeArea)) {
                engine::Log::Info("EffectDirector.ShowHint - Put the hint in a higher position");
                engine::Vector2 now = rect->AnchoredPosition();
                // The local scale is applied only later, so the height is multiplied by it here:
                // 120 high at scale 0.5 lifts the hint by 60 plus the fixed offset.
                rect->SetAnchoredPosition({now.x, now.y + rect->Size().y * scale + HintOffsetWhenLowerThanScreen});
            }
        }
        rect->SetLocalScale({scale, scale, scale});
    }
    if (setParentAsLastSibling && parentElement) parentElement->SetAsLastSibling();
    if (hint) hint->ShowHint(header, text, enableQuantitySlider);
    return copy;
}

// Clears activeHint before the hint's own HideHint runs, so the director no longer refers to it
// once it is back in the pool. With no hint open it does nothing.
void EffectDirector::HideHint() {
    BasicHint* hint = activeHint.Get();
    activeHint = nullptr;
    if (!hint) return;
    hint->HideHint();
    VelmoraPoolManager::Return(hint->GetGameObject());
}

// ---- items and quests flying to the journal ----

engine::Vector2 EffectDirector::GainedItemSize(engine::Vector2 spriteSize) {
    int w = static_cast<int>(std::nearbyint(spriteSize.x));
    int h = static_cast<int>(std::nearbyint(spriteSize.y));
    // Both sides are halved together until neither exceeds 128, which keeps the proportions up to
    // rounding: 300 by 200 becomes 150 by 100, then 75 by 50. Smaller sprites are not enlarged.
    while (w > 128 || h > 128) {
        w /= 2;
        h /= 2;
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Appends a move to (x, y) as two parallel tweens, one for each axis, with different easing, so a
// diagonal path bends instead of running straight. The object must not be null, as its transform
// and lifetime are read at once.
void EffectDirector::AppendSmoothMove(engine::Sequence& sequence, engine::GameObject* movingObject, float x, float y,
                                      float time) {
    engine::Transform* t = movingObject->GetTransform();
    auto life = movingObject->Lifetime();
    sequence.Append(engine::TweenManager::To<float>([t] { return t->Position().x; },
                                                    [t](const float& v) {
                                                        // The position is read afresh, so this tween keeps
                                                        // the y that the other one has written.
                                                        engine::Vector3 p = t->Position();
                                                        t->SetPosition({v, p.y, p.z});
                                                    },
                                                    x, time)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLifetime(life));
    sequence.Join(engine::TweenManager::To<float>([t] { return t->Position().y; },
                                                  [t](const float& v) {
                                                      engine::Vector3 p = t->Position();
                                                      t->SetPosition({p.x, v, p.z});
                                                  },
                                                  y, time)
                      .SetEase(engine::Ease::InQuad)
                      .SetLifetime(life));
}

// A null object gives an empty sequence, which the caller can still extend.
engine::Sequence EffectDirector::SmoothMoveCanvas(engine::GameObject* movingObject, float x, float y, float time) {
    engine::Sequence sequence = engine::TweenManager::NewSequence();
    if (movingObject) {
        AppendSmoothMove(sequence, movingObject, x, y, time);
        sequence.SetTarget(movingObject->GetTransform()).SetLifetime(movingObject->Lifetime());
    }
    return sequence;
}

// Sends copy to the journal in 1 s, shrinks it to nothing in 0.75 s, then plays the sound and
// returns it, 1.75 s after the start. Without a RectTransform the shrinking is left out and the
// return follows the move.
void EffectDirector::FlyToJournal(engine::GameObject* copy, engine::Vector3 canvasTo) {
    engine::RectTransform* rect = RectOf(copy);
    engine::Sequence sequence = engine::TweenManager::NewSequence();
    AppendSmoothMove(sequence, copy, canvasTo.x, canvasTo.y, 1.f);
    if (rect) sequence.Append(engine::UiTween::Scale(*rect, 0.f, 0.75f));
    // A handle and not a pointer goes into the callback, because the copy could be destroyed while
    // the flight runs.
    engine::Handle<engine::GameObject> handle(copy);
    sequence.AppendCallback([handle] {
        EffectSounds::Play("successSound", 0.95f, 1.05f, 1.f);
        if (handle) VelmoraPoolManager::Return(handle.Get());
    });
    sequence.SetTarget(copy->GetTransform()).SetLifetime(copy->Lifetime());
}

void EffectDirector::ItemGainedEffect(engine::Vector3 canvasFrom, engine::Vector3 canvasTo,
                                      engine::SpritePtr itemSprite, engine::Vector3 scale) {
    engine::GameObject* copy = Spawn(flyingGainedItem, uiEffectHolder, canvasFrom);
    if (!copy) return;
    if (auto* image = copy->GetComponentInChildren<engine::Image>(true)) {
        if (itemSprite) {
            // The size has to be read before the sprite is moved into the image below.
            engine::Vector2 size = GainedItemSize(itemSprite->Size());
            if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform())) rect->SetSizeDelta(size);
        }
        image->SetSprite(std::move(itemSprite));
    }
    // A reused copy may still have the scale 0 its last flight ended with, so the scale is set on
    // every use.
    copy->GetTransform()->SetLocalScale(scale);
    copy->GetTransform()->SetPosition(canvasFrom);
    FlyToJournal(copy, canvasTo);
}

void EffectDirector::TakeQuestEffect(engine::Vector3 canvasFrom, engine::Vector3 canvasTo) {
    engine::GameObject* copy = Spawn(flyingQuest, uiEffectHolder, canvasFrom);
    if (!copy) return;
    copy->GetTransform()->SetLocalScale(engine::Vector3::One());
    copy->GetTransform()->SetPosition(canvasFrom);
    FlyToJournal(copy, canvasTo);
}

// ---- coins and goods ----

void EffectDirector::LandPiece(engine::GameObject* copy, engine::GameObject* target, float pingTime, float pingScale,
                               const std::string& sound) {
    if (target) {
        if (auto* ping = target->GetComponent<ScalePing>()) ping->Ping(pingTime, pingScale);
    }
    EffectSounds::Play(sound, 0.95f, 1.05f, 0.5f);
    // Read before the return, since the copy belongs to the pool afterwards; the burst appears
    // where the piece ended.
    engine::Vector3 at = copy->GetTransform()->Position();
    VelmoraPoolManager::Return(copy);
    CreateFireworkBurstUI(uiBurstParticleSmall, 0.5f, 10, uiEffectHolder ? uiEffectHolder->GetGameObject() : nullptr,
                          ARRIVAL_BURST_COLOR, true, at, 30.f);
}

void EffectDirector::FlyUpCoins(engine::GameObject* from, engine::GameObject* to, int amount, float scale) {
    FlyUpCoins(EffectPoint(from, 5.f), to, amount, scale);
}

void EffectDirector::FlyUpCoins(engine::Vector3 canvasFrom, engine::GameObject* to, int amount, float scale) {
    FlyUpObject(flyingCoin, "coinParticleCollisionSound", COIN_FLY_TIME, canvasFrom, to, amount, scale);
}

// Launches amount pieces from start, each with its own sequence: a staggered wait, the steps that
// flight appends, then LandPiece. The end point is computed once, so the pieces don't follow a
// target that moves after the launch. An amount of zero or less launches nothing.
void EffectDirector::FlyPieces(const engine::Prefab& objectTemplate, engine::Vector3 start, engine::GameObject* to,
                               int amount, float pingTime, float pingScale, const std::string& sound,
                               const PieceFlight& flight) {
    if (amount <= 0) return;
    engine::Handle<engine::GameObject> target(to);
    const engine::Vector3 end = EffectPoint(to, 0.f);
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* copy = Spawn(objectTemplate, uiEffectHolder, start);
        engine::RectTransform* rect = RectOf(copy);
        if (!rect) {
            if (copy) VelmoraPoolManager::Return(copy);
            continue;
        }
        // Scale 0 keeps a piece unseen until its wait is over and the flight scales it up.
        rect->SetLocalScale({0.f, 0.f, 0.f});
        engine::Sequence sequence = engine::TweenManager::NewSequence();
        // Pieces leave 0.05 s apart: the first at once, the fourth after 0.15 s.
        sequence.AppendInterval(static_cast<float>(i) * 0.05f);
        // Runs now, while the sequence is being built, so its steps stand between the wait and the
        // landing callback. That is why LoadToShip's flight may capture its sprite by reference.
        flight(i, *copy, *rect, sequence, end);
        engine::Handle<engine::GameObject> piece(copy);
        sequence.AppendCallback([this, piece, target, pingTime, pingScale, sound] {
            if (piece) LandPiece(piece.Get(), target.Get(), pingTime, pingScale, sound);
        });
        // The callback uses this, so the sequence is tied to the director's lifetime and not to
        // the piece's.
        sequence.SetTarget(rect).SetLifetime(GetGameObject()->Lifetime());
    }
}

void EffectDirector::FlyUpObject(const engine::Prefab& objectTemplate, const std::string& sound, float flyInterval,
                                 engine::GameObject* from, engine::GameObject* to, int amount, float scale) {
    FlyUpObject(objectTemplate, sound, flyInterval, EffectPoint(from, 5.f), to, amount, scale);
}

void EffectDirector::FlyUpObject(const engine::Prefab& objectTemplate, const std::string& sound, float flyInterval,
                                 engine::Vector3 canvasFrom, engine::GameObject* to, int amount, float scale) {
    // The pieces fan out in a half circle before they fly.
    FlyPieces(objectTemplate, canvasFrom, to, amount, 0.25f, 1.5f, sound,
              [amount, scale, flyInterval](int i, engine::GameObject& copy, engine::RectTransform& rect,
                                           engine::Sequence& sequence, engine::Vector3 end) {
                  // theta runs from 0 to pi: with five pieces the first goes straight up, the
                  // third to the right and the last straight down. The max avoids a division by
                  // zero for a single piece, which goes up.
                  const float theta =
                      std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(std::max(amount - 1, 1));
                  const float reach = 2.f * rect.Size().x * scale;
                  const engine::Vector2 at = rect.AnchoredPosition();
                  sequence.Append(engine::UiTween::AnchorPos(
                      rect, {at.x + std::sin(theta) * reach, at.y + std::cos(theta) * reach}, 0.3f));
                  sequence.Join(engine::UiTween::Scale(rect, scale, 0.3f));
                  // Half the interval is spent waiting and half flying: with 0.8 s a piece takes
                  // 0.3 + 0.4 + 0.4 = 1.1 s after its stagger.
                  sequence.AppendInterval(flyInterval / 2.f);
                  AppendSmoothMove(sequence, &copy, end.x, end.y, flyInterval / 2.f);
              });
}

void EffectDirector::LoadToShip(const engine::Prefab& objectTemplate, engine::GameObject* /*canvas*/,
                                engine::GameObject* from, engine::GameObject* to, engine::SpritePtr resourceSprite,
                                int amount, const std::string& sound) {
    // The goods hop up out of the building, then shrink into the ship.
    FlyPieces(objectTemplate, EffectPoint(from, 5.f), to, amount, 0.15f, 1.1f, sound,
              [&resourceSprite](int, engine::GameObject& copy, engine::RectTransform& rect, engine::Sequence& sequence,
                                engine::Vector3 end) {
                  // Every piece shows the same sprite, so it is copied here and not moved.
                  if (auto* image = copy.GetComponentInChildren<engine::Image>(true)) image->SetSprite(resourceSprite);
                  const engine::Vector2 at = rect.AnchoredPosition();
                  sequence.Append(engine::UiTween::AnchorPos(rect, {at.x, at.y + rect.Size().y}, 0.3f));
                  sequence.Join(engine::UiTween::Scale(rect, 1.f, 0.3f));
                  sequence.AppendInterval(0.25f);
                  AppendSmoothMove(sequence, &copy, end.x, end.y, 1.f / 6.f);
                  sequence.Join(engine::UiTween::Scale(rect, 0.2f, 0.25f));
              });
}

// ---- texts, bursts, fireworks ----

engine::GameObject* EffectDirector::CreateFlyingText(const std::string& txt, engine::SpritePtr sprite,
                                                     engine::Vector3 position, bool fixedSpeed, float localScale,
                                                     FlyUpText::OnComplete onComplete,
                                                     engine::RectTransform* uiEffectHolderOverride) {
    engine::GameObject* copy = VelmoraPoolManager::Create(flyingText, position, 0.f);
    if (!copy) return nullptr;
    if (auto* text = copy->GetComponent<FlyUpText>()) text->Init(txt, std::move(sprite), fixedSpeed, std::move(onComplete));
    engine::Transform* parent = uiEffectHolderOverride ? uiEffectHolderOverride : uiEffectHolder;
    if (auto* rect = RectOf(copy)) {
        if (parent) rect->SetParent(parent, true);
    } else if (parent) {
        copy->GetTransform()->SetParent(parent, true);
    }
    copy->GetTransform()->SetLocalScale({localScale, localScale, 0.f});
    // Set after the parent, so the text stands at position wherever the parent is.
    copy->GetTransform()->SetPosition(position);
    return copy;
}

void EffectDirector::CreateResourceBurst(engine::Vector3 position, float scale, const engine::Color& color) {
    engine::GameObject* copy = VelmoraPoolManager::Create(particleBurst, position, 0.f);
    if (!copy) return;
    if (auto* emitter = copy->GetComponentInChildren<engine::ParticleEmitter>(true))
        emitter->GetSettings().startColor = color;
    copy->GetTransform()->SetLocalScale({scale, scale, scale});
}

void EffectDirector::CreateFirework(engine::Vector3 position) {
    if (fireworks.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(fireworks.size()));
    engine::GameObject* copy = VelmoraPoolManager::Create(fireworks[static_cast<size_t>(index)], position, 0.f);
    if (!copy) return;
    // A sign of -1 mirrors the firework left to right.
    copy->GetTransform()->SetLocalScale({static_cast<float>(Util::RandomSign()), 1.f, 0.f});
}

// Gives a particle attached to parent but not yet set up: the caller has to call Init, then place
// it if it wants a position. Null means no copy, or a template without BurstParticle, whose copy
// has already gone back to the pool.
BurstParticle* EffectDirector::SpawnParticle(const engine::Prefab& particleTemplate, engine::GameObject* parent) {
    engine::GameObject* copy = VelmoraPoolManager::Create(particleTemplate, {}, 0.f);
    if (!copy) return nullptr;
    auto* particle = copy->GetComponent<BurstParticle>();
    if (!particle) {
        VelmoraPoolManager::Return(copy);
        return nullptr;
    }
    if (parent) {
        if (auto* rect = RectOf(copy)) {
            rect->SetParent(parent->GetTransform(), false);
        } else {
            copy->GetTransform()->SetParent(parent->GetTransform(), false);
        }
    }
    return particle;
}

namespace {

// Shared between the particles of one call, drawn once.
struct SharedBurst {
    // Factor on the requested life, between 0.9 and 1.1: the particles of one burst share a
    // lifetime while bursts differ from one another.
    float r;
    float scale;
};

SharedBurst DrawShared(float scaleMin, float scaleMax) {
    SharedBurst shared{};
    shared.r = engine::Random::Range(0.9f, 1.1f);
    shared.scale = engine::Random::Range(scaleMin, scaleMax);
    return shared;
}

// Call after Init, which puts the particle at anchored position (0, 0) and would undo this.
void Place(BurstParticle* particle, bool setPosition, engine::Vector3 position) {
    if (setPosition) particle->GetTransform()->SetPosition(position);
}

// Zero counts as positive, so the result is never 0 and the minimum speed built on it holds.
float SignOf(float value) { return value < 0.f ? -1.f : 1.f; }

}  // namespace

// A fountain: particles leave upwards with some sideways spread and are pulled down again. One
// settings object serves the whole burst, and only dx and dy are drawn per particle.
void EffectDirector::CreateBurstUI(float life, int amount, engine::GameObject* parent, const engine::Color& color,
                                   bool setPosition, engine::Vector3 position, float strength) {
    const SharedBurst shared = DrawShared(0.4f, 0.6f);
    BurstParticle::ParticleSettings settings;
    // Pull and launch speed both grow with strength, so for a positive strength the peak comes
    // after about 0.13 to 0.17 s: at 30, dy is 75 to 93.75 against a pull of 562.5.
    settings.gravityY = strength * 18.75f;
    settings.fadeStartTime = shared.r * life * 2.f / 3.f;
    settings.lifetime = shared.r * life;
    settings.scale = shared.scale;
    settings.color = color;
    for (int i = 0; i < amount; ++i) {
        BurstParticle* particle = SpawnParticle(uiBurstParticle, parent);
        if (!particle) continue;
        settings.dx = engine::Random::Range(-0.2f * strength, 0.2f * strength) * 10.f;
        settings.dy = engine::Random::Range(strength, 1.25f * strength) * 2.5f;
        particle->Init(settings);
        Place(particle, setPosition, position);
    }
}

void EffectDirector::CreateFireworkBurstUI(const engine::Prefab& particleTemplate, float life, int amount,
                                           engine::GameObject* parent, const engine::Color& color, bool setPosition,
                                           engine::Vector3 position, float strength) {
    const SharedBurst shared = DrawShared(0.4f, 0.6f);
    BurstParticle::ParticleSettings settings;
    settings.gravityY = strength * 7.5f;
    settings.fadeStartTime = shared.r * life * 2.f / 3.f;
    settings.lifetime = shared.r * life;
    settings.scale = shared.scale;
    settings.color = color;
    for (int i = 0; i < amount; ++i) {
        BurstParticle* particle = SpawnParticle(particleTemplate, parent);
        if (!particle) continue;
        const float u = engine::Random::Range(-strength, strength) * 5.f;
        const float w = engine::Random::Range(-strength, strength) * 5.f;
        // Adding 10 in the direction of the draw keeps slow particles moving: at strength 30 each
        // axis gets a speed between 10 and 160.
        settings.dx = u + 10.f * SignOf(u);
        settings.dy = w + 10.f * SignOf(w);
        particle->Init(settings);
        Place(particle, setPosition, position);
    }
}

// The reverse of a burst: with setPosition, particles start at rest on a circle around
// targetPosition and are pulled to its centre. Lifetime and direction are drawn for each particle,
// while the scale is shared.
void EffectDirector::CreateConvergingUI(const engine::Prefab& particleTemplate, float life, int amount,
                                        engine::GameObject* parent, const engine::Color& color, bool setPosition,
                                        engine::Vector3 targetPosition, float relativeDistance) {
    const float scale = engine::Random::Range(0.8f, 1.f);
    for (int i = 0; i < amount; ++i) {
        BurstParticle* particle = SpawnParticle(particleTemplate, parent);
        if (!particle) continue;
        const float a = engine::Random::Range(0.9f, 1.1f) * life;
        const float angle = static_cast<float>(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.f;
        // Sine goes to x and cosine to y, so 0 degrees is straight above the target.
        const float sx = std::sin(angle);
        const float cy = std::cos(angle);
        BurstParticle::ParticleSettings settings;
        settings.fadeStartTime = 0.9f * a;
        settings.lifetime = a;
        settings.scale = scale;
        settings.color = color;
        // Starting at rest, a constant pull of 2d/a² covers the distance d in exactly a seconds.
        settings.gravityX = a > 0.f ? 2.f * relativeDistance * sx / (a * a) : 0.f;
        // BurstParticle subtracts gravity from velocity, so a positive value pulls a particle that
        // starts above the target down to it. For d = 100 and a = 0.5 the full pull is 800; an a
        // of 0 gives no pull instead of a division by zero.
        settings.gravityY = a > 0.f ? 2.f * relativeDistance * cy / (a * a) : 0.f;
        particle->Init(settings);
        if (setPosition)
            particle->GetTransform()->SetPosition(
                {targetPosition.x + sx * relativeDistance, targetPosition.y + cy * relativeDistance, targetPosition.z});
    }
}

// ---- water ----

void EffectDirector::TakeWater(int waterAmount, engine::Vector3 from, engine::Vector3 to, ShipData& playerShip) {
    // The model moves at one moment; the drops below are only the picture of it.
    playerShip.AddWater(waterAmount);
    // Five drops start 0.25 s apart, from 0 to 1 s, whatever the amount of water.
    for (int i = 0; i < 5; ++i) {
        engine::Sequence sequence = engine::TweenManager::NewSequence();
        sequence.AppendInterval(0.25f * static_cast<float>(i));
        // The drop is created when its turn comes, so none waits visibly at the start point. Both
        // points are captured by value, since TakeWater has returned by then.
        sequence.AppendCallback([this, from, to] {
            engine::GameObject* copy = Spawn(waterDrop, uiEffectHolder, from);
            if (!copy) return;
            auto* drop = copy->GetComponent<FeedingApple>();
            if (!drop) {
                VelmoraPoolManager::Return(copy);
                return;
            }
            drop->rewardClip = "gainSound";
            drop->Init(to, 0.9f);
        });
        sequence.SetTarget(this).SetLifetime(GetGameObject()->Lifetime());
    }
}

}  // namespace velmora
