#pragma once
// The town price table: one row for every town whose trade post the player has seen, with its
// distance from a map point, the weekday its post restocks and one cell per good seen priced,
// showing how cheap or dear the good is there as far as the player knows. Rows sort by distance
// or by one good's price; over the sea map a town's name plots a route to it or picks it as a
// caravan stop.
//
// The rows are built at the first opening in a scene and kept for the scene: later openings
// only re-measure the distances and re-lay the rows in their current order, so prices seen or
// changed meanwhile show at the next scene's first opening.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class GameMap;
class GamepadMultiRowMenu;
class PriceDiscovery;
class TradePostTileStruct;

class PriceComparer : public engine::Component {
public:
    // What the table asks of the sea-map window it was opened over. The window implements it;
    // the table only holds it for the opening it was given with.
    class MapWindowLink {
    public:
        virtual ~MapWindowLink() = default;
        virtual bool CaravanOfficeModeHideEnabled() const = 0;
        virtual bool HasSelectedCaravan() const = 0;
        // The window's map mode by its number (CARAVAN_ISLAND_CHOICE picks caravan stops).
        virtual int32_t GetMapMode() const = 0;
        // Centres the map on the island's icon, animated, at scale 1.
        virtual void FocusMap(int32_t islandId) = 0;
        virtual void MarkIsland(int32_t islandId) = 0;
        virtual void FocusIslandWithGamepad(int32_t islandId) = 0;
        // Plots the ship's route towards the right edge of the island's icon.
        virtual void DrawRouteTowards(int32_t islandId) = 0;
        // Makes the island the caravan route editor's active island.
        virtual void SetCaravanActiveIsland(int32_t islandId) = 0;
    };

    struct TownRowRecord {
        engine::RectTransform* rowLine = nullptr;
        int32_t distanceValue = 0;  // map units, rounded half to even
        engine::Button* cityNameButton = nullptr;
        engine::Label* cityDistanceLabel = nullptr;
        int32_t discoveredTownIndex = 0;  // into PriceDiscovery::discoveredTowns, fixed for the row
    };

    // Compare results are x - y style: negative puts x first.
    struct TownRowDistanceComparer {
        bool asc = true;
        int32_t Compare(const TownRowRecord& x, const TownRowRecord& y) const;
    };
    struct TownRowPriceComparer {
        const PriceDiscovery* pd = nullptr;
        const GameMap* map = nullptr;
        std::string currentlyComparedItem;
        bool asc = false;
        int32_t Compare(const TownRowRecord& x, const TownRowRecord& y) const;
        // The good's live price index at the row's town, -1 without a working post trading it.
        int32_t ValueOf(const TownRowRecord& row) const;
    };

    static constexpr int32_t MAP_MODE_CARAVAN_ISLAND_CHOICE = 2;
    static constexpr engine::Vector2 HIDDEN_POS{0.f, -1500.f};
    static constexpr float CLOSE_TIME = 0.33f;
    static constexpr float BASE_Y = -76.f;
    static constexpr float BASE_X = 25.f;
    static constexpr float BOTTOM_PANEL_RESOURCE_X = 230.f;
    static constexpr float RESOURCE_BASE_X = 212.f;
    static constexpr float CITY_DISTANCE_X = 168.f;
    static constexpr float PANEL_RESOCE_Y = -6.f;
    static constexpr float RESOURCE_GAP = 58.f;
    static constexpr float ROW_HEIGHT = 30.f;
    static constexpr int32_t MAX_TOWNS_IN_SCROLLBAR = 16;
    static constexpr float SCROLL_SPEED = 0.5f;
    static constexpr const char* DISTANCE_UNIT = " km";

    // Opens the table, measuring distances from the point. With a window, town names plot
    // routes or pick caravan stops on it; without one they cannot be clicked.
    void Show(engine::Vector2 measurablePoint, MapWindowLink* window);
    void Close(std::function<void()> cb);
    void CloseNoCb() { Close(nullptr); }

    void sortByDistance();
    void sortByPrice(const std::string& key);

    void ScrollUp(float amount);
    void ScrollDown(float amount);
    // direction -1 scrolls up, 1 down, by the scroll speed times the frame time.
    void ScrollGamepad(float direction);
    // Keeps the selected button in view once the rows outgrow the view.
    void AdjustElement();

    // The label text of a rounded distance in map units: a quarter of it, truncated, in km.
    static std::string DistanceText(int32_t distanceValue);
    // The distance rounded half to even, as rows keep it.
    static int32_t RoundedDistance(engine::Vector2 from, engine::Vector2 to);
    // The first trade post of the island that is not abandoned, or nullptr.
    static const TradePostTileStruct* TownPost(const GameMap* map, int32_t islandId);

    bool IsInitialized() const { return initialized; }
    // The island of a row, -1 when the price knowledge no longer has its index.
    int32_t IslandOf(const TownRowRecord& row) const;

    // Templates and pictures, from the scene data.
    engine::Prefab cityNamePrefab;
    engine::Prefab cityDistancePrefab;
    engine::Prefab priceInfoPrefab;
    engine::Prefab dayInfoPrefab;
    engine::Prefab resourceIconPrefab;
    engine::Prefab missingResourceIconPrefab;
    engine::Prefab activeCityMarkerPrefab;
    engine::Prefab darkBackgroundPrefab;
    engine::Prefab lineBackgroundPrefab;
    engine::Prefab overlayRowPrefab;
    engine::RectTransform* rightPanel = nullptr;
    engine::RectTransform* bottomPanel = nullptr;
    std::vector<engine::SpritePtr> daySprites;    // by restock day 0 to 4
    std::vector<engine::SpritePtr> priceSprites;  // by perceived price index 0 to 4
    engine::SpritePtr itemNotAvailableSprite;
    engine::RectTransform* iconRow = nullptr;
    engine::RectTransform* overlay = nullptr;  // the scrolled content, parent of every row
    engine::ScrollRect* scrollableRect = nullptr;
    // The dimming backdrop the menu stack fades, and the window that slides in and out.
    engine::GameObject* menuOverlay = nullptr;
    engine::RectTransform* slideContainer = nullptr;
    // The content's height for up to MAX_TOWNS_IN_SCROLLBAR towns, as the scene made it.
    float sceneContentHeight = 0.f;

    GamepadMultiRowMenu* menu = nullptr;  // row 0: sort buttons; rows 1 on: town names
    std::vector<engine::Button*> sortButtons;
    engine::Button* sortByDistanceButton = nullptr;
    std::vector<TownRowRecord> townRows;  // in display order
    const PriceDiscovery* priceDiscovery = nullptr;
    TownRowPriceComparer* activePriceComparer = nullptr;
    TownRowDistanceComparer* activeDistanceComparer = nullptr;
    engine::Vector2 measurableCenterPoint;
    MapWindowLink* mapWindow = nullptr;

    // Header buttons of the goods, left to right, and the goods they sort by.
    const std::vector<std::string>& Columns() const { return columns_; }
    // The price cell images of a row, in column order.
    const std::vector<engine::GameObject*>& CellsOf(const TownRowRecord& row) const;
    // The restock weekday icon, active-town marker and placeholders made at the build.
    engine::GameObject* DayIconOf(const TownRowRecord& row) const;
    engine::GameObject* MarkerOf(const TownRowRecord& row) const;
    const std::vector<engine::GameObject*>& Placeholders() const { return placeholders_; }
    int32_t StripeCount() const { return static_cast<int32_t>(stripes_.size()); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // What the build made for each row beyond the record, by discoveredTownIndex.
    struct RowParts {
        std::vector<engine::GameObject*> cells;
        engine::GameObject* dayIcon = nullptr;
        engine::GameObject* marker = nullptr;
    };

    void Build(bool clicksEnabled);
    void BuildRow(GameMap* map, int32_t townIndex, int32_t position, bool clicksEnabled);
    void MeasureDistances();
    void LayRows();
    void OnTownClick(int32_t townIndex);
    void OnTownHover(int32_t townIndex);
    int32_t IslandAt(int32_t townIndex) const;
    bool IsTopMenu() const;
    // A copy of a template in the parent, at the anchored position and scale 1.
    engine::GameObject* Place(const engine::Prefab& prefab, engine::RectTransform* parent, engine::Vector2 at) const;

    bool initialized = false;
    bool shown_ = false;
    std::vector<std::string> columns_;
    std::vector<RowParts> parts_;
    std::vector<engine::GameObject*> placeholders_;
    std::vector<engine::GameObject*> stripes_;
    TownRowPriceComparer priceComparer_;
    TownRowDistanceComparer distanceComparer_;
};

}  // namespace velmora
