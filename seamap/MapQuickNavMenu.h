#pragma once
// The sea map's quick navigation list: the visited islands one filter chose, nearest first, each
// with its icon, name and distance. Hovering a line shows the island on the map; clicking it
// sets the ship sailing there or, while a caravan route is edited, picks it as the next stop.
// The list starts empty in each scene and keeps its last filter's islands, in their order, for
// the rest of it; each opening measures the distances again from the new point.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "world/IslandMapStruct.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class MapFilterMenu;
class MapWindow;

class MapQuickNavMenu : public engine::Component {
public:
    // Orders islands by their distance from a point, nearest first. The exact distance is the
    // key and the sort is stable, so islands at the same distance keep the order they had.
    struct TownRowDistanceComparer {
        engine::Vector2 referencePoint;
        bool operator()(const IslandMapStruct* a, const IslandMapStruct* b) const;
    };

    static constexpr float BASE_X = 0.f;
    static constexpr float ISLAND_X = 15.f;
    static constexpr float CITY_X = 31.f;
    static constexpr float CITY_DISTANCE_X = 147.f;
    static constexpr float LINE_HEIGHT = 30.f;
    static constexpr float SLIDE_OFFSET = 250.f;
    static constexpr const char* NOTHING_FOUND_KEY = "no_visited_islands_found";
    // Special islands: any of these buildings.
    static const std::vector<std::string>& SPECIAL_BUILDINGS();
    // The filter key that stands for all of Griette's statues.
    static constexpr const char* STATUES_FILTER = "velmora_griette_statues";

    void Show(MapWindow* window, engine::GameObject* quickNavButton, engine::Vector2 centre);
    void Close() { Close(nullptr); }
    void Close(std::function<void()> callback);
    void SelectFilter();

    void FilterOwnership(IslandMapStruct::Ownership ownership);
    void FilterByBuilding(const std::string& buildingType);
    void FilterBySpecials();
    void FilterByCities();
    // Keeps the selected line in view once the lines outgrow the list.
    void AdjustElement();

    // The island click and hover of line n.
    void IslandClick(int32_t n);
    void IslandHover(int32_t n);

    // The distance the line shows: whole map units, rounded half to even.
    static int32_t DistanceLabelValue(engine::Vector2 from, engine::Vector2 to);
    // Whether a visited island holds the building, counting every statue for the statue filter.
    static bool HoldsBuilding(IslandMapStruct& island, const std::string& buildingType);

    const std::vector<IslandMapStruct*>& SelectedIslands() const { return selectedIslands; }
    bool IsOpen() const { return open_; }

    MapWindow* mapWindow = nullptr;
    engine::GameObject* navBtn = nullptr;
    bool basePosSet = false;
    engine::Vector2 basePos;
    engine::RectTransform* listContainer = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    engine::Prefab islandLinePrefab;
    engine::Prefab cityNamePrefab;
    engine::Prefab cityDistancePrefab;
    engine::Prefab cityIconPrefab;
    bool adjustable = false;
    std::vector<IslandMapStruct*> selectedIslands;
    MapFilterMenu* mapFilter = nullptr;
    engine::ScrollRect* scrollableRect = nullptr;
    float baseHeight = 0.f;
    engine::Vector2 centerDistancePoint;
    // The dimming backdrop and the sliding panel.
    engine::GameObject* menuOverlay = nullptr;
    engine::RectTransform* slideContainer = nullptr;

protected:
    void OnEnable() override;

private:
    template <class Keep>
    void Filter(Keep keep);
    void SortByDistance();
    void Refresh();
    void ReturnLines();
    engine::GameObject* Place(const engine::Prefab& prefab, engine::RectTransform* parent, engine::Vector2 at);

    bool open_ = false;
};

}  // namespace velmora
