#pragma once
// The player's mansion as drawn in the island scene: the body of bought parts and, over it, the
// designed pieces of five layers on a grid of 2 x 2 world-unit cells (40 rows, 16 columns per
// part; x left to right and y bottom to top from 0; a cell's index is x * 40 + y). A redesign is
// edited in per-layer working copies, priced against the design last applied, and either
// written into the mansion record or thrown away.
//
// While the planner window runs a tool, the display edits the working copy of one layer itself:
// a cursor follows the pointer (or moves cell by cell on the pad or the movement keys), a press
// and drag spans a rectangle previewed as a lattice of pieces or as removal marks, and the
// release commits it under the layer's placement rules. Cancel drops a drag, or ends the tool.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ControllerEngine.h"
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
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"
#include "island/MansionTileLoader.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

class MansionDisplay : public engine::Component, public ObserverEngine::ObserverListener {
public:
    using TileMap = MansionTileLoader::TileMap;
    using CostRecord = ResourceCostHint::ResourceCostRecord;
    using Layer = MansionTileStruct::Layer;
    // Per column, per row: the anchor index of the piece covering the cell, or EMPTY_TILE_KEY.
    using CellMap = std::vector<std::vector<int32_t>>;
    using ControlType = ControllerEngine::CONTROL_TYPE;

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
    // Stick and key repeat of the cursor: the delay after a move, shortened once held this long.
    static constexpr float GAMEPAD_FAST_MOVE_DELAY = 0.022f;
    static constexpr float GAMEPAD_FAST_AFTER = 0.132f;
    static constexpr float AXIS_THRESHOLD = 0.33f;
    static constexpr float CAMERA_SPEED = 50.0f;
    static constexpr float CAMERA_SETTLE_DISTANCE = 5.0f;
    static constexpr float CAMERA_POINTER_DEAD_ZONE = 50.0f;
    static constexpr float DELETE_FADE_TIME = 0.5f;
    static constexpr engine::Color removalCursorColor{1.0f, 0.2f, 0.2f, 0.75f};
    static constexpr engine::Color removalMarkColor{0.8f, 0.1f, 0.1f, 0.5f};
    static constexpr engine::Color removalFrameColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Previews and marks sit this much nearer than the drawn pieces of their layer, so they are
    // seen over them whatever the pool's creation order.
    static constexpr float OVERLAY_Z = -1.0f;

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

    // ---- tools ----
    // The placement tool for one catalogue piece on a layer; doneCallback runs when Cancel ends
    // it, calculateCallback after each change of the price.
    void StartDesign(int32_t tileIdx, engine::SpritePtr sprite, MansionTileStruct::MansionLayer newDesignStage,
                     Util::VoidCallback doneCallback, Util::VoidCallback calculateCallback);
    void StartRemoval(MansionTileStruct::MansionLayer newDesignStage, Util::VoidCallback doneCallback,
                      Util::VoidCallback calculateCallback);
    void SwitchToStage(MansionTileStruct::MansionLayer newStage);
    void ResetCursorMode() { currentCursorMode = CURSOR_MODE::ADDITION; }
    CURSOR_MODE getCurrentCursorMode() const { return currentCursorMode; }
    // Ends the tool and hands control back to whoever started it.
    void GoBackToTileChoice();

    // One frame of the cursor on the pad (or the movement keys).
    void HandleGamepadNavigation();
    // One frame of the placement and removal tools; pointer is the pointer's world position.
    void HandleBuildMode(engine::Vector2 pointer);
    void HandleRemoveMode(engine::Vector2 pointer);

    // ---- cells ----
    // The column under a world x, snapped to the lattice of a picture tileWidth pixels wide and
    // held inside the grid: on the grid's right edge the point belongs to the last column.
    int32_t getTileX(float x, int32_t tileWidth) const;
    // The same for rows from the grid's bottom; the top edge belongs to the last row.
    int32_t getTileY(float y, int32_t tileHeight) const;
    // Whether a world point lies in the grid rectangle, edges included.
    bool tileSelected(engine::Vector2 point) const;

    // ---- placement rules ----
    bool canPlaceArea(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo) const;
    bool canPlaceTile(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const;
    bool hasFoundation(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo, const CellMap& area) const;
    bool isSpaceEmpty(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const;
    bool isSpaceFull(int32_t x, int32_t y, int32_t width, int32_t height, const CellMap& space) const;

    // ---- previews and commits ----
    // Previews the lattice of the piece over the rectangle; true when the area test passes.
    bool PopulateSelectedTiles(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo);
    // Drops the previews, or the removal marks (both stand in potentialSprites).
    void CancelPendingSprites();
    void FinalizePendingSprites(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo);
    void MarkTilesForDeletion(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo);
    void FillDeleteSelectorUI(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo);
    void ClearDeletionLines();
    void FinalizeDeletedSprites(int32_t xFrom, int32_t yFrom, int32_t xTo, int32_t yTo);
    engine::Routine FadeOutDeletedTiles(std::vector<engine::Handle<engine::GameObject>> marks);
    void FillStructureUI();

    // The control type the cursor follows this frame: player 0's, except that the movement keys
    // steer the cursor like a pad until the mouse moves again.
    ControlType CursorControlType() const;
    // Cells covered by a picture, and its whole pixel size: what placement and drawing go by.
    static int32_t PixelSize(float size);
    static int32_t CellsOf(int32_t pixels) { return pixels / TILE_SIZE_PX; }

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
    // The movement keys steer the cursor (mouse and keyboard only; cleared by the mouse).
    bool keyboardCursor = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The mansion record of the island being visited: its first building, when that is one.
    static MansionTileStruct* CurrentMansion();
    // The tools' shared start: the gamepad cursor, the callbacks, the cursor on top.
    void BeginTool(CURSOR_MODE mode, MansionTileStruct::MansionLayer stage, Util::VoidCallback doneCallback,
                   Util::VoidCallback calculateCallback);
    void MoveCamera(ControlType control, engine::Vector2 pointer);
    // One stick axis: a move of one cell within 0..last whenever the repeat delay has run out.
    static void StepAxis(float value, int32_t& coordinate, int32_t last, float& delay, float& holdTime,
                         bool holdEveryFrame);
    // The cursor's picture, tint and place; shown.
    void ShowCursor(const engine::SpritePtr& sprite, engine::Vector3 at);
    void ColorCursor(const engine::Color& color);
    void HideCursor();
    // A plain drawn piece under the grid frame's object: previews and removal marks.
    engine::GameObject* OverlayPiece(const engine::SpritePtr& sprite, engine::Vector3 at, const engine::Color& color,
                                     int32_t order);
    engine::GameObject* Line(engine::Vector3 at, engine::Vector3 scale, const engine::Color& color, int32_t order,
                             bool local);
    // Cancel drops a drag, or outside one ends the tool; true when it did either.
    bool CancelHandled();
    const MansionTileImage* PieceAt(int32_t anchor) const;
    int32_t LastColumn() const { return GetWidthInTiles() - 1; }

    // The frame a tool started in: the press that started it (a pad's Confirm on a piece button)
    // must not also begin a drag.
    int64_t toolStartFrame = -1;
    engine::Vector2 lastMouse{-1.0f, -1.0f};
};

}  // namespace velmora
