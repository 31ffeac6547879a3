#pragma once
// The price of the redesign under way beside the mansion planner: one row per cost line with
// its icon and "amount/owned", where owned counts the ship's hold and the mansion's store
// together for goods, or the player's gold or guild tickets. Owned below the amount shows in
// the warning colour.
#include <cstdint>
#include <string>

#include "core/OrderedMap.h"
#include "core/ResourceCostHint.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class MansionTileStruct;
class ShipData;

class MansionCostsWindow : public engine::Component {
public:
    using CostRecord = ResourceCostHint::ResourceCostRecord;
    using Costs = OrderedMap<std::string, CostRecord>;

    static constexpr int32_t PRICES_PER_ROW = 6;
    static constexpr float FIRST_ROW_Y = -55.0f;
    static constexpr float ROW_X = 25.0f;

    // Shows the window; without costs (nullptr or none) it stands empty.
    void Show(const Costs* mansionCosts, const ShipData* ship, const MansionTileStruct* mansion);
    void Hide();

    // What the player owns toward a line: goods in the hold and the store, or the currency.
    static int32_t Owned(const CostRecord& cost, const ShipData* ship, const MansionTileStruct* mansion);

    engine::RectTransform* container = nullptr;
    engine::Prefab resourceDescPrefab;
    // Shown while there is nothing to pay for.
    engine::GameObject* emptyNote = nullptr;
    engine::Color normalColor = engine::Color::FromBytes(86, 34, 72, 255);
    engine::Color insufficientColor = engine::Color::FromBytes(236, 72, 107, 255);
};

}  // namespace velmora
