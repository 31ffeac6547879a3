/*
 * Registers named scenes that each put one menu or panel on screen with fixed sample content.
 * Every callback runs later, so a panel is looked up at that moment, and where the lookup gives
 * nothing the scene stays a bare sea. The captain and week scenes also point UiSession at one
 * sample session, which they share for the whole run.
 */
#include "ui/MenuShowcase.h"

#include <functional>
#include <memory>
#include <string>

#include "core/GameSession.h"
#include "core/ResourceHolder.h"
#include "engine/render/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/FactionPanel.h"
#include "ui/GameTip.h"
#include "ui/IntroDialogMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/ModalMenu.h"
#include "ui/NewWeekDisplay.h"
#include "ui/UiSession.h"
#include "ui/PauseMenu.h"
#include "ui/ShowcaseScene.h"
#include "ui/ToastPanel.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

// Built on the first call and kept until the program ends, so the pointer handed out through
// UiSession::source stays valid. The gold is set once, when the session is made.
GameSession& ShowcaseSession() {
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->resources.gameResources[ResourceHolder::GOLD].resourceValue = 1840.0;
        return s;
    }();
    return *session;
}

template <class Panel>
Panel* Find() {
    return engine::SceneManager::FindObjectOfType<Panel>(true);
}

// Shares its name with the class's static Register. Inside that method a plain Register would find
// the member, which takes no arguments, so the calls below are qualified with velmora::.
void Register(const std::string& name, std::function<void()> show) {
    ShowcaseScene::RegisterOverSea(name, nullptr, std::move(show));
}

}  // namespace

void MenuShowcase::Register() {
    using R = FactionRelationship::Faction::ReputationIncreaseResult;
    // Both callbacks are null, so either answer just closes the dialog.
    velmora::Register("menus_modal", [] {
        if (ModalMenu* m = ModalMenu::currentMenu()) {
            m->Show("Buy this island for 2,500 gold? Its buildings will work for you from tomorrow on.", "Buy it",
                    "Not now", nullptr, nullptr, true);
        }
    });
    velmora::Register("menus_toast", [] {
        if (ToastPanel* t = ToastPanel::activeToastPanel()) t->Show("Not enough gold: 120 more needed.", false, false);
    });
    // Nothing here computes these figures, so they have to agree by hand: 60 before plus 40 gives
    // 100 after, the same 100 the rank entry carries, and reachedNewRep is set to go with them.
    velmora::Register("menus_faction", [] {
        R rep;
        rep.amount = 40;
        rep.scoreBefore = 60;
        rep.scoreAfter = 100;
        rep.reachedNewRep = true;
        rep.repLevel = {"rank_friend", "rank_friend_description", 100};
        if (FactionPanel* f = FactionPanel::activeFactionPanel()) f->Show("Trade Guild reputation +40", 10.0f, rep, true);
    });
    velmora::Register("menus_loading", [] { LoadingIndicator::Show("Saving...", -1.0f); });
    velmora::Register("menus_dialog", [] {
        if (auto* d = Find<IntroDialogMenu>()) {
            d->Show("ash", "Ash, harbour master",
                    "Welcome to Velmora, captain! Your ship is low on batteries. Visit the fuel depot before you set "
                    "sail, then pick up a task at the post office.",
                    "Continue", nullptr);
        }
    });
    velmora::Register("menus_tip", [] {
        if (auto* t = Find<GameTip>()) t->Show();
    });
    velmora::Register("menus_pause", [] {
        if (auto* p = Find<PauseMenu>()) p->Show();
    });
    velmora::Register("menus_captain", [] {
        // The source and the experience values are in place before Show, for whatever the menu
        // reads as it opens.
        UiSession::source = [] { return &ShowcaseSession(); };
        ShowcaseSession().captain.captainExp.level = 3;
        ShowcaseSession().captain.captainExp.exp = 215.0;
        if (auto* c = Find<CharacterInfoMenu>()) c->Show();
    });
    // The four week figures are passed as arguments and do not come from the session.
    velmora::Register("menus_week", [] {
        UiSession::source = [] { return &ShowcaseSession(); };
        if (NewWeekDisplay* w = NewWeekDisplay::current()) w->Show(nullptr, 240, 180, 95, 60);
    });
}

}  // namespace velmora
