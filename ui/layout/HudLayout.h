#pragma once
// The look of the always-visible HUD: the gold and ticket counters, the fuel gauge with the week
// picture, the week clock, the objective line and the badges of spare skill points and caravans.
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
}

namespace velmora {

class FuelInfoDisplay;
class ObjectiveInfoDisplay;
class ResourceInfoDisplay;
class UnspentSkillpointDisplay;
class UnusedCaravanDisplay;
class WeekClockIndicator;

class HudLayout {
public:
    struct Parts {
        ResourceInfoDisplay* gold = nullptr;
        ResourceInfoDisplay* tickets = nullptr;
        FuelInfoDisplay* fuel = nullptr;
        UnspentSkillpointDisplay* skillPoints = nullptr;
        UnusedCaravanDisplay* caravans = nullptr;
        ObjectiveInfoDisplay* objective = nullptr;
        WeekClockIndicator* weekClock = nullptr;
    };
    // Builds the HUD under "Hud" on the canvas root, pinned to the upper-left corner.
    static Parts Build(engine::GameObject* canvasRoot);
    // The pooled line of the production and cost panels: an icon and a label, 130 x 32.
    static engine::Prefab CostLineTemplate();
};

}  // namespace velmora
