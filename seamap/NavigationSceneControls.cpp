/*
 * Carries the sea scene through its life and ties the map window, clock, action bar and menus
 * together. Awake makes the instance findable and marks the session's screen; Start then opens the
 * map window, joins the timer channel and passes any day still owed from an island. From there
 * control arrives two ways: bus messages enter through Receive and lead to the weekly bill or the
 * action bar, while Update polls keys and opens menus. Most scene references are tested before
 * use, so a scene lacking one skips that step.
 */
#include "seamap/NavigationSceneControls.h"

#include <SDL_scancode.h>

#include "core/GameSession.h"
#include "core/InGameTimer.h"
#include "core/PriceDiscovery.h"
#include "core/Profile.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "seamap/MapWindow.h"
#include "seamap/parts/WeeklyUpkeep.h"
#include "trade/PriceComparer.h"
#include "trade/ShipInfoMenu.h"
#include "ui/AmbientPlayer.h"
#include "ui/DictionaryHolder.h"
#include "ui/Fader.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/MusicHandler.h"
#include "ui/MusicHolder.h"
#include "ui/NewWeekDisplay.h"
#include "ui/PauseMenu.h"
#include "ui/PlayerInputAxes.h"
#include "ui/hud/BottomActionMenu.h"
#include "world/ActiveSession.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/records/TradePostTileStruct.h"

namespace velmora {

NavigationSceneControls* NavigationSceneControls::instance() { return instance_.Get(); }

void NavigationSceneControls::Awake() {
    instance_ = this;
    engine::Log::Info("Woke up");
    if (GameSession* session = ActiveSession::Get()) session->currentScreen = GameSession::NAVIGATION;
    LoadingIndicator::Hide();
    // The first state of the caravan button is counted here, since the channel joined below only
    // reports later changes. Without a map window the button starts as if there were no caravans.
    RefreshActionBar(mapWindow && mapWindow->CountUnusedCaravans() > 0);
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(ShipData::CARAVAN_CHANNEL, this);
}

void NavigationSceneControls::RefreshActionBar(bool hasCaravans) {
    if (bottomActionMenu)
        bottomActionMenu->Refresh(true, BottomActionMenu::ByAiNonPurchasable, true, hasCaravans, false, false);
}

void NavigationSceneControls::Start() {
    engine::Log::Info("Started");
    if (Fader* fader = Fader::Get()) {
        fader->SetColor(engine::Color::Black());
        fader->Fade(mainCanvas ? mainCanvas->GetRectTransform() : nullptr, 1.f, 0.f, 1.f, true, nullptr);
    }
    if (MusicHandler* music = MusicHandler::currentHandler()) {
        // Music settings are connected only when the active save service is a Profile; otherwise
        // the track still plays.
        if (auto* profile = dynamic_cast<Profile*>(ISaveService::Active())) music->Connect(profile->settings);
        MusicHolder* clips = MusicHolder::instance();
        if (clips && !clips->mapSoundtracks.empty()) {
            // The index stays valid as long as Range leaves out its upper bound: with three tracks
            // the pick must be 0, 1 or 2. The check above keeps an empty list away from it.
            const auto pick = engine::Random::Range(0, static_cast<int32_t>(clips->mapSoundtracks.size()));
            music->PlayMusic(clips->mapSoundtracks[static_cast<size_t>(pick)], 1.f, true, 0.5f);
        }
    }
    if (mapWindow) mapWindow->Show(false, true, true, -1, nullptr);
    GameSession* session = ActiveSession::Get();
    if (GameMap* map = ActiveSession::Map()) map->ConnectToTimeEvents();
    // The timer channel is joined before the owed day passes below, so a new day announced by that
    // step reaches Receive and can charge the week.
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(InGameTimer::TIMER_CHANNEL, this);
    if (session && session->dailyActionTaken) {
        // Cleared before time moves, so one island action costs one day and entering the sea again
        // does not pass another.
        session->dailyActionTaken = false;
        // The day on the island passes for the caravans too.
        if (mapWindow) {
            mapWindow->PassTime(session->timer.timeInADay);
        } else {
            // With no window there is nothing to step the caravans, so the clock moves alone.
            session->timer.AdvanceByDay();
        }
    }
    engine::Log::Info("Start done");
    if (AmbientPlayer* ambient = AmbientPlayer::instance()) {
        if (auto* loops = ambient->GetComponent<DictionaryHolder>())
            ambient->SetLooping(loops->GetRandomClip(IslandMapStruct::IslandType::None));
    }
}

void NavigationSceneControls::Receive(const ObserverEngine::ObserverMessage& message) {
    if (message.key == InGameTimer::NEW_DAY_MESSAGE) {
        // The message carries the day as a number, and 0 is the one that starts a week; other days
        // charge nothing here.
        if (message.Get<int32_t>(InGameTimer::TIME_VALUE_KEY) == 0) ChargeWeeklyUpkeep();
    } else if (message.key == ShipData::CARAVAN_AMOUNT_CHANGE) {
        RefreshActionBar(message.Get<int32_t>(ShipData::CARAVAN_AMOUNT_KEY) > 0);
    }
}

// Works out the bill once, then takes one of two paths. The summary receives the four parts and
// runs the loss check through its callback; otherwise the total is consumed here and the check
// follows directly. Demand recovery runs on both paths.
void NavigationSceneControls::ChargeWeeklyUpkeep() {
    GameSession* session = ActiveSession::Get();
    if (!session) return;
    const WeeklyUpkeep bill = WeeklyUpkeep::For(*session);
    auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
    // With no profile to ask, the summary counts as wanted.
    const bool summary = !profile || profile->settings.showWeeklySummary;
    MapWindow* window = mapWindow;
    NewWeekDisplay* display = newWeekDisplay ? newWeekDisplay : NewWeekDisplay::current();
    if (summary && display) {
        // The summary can stay open after this method returns, so the callback holds a handle
        // instead of the raw pointer and skips the loss check if the window is gone by then.
        engine::Handle<MapWindow> handle(window);
        display->Show(
            [handle] {
                if (MapWindow* w = handle.Get()) w->CheckForLoss();
            },
            bill.crewSalaries, bill.shipUpkeep, bill.baseUpkeep, bill.caravanUpkeep);
    } else {
        // Costs go before the loss check, which must judge the session after the bill. This path
        // also serves when a summary is wanted but no display exists.
        NewWeekDisplay::ConsumeCosts(bill.Total());
        if (window) window->CheckForLoss();
    }
    // Bazaar demand recovers at once, even while the summary waits to be closed.
    session->economy.DriveDemandUp();
}

void NavigationSceneControls::OpenPriceComparer() {
    if (!priceComparer) return;
    if (bottomActionMenu) bottomActionMenu->Hide(true);
    // Keeps its default value when there is neither a selected caravan nor a player ship.
    engine::Vector2 centre;
    if (mapWindow && mapWindow->selectedCaravan) {
        centre = mapWindow->selectedCaravan->mapPosition;
    } else if (GameSession* session = ActiveSession::Get(); session && session->getPlayerShip()) {
        centre = session->getPlayerShip()->mapPosition;
    }
    priceComparer->Show(centre, mapWindow);
}

void NavigationSceneControls::Update() {
    MenuManager* manager = MenuManager::currentManager();
    // The map window is itself an open menu, so a count of two means another one lies over it and
    // these keys are left to that one.
    if (manager && manager->CountOpen() >= 2) return;
    const bool loading = mapWindow && mapWindow->sailing.loading;
    const bool pauseOpen = pauseMenu && pauseMenu->GetGameObject()->IsActiveInHierarchy();
    // A running scene change blocks only the pause key. Pause and the ship panel share one chain,
    // so a single frame cannot open both, while the action bar key is tested separately.
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetPauseButtonName()) && !pauseOpen && !loading) {
        if (pauseMenu) pauseMenu->Show();
    } else if (engine::Input::GetButtonDown(PlayerInputAxes::GetR1SpecialName()) &&
               !engine::Input::GetButton(PlayerInputAxes::GetL1SpecialName()) && shipInfoMenu && !shipInfoMenu->isOpen()) {
        GameSession* session = ActiveSession::Get();
        if (session) shipInfoMenu->Show(session->getPlayerShip());
    }
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName()) && bottomActionMenu &&
        bottomActionMenu->GetGameObject()->IsActiveInHierarchy() && !bottomActionMenu->closing) {
        bottomActionMenu->Show();
    }
#ifndef NDEBUG
    // Development builds: M reveals every island and its trade post's prices.
    if (engine::Input::GetKeyDown(SDL_SCANCODE_M)) {
        GameSession* session = ActiveSession::Get();
        if (GameMap* map = ActiveSession::Map(); map && session) {
            for (auto& island : map->islands) {
                if (!island) continue;
                island->visited = true;
                auto* post = dynamic_cast<TradePostTileStruct*>(
                    island->GetFirstTileWithType(IslandTileStruct::TRADEPOST_IDENTIFICATOR, false));
                // An island without a trade post still becomes visited; it just has no prices to
                // record.
                if (!post) continue;
                std::vector<PriceDiscovery::TradedPrice> prices;
                for (const auto& good : post->tradeableItems) prices.push_back({good.key, good.priceIndex});
                session->priceDiscovery.Discover(island->islandId, prices);
            }
        }
    }
#endif
}

void NavigationSceneControls::OnDestroy() {
    auto* profile = dynamic_cast<Profile*>(ISaveService::Active());
    if (profile && profile->CanSave()) {
        LoadingIndicator::Show(TranslationHandler::Translate("saving"), -1.f);
        profile->SaveOn(Profile::SaveTrigger::SEA_MAP_SCENE_ENDED);
    }
    // A newer controls object may already have registered itself in Awake, so the pointer is
    // cleared only while it still names this one.
    if (instance_.Get() == this) instance_ = nullptr;
}

}  // namespace velmora
