#pragma once
// The player's mansion as drawn in the island scene: the body of bought parts and, over it, the
// designed pieces of five layers on a grid of 2 x 2 world-unit cells (40 rows, 16 columns per
// part; x left to right and y bottom to top from 0; a cell's index is x * 40 + y). A redesign is
// edited in per-layer working copies, priced against the design last applied, and either
// written into the mansion record or thrown away.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "core/OrderedMap.h"
#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/ResourceHolder.h"
#include "core/Util.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "island/MansionTileLoader.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

class MansionDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    using TileMap = MansionTileLoader::TileMap;
    using CostRecord = ResourceCostHint::ResourceCostRecord;
    using Layer = MansionTileStruct::Layer;

    enum class CURSOR_MODE : int32_t { ADDITION = 0, REMOVAL = 1 };

    static constexpr const char* MANSION_CHANNEL = "mansion_updates";
    static constexpr const char* MANSION_EXPAND_MSG = "mansion_expanded";
    static constexpr int32_t EMPTY_TILE_KEY = -1;
    static constexpr int32_t TILE_SIZE_PX = 2;
    static constexpr int32_t PART_LENGTH_PX = 32;
    static constexpr float MID_PART_Y = -8.5f;
    static constexpr int32_t VERTICAL_TILE_AMOUNT = 40;
    static constexpr int32_t STRUCTURE_SORTER_ORDER = 100;
    static constexpr int32_t STRUCTURE_DECOR_SORTER_ORDER = 500;
    static constexpr int32_t FACADE_SORTER_ORDER = 1000;
    static constexpr int32_t STAIR_SORTER_ORDER = 1500;
    static constexpr int32_t GROUND_DECOR_ORDER = 2000;
    static constexpr int32_t DELETION_ORDER = 9999;
    static constexpr int32_t ALLOWED_CURSOR_DIFFERENCE = 125;
    static constexpr float GAMEPAD_MOVE_DELAY = 0.044f;
    static constexpr const char* SORTING_LAYER = "Buildings";

    // One layer of the design being edited.
    class MansionLayerEditingStruct {
    public:
        // Takes the record's map of the layer as the applied design and starts the working copy
        // from it. Without a record the layer is empty and stays so.
        MansionLayerEditingStruct(int32_t layer, const TileMap* catalogue, MansionTileStruct* record,
                                  engine::GameObject* layerContainer, int32_t order);

        // Every cell of the current grid width uncovered.
        void ClearFill();
        // The record's map becomes the working copy; editing goes on from it.
        void ApplyChanges();
        // The working copy goes back to the applied design.
        void RevertChanges();

        // Width of the cell map in columns.
        int32_t FillWidth() const { return static_cast<int32_t>(tileFill.size()); }
        // The anchor covering a cell; EMPTY_TILE_KEY for an empty cell or one outside the grid.
        int32_t FillAt(int32_t x, int32_t y) const;

        // The record's own map of this layer (the design as last applied); nullptr without a record.
        Layer* preEditTileCoordinates = nullptr;
        Layer currentTiles;
        std::vector<std::vector<int32_t>> tileFill;
        const TileMap* spriteDictionary = nullptr;
        MansionTileStruct* mansion = nullptr;
        engine::GameObject* container = nullptr;
        int32_t sortingOrder = 0;
        int32_t layerIndex = 0;
    };

    MansionDisplay() = default;

    // Grid rectangle from the grid frame's position, then everything redrawn.
    void Recalc();
    // The body again and, with refreshStructure, every layer.
    void Refresh(bool refreshStructure);
    void Receive(const ObserverEngine::ObserverMessage& message) override;

    void FillTiles(MansionLayerEditingStruct& layer);
    void ResetActiveArrays(MansionTileStruct::MansionLayer stage);

    // The price of what is new or changed in the working copies against the applied design.
    void CalculateCosts();
    bool CanAfford(const ResourceHolder& resources, const ResourceContainer& shipStorage,
                   const ResourceContainer& mansionStorage) const;
    // Pays the price: goods from the ship's hold first, the rest from the mansion's storage.
    void Purchase(ResourceHolder& resources, ResourceContainer& shipStorage, ResourceContainer& mansionStorage) const;
    bool HasMadeChanges() const { return madeChanges; }

    void ApproveRedesign();
    void CancelRedesign();
    // The planner window closed: editing state and price cleared.
    void FinalizeDesign();

    // The body's width in world units.
    float GetWidth() const;
    int32_t GetWidthInTiles() const;
    static float GetTileZeroX() { return 6.0f; }
    static float GetTileZeroY() { return 17.5f; }
    // Centre of a piece of the given pixel size anchored at cell (tx, ty).
    engine::Vector3 getTilePos(int32_t tx, int32_t ty, int32_t width, int32_t height) const;
    static int32_t getXFromIdx(int32_t index) { return index / VERTICAL_TILE_AMOUNT; }
    static int32_t getYFromIdx(int32_t index) { return index % VERTICAL_TILE_AMOUNT; }
    static int32_t getArrayIdx(int32_t x, int32_t y) { return x * VERTICAL_TILE_AMOUNT + y; }
    // Which middle-part template the part at this index uses, before wrapping by the count.
    static int32_t PartTemplateIndex(int32_t part);

    MansionLayerEditingStruct* ActiveEditingLayer() { return activeEditingLayer; }

    // Scene data.
    std::vector<engine::Prefab> mansionPartPrefabs;
    engine::GameObject* interactionButton = nullptr;
    engine::GameObject* rightPart = nullptr;
    engine::GameObject* leftPart = nullptr;
    engine::GameObject* partContainer = nullptr;
    engine::SpritePtr deletionSprite;
    engine::GameObject* structureContainer = nullptr;
    engine::GameObject* structureDecorContainer = nullptr;
    engine::GameObject* facadeContainer = nullptr;
    engine::GameObject* columnContainter = nullptr;
    engine::GameObject* groundDecorContainer = nullptr;
    engine::GameObject* emptyTileUIContainer = nullptr;
    engine::Prefab pixelPrefab;
    engine::GameObject* spriteCursor = nullptr;
    engine::Prefab drawnSpritePrefab;

    std::vector<MansionLayerEditingStruct> editingLayers;
    MansionLayerEditingStruct* activeEditingLayer = nullptr;
    // Cost id -> the price of the redesign under way, in the order the ids first came up.
    OrderedMap<std::string, CostRecord> mansionCosts;
    bool madeChanges = false;
    std::vector<engine::GameObject*> potentialSprites;
    MansionTileStruct* mansion = nullptr;

    // Editing state of the cursor and placement tools.
    engine::Vector3 targetPos;
    bool designEnabled = false;
    int32_t xStart = 0;
    int32_t yStart = 0;
    int32_t xCurrent = 0;
    int32_t yCurrent = 0;
    int32_t xGamepad = 0;
    int32_t yGamepad = 0;
    int32_t tileIndex = 0;
    engine::SpritePtr tileSprite;
    Util::VoidCallback stopCallback;
    bool uiInitialized = false;
    engine::Color placementColor{0.2f, 1.0f, 0.2f, 0.75f};
    engine::Color forbiddenPlacementColor{1.0f, 0.2f, 0.2f, 0.75f};
    engine::Color placementApprovedColor{0.1f, 0.7f, 0.1f, 0.5f};
    engine::Color placementDeniedColor{0.7f, 0.1f, 0.1f, 0.5f};

    // Called after the price changed.
    Util::VoidCallback calculateCb;
    MansionTileStruct::MansionLayer currentStage = MansionTileStruct::STRUCTURE_BASICS;
    CURSOR_MODE currentCursorMode = CURSOR_MODE::ADDITION;
    engine::Vector2 topLeft;
    engine::Vector2 bottomRight;
    std::vector<engine::GameObject*> deleteTiles;
    float holdTimeX = 0.0f;
    float holdTimeY = 0.0f;
    bool btnDown = false;
    float lastMoveDelayX = 0.0f;
    float lastMoveDelayY = 0.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    // The mansion record of the island being visited: its first building, when that is one.
    static MansionTileStruct* CurrentMansion();
};

}  // namespace velmora
