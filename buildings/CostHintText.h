#pragma once
// Fills a shown cost hint: its pictures coloured against the player's purse and hold, or, on a
// hint without pictures or outside a game, the text with one line per cost below it ("12 Wood").
#include <span>
#include <string>

#include "core/ResourceCostHint.h"

namespace engine {
class GameObject;
}

namespace velmora {

class CostHintText {
public:
    static std::string Compose(const std::string& text, std::span<const ResourceCostHint::ResourceCostRecord> costs);
    // The hint is what EffectDirector::ShowHint returned; nothing happens without one.
    static void Fill(engine::GameObject* hint, const std::string& header, const std::string& text,
                     std::span<const ResourceCostHint::ResourceCostRecord> costs);
};

}  // namespace velmora
