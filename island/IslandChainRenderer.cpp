/*
 * Lays buildings and bridges along x by moving one cursor, lastX, which rests at the right edge of
 * the last piece, less a small overlap. Init draws the island's existing records, and AddTile
 * later appends a bridge and a building through the same two methods. Ordinary buildings and
 * bridges draw their sorting orders from one shared generator as they are placed. A building built
 * during the visit also gets a rising tween and a reveal routine, which run side by side. Drawn
 * objects are kept as handles, so lookups must cope with ones that have gone.
 */
#include "island/IslandChainRenderer.h"

#include <algorithm>
#include <cctype>

#include "buildings/BuildingInteractionIcon.h"
#include "core/ObserverEngine.h"
#include "core/VelmoraPoolManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/NextFrame.h"
#include "engine/time/Time.h"
#include "engine/time/WaitForSeconds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "island/Bridge.h"
#include "island/BuildingCoordinateAdjuster.h"
#include "island/MansionDisplay.h"
#include "island/MultipathConnector.h"
#include "island/TransformTween.h"
#include "island/WaypointPathHolder.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

// The sizes are compared first because std::equal reads b for as long as a lasts. The casts matter
// too: std::tolower is undefined for negative char values.
bool SameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A missing sprite counts as zero width, so such a piece adds no width of its own to the chain.
float SpriteWidth(engine::SpriteRenderer* sprite) { return sprite ? sprite->WorldSize().x : 0.0f; }

// Where a world point shows on the interface (output pixels from the bottom-left).
engine::Vector3 InterfacePoint(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return world;
    const engine::Vector2 screen = camera->WorldToScreenPoint(world);
    // Turns a y measured from the top into one measured from the bottom: on a screen 1080 high,
    // 300 becomes 780.
    return {screen.x, engine::Canvas::ScreenSize().y - screen.y, 0.0f};
}

}  // namespace

void IslandChainRenderer::Init(IslandMapStruct* island) {
    islandOrderGenerator = SpriteOrderingGenerator(ORDER_GAP);
    activeIsland = island;
    if (!island) return;
    const size_t count = island->tiles.size();
    const int32_t biome = count > 0 ? island->tiles[0]->biome : 0;
    for (size_t i = 0; i < count; ++i) {
        AddTileToChain(island->tiles[i].get(), false);
        // Bridges go only between neighbours, so three buildings get two. They all take the first
        // building's biome.
        if (i + 1 < count) AddBridge(false, biome);
    }
    if (count == 1) firstCalculatedCameraPos = 0.0f;
}

void IslandChainRenderer::AddTile(IslandTileStruct* record, bool justBuilt) {
    // A bridge laid during the visit is always the plain one.
    AddBridge(justBuilt, 0);
    AddTileToChain(record, justBuilt);
}

// The first entry with a matching key decides, even when its picture list is empty. The biome is
// clamped into the list: with three variants, 5 takes index 2 and -1 takes index 0.
engine::Prefab IslandChainRenderer::GetTileBuilding(const std::string& buildingKey, int32_t biome) const {
    for (const IslandDisplay& display : possibleIslandSprites) {
        if (!SameKey(display.buildingType, buildingKey)) continue;
        if (display.buildingDisplay.empty()) return {};
        const int32_t last = static_cast<int32_t>(display.buildingDisplay.size()) - 1;
        return display.buildingDisplay[static_cast<size_t>(std::clamp(biome, 0, last))];
    }
    return {};
}

engine::SpriteRenderer* IslandChainRenderer::BuildingSprite(engine::GameObject* building) {
    if (!building) return nullptr;
    if (auto* own = building->GetComponent<engine::SpriteRenderer>()) return own;
    return nullptr;
}

// Creates the building at the cursor, measures its sprite, then moves it to its final place and
// advances lastX. The order matters: the fly-in at the end starts from the finished resting
// position, and the next bridge starts from the new lastX.
void IslandChainRenderer::AddTileToChain(IslandTileStruct* record, bool justBuilt) {
    if (!record) return;
    engine::Prefab buildingTemplate = GetTileBuilding(record->buildingType, record->biome);
    if (!buildingTemplate.IsValid()) {
        engine::Log::Warning("IslandRenderer.AddTileToChain - No picture for " + record->buildingType);
        buildingTemplate = missingBuilding;
    }
    const bool mansion = record->buildingType == IslandTileStruct::MANSION_IDENTIFICATOR;

    // The template's own measurements decide where it goes, before a copy exists.
    engine::GameObject* building = VelmoraPoolManager::Create(buildingTemplate, {lastX, 0.0f, 0.0f}, 0.0f);
    if (!building) {
        engine::Log::Warning("IslandRenderer.AddTileToChain - Could not draw " + record->buildingType);
        // The empty handle holds this building's place in the list, so the indexes of later
        // buildings do not shift. The cursor stays where it was.
        drawnBuildings.emplace_back();
        return;
    }
    engine::SpriteRenderer* sprite = BuildingSprite(building);
    const float width = SpriteWidth(sprite);
    float x = 0.0f;
    // An ordinary building is centred half its width past the cursor: from lastX 100, a width of
    // 80 puts it at 140, and the edge below becomes 140 + 40 - 2 = 178. The mansion is instead
    // placed a fixed gap to the right, and its edge is counted from its own x using the width
    // MansionDisplay reports.
    if (mansion) {
        x = lastX + MANSION_GAP;
    } else {
        lastX += width * 0.5f;
        x = lastX;
    }
    float y = 0.0f;
    if (auto* adjuster = building->GetComponent<BuildingCoordinateAdjuster>()) {
        y = adjuster->adjustedDrawCoordinates.y;
        // The offset is taken from both the cursor and the position, so a positive value pulls
        // this building and what follows to the left. In the example above, an offset of 10 gives
        // x 130 and an edge of 168.
        lastX -= adjuster->adjustedDrawCoordinates.x;
        x -= adjuster->adjustedDrawCoordinates.x;
        adjuster->tileId = record->tileId;
    }
    building->GetTransform()->SetPosition({x, y, 0.0f});
    // getTileWithType later finds the building through the record handed to this icon.
    if (auto* icon = building->GetComponentInChildren<BuildingInteractionIcon>(true)) icon->Init(record);

    float edge = 0.0f;
    if (mansion) {
        auto* display = building->GetComponentInChildren<MansionDisplay>(true);
        edge = x + (display ? display->GetWidth() : 0.0f);
    } else {
        if (sprite) sprite->SetSortingOrder(islandOrderGenerator.RequestNewOrder());
        edge = lastX + width * 0.5f - PICTURE_OVERLAP;
    }
    lastX = edge;
    drawnBuildings.emplace_back(building);

    if (justBuilt) {
        if (ObserverEngine* bus = ObserverEngine::instance()) {
            bus->SendGameMessage(QuestGenerator::QUEST_CHANNEL,
                                 ObserverEngine::ObserverMessage(QuestGenerator::QUEST_BUILDING_BUILT));
        }
        // The reveal waits as long as the rise lasts, so the sparkles begin about when the
        // building reaches its place.
        if (sprite) StartRoutine(BuildBuilding(sprite, TILE_FLY_IN_TIME, TILE_REVEAL_TIME, buildingMaterial, normalMaterial));
        engine::Transform* transform = building->GetTransform();
        const float restY = y;
        // The building is moved down only now, after x, y and the chain's edge have been settled;
        // the tween brings it back up to restY.
        transform->SetPosition({x, y - FLY_IN_DEPTH, 0.0f});
        // The callback runs later, when the building may be gone, so it holds a handle and checks
        // it instead of keeping the raw pointer.
        engine::Handle<engine::GameObject> handle(building);
        TransformTween::MoveY(transform, restY, TILE_FLY_IN_TIME)
            .SetEase(engine::Ease::InSine)
            .SetLifetime(building->Lifetime())
            .OnComplete([handle] {
                engine::GameObject* drawn = handle.Get();
                if (!drawn) return;
                if (auto* icon = drawn->GetComponentInChildren<BuildingInteractionIcon>(true)) icon->FadeIn();
            });
    }

    if (waypointConnector) waypointConnector->connectedPaths.emplace_back(building->GetComponent<WaypointPathHolder>());
    // Only buildings move this border; AddBridge leaves it alone, so during AddTile it changes
    // only once the new building stands.
    rightBorder = lastX;
}

void IslandChainRenderer::AddBridge(bool justBuilt, int32_t biome) {
    if (bridgeVariations.empty()) {
        engine::Log::Warning("IslandRenderer.AddBridge - No bridge pictures");
        return;
    }
    // The building to the left may shift the bridge through its own adjuster, which is why the
    // bridge must be added before the next building joins drawnBuildings.
    BuildingCoordinateAdjuster* adjuster = nullptr;
    if (!drawnBuildings.empty()) {
        if (engine::GameObject* last = drawnBuildings.back().Get()) adjuster = last->GetComponent<BuildingCoordinateAdjuster>();
    }
    // A biome past the pictures drawn takes the last one, as building pictures do.
    const int32_t lastVariant = static_cast<int32_t>(bridgeVariations.size()) - 1;
    const engine::Prefab& bridgeTemplate = bridgeVariations[static_cast<size_t>(std::clamp(biome, 0, lastVariant))];
    engine::GameObject* bridge = VelmoraPoolManager::Create(bridgeTemplate, {lastX, BRIDGE_Y, 0.0f}, 0.0f);
    if (!bridge) return;
    engine::SpriteRenderer* sprite = bridge->GetComponent<engine::SpriteRenderer>();
    const float width = SpriteWidth(sprite);
    // Same half-width steps as for a building: from 178, a bridge 50 wide with no shift is centred
    // at 203 and leaves the cursor at 203 + 25 - 2 = 226.
    lastX += width * 0.5f;
    if (adjuster) lastX += adjuster->adjustedDrawCoordinatesAfter.x;
    bridge->GetTransform()->SetPosition({lastX, BRIDGE_Y, 0.0f});
    if (sprite) sprite->SetSortingOrder(islandOrderGenerator.RequestNewOrder());
    if (justBuilt) {
        if (auto* appearing = bridge->GetComponent<Bridge>()) appearing->GradualAppear(0.0f);
    }
    lastX += width * 0.5f - PICTURE_OVERLAP;
    bridges.emplace_back(bridge);
}

// Case matters here, unlike in GetTileBuilding. Buildings without an icon, or whose icon has no
// record, are passed over.
engine::GameObject* IslandChainRenderer::getTileWithType(const std::string& buildingKey) const {
    for (const auto& handle : drawnBuildings) {
        engine::GameObject* building = handle.Get();
        if (!building) continue;
        auto* icon = building->GetComponentInChildren<BuildingInteractionIcon>(true);
        if (icon && icon->islandTile() && icon->islandTile()->buildingType == buildingKey) return building;
    }
    return nullptr;
}

// List order decides, not distance, when several buildings are in range. With a building at 100
// and a range of 20, x 119 finds it and x 120 does not.
int32_t IslandChainRenderer::GetBuildingAt(float x, float range) const {
    for (size_t i = 0; i < drawnBuildings.size(); ++i) {
        engine::GameObject* building = drawnBuildings[i].Get();
        if (!building) continue;
        const float bx = building->GetTransform()->Position().x;
        if (bx > x - range && bx < x + range) return static_cast<int32_t>(i);
    }
    return -1;
}

std::vector<engine::GameObject*> IslandChainRenderer::islandList() const {
    std::vector<engine::GameObject*> list;
    list.reserve(drawnBuildings.size());
    // Handles that have gone stay in the list as nullptr, so positions match those in
    // drawnBuildings; callers must check each entry.
    for (const auto& handle : drawnBuildings) list.push_back(handle.Get());
    return list;
}

engine::GameObject* IslandChainRenderer::DrawnBuilding(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(drawnBuildings.size())) return nullptr;
    return drawnBuildings[static_cast<size_t>(index)].Get();
}

// Runs over many frames: the wait with a sound halfway, 0.35 seconds of sparkles at full flat
// colour, then a fade over duration. The sprite may disappear during any wait, so it is held by a
// handle and checked again after waiting, before its next use.
engine::Routine IslandChainRenderer::BuildBuilding(engine::SpriteRenderer* sprite, float initialWait, float duration,
                                                   engine::MaterialPtr initialMaterial,
                                                   engine::MaterialPtr finalMaterial) {
    engine::Handle<engine::SpriteRenderer> target(sprite);
    // A private copy, so the flat colour fades on this building only.
    sprite->SetSharedMaterial(initialMaterial ? initialMaterial : std::make_shared<engine::Material>("Building"));
    sprite->SetOneColorStrength(1.0f);
    co_await engine::WaitForSeconds{initialWait * 0.5f};
    EffectSounds::Play("buildingBeingBuilt", 1.0f, 1.0f, 1.5f);
    co_await engine::WaitForSeconds{initialWait * 0.5f};

    float countdown = 0.0f;
    float sparkleTime = 0.0f;
    while (sparkleTime < 0.35f) {
        if (!target) co_return;
        sparkleTime += engine::Time::DeltaTime();
        Sparkle(target.Get(), countdown);
        co_await engine::NextFrame{};
    }
    float t = 0.0f;
    while (t < duration) {
        if (!target) co_return;
        t += engine::Time::DeltaTime();
        if (t < duration * 0.25f) Sparkle(target.Get(), countdown);
        // The flat colour fades linearly: with a duration of 1, t 0.25 leaves 0.75. The last step
        // can carry t past duration, and max keeps the strength from going below zero.
        target->SetOneColorStrength(std::max(0.0f, 1.0f - t / duration));
        co_await engine::NextFrame{};
    }
    if (!target) co_return;
    target->SetSharedMaterial(finalMaterial);
    EffectSounds::Play("buildingDoneBuilt", 0.75f, 0.8f, 0.5f);
}

// Called once a frame, but bursts at most about every 0.1 seconds. The countdown belongs to the
// caller, so the rhythm carries over from its first loop to its second; starting at 0, it lets the
// first call with any elapsed time burst at once.
void IslandChainRenderer::Sparkle(engine::SpriteRenderer* sprite, float& countdown) {
    countdown -= engine::Time::DeltaTime();
    if (countdown >= 0.0f) return;
    countdown = 0.1f;
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !director->uiEffectHolder) return;
    const float scale = mainCanvas ? mainCanvas->ScaleFactor() : 1.0f;
    director->CreateConvergingUI(director->uiBurstParticleNoGlow, 0.25f, 5, director->uiEffectHolder->GetGameObject(),
                                 engine::Color::White(), true, InterfacePoint(sprite->GetTransform()->Position()),
                                 SpriteWidth(sprite) * scale);
}

}  // namespace velmora
