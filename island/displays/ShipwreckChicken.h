#pragma once
// The shipwreck island from the wreck to the chicken: the wreck with its debris while the crew
// waits, the cleared island, the nest, and the chicken itself growing from a chick to a hen. Its
// icon shows what the island wants next. It redraws from the record when the display starts and
// whenever wheat or an egg has been delivered.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace velmora {

class BasicAnimation;
class BuildingInteractionIcon;
class ShipWreckChickenTileStruct;

class ShipwreckChicken : public engine::Component {
public:
    // The chicken's look for a growth (0 to 15) while it grows, out of `variants` looks from chick
    // to hen: the last look is kept for the grown chicken.
    static int32_t GrowingVariant(int32_t growth, int32_t variants);

    void Refresh();
    // A heart rises over the chicken, when there is one to pet.
    void ShowHeart();
    static constexpr float HEART_HEIGHT = 24.0f;
    // The chicken shown, if any.
    engine::GameObject* Chicken() const { return walkingChicken.Get(); }
    // Which of the chicken's looks is shown; -1 for none.
    int32_t ChickenVariant() const { return chickenVariant_; }

    BuildingInteractionIcon* targetIcon = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    engine::SpritePtr normalEmpty, pressedEmpty;
    engine::SpritePtr wreckNormal, wreckPressed;
    engine::SpritePtr chickenNormal, chickenPressed;
    BasicAnimation* wreckedisle = nullptr;
    engine::GameObject* debris = nullptr;
    engine::SpritePtr wreckedClear;
    engine::SpritePtr chickenPrep;
    engine::Handle<engine::GameObject> walkingChicken;
    // One per look, from the smallest chick to the grown hen.
    std::vector<engine::Prefab> chickenTemplates;
    engine::Prefab heartEffect;

protected:
    void Start() override;

private:
    void ShowChicken(int32_t variant);
    void ShowIcon(const engine::SpritePtr& normal, const engine::SpritePtr& pressed);
    ShipWreckChickenTileStruct* Record() const;

    engine::SpritePtr islandSprite_;
    int32_t chickenVariant_ = -1;
};

}  // namespace velmora
