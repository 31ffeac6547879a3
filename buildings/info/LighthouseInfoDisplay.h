#pragma once
// The card of a lighthouse or a botanical garden: its name and, while it lies in ruins, what its
// restoration costs.
#include <span>
#include <string>

#include "core/ResourceCostHint.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ResourceCostDisplays;

class LighthouseInfoDisplay : public engine::Component {
public:
    static constexpr float COSTS_TOP = 45.0f;

    // No costs: the card shrinks to its name.
    void Init(const std::string& header, std::span<const ResourceCostHint::ResourceCostRecord> costs);

    engine::Label* header = nullptr;
    ResourceCostDisplays* rc = nullptr;
};

}  // namespace velmora
