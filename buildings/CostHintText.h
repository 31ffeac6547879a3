#pragma once
// The text of a cost hint: the hint's own text with one line per cost below it ("12 Wood").
#include <span>
#include <string>

#include "core/ResourceCostHint.h"

namespace velmora {

class CostHintText {
public:
    static std::string Compose(const std::string& text, std::span<const ResourceCostHint::ResourceCostRecord> costs);
};

}  // namespace velmora
