/*
 * Builds the end screens on the island scene's main canvas and fills the scene's callbacks with
 * ways to reach them. The goal referee gets the EndScreens directly, while the ending and the
 * review prompt are reached through functions the scene calls later.
 */
#include "frontend/layout/IslandScreensLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "frontend/CampaignVictoryMenu.h"
#include "frontend/EndScreens.h"
#include "frontend/layout/EndScreenLayout.h"
#include "frontend/platform/RateMeManager.h"
#include "island/LocalMapScene.h"
#include "island/ResourceGatheringSceneControls.h"
#include "world/goals/MajorGameEvents.h"

namespace velmora {

void IslandScreensLayout::Add(LocalMapScene& scene) {
    engine::Canvas* canvas = scene.sceneControls ? scene.sceneControls->mainCanvas : nullptr;
    // Without a canvas nothing is built and the scene's callbacks stay as they were.
    if (!canvas) return;
    EndScreenLayout::RegisterTemplates();
    EndScreens* screens = EndScreenLayout::BuildEndScreens(canvas);
    auto* referee = engine::GameObject::Create("GameEvents")->AddComponent<MajorGameEvents>();
    referee->screens = screens;

    CampaignVictoryMenu* ending = EndScreenLayout::BuildCampaignVictoryMenu(canvas);
    engine::Handle<CampaignVictoryMenu> endingHandle(ending);
    // Weak handle: a call after the ending window is gone does nothing.
    scene.campaignVictoryMenu = [endingHandle] {
        if (CampaignVictoryMenu* menu = endingHandle.Get()) menu->Show();
    };
    scene.reviewPromptDue = [] {
        // Looked up at each call, so no pointer to the manager is kept; without one no prompt is
        // due.
        RateMeManager* reviews = RateMeManager::Instance();
        return reviews && reviews->ShouldShowRateMe();
    };
    scene.askForReview = [] {
        if (RateMeManager* reviews = RateMeManager::Instance()) reviews->ShowRatePopup();
    };
}

}  // namespace velmora
