#pragma once
// The mansion planner: the window over the island scene that lists the pieces of one layer at a
// time under their group headers, with a tab per layer and an eraser. Choosing a piece starts
// the display's placement tool and lowers the window until Cancel ends the tool; the cost window
// beside it keeps the price of the redesign in view. Closing buys the changes, throws them away
// or, when they cannot be paid for, offers to go back.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/Util.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "island/MansionTileLoader.h"
#include "world/records/MansionTileStruct.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class MansionCostsWindow;
class MansionDisplay;
class MansionTileImage;
class ResourceCostDisplays;

class MansionTileSelector : public engine::Component {
public:
    using Layer = MansionTileStruct::MansionLayer;
    // Group key -> (piece key -> piece), both in the order the pieces first came up.
    using TileGroups = OrderedMap<std::string, OrderedMap<int32_t, const MansionTileImage*>>;

    static constexpr int32_t TILES_PER_ROW = 5;
    static constexpr float Y_TILE_DISTANCE = 52.0f;
    static constexpr float GROUP_HEADER_HEIGHT = 44.0f;
    static constexpr float SCROLL_SPEED = 0.5f;
    // The first button's left edge in its row, and the header's room below its last row.
    static constexpr float TILE_X_OFFSET = 35.0f;
    static constexpr float HEADER_BOTTOM = 58.0f;
    static constexpr float SLIDE_DISTANCE = 250.0f;
    static constexpr float MODE_BUTTON_X = 45.0f;
    static constexpr float MODE_BUTTON_ACTIVE_X = 60.0f;
    static constexpr float MODE_BUTTON_TIME = 0.4f;
    static constexpr float OVERLAY_FADE_TIME = 0.25f;
    static constexpr float OVERLAY_ALPHA = 0.5f;
    static constexpr float PART_PREVIEW_LIMIT = 100.0f;
    static constexpr int32_t MODE_BUTTONS = 5;

    // Opens the window for a mansion display; the island scene's mansion planning calls it with
    // reset set, after recomputing the display.
    void Show(MansionDisplay* display, bool reset);

    // Bound to the window's controls.
    void SwitchToStructureSelection();
    void SwitchToStairColumnSelection();
    void SwitchToFacadeSelection();
    void SwitchToStructureDecorSelection();
    void SwitchToGroundDecorSelection();
    void SwapModeUp();
    void SwapModeDown();
    void EnableDeleteMode();
    void Close();
    // As Close; the callback runs once the window has closed when nothing had changed.
    void Close(Util::VoidCallback callback);
    void ScrollUp(float amount);
    void ScrollDown(float amount);
    void AdjustElement();

    // Given to the display: a tool ended with Cancel, and the price changed.
    void Refocus();
    void ShowMansionCosts();

    void SetStage(Layer newStage);
    // Lays the list of the layer shown out again.
    void Refresh();
    void ShowPart(const engine::SpritePtr& sprite);
    void HideOverlay();
    void ScrollGamepad(float scrollDir);
    void CloseWithCallback(Util::VoidCallback callback);

    // The enlarged picture's size for a sprite of this pixel size.
    static engine::Vector2 PartPreviewSize(engine::Vector2 spriteSize);
    // Which tab shows a layer (tabs: structure, columns, facade, decorations, ground).
    static int32_t ModeButtonOf(Layer layer);
    static Layer LayerOfModeButton(int32_t button);
    static const char* TitleKey(Layer layer);

    bool IsOpen() const { return open; }

    // Scene data.
    Layer currentStage = MansionTileStruct::STRUCTURE_BASICS;
    engine::Image* activePartTarget = nullptr;
    engine::Button* eraserButton = nullptr;
    engine::SpritePtr eraserDown;
    engine::SpritePtr eraserUp;
    std::array<engine::RectTransform*, MODE_BUTTONS> modeButtons{};
    engine::Image* referenceImage = nullptr;
    std::array<engine::SpritePtr, MODE_BUTTONS> sampleImages{};
    bool basePosSet = false;
    engine::Vector2 basePos;
    engine::Label* header = nullptr;
    ResourceCostDisplays* blockPriceHint = nullptr;
    engine::RectTransform* listContainer = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    engine::Prefab tileButtonPrefab;
    engine::Prefab sectionPrefab;
    bool adjustable = false;
    TileGroups tileGroups;
    const MansionTileLoader::TileMap* currentSelectedTileset = nullptr;
    engine::ScrollRect* scrollableRect = nullptr;
    MansionCostsWindow* mansionCostWindow = nullptr;
    float baseHeight = 0.0f;
    MansionDisplay* mansionDisplay = nullptr;
    // The dimming overlay that carries the window, and the window that slides.
    engine::GameObject* menuOverlay = nullptr;
    engine::RectTransform* menuContainer = nullptr;
    // A line of help shown while a tool runs with the window lowered.
    engine::GameObject* toolHint = nullptr;
    engine::Label* toolHintText = nullptr;
    // Switches the scene's own controls off (true) while the window is open, and on again once
    // it has closed: the island scene sets it to its controls' lock.
    std::function<void(bool)> sceneControlsLock;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The tool on the display: the window lowered and the overlay cleared.
    void LowerMenu();
    void StartRemovalTool();
    void ShowToolHint(const char* key);
    void SwitchMode(Layer layer);
    void ShowPieceHint(const MansionTileImage& piece);
    void ShowCosts(bool withPrice);
    void SetSelectionFrameShown(bool shown);
    void LockSceneControls(bool locked);
    // Asked once there are changes: buy them, throw them away or go back.
    void AskAboutChanges();

    bool open = false;
    bool closing = false;
};

}  // namespace velmora
