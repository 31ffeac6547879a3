#include "island/MansionDisplay.h"

#include <cmath>

#include "core/GameSession.h"
#include "core/VelmoraPoolManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"

namespace velmora {

namespace {

// A picture's pixel size as whole pixels, rounded half to even.
int32_t WholePixels(float size) { return static_cast<int32_t>(std::nearbyint(size)); }
// Cells covered along one side: half the whole pixels, rounded half to even.
int32_t CoveredCells(int32_t pixels) { return static_cast<int32_t>(std::nearbyint(static_cast<float>(pixels) / 2.0f)); }

}  // namespace

// ---- editing layer ----

MansionDisplay::MansionLayerEditingStruct::MansionLayerEditingStruct(int32_t layer, const TileMap* catalogue,
                                                                     MansionTileStruct* record,
                                                                     engine::GameObject* layerContainer, int32_t order)
    : spriteDictionary(catalogue), mansion(record), container(layerContainer), sortingOrder(order), layerIndex(layer) {
    if (mansion) {
        preEditTileCoordinates = &mansion->layerTiles[static_cast<size_t>(layerIndex)];
        currentTiles = *preEditTileCoordinates;
    }
    ClearFill();
}

void MansionDisplay::MansionLayerEditingStruct::ClearFill() {
    const int32_t columns = mansion ? (PART_LENGTH_PX / TILE_SIZE_PX) * mansion->partsBought : 0;
    tileFill.assign(static_cast<size_t>(std::max(columns, 0)),
                    std::vector<int32_t>(static_cast<size_t>(VERTICAL_TILE_AMOUNT), EMPTY_TILE_KEY));
}

void MansionDisplay::MansionLayerEditingStruct::ApplyChanges() {
    if (!preEditTileCoordinates) return;
    *preEditTileCoordinates = currentTiles;
    currentTiles = *preEditTileCoordinates;
}

void MansionDisplay::MansionLayerEditingStruct::RevertChanges() {
    currentTiles = preEditTileCoordinates ? *preEditTileCoordinates : Layer{};
}

int32_t MansionDisplay::MansionLayerEditingStruct::FillAt(int32_t x, int32_t y) const {
    if (x < 0 || x >= FillWidth() || y < 0 || y >= VERTICAL_TILE_AMOUNT) return EMPTY_TILE_KEY;
    return tileFill[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

// ---- display ----

MansionTileStruct* MansionDisplay::CurrentMansion() {
    GameSession* session = ActiveSession::Get();
    GameMap* map = ActiveSession::Map();
    if (!session || !map) return nullptr;
    IslandMapStruct* island = map->GetIslandWithId(session->islandId);
    if (!island || island->tiles.empty()) return nullptr;
    return dynamic_cast<MansionTileStruct*>(island->tiles.front().get());
}

void MansionDisplay::Awake() {
    mansion = CurrentMansion();
    MansionTileLoader* catalogue = MansionTileLoader::instance();
    if (catalogue) catalogue->FillMaps();
    const auto map = [catalogue](int32_t layer) { return catalogue ? &catalogue->LayerMap(layer) : nullptr; };

    editingLayers.clear();
    editingLayers.reserve(MansionTileStruct::LAYER_AMOUNT);
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_BASICS, map(MansionTileStruct::STRUCTURE_BASICS), mansion,
                               structureContainer, STRUCTURE_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_DECORATIONS,
                               map(MansionTileStruct::STRUCTURE_DECORATIONS), mansion, structureDecorContainer,
                               STRUCTURE_DECOR_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::STRUCTURE_FACADE, map(MansionTileStruct::STRUCTURE_FACADE), mansion,
                               facadeContainer, FACADE_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::FACADE_COLUMNS, map(MansionTileStruct::FACADE_COLUMNS), mansion,
                               columnContainter, STAIR_SORTER_ORDER);
    editingLayers.emplace_back(MansionTileStruct::GROUND_DECOR, map(MansionTileStruct::GROUND_DECOR), mansion,
                               groundDecorContainer, GROUND_DECOR_ORDER);

    Refresh(false);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(MANSION_CHANNEL, this);
}

void MansionDisplay::Start() { Recalc(); }

void MansionDisplay::Recalc() {
    const engine::Vector3 c = emptyTileUIContainer ? emptyTileUIContainer->GetTransform()->Position()
                                                   : GetTransform()->Position();
    const float parts = static_cast<float>(mansion ? mansion->partsBought : 0);
    topLeft = {c.x + GetTileZeroX(), c.y + GetTileZeroY() + 80.0f};
    bottomRight = {c.x + GetTileZeroX() + static_cast<float>(PART_LENGTH_PX) * parts, c.y + GetTileZeroY()};
    Refresh(true);
}

int32_t MansionDisplay::PartTemplateIndex(int32_t part) {
    const int32_t q = part / 3;
    const int32_t p = part % 3;
    switch (q % 3) {
        case 0: return part;
        case 1: return 2 - p;
        default: return p == 0 ? 3 : p;
    }
}

void MansionDisplay::Refresh(bool refreshStructure) {
    const int32_t parts = mansion ? mansion->partsBought : 0;
    const engine::Vector3 self = GetTransform()->Position();
    const float leftX = leftPart ? leftPart->GetTransform()->Position().x : self.x;
    if (partContainer) {
        Util::ReturnAllChildren(partContainer->GetTransform());
        const int32_t templates = static_cast<int32_t>(mansionPartPrefabs.size());
        for (int32_t i = 0; templates > 0 && i < parts; ++i) {
            const engine::Prefab& prefab = mansionPartPrefabs[static_cast<size_t>(PartTemplateIndex(i) % templates)];
            const engine::Vector3 at{leftX + 28.0f + static_cast<float>(PART_LENGTH_PX * i), self.y + MID_PART_Y,
                                     self.z};
            engine::GameObject* part = VelmoraPoolManager::Create(prefab, at, 0.0f);
            if (!part) continue;
            part->GetTransform()->SetParent(partContainer->GetTransform());
            if (auto* picture = part->GetComponentInChildren<engine::SpriteRenderer>()) picture->SetSortingOrder(i + 1);
        }
    }
    if (rightPart) {
        engine::Transform* right = rightPart->GetTransform();
        const engine::Vector3 was = right->Position();
        right->SetPosition({leftX + 28.0f + static_cast<float>(PART_LENGTH_PX * parts), was.y, was.z});
        if (auto* picture = rightPart->GetComponentInChildren<engine::SpriteRenderer>()) {
            picture->SetSortingOrder(parts + 2);
        }
    }
    if (refreshStructure) {
        for (MansionLayerEditingStruct& layer : editingLayers) {
            layer.ClearFill();
            FillTiles(layer);
        }
    }
    ResetActiveArrays(currentStage);
}

void MansionDisplay::FillTiles(MansionLayerEditingStruct& layer) {
    if (layer.container) Util::ReturnAllChildren(layer.container->GetTransform());
    for (const auto& [anchor, key] : layer.currentTiles) {
        const int32_t x = getXFromIdx(anchor);
        const int32_t y = getYFromIdx(anchor);
        // An anchor off the grid (a damaged or narrowed record) is kept in the design but not
        // drawn: its cells do not exist to be marked.
        if (anchor < 0 || x >= layer.FillWidth()) continue;
        if (layer.FillAt(x, y) != EMPTY_TILE_KEY) continue;
        const MansionTileImage* piece = layer.spriteDictionary ? layer.spriteDictionary->Find(key) : nullptr;
        if (!piece) continue;

        const int32_t width = piece->tileSprite ? WholePixels(piece->tileSprite->Width()) : 0;
        const int32_t height = piece->tileSprite ? WholePixels(piece->tileSprite->Height()) : 0;
        const engine::Prefab& prefab = piece->hasPrefab ? piece->alternativePrefab : drawnSpritePrefab;
        if (engine::GameObject* drawn = VelmoraPoolManager::CreateAndRescale(prefab, getTilePos(x, y, width, height), 0.0f)) {
            if (layer.container) drawn->GetTransform()->SetParent(layer.container->GetTransform());
            if (auto* picture = drawn->GetComponentInChildren<engine::SpriteRenderer>()) {
                picture->SetSprite(piece->tileSprite);
                picture->SetSortingLayerName(SORTING_LAYER);
                picture->SetSortingOrder(layer.sortingOrder);
                picture->SetColor(engine::Color::White());
            }
        }

        // Marked cells stop at the grid's edge: a piece never writes outside it.
        const int32_t columns = CoveredCells(width);
        const int32_t rows = CoveredCells(height);
        for (int32_t i = 0; i < columns && x + i < layer.FillWidth(); ++i) {
            for (int32_t j = 0; j < rows && y + j < VERTICAL_TILE_AMOUNT; ++j) {
                layer.tileFill[static_cast<size_t>(x + i)][static_cast<size_t>(y + j)] = anchor;
            }
        }
    }
}

void MansionDisplay::ResetActiveArrays(MansionTileStruct::MansionLayer stage) {
    const auto index = static_cast<size_t>(stage);
    activeEditingLayer = index < editingLayers.size() ? &editingLayers[index] : nullptr;
}

void MansionDisplay::Receive(const ObserverEngine::ObserverMessage& /*message*/) {
    // Registered on the mansion channel only; every message there (the expansion's among them)
    // changes what the body or the grid looks like.
    Refresh(true);
}

void MansionDisplay::CalculateCosts() {
    mansionCosts.clear();
    for (const MansionLayerEditingStruct& layer : editingLayers) {
        const Layer empty;
        const Layer& applied = layer.preEditTileCoordinates ? *layer.preEditTileCoordinates : empty;
        // Pieces new at their anchor, counted per piece key in the order they come up.
        OrderedMap<int32_t, int32_t> counted;
        for (const auto& [anchor, key] : layer.currentTiles) {
            const auto before = applied.find(anchor);
            if (before != applied.end() && before->second == key) continue;
            counted.GetOrAdd(key, 0) += 1;
        }
        if (applied.size() != layer.currentTiles.size()) madeChanges = true;
        for (const auto& [key, count] : counted) {
            madeChanges = true;
            const MansionTileImage* piece = layer.spriteDictionary ? layer.spriteDictionary->Find(key) : nullptr;
            // A piece the catalogue no longer knows is not drawn and costs nothing.
            if (!piece) continue;
            for (const CostRecord& cost : piece->costs) {
                mansionCosts.GetOrAdd(cost.id, CostRecord(0, cost.rType, cost.id)).AddAmount(cost.amount * count);
            }
        }
    }
    if (madeChanges && calculateCb) calculateCb();
}

bool MansionDisplay::CanAfford(const ResourceHolder& resources, const ResourceContainer& shipStorage,
                               const ResourceContainer& mansionStorage) const {
    for (const auto& [id, cost] : mansionCosts) {
        if (cost.rType == CostRecord::resType::resource) {
            if (resources.GetValue(cost.CurrencyKind()) < cost.amount) return false;
        } else if (shipStorage.CountAmount(id) + mansionStorage.CountAmount(id) < cost.amount) {
            return false;
        }
    }
    return true;
}

void MansionDisplay::Purchase(ResourceHolder& resources, ResourceContainer& shipStorage,
                              ResourceContainer& mansionStorage) const {
    for (const auto& [id, cost] : mansionCosts) {
        if (cost.rType == CostRecord::resType::resource) {
            resources.ChangeResourceBy(cost.CurrencyKind(), -cost.amount);
            continue;
        }
        const int32_t fromShip = shipStorage.RemoveItem(id, cost.amount, false);
        if (fromShip < cost.amount) mansionStorage.RemoveItem(id, cost.amount - fromShip, false);
    }
}

void MansionDisplay::ApproveRedesign() {
    for (MansionLayerEditingStruct& layer : editingLayers) layer.ApplyChanges();
    Refresh(true);
}

void MansionDisplay::CancelRedesign() {
    for (MansionLayerEditingStruct& layer : editingLayers) layer.RevertChanges();
    Refresh(true);
}

void MansionDisplay::FinalizeDesign() {
    if (interactionButton) interactionButton->SetActive(true);
    designEnabled = false;
    if (spriteCursor) spriteCursor->SetActive(false);
    if (emptyTileUIContainer) Util::ReturnAllChildren(emptyTileUIContainer->GetTransform());
    uiInitialized = false;
    mansionCosts.clear();
    madeChanges = false;
}

float MansionDisplay::GetWidth() const {
    return static_cast<float>(PART_LENGTH_PX * (mansion ? mansion->partsBought : 0) + 28);
}

int32_t MansionDisplay::GetWidthInTiles() const {
    return (PART_LENGTH_PX / TILE_SIZE_PX) * (mansion ? mansion->partsBought : 0);
}

engine::Vector3 MansionDisplay::getTilePos(int32_t tx, int32_t ty, int32_t width, int32_t height) const {
    return {topLeft.x + static_cast<float>(TILE_SIZE_PX * tx + width / 2),
            bottomRight.y + static_cast<float>(TILE_SIZE_PX * ty + height / 2), 0.0f};
}

}  // namespace velmora
