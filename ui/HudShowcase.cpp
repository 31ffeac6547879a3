/*
 * Registers three named showcase scenes whose builders share one path. Scene() installs a session
 * kept for the life of the program, then builds the menu manager, canvas, backdrop, HUD, bottom
 * bar and effect layer, and hands canvas and director to a callback that adds what is special to
 * that scene. Work that needs finished objects is stored in a starter component and runs from its
 * Start. Register() must therefore run before one of these scenes is requested by name.
 */
#include "ui/HudShowcase.h"

#include <functional>
#include <memory>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "core/ShipData.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/EffectDirector.h"
#include "ui/journal/QuestOfferWindow.h"
#include "ui/hud/BottomActionMenu.h"
#include "ui/layout/BottomBarLayout.h"
#include "ui/layout/EffectLayout.h"
#include "ui/journal/QuestList.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/JournalLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/QuestOfferLayout.h"
#include "world/ActiveSession.h"
#include "world/quests/TravelQuest.h"

namespace velmora {

namespace {

// Runs its action once the scene's creation hooks are done, so everything stands wired.
class HudShowcaseStarter : public engine::Component {
public:
    // Assigned after AddComponent returns, so it has to be filled in before Start runs; an empty
    // action is skipped. The stored lambdas hold plain pointers into the same scene and must not
    // be kept beyond it.
    std::function<void()> action;

protected:
    void Start() override {
        if (action) action();
    }
};

GameSession& Session() {
    // Built on the first call and shared by the three scenes, so a change made to it in one scene
    // is still there in the next. Being static, it also outlives the plain pointer given to
    // ActiveSession.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->resources.gameResources[ResourceHolder::GOLD].resourceValue = 1840.0;
        s->resources.gameResources[ResourceHolder::GUILD_TICKET].resourceValue = 3.0;
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::SMOL, 6, 2, 4, 10, 22, 14.f, 20.f, 1.0f, 3, 1200, 30.0f));
        s->timer.week = 2;
        // Derived from the session's own total, which keeps the level two above it whatever the
        // skills start at: a total of 5 gives level 7.
        s->captain.captainExp.level = s->captain.gameSkills.totalSkillLevel() + 2;
        s->AddQuest(std::make_unique<QuestGenerator::TravelQuest>(0, 0, 1, 0, 240, 20, 1));
        s->AddQuest(std::make_unique<QuestGenerator::TravelQuest>(0, 0, 2, 0, 410, 30, 2));
        return s;
    }();
    return *session;
}

engine::Canvas* Scene(std::function<void(engine::Canvas*, EffectDirector*)> build) {
    // Set before anything is built, so a layout that reads the active session while building finds
    // this one.
    ActiveSession::Set(&Session());
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    // Added ahead of the HUD, bar and effects, so where siblings draw in order the sea lies behind
    // them.
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", canvas->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    HudLayout::Build(canvas->GetGameObject());
    BottomActionMenu* bar = BottomBarLayout::Build(canvas->GetGameObject());
    bar->Refresh(true, BottomActionMenu::ByPlayer, false, false, true, false);
    EffectDirector* director = EffectLayout::Build(canvas->GetGameObject());
    // Runs last because callbacks rely on the finished canvas: the HUD scene looks up a button
    // inside the bottom bar.
    build(canvas, director);
    return canvas;
}

}  // namespace

void HudShowcase::Register() {
    engine::SceneManager::RegisterScene(kHudScene, [] {
        Scene([](engine::Canvas* canvas, EffectDirector* director) {
            // The path must match the object names under the canvas, and the object found must
            // have a RectTransform, since the action below reads its position.
            auto* button = dynamic_cast<engine::RectTransform*>(
                canvas->GetGameObject()->GetTransform()->Find("BottomBar/Journal"));
            auto* starter = canvas->GetGameObject()->AddComponent<HudShowcaseStarter>();
            starter->action = [director, button] {
                // Read when the action runs, not while the scene is being built, so the hint uses
                // the button's position at that time.
                const engine::Vector3 at = button->Position();
                director->ShowHint(director->errorHint, button, {at.x, at.y}, "Journal",
                                   "Your quests, goals, letters, special items and notes on goods.", true, {1, 0},
                                   button, {0.5f, 1.5f}, false, 1.f, false);
                director->CreateFlyingText("+25", engine::SpriteRegistry::Find("hud/coin"), {900, 520, 0}, true, 1.f,
                                           nullptr);
                director->CreateBurstUI(1.f, 14, director->uiEffectHolder->GetGameObject(), engine::Color::White(), true,
                                        {1200, 600, 0}, 40.f);
            };
        });
    });
    engine::SceneManager::RegisterScene(kJournalScene, [] {
        Scene([](engine::Canvas* canvas, EffectDirector*) {
            QuestList* journal = JournalLayout::Build(canvas->GetGameObject());
            auto* starter = canvas->GetGameObject()->AddComponent<HudShowcaseStarter>();
            starter->action = [journal] {
                journal->Show();
                journal->Refresh(1, -1);
            };
        });
    });
    engine::SceneManager::RegisterScene(kQuestOfferScene, [] {
        Scene([](engine::Canvas* canvas, EffectDirector*) {
            QuestOfferWindow* offer = QuestOfferLayout::Build(canvas->GetGameObject());
            auto* starter = canvas->GetGameObject()->AddComponent<HudShowcaseStarter>();
            starter->action = [offer] {
                // Uses the same arguments as the first quest in Session(), but makes a separate
                // object that is not added to the session here.
                offer->Show(std::make_unique<QuestGenerator::TravelQuest>(0, 0, 1, 0, 240, 20, 1));
            };
        });
    });
}

}  // namespace velmora
