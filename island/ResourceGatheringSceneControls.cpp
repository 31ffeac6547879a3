/*
 * Drives the island scene from player input. Update runs once per frame: it drops out while a menu
 * is open or controls are disabled, handles at most one button, moves the camera from last frame's
 * speed or drag anchor, then updates both for the next frame and names the building under the
 * camera. Scrolling shares hAcceleration, which GetAcceleration, Accelerate and Update all change.
 * Buying and building alter the island record first and then the bar or the renderer that reads
 * it. Bus messages advance the tutorial step, and the action bar is worked out again from that
 * step, the leave permission and the island's ownership.
 */
#include "island/ResourceGatheringSceneControls.h"

#include <algorithm>
#include <cmath>

#include "buildings/BuildTileMenu.h"
#include "buildings/BuildingInteractionIcon.h"
#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingProcessor.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/BuildingRequirements.h"
#include "buildings/NavigationMenu.h"
#include "core/AchievementWrapper.h"
#include "core/ControllerEngine.h"
#include "core/GameSession.h"
#include "core/Profile.h"
#include "core/ResourceCostHint.h"
#include "core/Settings.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "island/AndroidControls.h"
#include "island/IslandChainRenderer.h"
#include "island/IslandSettings.h"
#include "island/LocalMapScene.h"
#include "island/TransformTween.h"
#include "trade/PriceComparer.h"
#include "trade/ShipInfoMenu.h"
#include "ui/AmbientPlayer.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/PauseMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/SafeAreaInsets.h"
#include "ui/ToastPanel.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/EffectSounds.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/hud/CurrentBuildingInfoDisplay.h"
#include "ui/journal/QuestList.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/quests/MultiLayerQuest.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

namespace {

using Type = IslandMapStruct::IslandType;

// The result is a new string, so callers can join or format it freely.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

// With no active toast panel the text is dropped silently, so nothing may depend on the player
// having seen it.
void Toast(const std::string& text, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(text, positive, false);
}

// A missing menu manager counts as no menu open, so input keeps working without one.
bool MenuOpen() {
    MenuManager* menus = MenuManager::currentManager();
    return menus && menus->hasMenuOpen();
}

// Gives nullptr when there is no main camera; callers test for it before moving anything.
engine::Transform* CameraTransform() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}

// Safe-area tests, drags and the wheel check all use this one conversion, so their coordinates can
// be compared directly with each other and with Canvas::ScreenSize.
engine::Vector2 PointerOnInterface() {
    const engine::Input::Vec2 mouse = engine::Input::MousePosition();
    return engine::EventSystem::WindowToUi({mouse.x, mouse.y});
}

IslandMapStruct* ActiveIsland() { return LocalMapScene::instance ? LocalMapScene::instance->ActiveIsland() : nullptr; }

}  // namespace

// Takes the enum's number rather than an island, so a price can be had without a loaded one. Types
// without a case cost 200, and so does a number outside the enum.
int32_t ResourceGatheringSceneControls::getIslandPrice(int32_t islandType) {
    switch (static_cast<Type>(islandType)) {
        case Type::Forest: return 425;
        case Type::GemMine: return 4250;
        case Type::StoneMine: return 600;
        case Type::IronMine: return 1050;
        case Type::Apples: return 500;
        case Type::Sand: return 250;
        case Type::Wheat: return 725;
        case Type::Tea: return 950;
        case Type::Spices: return 1500;
        case Type::Mansion: return 7500;
        default: return 200;
    }
}

// Without an active island this prices type number 0 instead of failing, so a returned price does
// not prove that an island is there. ConfirmIslandPurchase checks the island separately for that
// reason.
int32_t ResourceGatheringSceneControls::getIslandPrice() const {
    IslandMapStruct* island = ActiveIsland();
    return getIslandPrice(island ? static_cast<int32_t>(island->islandType) : 0);
}

// ---- life ----

void ResourceGatheringSceneControls::Awake() {
    // Kept for LoadSea, which asks the profile whether it can save before showing the saving
    // indicator.
    p = Profile::getInstance();
    instance = this;
    // May run before the island scene has an instance or an active island; the helpers then fall
    // back to ownership 0 and leaving allowed.
    RefreshControlsMenu();
    if (ObserverEngine* bus = ObserverEngine::instance()) {
        // Receive tells messages apart by key and not by channel, so a message handled there must
        // arrive on one of these four channels.
        for (const char* channel : {"fuel", QuestGenerator::QUEST_CHANNEL, "GAME_STATE", "mail"})
            bus->AddListener(channel, this);
        listening_ = true;
    }
    if (androidControls) {
        // Swipes bypass the drag state kept by OnPointerDown and go straight to a camera tween.
        androidControls->Init([this](int32_t direction, float distance) { OnSwipe(direction, distance); });
    }
}

void ResourceGatheringSceneControls::Start() {
    Fader* fader = Fader::Get();
    // Opens the scene from black: the cover goes from opaque to clear in one second.
    // BackToNavigation runs the reverse in half a second.
    if (fader && mainCanvas) {
        fader->SetColor(engine::Color::Black());
        fader->Fade(mainCanvas->GetRectTransform(), 1.0f, 0.0f, 1.0f, true, nullptr);
    }
}

void ResourceGatheringSceneControls::OnDestroy() {
    // The static pointer is cleared just when it still names this object, so destroying old
    // controls cannot wipe the registration of newer ones.
    if (instance == this) instance = nullptr;
    // The fast-forward of crew work is this scene's; the sea runs at its own pace.
    if (engine::Time::TimeScale() > 1.0f) engine::Time::SetTimeScale(1.0f);
}

// ---- the action bar ----

bool ResourceGatheringSceneControls::ActionBarShown() const {
    // The checks depend on the numeric order of the tutorial steps. The early range is refused
    // first, then the quest steps get their own answers, and whatever remains below
    // TUTORIAL_OVER_COMPLETELY is refused. A step inserted into the enum falls into one of these
    // ranges without any change here.
    GameSession* session = ActiveSession::Get();
    if (!session) return false;
    const bool canLeave = LocalMapScene::instance ? LocalMapScene::instance->canLeave : true;
    const int32_t step = session->tutorialStep;
    if (step <= GameSession::VISIT_MARKET) return false;
    if (step == GameSession::COMPLETE_QUEST) return canLeave;
    if (step == GameSession::COMPLETE_QUEST_LANDED || step == GameSession::COMPLETE_QUEST_WAITING) {
        IslandMapStruct* island = ActiveIsland();
        // An empty quest list, a null first quest or no active island counts as not being at the
        // target, which leaves the decision to canLeave. On the target island itself the bar stays
        // hidden even when leaving is allowed.
        const bool atTarget = !session->questList.empty() && session->questList.front() && island &&
                              session->questList.front()->GetTargetIslandId() == island->islandId;
        return atTarget ? false : canLeave;
    }
    if (step < GameSession::TUTORIAL_OVER_COMPLETELY) return false;
    return canLeave;
}

// Must be called again after a change to the tutorial step, canLeave, the active island or its
// ownership, because the bar is handed plain values here and this class does not poll them.
void ResourceGatheringSceneControls::RefreshControlsMenu() {
    if (!bottomActionMenu) return;
    IslandMapStruct* island = ActiveIsland();
    const int32_t ownership = island ? static_cast<int32_t>(island->ownership) : 0;
    // A mansion island takes no further buildings from the bar; a missing island is treated as one
    // that does.
    const bool canAddBuildings = !island || island->islandType != Type::Mansion;
    bottomActionMenu->Refresh(ActionBarShown(), ownership, false, false, canAddBuildings, false);
}

// ---- fast-forward ----

bool ResourceGatheringSceneControls::FFButtonShown() const {
    return ffButton && ffButton->GetGameObject()->IsActiveInHierarchy();
}

// The speed is reset before the button goes, because Update handles the release of the cancel
// button just while this button is shown. Hiding it during a hold would otherwise leave the scene
// running at five times speed.
void ResourceGatheringSceneControls::DisableFFButton() {
    engine::Time::SetTimeScale(1.0f);
    if (ffButton) ffButton->GetGameObject()->SetActive(false);
}

void ResourceGatheringSceneControls::EnableFFButton() {
    if (!ffButton) return;
    // The object is activated before its image is looked up and faded. Alpha starts from 0 on each
    // call, so calling this on a visible button makes it fade in again.
    ffButton->GetGameObject()->SetActive(true);
    if (auto* image = ffButton->GetComponent<engine::Image>()) {
        image->SetAlpha(0.0f);
        engine::UiTween::Fade(*image, 1.0f, FF_BUTTON_FADE);
    }
}

// One press has two meanings: with the ship docked it speeds time up until release, and before
// that it cuts the docking animation short. In the second case the time scale is untouched.
void ResourceGatheringSceneControls::OnFFDown() {
    if (LocalMapScene::instance && LocalMapScene::instance->ShipIsDocked()) {
        engine::Time::SetTimeScale(FAST_FORWARD_SCALE);
    } else if (LocalMapScene::instance) {
        LocalMapScene::instance->StopDockingAnimation();
    }
}

void ResourceGatheringSceneControls::ONFFUp() { engine::Time::SetTimeScale(1.0f); }

// ---- windows ----

void ResourceGatheringSceneControls::HideNavigationMenu() {
    if (bottomActionMenu) bottomActionMenu->Hide(false);
}

void ResourceGatheringSceneControls::OpenQuestList() {
    if (questList) questList->Show();
}

void ResourceGatheringSceneControls::ShowCharacterInfoMenu() {
    if (characterPerkWindow) characterPerkWindow->Show();
}

void ResourceGatheringSceneControls::OpenPriceComparer() {
    if (LocalMapScene::instance) LocalMapScene::instance->StopDockingAnimation();
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // No sea-map window stands in the island scene, so town names plot nothing here.
    if (priceComparer && ship) priceComparer->Show(ship->mapPosition, nullptr);
}

// The docking animation is stopped even when the menu then cannot open. The button is hidden after
// the null checks, so a failed call leaves it on screen, and it is passed to the menu together
// with the renderer.
void ResourceGatheringSceneControls::ShowQuickNavMenu() {
    if (LocalMapScene::instance) LocalMapScene::instance->StopDockingAnimation();
    if (!navMenu || !LocalMapScene::instance || !LocalMapScene::instance->islandRenderer) return;
    if (quickNavButton) quickNavButton->SetActive(false);
    navMenu->Show(LocalMapScene::instance->islandRenderer, quickNavButton);
}

void ResourceGatheringSceneControls::ShowTravelMenu() {
    if (LocalMapScene::instance) LocalMapScene::instance->StopDockingAnimation();
    if (bottomActionMenu) bottomActionMenu->Show();
}

// ---- pointer ----

bool ResourceGatheringSceneControls::MouseScreenCheck() const {
    const engine::Vector2 pointer = PointerOnInterface();
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    if (SafeAreaInsets* insets = SafeAreaInsets::Current(); insets && insets->HasSafeArea()) {
        // The bands are in interface units; the pointer is in output pixels.
        const float scale = mainCanvas ? mainCanvas->ScaleFactor() : 1.0f;
        left = insets->UnsafeLeftWidth() * scale;
        right = insets->UnsafeRightWidth() * scale;
        top = insets->UnsafeTopHeight() * scale;
        bottom = insets->UnsafeBotHeight() * scale;
    }
    return pointer.x >= left && pointer.x <= screen.x - right && pointer.y >= bottom && pointer.y <= screen.y - top;
}

// Records the anchor of a drag: where the pointer and the camera were at the same moment. Update
// calls this again on each docked frame while the button is held, so the anchor moves along with
// the drag and a drag is the sum of small steps.
void ResourceGatheringSceneControls::OnPointerDown() {
    if (disableControls || MenuOpen()) return;
    isMouseDown = true;
    mousePressStartPos = PointerOnInterface();
    mousePressTimeStart = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (engine::Transform* camera = CameraTransform()) {
        const engine::Vector3 c = camera->Position();
        mousePressCameraPos = {c.x, c.y};
    }
}

void ResourceGatheringSceneControls::OnPointerUp() {
    // An early exit here does not leave a drag hanging, since Update clears isMouseDown itself
    // while controls are disabled.
    if (disableControls) return;
    isMouseDown = false;
}

void ResourceGatheringSceneControls::OnSwipe(int32_t, float distance) {
    if (MenuOpen()) return;
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    // The sign of the distance decides the way: a swipe of 100 moves the camera 85 to the left in
    // a quarter of a second, and one of -100 moves it 85 to the right.
    TransformTween::MoveX(camera, camera->Position().x - 0.85f * distance, 0.25f);
}

// ---- scrolling ----

float ResourceGatheringSceneControls::GetAcceleration() {
    // The movement axis wins; the scroll axis is read when the first is below 0.33. This method
    // also changes hAcceleration when the wheel turns, so a second call in the same frame would
    // count the wheel twice.
    float axis = engine::Input::GetAxis(PlayerInputAxes::GetHMovementAxis());
    if (std::fabs(axis) < AXIS_THRESHOLD) axis = engine::Input::GetAxis(PlayerInputAxes::GetHScrollAxis());
    const Settings& settings = IslandSettings::Current();
    ControllerEngine* controllers = ControllerEngine::existingInstance();
    const bool mouseMode = controllers && controllers->activeControllerType(0) ==
                                              ControllerEngine::CONTROL_TYPE::MOUSE_AND_KEYBOARD;
    if (std::fabs(axis) < AXIS_THRESHOLD && mouseMode) {
        const engine::Vector2 pointer = PointerOnInterface();
        const engine::Vector2 screen = engine::Canvas::ScreenSize();
        // A pointer outside the window ends the request with 0, so neither the wheel nor a faint
        // stick tilt scrolls the island then.
        if (pointer.x < 0.0f || pointer.y < 0.0f || pointer.x > screen.x || pointer.y > screen.y) return 0.0f;
        const float wheel = engine::Input::MouseWheel().y;
        if (std::fabs(wheel) > WHEEL_THRESHOLD) {
            // The wheel builds up speed here because Update moves the camera by the speed it finds
            // right after this call. The returned value carries the direction and the wheel
            // sensitivity, and it skips the fixed-speed rounding below.
            hAcceleration += std::fabs(wheel);
            const float sensitivity = static_cast<float>(settings.mouseScrollwheelSensitivity);
            return wheel >= 0.0f ? sensitivity : -sensitivity;
        }
    }
    if (settings.fixedIslandScrollSpeed) {
        // Fixed speed reduces the axis to -1, 0 or 1: a tilt of -0.5 gives -1 and one of 0.2 gives
        // 0.
        if (std::fabs(axis) < AXIS_THRESHOLD) return 0.0f;
        return axis > 0.0f ? 1.0f : -1.0f;
    }
    // The raw axis may lie under the threshold. It still steers the camera while speed is left
    // over, but Update does not accelerate on it.
    return axis;
}

void ResourceGatheringSceneControls::Accelerate() {
    if (IslandSettings::Current().fixedIslandScrollSpeed) {
        hAcceleration = MAX_ACCELERATION;
        return;
    }
    // Growth is mostly exponential, and the small added term gets it off zero. At 60 frames a
    // second the speed goes 0, 0.037, 0.077, 0.121, so it passes the 0.1 that Update needs for
    // moving after three frames, and std::min stops it at 400.
    if (hAcceleration < MAX_ACCELERATION) {
        hAcceleration = std::min(MAX_ACCELERATION, (hAcceleration + 2.0f * engine::Time::DeltaTime()) * 1.1f);
    }
}

void ResourceGatheringSceneControls::ClampCamera() {
    engine::Transform* camera = CameraTransform();
    if (!camera) return;
    engine::Vector3 c = camera->Position();
    // The camera may go 150 past the last border but not left of 0: with a rightBorder of 600 the
    // range is 0 to 750. BuildTile refreshes rightBorder after adding a building, as the old limit
    // would keep the camera from the new one.
    c.x = std::clamp(c.x, 0.0f, rightBorder + static_cast<float>(BORDER_TRESHOLD));
    camera->SetPosition(c);
}

void ResourceGatheringSceneControls::Update() {
    if (MenuOpen() || disableControls) {
        // Dropping the drag here means that closing a menu does not resume it from an outdated
        // anchor, which would make the camera jump.
        isMouseDown = false;
        return;
    }
    LocalMapScene* scene = LocalMapScene::instance;
    // True implies that scene is not null; the branches below rely on that.
    const bool docked = scene && scene->ShipIsDocked();

    // Buttons: the first one pressed acts.
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetXSpecialButtonName())) {
        ShowQuickNavMenu();
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetPauseButtonName())) {
        if (pauseMenu) pauseMenu->Show();
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) {
        if (ActionBarShown()) ShowTravelMenu();
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetConfirmButtonName()) &&
               currentSelectedBuilding >= 0) {
        if (docked) {
            engine::GameObject* building =
                scene && scene->islandRenderer ? scene->islandRenderer->DrawnBuilding(currentSelectedBuilding) : nullptr;
            if (auto* icon = building ? building->GetComponentInChildren<BuildingInteractionIcon>(true) : nullptr)
                icon->OnTap();
        } else if (scene) {
            scene->StopDockingAnimation();
        }
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetR1SpecialName())) {
        GameSession* session = ActiveSession::Get();
        if (shipInfoMenu && session && session->getPlayerShip()) shipInfoMenu->Show(session->getPlayerShip());
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetCancelButtonName()) && FFButtonShown()) {
        // Cancel works as a hold: this press starts the fast-forward and the release in the next
        // branch ends it.
        OnFFDown();
    } else if (engine::Input::GetButtonUp(PlayerInputAxes::GetCancelButtonName()) && FFButtonShown()) {
        engine::Time::SetTimeScale(1.0f);
    }
    // A button may have opened a window: it takes the input from here.
    if (MenuOpen()) return;

    const float a = GetAcceleration();
    const Settings& settings = IslandSettings::Current();
    const float sensitivity = static_cast<float>(settings.islandScrollSensitivity);
    engine::Transform* camera = CameraTransform();
    // Speed comes from the end of the previous frame, and scrolling takes precedence: a drag waits
    // until the speed has run down to 0.1 or less. With a full axis, speed 400, base 10,
    // sensitivity 1 and a frame of 0.02 s, the camera moves 410 * 0.02 = 8.2.
    if (camera && std::fabs(hAcceleration) > 0.1f) {
        engine::Vector3 c = camera->Position();
        c.x += a * ((hMoveSensitivity + hAcceleration) * engine::Time::DeltaTime()) * sensitivity;
        camera->SetPosition(c);
        ClampCamera();
    } else if (camera && isMouseDown && MouseScreenCheck()) {
        hAcceleration = 0.0f;
        engine::Vector3 c = camera->Position();
        // The camera moves against the pointer, so the island seems to follow it. Pulling 100 to
        // the left at sensitivity 5 puts the camera 50 to the right of its anchor.
        c.x = mousePressCameraPos.x + (mousePressStartPos.x - PointerOnInterface().x) * sensitivity / 10.0f;
        camera->SetPosition(c);
        ClampCamera();
    }

    // This has to come after the camera move: OnPointerDown sets a new anchor, and doing so
    // earlier would make the drag distance 0 on each frame.
    if (docked) {
        if (a > AXIS_THRESHOLD || a < -AXIS_THRESHOLD) {
            Accelerate();
        } else {
            // Braking takes away half the speed but at least 40 per frame, so it reaches exactly
            // zero instead of creeping towards it: 400, 200, 100, 50, 10, 0.
            hAcceleration = std::max(0.0f, hAcceleration - std::max(40.0f, hAcceleration * 0.5f));
        }
        const bool overInterface = engine::EventSystem::Current().IsPointerOverUi();
        // A press that begins over the interface starts no drag, while one already running may
        // pass over it. Releasing the button or leaving the safe area ends the drag.
        if (engine::Input::GetMouseButton(engine::MouseButton::Left) && MouseScreenCheck() &&
            (isMouseDown || !overInterface)) {
            OnPointerDown();
        } else if (!disableControls) {
            isMouseDown = false;
        }
    }

    if (scene && scene->islandRenderer && camera) {
        const int32_t b = scene->islandRenderer->GetBuildingAt(camera->Position().x, SELECTION_RANGE);
        // The display is touched on a change of building alone, so it is not reopened each frame.
        // The number -1 stands for no building; others index the island's tiles and are checked
        // against their count first.
        if (b != currentSelectedBuilding) {
            IslandMapStruct* island = scene->ActiveIsland();
            if (selectedBuildingDisplay) {
                if (b == -1) {
                    selectedBuildingDisplay->Close();
                } else if (island && b < static_cast<int32_t>(island->tiles.size())) {
                    selectedBuildingDisplay->Open(BuildingProcessor::FormatTitle(*island->tiles[static_cast<size_t>(b)]));
                }
            }
            currentSelectedBuilding = b;
        }
    }

    // H must be the key that goes down while both Ctrl keys are held, so holding the combination
    // toggles once.
    if (engine::Input::GetKeyDown(SDL_SCANCODE_H) && engine::Input::GetKey(SDL_SCANCODE_LCTRL) &&
        engine::Input::GetKey(SDL_SCANCODE_RCTRL)) {
        ToggleInterface();
    }
}

// Hidden objects are remembered through handles, so those destroyed in the meantime are skipped on
// the way back. The captain is looked up anew on each call and kept out of the list.
void ResourceGatheringSceneControls::ToggleInterface() {
    LocalMapScene* scene = LocalMapScene::instance;
    engine::GameObject* captain = scene ? scene->sceneCaptain.Get() : nullptr;
    if (!objectsHasbeenDisabled) {
        if (engine::GameObject* canvas = engine::GameObject::Find(INTERFACE_OBJECT)) {
            canvas->SetActive(false);
            disabledObjects.emplace_back(canvas);
        }
        for (BuildingInteractionIcon* icon : engine::SceneManager::FindObjectsOfType<BuildingInteractionIcon>()) {
            icon->GetGameObject()->SetActive(false);
            disabledObjects.emplace_back(icon->GetGameObject());
        }
        if (captain) captain->SetActive(false);
        objectsHasbeenDisabled = true;
        return;
    }
    for (const auto& hidden : disabledObjects)
        if (engine::GameObject* object = hidden.Get()) object->SetActive(true);
    disabledObjects.clear();
    if (captain) captain->SetActive(true);
    objectsHasbeenDisabled = false;
}

// ---- buying and building ----

void ResourceGatheringSceneControls::OpenIslandManagement() {
    if (LocalMapScene::instance) LocalMapScene::instance->StopDockingAnimation();
    if (bottomActionMenu) bottomActionMenu->Hide(true);
    IslandMapStruct* island = ActiveIsland();
    if (!island) return;
    // The same command serves two purposes: an island the player owns opens the building list,
    // whose choice goes to BuildTile, and any other ownership leads to the purchase question.
    if (island->ownership == IslandMapStruct::Ownership::ByPlayer) {
        if (buildTileMenu) buildTileMenu->Show([this](const std::string& key) { BuildTile(key); });
        return;
    }
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    dialog->Show(UiText::Format(T("purchase_island_message"), {std::to_string(getIslandPrice())}),
                 T("confirm_purchase"), T("cancel_purchase"), [this] { ConfirmIslandPurchase(); },
                 [this] { CancelIslandPurchase(); }, true);
}

void ResourceGatheringSceneControls::ConfirmIslandPurchase() {
    GameSession* session = ActiveSession::Get();
    IslandMapStruct* island = ActiveIsland();
    const int32_t price = getIslandPrice();
    // The money is tested on confirmation and not when the question opens, so a player who is
    // short still sees the price and gets the refusal here.
    if (session && island && session->resources.HasMoney(price)) {
        EffectSounds::Play("purchaseDoneSound", 1.0f, 1.0f, 0.15f);
        session->resources.ChangeMoneyBy(-price);
        // Ownership changes before the refresh because the bar reads it from the island. The quest
        // message sent afterwards is on a channel this class listens to, so Receive passes it on
        // to the plot quests.
        island->ownership = IslandMapStruct::Ownership::ByPlayer;
        RefreshControlsMenu();
        AchievementWrapper::Complete(AchievementWrapper::AType::BOUGHT_AN_ISLAND);
        if (ObserverEngine* bus = ObserverEngine::instance())
            bus->SendGameMessage(QuestGenerator::QUEST_CHANNEL,
                                 ObserverEngine::ObserverMessage(QuestGenerator::QUEST_ISLAND_PURCHASED));
    } else {
        Toast(T("cant_afford_to_purchase_this_island"), false);
    }
    // Closes the interaction panel after success and refusal alike; the dialog's cancel choice
    // uses the same method.
    CancelIslandPurchase();
}

void ResourceGatheringSceneControls::CancelIslandPurchase() {
    BuildingInteractionMenu* panel = BuildingInteractionMenu::activeMenu.Get();
    if (panel && panel->IsShowing()) panel->CloseMenuNoCallback();
}

void ResourceGatheringSceneControls::BuildTile(const std::string& buildingKey) {
    const auto& table = BuildingRequirements::POSSIBLE_BUILDINGS();
    const BuildingRequirements* requirements = table.Find(buildingKey);
    if (!requirements) return;
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    IslandMapStruct* island = ActiveIsland();
    if (!session || !ship || !island) return;
    // Costs may be met from the session's resources and the ship's main container together, so
    // both are passed to the check and to the purchase.
    if (!ResourceCostHint::CanAfford(requirements->costs, session->resources, ship->mainShipContainer)) {
        Toast(T("cant_afford_building"), false);
        return;
    }
    ResourceCostHint::Purchase(requirements->costs, session->resources, ship->mainShipContainer);
    if (buildTileMenu) buildTileMenu->Close();
    std::unique_ptr<IslandTileStruct> record = BuildingProcessorFactory::CreateTileStruct(buildingKey, 0, island->islandId);
    if (!record) return;
    // The plain pointer is taken before the move, which empties record. From then on the island
    // owns the tile, and the renderer is given that same object.
    IslandTileStruct* added = record.get();
    island->AddTile(std::move(record));
    IslandChainRenderer* renderer = LocalMapScene::instance ? LocalMapScene::instance->islandRenderer : nullptr;
    if (!renderer) return;
    renderer->AddTile(added, true);
    rightBorder = renderer->rightBorder;
    engine::GameObject* built = renderer->DrawnBuilding(added->tileId);
    engine::Transform* camera = CameraTransform();
    // The tile is already part of the island here; without a drawn building or a camera just the
    // camera move is left out.
    if (!built || !camera) return;
    TransformTween::MoveX(camera, built->GetTransform()->Position().x, BUILT_CAMERA_MOVE);
}

// ---- leaving ----

void ResourceGatheringSceneControls::BackToNavigation() {
    GameSession* session = ActiveSession::Get();
    if (!session || leaving_) return;
    if (session->tutorialStep < GameSession::GET_GUILD_TASK_WAIT) {
        Toast(T("complete_uncles_task_first"), false);
        return;
    }
    ShipData* ship = session->getPlayerShip();
    IslandMapStruct* island = ActiveIsland();
    // An empty ship is held back where the island has a fuel depot. Without a depot it may leave,
    // since waiting there would not help.
    if (ship && !ship->hasFuel() && island && island->HasTile(IslandTileStruct::FUEL_DEPOT_IDENTIFICATOR)) {
        Toast(T("refuel_first"), false);
        return;
    }
    // Set once and not reset, so further presses during the fade cannot start a second scene load.
    leaving_ = true;
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
    UiSounds::FadeOutMusic(0.5f);
    if (AmbientPlayer* ambience = AmbientPlayer::instance()) ambience->FadeOutSounds(false);
    Fader* fader = Fader::Get();
    if (!fader || !mainCanvas) {
        LoadSea();
        return;
    }
    fader->SetColor(engine::Color::Black());
    // The fade ends half a second later, when these controls may be gone; the handle then gives
    // nullptr and nothing is loaded.
    engine::Handle<ResourceGatheringSceneControls> self(this);
    fader->Fade(mainCanvas->GetRectTransform(), 0.0f, 1.0f, 0.5f, true, [self] {
        if (ResourceGatheringSceneControls* controls = self.Get()) controls->LoadSea();
    });
}

void ResourceGatheringSceneControls::LoadSea() {
    if (p && p->CanSave()) LoadingIndicator::Show(T("saving"), -1.0f);
    engine::SceneManager::LoadSceneAsync(NAVIGATION_SCENE);
}

// ---- the bus ----

void ResourceGatheringSceneControls::ScheduleTutorialFollowUp() {
    // Captures nothing and looks both instances up when it runs, because the scene may have
    // changed while a menu was open. The bar is refreshed before the tutorial check.
    MenuManager::ScheduleOpen([] {
        ResourceGatheringSceneControls* controls = ResourceGatheringSceneControls::instance;
        if (controls) controls->RefreshControlsMenu();
        if (LocalMapScene::instance) LocalMapScene::instance->CheckShowTutorial();
    });
}

void ResourceGatheringSceneControls::Receive(const ObserverEngine::ObserverMessage& message) {
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    const std::string& key = message.key;
    if (key == "fuel") {
        // The step moves on just from the matching waiting step, so refuelling later does not set
        // the tutorial back. The follow-up is scheduled either way.
        if (session->tutorialStep == GameSession::FUEL_THE_SHIP_WAIT) session->SetStep(GameSession::GET_GUILD_TASK, true);
        ScheduleTutorialFollowUp();
    } else if (key == QuestGenerator::QUEST_ACCEPTED_KEY) {
        if (session->tutorialStep == GameSession::GET_GUILD_TASK_WAIT) session->SetStep(GameSession::GOT_GUILD_TASK, true);
        ScheduleTutorialFollowUp();
    } else if (key == QuestGenerator::QUEST_COMPLETED_KEY) {
        if (session->tutorialStep == GameSession::COMPLETE_QUEST_WAITING) {
            const ShipData* ship = session->getPlayerShip();
            // With no wood left in the ship's main container there is nothing to sell, so the
            // selling step is passed over.
            const bool woodLeft = ship && ship->mainShipContainer.hasItem("res_wood");
            session->SetStep(woodLeft ? GameSession::TASK_SELL : GameSession::TASK_SELL_DONE, true);
        }
        ScheduleTutorialFollowUp();
    } else if (key == QuestGenerator::QUEST_PART_COMPLETED_KEY) {
        EffectSounds::Play("questDone", 1.0f, 1.0f, 1.0f);
        std::string stepName;
        if (message.Has(QuestGenerator::QUEST_POINTER_DATA_KEY)) {
            using Step = QuestGenerator::MultiLayerQuest::INTERMEDIATE_STEP;
            if (const Step* step = message.Get<Step*>(QuestGenerator::QUEST_POINTER_DATA_KEY)) stepName = step->GetName();
        }
        Toast("<s>" + stepName + "</s>", true);
    } else if (key == QuestGenerator::QUEST_BUILDING_BUILT || key == QuestGenerator::QUEST_ISLAND_PURCHASED ||
               key == "mailbox_built") {
        session->CheckPlotQuests(key);
    } else if (key == "GAME_VICTORY" || key == "GAME_DEFEAT") {
        if (selectedBuildingDisplay) selectedBuildingDisplay->GetGameObject()->SetActive(false);
    }
}

// ---- debugging ----

void ResourceGatheringSceneControls::CHEAT_ADD_GOLD() {
    engine::Log::Info("CHEAT - ADD SOME GOLD");
    if (GameSession* session = ActiveSession::Get()) session->resources.ChangeMoneyBy(9999);
}

void ResourceGatheringSceneControls::CHEAT_ADD_TICKET() {
    engine::Log::Info("CHEAT - ADD SOME TICKET");
    if (GameSession* session = ActiveSession::Get()) session->resources.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 99);
}

}  // namespace velmora
