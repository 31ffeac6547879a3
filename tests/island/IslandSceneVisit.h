#pragma once
// The real island scene built into a running test world for a while, as a test that walks
// through the game needs it: the session's island drawn, the ship docked (no docking flight),
// its dialogue boxes and item popups read and closed as the player would. When the visit ends
// the scene's objects go and the world (its bus and what listens there) is as it was, so the
// scene can be visited again at the next island.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Profile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "island/LocalMapScene.h"
#include "island/ResourceGatheringSceneControls.h"
#include "island/layout/IslandSceneLayout.h"
#include "ui/IntroDialogMenu.h"
#include "ui/journal/ItemGainedMenu.h"

namespace islandscenetest {

class IslandSceneVisit {
public:
    static constexpr float kFrame = 0.0625f;

    explicit IslandSceneVisit(engine::HeadlessHost& host) : host_(host) {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects()) before_.insert(root);
        if (velmora::Profile* profile = velmora::Profile::getInstance()) {
            dockingAnimations_ = profile->settings.dockingAnimations;
            profile->settings.dockingAnimations = false;
        }
        velmora::IslandSceneLayout::Build();
        host_.Step(1);
        scene = velmora::LocalMapScene::instance;
        controls = velmora::ResourceGatheringSceneControls::instance;
        EXPECT_NE(scene, nullptr);
        EXPECT_NE(controls, nullptr);
        // Past the interface's fade-in.
        Seconds(1.25f);
    }
    ~IslandSceneVisit() {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects())
            if (!before_.count(root)) engine::Object::Destroy(root);
        engine::World::Get().ProcessDestroyQueue();
        if (velmora::Profile* profile = velmora::Profile::getInstance()) profile->settings.dockingAnimations = dockingAnimations_;
    }
    IslandSceneVisit(const IslandSceneVisit&) = delete;
    IslandSceneVisit& operator=(const IslandSceneVisit&) = delete;

    void Seconds(float seconds) { host_.Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    velmora::IntroDialogMenu* Dialog() const { return controls ? controls->tutorialIntroMenu : nullptr; }
    bool DialogOpen() const {
        velmora::IntroDialogMenu* box = Dialog();
        return box && box->GetGameObject()->IsActiveSelf() && !box->IsClosing();
    }
    // Reads every box on screen to its end and closes it, one after the other; their texts.
    std::vector<std::string> ReadDialogue() {
        std::vector<std::string> read;
        for (int guard = 0; DialogOpen() && guard < 20; ++guard) {
            velmora::IntroDialogMenu* box = Dialog();
            EXPECT_TRUE(host_.StepUntil([box] {
                box->SpeedUp();
                return box->TextComplete();
            }, 400));
            std::string body = box->message ? box->message->Text() : "";
            const std::string hidden = velmora::IntroDialogMenu::HIDDEN_ALPHA_TAG;
            if (body.size() >= hidden.size() && body.compare(body.size() - hidden.size(), hidden.size(), hidden) == 0)
                body.resize(body.size() - hidden.size());
            read.push_back(body);
            EXPECT_TRUE(host_.StepUntil([box] {
                box->Close();
                return box->IsClosing();
            }, 400));
            Seconds(0.5f);
        }
        return read;
    }
    // The picture of the item popup on screen, "" when none shows.
    std::string ItemShown() const {
        velmora::ItemGainedMenu* items = scene ? scene->itemMenu : nullptr;
        if (!items || !items->overlay || !items->overlay->IsActiveSelf() || !items->gainedItemImage ||
            !items->gainedItemImage->GetSprite())
            return "";
        return items->gainedItemImage->GetSprite()->Name();
    }
    // Closes the item popups as they come; their pictures.
    std::vector<std::string> CloseItems() {
        std::vector<std::string> seen;
        Seconds(1.0f);
        for (int guard = 0; guard < 10; ++guard) {
            const std::string shown = ItemShown();
            if (shown.empty()) break;
            seen.push_back(shown);
            scene->itemMenu->Hide();
            Seconds(1.0f);
        }
        return seen;
    }

    velmora::LocalMapScene* scene = nullptr;
    velmora::ResourceGatheringSceneControls* controls = nullptr;

private:
    engine::HeadlessHost& host_;
    std::set<engine::GameObject*> before_;
    bool dockingAnimations_ = true;
};

}  // namespace islandscenetest
