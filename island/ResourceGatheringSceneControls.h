#pragma once
// The island scene's input and commands: scrolls the camera along the building chain (stick,
// keys, wheel and pointer drags, with acceleration), names the building under the camera, opens
// the quick-navigation list, the action bar, the pause menu and the ship panel, fast-forwards
// the crew's work, sells the island and builds on it, and leaves for the sea. It keeps the
// action bar in step with the tutorial and the root's leave permission, and moves the tutorial
// on as its bus messages arrive. Its window references are the scene's shared windows.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ObserverEngine.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class AndroidControls;
class BottomActionMenu;
class BuildTileMenu;
class CharacterInfoMenu;
class ContainerControls;
class CurrentBuildingInfoDisplay;
class IntroDialogMenu;
class MansionTileSelector;
class NavigationMenu;
class PauseMenu;
class PriceComparer;
class Profile;
class QuestList;
class ShipInfoMenu;
class ShipModuleUpgradeMenu;

class ResourceGatheringSceneControls : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr float MAX_ACCELERATION = 400.0f;
    static constexpr int32_t BORDER_TRESHOLD = 150;
    static constexpr float AXIS_THRESHOLD = 0.33f;
    static constexpr float WHEEL_THRESHOLD = 0.1f;
    // The building under the camera is looked for this far either side.
    static constexpr float SELECTION_RANGE = 40.0f;
    static constexpr float FAST_FORWARD_SCALE = 5.0f;
    static constexpr float FF_BUTTON_FADE = 0.5f;
    static constexpr float BUILT_CAMERA_MOVE = 0.25f;
    static constexpr const char* NAVIGATION_SCENE = "NavigationScene";
    static constexpr const char* INTERFACE_OBJECT = "Canvas";

    // The controls of the loaded island scene; nullptr outside it.
    static inline ResourceGatheringSceneControls* instance = nullptr;

    // The purchase price of an island of this type (the island type's number).
    static int32_t getIslandPrice(int32_t islandType);

    void RefreshControlsMenu();
    void DisableFFButton();
    void EnableFFButton();
    void OpenIslandManagement();
    void BuildTile(const std::string& buildingKey);
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    void ShowQuickNavMenu();
    void ShowTravelMenu();
    void OnFFDown();
    void ONFFUp();
    void OnPointerDown();
    void OnPointerUp();
    int32_t getIslandPrice() const;
    void ConfirmIslandPurchase();
    void CancelIslandPurchase();
    void HideNavigationMenu();
    void BackToNavigation();
    void OpenQuestList();
    void OpenPriceComparer();
    void ShowCharacterInfoMenu();
    void CHEAT_ADD_GOLD();
    void CHEAT_ADD_TICKET();
    // Whether the pointer is inside the screen's safe area.
    bool MouseScreenCheck() const;
    // The scroll direction and strength asked for this frame.
    float GetAcceleration();
    void Accelerate();
    // Input on once the ship has docked.
    void EnableInput() { inputEnabled = true; }
    bool FFButtonShown() const;
    bool InterfaceHidden() const { return objectsHasbeenDisabled; }

    std::map<std::string, int32_t> sceneFlags;
    QuestList* questList = nullptr;
    PriceComparer* priceComparer = nullptr;
    engine::Button* ffButton = nullptr;
    bool disableControls = false;
    // The mansion planner the mansion's design option opens.
    MansionTileSelector* mansionTileSelector = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    ContainerControls* containerControls = nullptr;
    ShipInfoMenu* shipInfoMenu = nullptr;
    ShipModuleUpgradeMenu* shipUpgradeMenu = nullptr;
    NavigationMenu* navMenu = nullptr;
    engine::GameObject* quickNavButton = nullptr;
    CurrentBuildingInfoDisplay* selectedBuildingDisplay = nullptr;
    int32_t currentSelectedBuilding = -1;
    CharacterInfoMenu* characterPerkWindow = nullptr;
    BuildTileMenu* buildTileMenu = nullptr;
    IntroDialogMenu* tutorialIntroMenu = nullptr;
    PauseMenu* pauseMenu = nullptr;
    float hMoveSensitivity = 10.0f;
    float hAcceleration = 0.0f;
    bool inputEnabled = false;
    AndroidControls* androidControls = nullptr;
    float rightBorder = 0.0f;
    Profile* p = nullptr;
    BottomActionMenu* bottomActionMenu = nullptr;
    bool isMouseDown = false;
    engine::Vector2 mousePressStartPos;
    float mousePressTimeStart = 0.0f;
    engine::Vector2 mousePressCameraPos;
    std::vector<engine::Handle<engine::GameObject>> disabledObjects;
    bool objectsHasbeenDisabled = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSwipe(int32_t direction, float distance);
    void ToggleInterface();
    void ClampCamera();
    // The action bar's shown state by tutorial step and leave permission.
    bool ActionBarShown() const;
    // After a tutorial step changed by a bus message: once no menu is open, the bar and the
    // tutorial check.
    void ScheduleTutorialFollowUp();
    void LoadSea();

    bool listening_ = false;
    bool leaving_ = false;
};

}  // namespace velmora
