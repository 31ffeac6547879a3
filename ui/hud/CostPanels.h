#pragma once
// The small panels other screens fill once with a list of goods and currencies: what a building
// makes per day (ProductionBuildingDisplay) and what something costs (ResourceCostDisplays).
// Lines are pooled copies of a line template placed under the panel.
#include <span>
#include <string>

#include "core/ResourceCostHint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class CostLineItem;

// What both panels share: the header, the line template and laying lines out.
class CostPanelBase : public engine::Component {
public:
    static constexpr float LINE_SIZE = 32.f;

    engine::Label* header = nullptr;
    engine::Prefab lineItem;

protected:
    // Returns the old lines to the pool and resets the panel's scale.
    void ClearLines();
    CostLineItem* AddLine(const ResourceCostHint::ResourceCostRecord& cost, float x, float y, const std::string& text);
    float HeaderHeight() const;
    float ItemHeight() const;
    void SetHeight(float height);
};

class ProductionBuildingDisplay : public CostPanelBase {
public:
    static constexpr int itemsPerLineDefault = 2;
    static constexpr float GAP_SIZE = 6.f;

    void Init(const std::string& name, std::span<const ResourceCostHint::ResourceCostRecord> costs);

    engine::Label* subheader = nullptr;
    int itemsPerLine = itemsPerLineDefault;
};

class ResourceCostDisplays : public CostPanelBase {
public:
    void Init(const std::string& name, std::span<const ResourceCostHint::ResourceCostRecord> costs);

    int overrideLen = -1;
};

}  // namespace velmora
