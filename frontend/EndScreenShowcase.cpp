/*
 * Registers named scenes that each put one end screen on show. The end-screen scenes share one
 * path: a builder sets the same sample game as the active one and lays out all end screens on the
 * canvas, and a show step then looks up the wanted component by type and opens it. A component
 * that isn't found leaves its scene without that screen, with no error. The picture scene takes no
 * part in this and fills a canvas of its own, without a game.
 */
#include "frontend/EndScreenShowcase.h"

#include <functional>
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frontend/CampaignVictoryMenu.h"
#include "frontend/CreditsMenu.h"
#include "frontend/EndScreens.h"
#include "frontend/layout/EndScreenLayout.h"
#include "ui/ShowcaseScene.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/goals/GatherGoldWincondition.h"

namespace velmora {

namespace {

// A started game whose goal, gathering gold, has just been reached.
GameSession& ShowcaseGame() {
    // Built on the first call and kept for the rest of the run. ActiveSession is handed a plain
    // pointer to it, so the game has to outlive the scenes that use it.
    static std::unique_ptr<GameSession> game = [] {
        auto session = std::make_unique<GameSession>();
        session->gameStarted = true;
        GameMap::MapSettings settings;
        settings.wincondition = std::make_shared<GatherGoldWincondition>(25000, true);
        session->currentMap = std::make_unique<GameMap>(2, 2, std::move(settings));
        return session;
    }();
    return *game;
}

template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>(true);
}

// The game is made active before the layouts are built, so code that asks for the active game
// while building or showing finds this one.
void Register(const std::string& name, std::function<void()> show) {
    ShowcaseScene::RegisterOverSea(
        name,
        [](engine::Canvas* canvas) {
            ActiveSession::Set(&ShowcaseGame());
            EndScreenLayout::BuildEndScreens(canvas);
            EndScreenLayout::BuildCampaignVictoryMenu(canvas);
            EndScreenLayout::BuildCreditsMenu(canvas);
        },
        std::move(show));
}

}  // namespace

void EndScreenShowcase::Register() {
    // The namespace has to be spelled out: inside this member function a plain Register would mean
    // the member itself, which takes no arguments.
    velmora::Register("frontend_defeat", [] {
        if (auto* screens = Find<EndScreens>()) {
            screens->ShowDefeatObject();
            screens->ShowDefeat(true, 0);
        }
    });
    velmora::Register("frontend_bailout", [] {
        if (auto* screens = Find<EndScreens>()) {
            screens->ShowDefeatObject();
            screens->ShowDefeat(false, 1280);
        }
    });
    velmora::Register("frontend_victory", [] {
        if (auto* screens = Find<EndScreens>()) screens->OpenVictoryMenu();
    });
    velmora::Register("frontend_campaign_end", [] {
        if (auto* ending = Find<CampaignVictoryMenu>()) ending->Show();
    });
    velmora::Register("frontend_credits", [] {
        if (auto* credits = Find<CreditsMenu>()) credits->Open();
    });
    // Every picture of the ending at once, two by two.
    engine::SceneManager::RegisterScene("frontend_ending_pictures", [] {
        engine::Canvas* canvas = MenuLayouts::BuildCanvas("Pictures", 0);
        engine::RectTransform* back = engine::RectTransform::Create("Back", canvas->GetGameObject());
        back->StretchToParent();
        back->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(MenuLayouts::InkColor());
        int i = 0;
        for (const EndScreenLayout::Slide& slide : EndScreenLayout::EndingSlides()) {
            // A slide without a picture takes no place, because i goes up only for pictures that
            // are placed; the grid therefore has no holes.
            if (!*slide.picture) continue;
            // Even numbers go left and odd ones right, the first two above and the rest below: 0
            // lands at (-470, 265), 1 at (470, 265), 2 at (-470, -265), 3 at (470, -265). A fifth
            // picture would land on the third.
            const engine::Vector2 at{(i % 2 == 0 ? -1.0f : 1.0f) * 470.0f, (i < 2 ? 1.0f : -1.0f) * 265.0f};
            // The centres are 940 apart across and 530 apart down, so pictures of 920 by 517 leave
            // gaps of 20 and 13.
            engine::RectTransform* rect =
                MenuLayouts::MakeCentered(slide.picture, canvas->GetGameObject(), at, {920.0f, 517.0f});
            rect->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Get(slide.picture));
            ++i;
        }
    });
}

}  // namespace velmora
