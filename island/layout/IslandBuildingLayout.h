#pragma once
// The island's building pictures as the renderer draws them: one template per building key and
// region (the building on its piece of island in the region's colour, with its tap icon and its
// walking paths), the bridges between them, and the build menu's pictures. Paths inside a
// building: Ground, Icon, Path ("visitLeft" is a second path under Path).
#include <string>
#include <vector>

#include "buildings/BuildTileMenu.h"
#include "engine/scene/Prefab.h"
#include "island/IslandChainRenderer.h"

namespace velmora {

class IslandBuildingLayout {
public:
    static constexpr const char* ART_FOLDER = "island/buildings/";
    static constexpr const char* GROUND_LAYER = "IslandGround";
    static constexpr const char* BUILDING_LAYER = "Islands";
    static constexpr const char* ICON_LAYER = "SpriteUI";
    static constexpr int REGIONS = 4;
    // The walkers' centre above the walking surface (their feet a little in front of the edge).
    static constexpr float WALK_Y = 18.0f;
    static constexpr float ICON_SCALE = 0.5f;
    static constexpr float ICON_GAP = 6.0f;
    static constexpr float GROUND_WIDTH = 160.0f;

    // Every building key an island can hold.
    static const std::vector<std::string>& BuildingKeys();
    // The renderer's pictures: per key, one template per region.
    static std::vector<IslandChainRenderer::IslandDisplay> Displays();
    static std::vector<engine::Prefab> Bridges();
    static engine::Prefab MissingBuilding();
    static std::vector<BuildTileMenu::BuildingSpriteStruct> BuildMenuPictures();
    static std::string PictureOf(const std::string& buildingKey);
    // Fills the renderer's scene data.
    static void Fill(IslandChainRenderer& renderer);
};

}  // namespace velmora
