#pragma once
// The hover hint that prices something: a header, a text and up to three cost pictures, each
// amount coloured by whether the player can pay it. The cost lines themselves and the rule of
// what is affordable are the model's (ResourceCostHint); this only shows them.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/ResourceHolder.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "ui/effects/BasicHint.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace velmora {

class ResourceCostHintPanel : public BasicHint {
public:
    // Heights of the three pictures when all three are shown.
    static constexpr std::array<float, 3> baseYPos{-22.f, -64.f, -108.f};

    void Init(const std::string& header, const std::string& text,
              std::span<const ResourceCostHint::ResourceCostRecord> costs, const ResourceHolder& playerFunds,
              const ResourceContainer& playerResources);

    engine::Color affordableColor;
    engine::Color cannotAffordColor;
    engine::SpritePtr coinSprite;
    engine::SpritePtr ticketSprite;
    // Each picture has the amount's label among its children.
    std::vector<engine::Image*> resourceImage;
    // The text keeps its height and moves up as pictures are added below it.
    engine::RectTransform* textRect = nullptr;

private:
    void ShowLine(engine::Image& icon, const ResourceCostHint::ResourceCostRecord& cost,
                  const ResourceHolder& playerFunds, const ResourceContainer& playerResources);
};

}  // namespace velmora
