#pragma once
// The island's figure templates: crew, captain, carried crate, three customer looks and two pack
// animals, drawn from assets/art/island. Registered once; Fill hands them to a crew renderer.
#include <vector>

#include "engine/scene/Prefab.h"

namespace velmora {

class CrewRenderer;

class FigureLayout {
public:
    static constexpr const char* CREW = "island/figure_crew";
    static constexpr const char* CAPTAIN = "island/figure_captain";
    static constexpr const char* CRATE = "island/figure_crate";
    // Seconds per walking frame.
    static constexpr float WALK_FRAME_TIME = 0.18f;
    // The hat's brim above the figure's centre.
    static constexpr float HAT_HEIGHT = 15.0f;

    static engine::Prefab Crew();
    static engine::Prefab Captain();
    static engine::Prefab Crate();
    static const std::vector<engine::Prefab>& Customers();
    static const std::vector<engine::Prefab>& PackAnimals();

    static void Fill(CrewRenderer& renderer);
};

}  // namespace velmora
