/*
 * Builds three demonstration scenes around a mansion designed in code and registers each under its
 * own name. A design function fills the layers of a mansion record, the record goes onto an island
 * in a new game session, and that session becomes the active one before the display is built. The
 * plain scene stops there and shows the finished house. The two planner scenes add the interface
 * and a driver component, which opens the planner and, some frames later, puts display and window
 * into the moment to be shown. The sessions are static, so they outlast the scenes that use them.
 */
#include "island/MansionShowcase.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include <algorithm>
#include <cmath>

#include "core/ControllerEngine.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/Util.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "island/MansionDisplay.h"
#include "island/MansionTileLoader.h"
#include "island/MansionTileSelector.h"
#include "island/layout/MansionDisplayLayout.h"
#include "island/layout/MansionPlannerLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "island_mansion";
constexpr const char* kPlannerScene = "island_mansion_planner";
constexpr const char* kEditingScene = "island_mansion_editing";

// Island distances are picture pixels: the scene draws one world unit per pixel, rasterised
// finely enough for the close view, and gives the previous scales back when it ends.
class PixelUnits : public engine::Component {
public:
    // The scene builders overwrite both fields with the registry's settings. Those settings are
    // global, so without the restore the next scene would inherit this one's scales.
    float previousUnits = 100.0f;
    float previousScale = 1.0f;

protected:
    void OnDestroy() override {
        engine::SpriteRegistry::SetPixelsPerUnit(previousUnits);
        engine::SpriteRegistry::SetScale(previousScale);
    }
};

// One piece of a design: the column and row of its anchor cell, and the piece name that is hashed
// into the record.
struct Placed {
    int32_t x;
    int32_t y;
    const char* piece;
};

// Writes straight into the record, without the display's placement rules, so the tables themselves
// must be valid. The key is the cell index: {8, 10} becomes 8 * 40 + 10 = 330. A row of 40 or more
// would run into the next column, and a repeated anchor in one layer replaces the earlier piece.
void Place(MansionTileStruct& mansion, MansionTileStruct::MansionLayer layer, std::initializer_list<Placed> pieces) {
    for (const Placed& p : pieces) {
        mansion.layerTiles[layer][MansionDisplay::getArrayIdx(p.x, p.y)] = Util::GetStableHashCode(p.piece);
    }
}

// Two storeys between corner towers, a balcony over the door, columns and a garden.
void Design(MansionTileStruct& mansion) {
    using M = MansionTileStruct;
    // The rows give the storeys: walls from row 0, floor pieces at row 8, upper walls and tower
    // roofs from row 10, the remaining roofs at row 18. Moving one storey means moving everything
    // above it, in the other layers too.
    Place(mansion, M::STRUCTURE_BASICS,
          {{0, 0, "s_wall_brick"},      {8, 0, "s_wall_plaster"},   {16, 0, "s_wall_plaster"},
           {24, 0, "s_wall_plaster"},   {32, 0, "s_wall_plaster"},  {40, 0, "s_wall_plaster"},
           {48, 0, "s_wall_plaster"},   {56, 0, "s_wall_brick"},    {0, 8, "s_floor_stone"},
           {16, 8, "s_floor_stone"},    {32, 8, "s_floor_stone"},   {48, 8, "s_floor_stone"},
           {8, 10, "s_wall_wood"},      {16, 10, "s_wall_plaster"}, {24, 10, "s_wall_plaster"},
           {32, 10, "s_wall_plaster"},  {40, 10, "s_wall_plaster"}, {48, 10, "s_wall_wood"},
           {0, 10, "s_tower_roof"},     {56, 10, "s_tower_roof"},   {8, 18, "s_roof_red"},
           {24, 18, "s_roof_slate"},    {40, 18, "s_roof_red"}});
    Place(mansion, M::STRUCTURE_DECORATIONS,
          {{2, 2, "d_window_round"},  {10, 1, "d_window_tall"}, {20, 1, "d_window_tall"}, {30, 0, "d_door"},
           {42, 1, "d_window_tall"},  {52, 1, "d_window_tall"}, {58, 2, "d_window_round"},
           {11, 12, "d_window_tall"}, {19, 13, "d_window_round"}, {27, 12, "d_window_tall"},
           {35, 12, "d_window_tall"}, {43, 13, "d_window_round"}, {51, 12, "d_window_tall"},
           {14, 24, "d_chimney"},     {2, 20, "d_flag"},          {58, 20, "d_flag"}});
    // These anchors follow the other layers: the stairs at columns 24 and 34 stand either side of
    // the door at column 30, and the balcony starts at row 10 with the upper walls.
    Place(mansion, M::STRUCTURE_FACADE,
          {{24, 10, "f_balcony"}, {24, 0, "f_stairs_left_stone"}, {34, 0, "f_stairs_right_stone"},
           {28, 6, "f_awning"}});
    Place(mansion, M::FACADE_COLUMNS,
          {{7, 0, "c_column_white"}, {15, 0, "c_column_white"}, {47, 0, "c_column_white"},
           {55, 0, "c_column_white"}, {24, 13, "c_column_wood"}, {38, 13, "c_column_wood"}});
    // Each layer has its own map, so the bush at {0, 0} and the brick wall at {0, 0} share index 0
    // without replacing each other.
    Place(mansion, M::GROUND_DECOR,
          {{0, 0, "g_bush"}, {4, 0, "g_flowers"}, {12, 0, "g_lamp"}, {18, 0, "g_statue"}, {40, 0, "g_fountain"},
           {50, 0, "g_lamp"}, {60, 0, "g_bush"}, {56, 0, "g_flowers"}});
}

// A game at an island of the player's whose first building is a four-part mansion.
std::unique_ptr<GameSession> MansionGame(void (*design)(MansionTileStruct&)) {
    auto s = std::make_unique<GameSession>();
    s->currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
    // The cast holds because the line above has just created a GameMap.
    auto* map = static_cast<GameMap*>(s->currentMap.get());
    map->AddIsland(std::make_unique<IslandMapStruct>(engine::Vector2{100.f, 100.f}, 0,
                                                     IslandMapStruct::IslandType::Mansion,
                                                     IslandMapStruct::Ownership::ByPlayer));
    // The map now owns the island, so it is fetched back from the end of the list. Its id goes
    // into both the mansion and the session.
    IslandMapStruct& island = *map->islands.back();
    auto mansion = std::make_unique<MansionTileStruct>("velmora_mansion", 0, island.islandId);
    // The designs reach column 60, so they need the four-part grid of 4 * 16 = 64 columns.
    mansion->LevelUp();
    design(*mansion);
    // Ownership passes to the island and the local pointer is empty afterwards, so the design has
    // to be filled in before this. The display looks for the mansion as the island's first
    // building, so no other may be added ahead of it.
    island.AddTile(std::move(mansion));
    s->islandId = island.islandId;
    return s;
}

// Created on the first call and kept until the program ends, so the address given to ActiveSession
// stays valid when the scene is closed and opened again.
GameSession& Session() {
    static std::unique_ptr<GameSession> session = MansionGame(Design);
    return *session;
}

void Build() {
    ActiveSession::Set(&Session());
    engine::SortingLayers::Set({"Default", MansionDisplay::SORTING_LAYER});
    engine::GameObject* root = engine::GameObject::Create("MansionShowcase");
    auto* units = root->AddComponent<PixelUnits>();
    // Both values must be read before the two setters below, or the scene's own scales would be
    // restored at the end.
    units->previousUnits = engine::SpriteRegistry::PixelsPerUnit();
    units->previousScale = engine::SpriteRegistry::Scale();
    engine::SpriteRegistry::SetPixelsPerUnit(1.0f);
    engine::SpriteRegistry::SetScale(5.0f);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(78.0f);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x6c, 0xc3, 0xd5));
    cameraObject->GetTransform()->SetPosition({76.0f, 26.0f, 0.0f});

    engine::GameObject* ground = engine::GameObject::Create("Ground", root);
    ground->GetTransform()->SetPosition({76.0f, -54.5f, 0.0f});
    ground->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("mansion/showcase_ground"))
        ->SetSortingOrder(-10);

    MansionDisplayLayout::Build(root, {0.0f, 0.0f, 0.0f});
}

// The planner's scenes: a mansion of four parts with only its ground floor built, seen as the
// island scene sees it (640 x 360 world units at a whole zoom), the planner open beside it.
// Only the ground floor built: room for the next storey.
void GroundFloor(MansionTileStruct& mansion) {
    using M = MansionTileStruct;
    // No floor pieces are laid, which leaves row 8, directly above these walls, as the row where
    // the editing scene builds.
    Place(mansion, M::STRUCTURE_BASICS,
          {{0, 0, "s_wall_brick"},    {8, 0, "s_wall_plaster"},  {16, 0, "s_wall_plaster"},
           {24, 0, "s_wall_plaster"}, {32, 0, "s_wall_plaster"}, {40, 0, "s_wall_plaster"},
           {48, 0, "s_wall_plaster"}, {56, 0, "s_wall_brick"}});
    Place(mansion, M::STRUCTURE_DECORATIONS,
          {{2, 2, "d_window_round"}, {10, 1, "d_window_tall"}, {30, 0, "d_door"}, {52, 1, "d_window_tall"},
           {58, 2, "d_window_round"}});
    Place(mansion, M::GROUND_DECOR, {{0, 0, "g_bush"}, {12, 0, "g_lamp"}, {60, 0, "g_bush"}});
    // With the four bricks in the ship's hold this makes ten. Payment takes the ship's goods
    // first, so a price of seven bricks would use four from the ship and three from here.
    mansion.inventory.Add("res_brick", 6, 99);
}

GameSession& PlannerSession() {
    // Separate from the finished mansion's session, but shared by both planner scenes: a change
    // applied to the record in one would show in the other.
    static std::unique_ptr<GameSession> session = [] {
        std::unique_ptr<GameSession> s = MansionGame(GroundFloor);
        s->resources.ChangeResourceBy(ResourceHolder::GOLD, 480);
        auto ship = std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 5.f, 10.f, 1.0f, 3, 1200,
                                               30.0f);
        ship->mainShipContainer.Add("res_brick", 4, 99);
        ship->mainShipContainer.Add("res_glass", 3, 99);
        s->ships.push_back(std::move(ship));
        return s;
    }();
    return *session;
}

// Opens the planner once the scene runs and sets the moment the picture shows: the window with
// a piece under the cursor, or the placement tool halfway through a drag.
class PlannerShowcase : public engine::Component {
public:
    // Start uses both pointers without a check, so BuildPlanner has to set them before the
    // component starts.
    MansionDisplay* display = nullptr;
    MansionTileSelector* planner = nullptr;
    bool editing = false;

protected:
    void Start() override {
        // Player 0 is switched to the pad so that the cursor follows the cell coordinates set in
        // Update and not the mouse.
        if (ControllerEngine* controls = ControllerEngine::instance()) {
            controls->AssignNewControlType(0, ControllerEngine::CONTROL_TYPE::GAMEPAD);
        }
        // Recalc sets the grid rectangle and draws the mansion before the planner opens on it.
        display->Recalc();
        planner->Show(display, true);
    }
    void Update() override {
        // The counter goes up before the test, so the setup runs once, on the 24th update, after
        // 23 updates in which window and display can come up.
        if (++frames != 24) return;
        if (!editing) {
            // Two windows already placed on the ground floor, the pad cursor on the third piece.
            planner->SwitchToStructureDecorSelection();
            // This is the layer's working copy. The record keeps the applied design, and the
            // difference between the two is what gets priced.
            auto& windows = display->editingLayers[MansionTileStruct::STRUCTURE_DECORATIONS].currentTiles;
            windows[MansionDisplay::getArrayIdx(20, 2)] = Util::GetStableHashCode("d_window_round");
            windows[MansionDisplay::getArrayIdx(42, 2)] = Util::GetStableHashCode("d_window_round");
            // Writing to the map draws nothing, so the layers are redrawn to show the two windows.
            display->Refresh(true);
            // Set before CalculateCosts, which reports a changed price through this callback; the
            // other way round, the cost window would miss it.
            display->calculateCb = [p = planner] { p->ShowMansionCosts(); };
            display->CalculateCosts();
            planner->menu->SetX(2);
            return;
        }
        // The second storey going up: two walls placed, four more being dragged out.
        auto& row = planner->menu->rows;
        if (row.empty() || row[0].buttons.empty()) return;
        if (auto* button = dynamic_cast<engine::Button*>(row[0].buttons[1].Get())) button->Press();
        // Set after the button press, because starting a tool sets up the pad cursor itself.
        display->xGamepad = 48;
        display->yGamepad = 8;
        display->FinalizePendingSprites(0, 8, 8, 8);
        // Puts the display in the middle of a drag by writing its state directly. The start and
        // current cells, the pad cursor above and the preview rectangle below describe the same
        // drag from {16, 8} to {48, 8}, so they have to be changed together.
        display->xStart = 16;
        display->yStart = 8;
        display->xCurrent = 48;
        display->yCurrent = 8;
        display->btnDown = true;
        display->PopulateSelectedTiles(16, 8, 48, 8);
    }

private:
    int frames = 0;
};

// The goods catalogue for the cost window's icons, when no scene has loaded it yet.
void EnsureGoods() {
    // The static owner keeps the loader alive after this call returns. It stays empty when another
    // loader is already active.
    static std::unique_ptr<ResourceLoader> goods;
    if (!ResourceLoader::activeLoader) {
        goods = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    }
}

void BuildPlanner(bool editing) {
    // Stays open until the function returns, so it also covers the lines that set the driver's
    // fields.
    engine::BuildScope build;
    ActiveSession::Set(&PlannerSession());
    EnsureGoods();
    engine::SortingLayers::Set({"Default", MansionDisplay::SORTING_LAYER});
    engine::GameObject* root = engine::GameObject::Create("MansionPlannerShowcase");
    auto* units = root->AddComponent<PixelUnits>();
    units->previousUnits = engine::SpriteRegistry::PixelsPerUnit();
    units->previousScale = engine::SpriteRegistry::Scale();
    const engine::SizeI out = engine::Graphics::Device().OutputSize();
    // The largest whole zoom at which 640 x 360 units fit the output, and at least 1. An output of
    // 1600 x 900 gives 2.5 both ways, so 2; 800 x 600 gives the smaller of 1.25 and 1.67, so 1. An
    // output without a size also gives 1.
    const float zoom = out.width > 0 && out.height > 0
                           ? std::max(1.0f, std::floor(std::min(static_cast<float>(out.width) / 640.0f,
                                                                static_cast<float>(out.height) / 360.0f)))
                           : 1.0f;
    engine::SpriteRegistry::SetPixelsPerUnit(1.0f);
    engine::SpriteRegistry::SetScale(zoom);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetReferenceResolution(640, 360, 1.0f, true);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x6c, 0xc3, 0xd5));
    // The mansion a little right of the middle, clear of the planner on the left.
    cameraObject->GetTransform()->SetPosition({40.0f, 60.0f, -10.0f});

    // Ground across the wider view.
    for (const float x : {-244.0f, 76.0f, 396.0f}) {
        // The centres are 320 units apart, with the middle one where the plain scene has its
        // ground. The view is 640 units wide around x = 40, so it runs from -280 to 360.
        engine::GameObject* ground = engine::GameObject::Create("Ground", root);
        ground->GetTransform()->SetPosition({x, -54.5f, 0.0f});
        ground->AddComponent<engine::SpriteRenderer>(engine::SpriteRegistry::Get("mansion/showcase_ground"))
            ->SetSortingOrder(-10);
    }

    MansionDisplay* display = MansionDisplayLayout::Build(root, {0.0f, 0.0f, 0.0f});
    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    auto* driver = root->AddComponent<PlannerShowcase>();
    driver->display = display;
    driver->planner = MansionPlannerLayout::Build(canvas);
    driver->editing = editing;
}

}  // namespace

// Only ties names to builder functions. Both planner scenes use the same builder, and the flag
// decides which moment the driver sets up.
void MansionShowcase::Register() {
    engine::SceneManager::RegisterScene(kSceneName, Build);
    engine::SceneManager::RegisterScene(kPlannerScene, [] { BuildPlanner(false); });
    engine::SceneManager::RegisterScene(kEditingScene, [] { BuildPlanner(true); });
}

}  // namespace velmora
