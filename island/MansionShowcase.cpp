#include "island/MansionShowcase.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "core/GameSession.h"
#include "core/Util.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "island/MansionDisplay.h"
#include "island/layout/MansionDisplayLayout.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "island_mansion";

// Island distances are picture pixels: the scene draws one world unit per pixel, rasterised
// finely enough for the close view, and gives the previous scales back when it ends.
class PixelUnits : public engine::Component {
public:
    float previousUnits = 100.0f;
    float previousScale = 1.0f;

protected:
    void OnDestroy() override {
        engine::SpriteRegistry::SetPixelsPerUnit(previousUnits);
        engine::SpriteRegistry::SetScale(previousScale);
    }
};

struct Placed {
    int32_t x;
    int32_t y;
    const char* piece;
};

void Place(MansionTileStruct& mansion, MansionTileStruct::MansionLayer layer, std::initializer_list<Placed> pieces) {
    for (const Placed& p : pieces) {
        mansion.layerTiles[layer][MansionDisplay::getArrayIdx(p.x, p.y)] = Util::GetStableHashCode(p.piece);
    }
}

// Two storeys between corner towers, a balcony over the door, columns and a garden.
void Design(MansionTileStruct& mansion) {
    using M = MansionTileStruct;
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
    Place(mansion, M::STRUCTURE_FACADE,
          {{24, 10, "f_balcony"}, {24, 0, "f_stairs_left_stone"}, {34, 0, "f_stairs_right_stone"},
           {28, 6, "f_awning"}});
    Place(mansion, M::FACADE_COLUMNS,
          {{7, 0, "c_column_white"}, {15, 0, "c_column_white"}, {47, 0, "c_column_white"},
           {55, 0, "c_column_white"}, {24, 13, "c_column_wood"}, {38, 13, "c_column_wood"}});
    Place(mansion, M::GROUND_DECOR,
          {{0, 0, "g_bush"}, {4, 0, "g_flowers"}, {12, 0, "g_lamp"}, {18, 0, "g_statue"}, {40, 0, "g_fountain"},
           {50, 0, "g_lamp"}, {60, 0, "g_bush"}, {56, 0, "g_flowers"}});
}

GameSession& Session() {
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->currentMap = std::make_unique<GameMap>(4, 4, GameMap::MapSettings{});
        auto* map = static_cast<GameMap*>(s->currentMap.get());
        map->AddIsland(std::make_unique<IslandMapStruct>(engine::Vector2{100.f, 100.f}, 0,
                                                         IslandMapStruct::IslandType::City,
                                                         IslandMapStruct::Ownership::ByPlayer));
        IslandMapStruct& island = *map->islands.back();
        auto mansion = std::make_unique<MansionTileStruct>("velmora_mansion", 0, island.islandId);
        mansion->LevelUp();
        Design(*mansion);
        island.AddTile(std::move(mansion));
        s->islandId = island.islandId;
        return s;
    }();
    return *session;
}

void Build() {
    ActiveSession::Set(&Session());
    engine::GameObject* root = engine::GameObject::Create("MansionShowcase");
    auto* units = root->AddComponent<PixelUnits>();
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

}  // namespace

void MansionShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
