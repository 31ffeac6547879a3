#pragma once
// The tappable icon on each drawn building of the island scene. It fades in once the ship has
// docked, glows while something waits at the building (a quest to hand in, a story step, new
// mail), holds the player to the tutorial's next building, plays the first-visit dialogues and
// then opens the option panel with the rows of the building's processor.
#include <cstdint>
#include <memory>
#include <functional>
#include <string>

#include "buildings/BuildingProcessor.h"
#include "core/ObserverEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace velmora {

class GameSession;
class IslandTileStruct;

class BuildingInteractionIcon : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static constexpr const char* SHIP_INFO_CHANNEL = "ship_info";
    static constexpr const char* SHIP_DOCKED_KEY = "ship_docked";
    static constexpr float FADE_IN_TIME = 2.5f;
    static constexpr float PRESSED_LOOK_TIME = 0.5f;
    // Beyond this many world units the camera first glides over to the building.
    static constexpr float CAMERA_MOVE_DISTANCE = 25.f;
    static constexpr float CAMERA_MOVE_TIME = 0.1f;

    // Called by the island renderer when it draws the building of the record.
    void Init(IslandTileStruct* tile);
    // The player tapped the building (pointer, gamepad or the navigation list).
    void OnTap();
    // The tutorial gates and first-visit dialogues, then the panel.
    void ShowMenu();
    // Opens the option panel with the rows of the record's processor.
    void ConfirmMenuShow();
    // Whether the building has something waiting for the player, apart from quests handed in here.
    bool glowNeeded(GameSession& session) const;
    // The icon (and its glow) fades in from invisible.
    void FadeIn();

    void Receive(const ObserverEngine::ObserverMessage& message) override;

    IslandTileStruct* islandTile() const { return islandTile_; }
    // The processor behind the rows of the panel this icon opened last. The rows' callbacks
    // call into it, so it lives until the next tap here or until the icon goes.
    BuildingProcessor::BuildingInteractor* LastProcessor() const { return processor_.get(); }

    engine::SpritePtr pressedSprite;    // set by the scene
    engine::SpritePtr unpressedSprite;  // the icon's sprite when initialised
    float pressedTime = 0.f;            // seconds left of the pressed look
    engine::SpriteRenderer* sr = nullptr;
    engine::SpriteRenderer* glow = nullptr;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool TappedThisFrame() const;
    void UpdateGlow();
    void ShowGlow(bool show, float iconAlpha);
    // Starts the dialogue boxes of this building's first visit; false when none is due.
    bool PlayFirstVisit(GameSession& session);
    void OpenPanel();

    IslandTileStruct* islandTile_ = nullptr;
    std::unique_ptr<BuildingProcessor::BuildingInteractor> processor_;
    // Made by the tap, waiting for the camera to arrive.
    std::unique_ptr<BuildingProcessor::BuildingInteractor> pending_;
    engine::Tween fade_;
    bool listening_ = false;
};

}  // namespace velmora
