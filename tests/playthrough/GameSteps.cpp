/*
 * Plays the game through simulated mouse, keyboard and pad input, and checks after the main moves
 * that the game reached the expected state. The sea helpers need the navigation scene and the
 * island helpers need the map scene; SailAndVisit leads from the first to the second and BackToSea
 * leads back. The functions under `steps` play nothing when called: they return a caption with a
 * lambda that does the work when it is handed a Player. Most moves wait for a condition with
 * Within, report through Check and return false at the first failure, so later code can rely on
 * what was checked before it. Nothing is kept here between calls; positions, gold, quests and the
 * date are read from the active session, map and scene. StartTheGame has to come before
 * NewSandboxGame, and LeaveForTheMainMenu before ContinueSlot, because both followers begin at the
 * main menu's Play button.
 */
#include "tests/playthrough/GameSteps.h"

#include <algorithm>
#include <cmath>

#include "buildings/BuildingInteractionMenu.h"
#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LoadingScene.h"
#include "island/Docking.h"
#include "island/IslandChainRenderer.h"
#include "island/LocalMapScene.h"
#include "island/ResourceGatheringSceneControls.h"
#include "seamap/MapWindow.h"
#include "tests/playthrough/PlaythroughFixture.h"
#include "trade/ContainerControls.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/TradePendingContainer.h"
#include "ui/MenuManager.h"
#include "ui/PauseMenu.h"
#include "world/GameMap.h"
#include "world/IslandMapStruct.h"
#include "world/IslandTileStruct.h"
#include "world/goals/Wincondition.h"

namespace playthrough {

namespace {

// Gives no point for a null object, for one inactive in the hierarchy, or for one whose transform
// is not a RectTransform, so a caller can treat all three as hidden.
std::optional<engine::Vector2> UiCentreOf(engine::GameObject* go) {
    if (!go || !go->IsActiveInHierarchy()) return std::nullopt;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(go->GetTransform());
    if (!rect) return std::nullopt;
    return rect->WorldRect().Center();
}

// Inside the screen by a share of its size on every side.
bool OnScreen(engine::Vector2 ui, float margin) {
    // On a 1920 x 1080 screen a margin of 0.1 leaves x between 192 and 1728 and y between 108 and
    // 972. The bounds themselves count as outside.
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    const float mx = screen.x * margin;
    const float my = screen.y * margin;
    return ui.x > mx && ui.y > my && ui.x < screen.x - mx && ui.y < screen.y - my;
}

}  // namespace

// ---- at sea ----

namespace sea {

velmora::MapWindow* Window() { return engine::SceneManager::FindObjectOfType<velmora::MapWindow>(true); }

// Finding the window is not enough: its object must also be active in the hierarchy, and the
// navigation scene must be the active one.
bool Open() {
    velmora::MapWindow* window = Window();
    return engine::SceneManager::ActiveSceneName() == "NavigationScene" && window &&
           window->GetGameObject()->IsActiveInHierarchy();
}

// Walks the islands once and keeps the closest so far. The result is an island's `islandId`, not
// its position in the list, and -1 also stands for having no active game or map. `wanted` must
// hold a callable, since calling an empty std::function throws.
int32_t NearestIsland(const std::function<bool(const velmora::IslandMapStruct&)>& wanted) {
    velmora::GameSession* game = ActiveGame();
    velmora::GameMap* map = ActiveMap();
    if (!game || !map) return -1;
    const engine::Vector2 from = game->getPlayerShip()->mapPosition;
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (const auto& island : map->islands) {
        // The ship's own island is skipped before `wanted` is asked, so the test never sees it.
        if (island->islandId == game->islandId || !wanted(*island)) continue;
        const float d = engine::Vector2::Distance(island->mapPos, from);
        // A negative `best` means nothing has been accepted yet, so the first candidate is taken
        // whatever its distance. The strict comparison keeps the earlier island on a tie:
        // distances 50, 30, 30 give the second one.
        if (best < 0 || d < bestDistance) {
            best = island->islandId;
            bestDistance = d;
        }
    }
    return best;
}

// Runs in a fixed order: bring the icon into view, click it, confirm the pin, wait out the voyage,
// then visit. The sea map must already be open, and a false return leaves the game wherever the
// failed step stopped.
bool SailAndVisit(Player& p, int32_t islandId, const std::function<bool(Player&)>& payTheWeek) {
    velmora::MapWindow* window = Window();
    if (!p.Check(window != nullptr, "the sea map is not open")) return false;
    engine::GameObject* icon = window->getIslandWithid(islandId);
    if (!p.Check(icon != nullptr, "island " + std::to_string(islandId) + " has no icon on the map")) return false;
    // Off screen, the map is dragged until the island comes into view.
    for (int i = 0; i < 6; ++i) {
        // Read afresh on each pass, because the previous drag has moved the icon along with the
        // map.
        const auto at = UiCentreOf(icon);
        if (!p.Check(at.has_value(), "island " + std::to_string(islandId) + "'s icon is hidden")) return false;
        if (OnScreen(*at, 0.1f)) break;
        const engine::Vector2 middle = engine::Canvas::ScreenSize() * 0.5f;
        // `length` cannot be zero at the division below: an icon in the middle of the screen has
        // already left the loop through OnScreen.
        const engine::Vector2 towards = middle - *at;
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
        // One drag covers at most 600 units. With the middle at (960, 540) and the icon at (2560,
        // 540), `towards` is (-1600, 0) and `drag` becomes (-600, 0); an icon nearer than 600 is
        // dragged the whole way to the middle.
        const engine::Vector2 drag = towards * (std::min(length, 600.0f) / length);
        // The stroke is centred on the middle of the screen, which keeps both its ends well
        // inside. In the example above the pointer goes from x 1260 to x 660.
        p.hands().MoveMouse(engine::EventSystem::UiToWindow(middle - drag * 0.5f));
        p.Frames(1);
        p.hands().MouseButton(true);
        p.Frames(1);
        // The pointer travels in six parts with a frame after each, so the map sees a moving drag
        // and not a single jump. At s = 6 it stands at the middle plus half the drag.
        for (int s = 1; s <= 6; ++s) {
            p.hands().MoveMouse(engine::EventSystem::UiToWindow(middle - drag * 0.5f + drag * (s / 6.0f)));
            p.Frames(1);
        }
        p.hands().MouseButton(false);
        // Gives the map time to come to rest before the icon's position is read again.
        p.Frames(20);
    }
    if (!p.ClickOn(icon, "the icon of island " + std::to_string(islandId))) return false;
    // A missing button becomes a null `pin`, which the next check reports instead of dereferencing
    // it.
    engine::GameObject* pin = window->ConfirmMovementButton ? window->ConfirmMovementButton->GetGameObject() : nullptr;
    if (!p.Check(pin && pin->IsActiveInHierarchy(), "no route pin to confirm after clicking the island")) return false;
    if (!p.ClickOn(pin, "the route's pin")) return false;
    if (!p.Check(window->sailing.isMovingTo, "the ship did not set sail")) return false;
    // A week that turns on the way (or as the ship comes in) stops it at the week's summary: the
    // bill is paid and the ship sails on.
    const velmora::InGameTimer& timer = ActiveGame()->timer;
    // Each pass ends at an arrival or at a turn of the week, so a voyage over several weeks takes
    // several passes, and the limit of 600 starts anew with each.
    for (;;) {
        // Copied on each pass because `timer` is a reference to the running clock; without a fresh
        // copy, a week already paid would count as turned again.
        const int32_t week = timer.week;
        const int32_t month = timer.month;
        // Both numbers are compared, so a new month is noticed even if the week number reads the
        // same as before.
        auto turned = [&] { return timer.week != week || timer.month != month; };
        if (!p.Check(p.Within(600.0f, [&] { return !window->sailing.isMovingTo || turned(); }), "the ship never arrived"))
            return false;
        // The turn is handled before the arrival is tested. If both happened during the same wait,
        // the bill is still paid before the loop ends. An empty `payTheWeek` falls back to
        // PayTheWeek.
        if (turned() && !(payTheWeek ? payTheWeek(p) : PayTheWeek(p))) return false;
        if (!window->sailing.isMovingTo) break;
    }
    // The end of movement alone does not prove arrival, so the map's selection has to be the
    // island asked for.
    if (!p.Check(window->activeSelection == islandId, "the ship stopped away from the island")) return false;
    engine::GameObject* visit = window->visitButton ? window->visitButton->GetGameObject() : nullptr;
    if (!p.Check(p.Within(3.0f, [&] { return visit && visit->IsActiveInHierarchy(); }), "no visit button was offered"))
        return false;
    if (!p.ClickOn(visit, "the visit button")) return false;
    // Open is asked before Docked, so the docking object is looked for only once the island scene
    // is up. The session's own island id is then compared, as an open scene does not tell which
    // island it shows.
    if (!(p.Check(p.Within(20.0f, [] { return island::Open() && island::Docked(); }),
                  "the island scene did not open with the ship docked") &&
          p.Check(ActiveGame()->islandId == islandId, "the game is not at the island visited")))
        return false;
    island::DismissTips(p);
    return true;
}

// Needs an active game, and the ship should be standing. The date is copied first, and either
// number changing ends the wait.
bool FastForwardToTheNextWeek(Player& p) {
    velmora::GameSession& game = *ActiveGame();
    const int32_t week = game.timer.week;
    const int32_t month = game.timer.month;
    // Both shoulder keys held fast-forward while the ship stands.
    p.Press(SDL_SCANCODE_E);
    p.Press(SDL_SCANCODE_Q);
    const bool turned = p.Within(600.0f, [&] { return game.timer.week != week || game.timer.month != month; });
    // Both keys are let go before the result is checked, so a failed wait does not leave them held
    // for later steps.
    p.Release(SDL_SCANCODE_E);
    p.Release(SDL_SCANCODE_Q);
    if (!p.Check(turned, "the week never turned")) return false;
    return PayTheWeek(p);
}

// Works whether or not a bill is shown. The result of the click is not used; success is judged at
// the end by the sea map being open.
bool PayTheWeek(Player& p) {
    p.Seconds(1.0f);
    // The week's summary asks for the bill to be paid.
    if (p.Shows(velmora::TranslationHandler::Translate("week_pay_upkeep"))) {
        p.ClickCaption(velmora::TranslationHandler::Translate("week_pay_upkeep"), true);
        p.Seconds(1.0f);
    }
    // Run even when no bill was asked for, since another window may still lie over the map.
    island::CloseMenus(p);
    return p.Check(Open(), "the sea map is not open after the week");
}

}  // namespace sea

// ---- on an island ----

namespace island {

// Both singletons are required along with the scene name, so code that has seen this return true
// can use LocalMapScene's instance, as TapBuilding does.
bool Open() {
    return engine::SceneManager::ActiveSceneName() == "MapScene" && velmora::ResourceGatheringSceneControls::instance &&
           velmora::LocalMapScene::instance;
}

bool Docked() {
    auto* docking = engine::SceneManager::FindObjectOfType<velmora::Docking>(false);
    return docking && docking->IsDocked();
}

// The result is a position in the island's `tiles`, the same index TapBuilding takes. It is -1 as
// well when there is no game or map, or when the session's island id is out of range.
int32_t BuildingIndex(const std::string& key) {
    velmora::GameSession* game = ActiveGame();
    velmora::GameMap* map = ActiveMap();
    if (!game || !map || game->islandId < 0 || game->islandId >= static_cast<int32_t>(map->islands.size())) return -1;
    // The island id serves directly as an index into the map's islands, which is why its range is
    // tested first.
    const auto& tiles = map->islands[static_cast<size_t>(game->islandId)]->tiles;
    for (size_t i = 0; i < tiles.size(); ++i)
        if (tiles[i]->buildingType == key) return static_cast<int32_t>(i);
    return -1;
}

// Scrolls until the building's point is in view, makes sure no interface element lies over it,
// clicks, and waits for the option panel. The index must come from the island the ship is at, as
// BuildingIndex gives it.
bool TapBuilding(Player& p, int32_t index) {
    if (!p.Check(Open(), "not on an island")) return false;
    velmora::IslandChainRenderer* renderer = velmora::LocalMapScene::instance->islandRenderer;
    engine::GameObject* building = renderer ? renderer->DrawnBuilding(index) : nullptr;
    if (!p.Check(building != nullptr, "building " + std::to_string(index) + " is not drawn")) return false;
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    // A lambda and not a stored point, because the building's place on screen changes while the
    // camera scrolls.
    auto uiPoint = [&] {
        // The middle of the building's picture.
        const engine::Vector3 at = building->GetTransform()->Position() + engine::Vector3{0.0f, 50.0f, 0.0f};
        // The vertical axis is turned over to match interface coordinates: on a screen 1080 high,
        // a y of 200 becomes 880. OnScreen, Raycast and UiToWindow are all given this form.
        const engine::Vector2 s = engine::Camera::Main()->WorldToScreenPoint(at);
        return engine::Vector2{s.x, screen.y - s.y};
    };
    // The arrow key held until the building comes in from the edge, then the camera coasts.
    for (int i = 0; i < 12 && !OnScreen(uiPoint(), 0.15f); ++i) {
        // The side of the screen's middle on which the building lies picks the key, chosen anew on
        // each try in case the camera coasted past it.
        const SDL_Scancode key = uiPoint().x < screen.x * 0.5f ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT;
        p.Press(key);
        // The key is held until the stricter margin of 0.3 is met, while the loop is content with
        // 0.15. On a width of 1920 that is 576 to 1344 against 288 to 1632, which leaves room for
        // coasting. A timeout here is not a failure; the loop simply tries again.
        p.Within(8.0f, [&] { return OnScreen(uiPoint(), 0.3f); });
        p.Release(key);
        p.Seconds(1.0f);
    }
    if (!p.Check(OnScreen(uiPoint(), 0.15f), "building " + std::to_string(index) + " never came on screen")) return false;
    const engine::Vector2 tap = uiPoint();
    // An interface element at this point would take the click in place of the building, so there
    // must be none.
    engine::GameObject* over = engine::EventSystem::Current().Raycast(tap);
    // The message is put together before Check runs, even when the check passes, so a null `over`
    // needs its own branch.
    if (!p.Check(over == nullptr, "building " + std::to_string(index) + " is covered by " +
                                      (over ? over->Name() : std::string()) + " at (" + std::to_string(int(tap.x)) +
                                      ", " + std::to_string(int(tap.y)) + ")"))
        return false;
    p.ClickAt(engine::EventSystem::UiToWindow(tap));
    if (!p.Check(p.Within(2.0f,
                          [] {
                              velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
                              return panel && panel->IsShowing();
                          }),
                 "the building's panel did not open"))
        return false;
    // The panel slides in before its rows take a click.
    p.Seconds(1.0f);
    return true;
}

namespace {

// The slot of the window that shows the good, if any.
engine::GameObject* SlotOf(velmora::ResourceContainerUI* window, const std::string& key) {
    // Empty slots and slots with an amount of zero are passed over. If the good lies in several
    // slots, the first one found is returned.
    for (velmora::ResourceSlotUI* slot : window->GetGameObject()->GetComponentsInChildren<velmora::ResourceSlotUI>(false)) {
        const velmora::ResourceContainer::StoredItem* item = slot->GetItem();
        if (item && item->key == key && item->amount > 0) return slot->GetGameObject();
    }
    return nullptr;
}

// A slot's first press only selects it (and shows its hint); each press after that moves one
// unit. True once `units` have left the window.
bool ClickUnits(Player& p, velmora::ResourceContainerUI* window, const std::string& key, int32_t units) {
    // A window without a container counts as zero, so asking for one or more units fails at the
    // first check.
    const auto shown = [&] { return window->currentContainer ? window->currentContainer->CountAmount(key) : 0; };
    const int32_t before = shown();
    if (!p.Check(before >= units, "the window shows " + std::to_string(before) + " " + key + ", not " +
                                      std::to_string(units)))
        return false;
    // The selecting press, one a unit and one spare: a slot that stops moving goods ends the step.
    for (int32_t press = 0; press < units + 2 && before - shown() < units; ++press) {
        // Looked up again before each press, since the earlier presses change what the slots show.
        // For 3 units there are at most 5 presses: one selects, three move goods and one is spare.
        // The loop stops as soon as 3 units have gone.
        engine::GameObject* slot = SlotOf(window, key);
        if (!p.Check(slot != nullptr, "no slot shows " + key)) return false;
        if (!p.ClickOn(slot, "the slot of " + key)) return false;
    }
    // Tested for equality, so a press that moved more than one unit and overshot the number also
    // fails.
    return p.Check(before - shown() == units, std::to_string(units + 2) + " presses on the slot of " + key + " moved " +
                                                  std::to_string(before - shown()) + " units, not " +
                                                  std::to_string(units));
}

}  // namespace

// Works out what the hold should contain, makes the trade, then compares. `trade.paid` is written
// before the confirming click, so it may be set even when the function returns false.
bool TradeAtThePost(Player& p, Trade& trade) {
    const int32_t post = BuildingIndex("velmora_tradepost");
    if (!p.Check(post >= 0, "the island has no trade post")) return false;
    // A reference to the live hold, so the same name gives the amounts before and after the trade.
    // An index of zero or more from BuildingIndex already implies an active game.
    velmora::ResourceContainer& hold = ActiveGame()->getPlayerShip()->mainShipContainer;
    // What the hold must hold of each good named once the trade is settled.
    std::vector<std::pair<std::string, int32_t>> expected;
    // Empty keys are left out, and a good that is both bought and sold is listed once, so its
    // amount is not checked against two different targets.
    for (const std::string& key : {trade.buyKey, trade.sellKey})
        if (!key.empty() && std::none_of(expected.begin(), expected.end(), [&](const auto& e) { return e.first == key; }))
            expected.emplace_back(key, hold.CountAmount(key));
    // Both tests may apply to one good: with 10 in the hold, 3 bought and 2 sold, the expected
    // amount is 11.
    for (auto& [key, amount] : expected) {
        if (key == trade.buyKey) amount += trade.buy;
        if (key == trade.sellKey) amount -= trade.sell;
    }
    if (!TapBuilding(p, post) ||
        !p.ClickCaption(velmora::TranslationHandler::Translate("start_item_purchase"), true))
        return false;
    velmora::ContainerControls* exchange = nullptr;
    if (!p.Check(p.Within(3.0f,
                          [&] {
                              exchange = engine::SceneManager::FindObjectOfType<velmora::ContainerControls>(true);
                              // Both windows must exist before the wait ends, because the clicks
                              // below use them without a further test.
                              return exchange && exchange->IsOpen() && exchange->islandUi && exchange->shipUi;
                          }),
                 "the trade post's exchange did not open"))
        return false;
    p.Seconds(1.0f);
    // A side with zero units is skipped altogether, which lets its key stay empty.
    if (trade.sell > 0 && !ClickUnits(p, exchange->shipUi, trade.sellKey, trade.sell)) return false;
    if (trade.buy > 0 && !ClickUnits(p, exchange->islandUi, trade.buyKey, trade.buy)) return false;
    velmora::TradePendingContainer* balance = exchange->PendingBalance();
    if (!p.Check(balance != nullptr, "the exchange shows no balance")) return false;
    // Read while the exchange is still open, as confirming settles the balance and closes it.
    trade.paid = balance->sum();
    if (!p.ClickCaption(velmora::TranslationHandler::Translate("container_confirm"), true)) return false;
    if (!p.Check(p.Within(3.0f, [&] { return !exchange->IsOpen(); }), "the exchange did not close")) return false;
    p.Seconds(1.0f);
    for (const auto& [key, amount] : expected)
        if (!p.Check(hold.CountAmount(key) == amount, "after the trade the hold has " +
                                                          std::to_string(hold.CountAmount(key)) + " " + key + ", not " +
                                                          std::to_string(amount)))
            return false;
    return true;
}

// Success is measured by the length of the quest list alone, so the count is taken before the
// building is tapped.
bool TakeQuest(Player& p, int32_t buildingIndex, const std::string& caption) {
    const size_t quests = ActiveGame()->questList.size();
    if (!TapBuilding(p, buildingIndex) || !p.ClickCaption(caption, true)) return false;
    engine::GameObject* accept = nullptr;
    if (!p.Check(p.Within(3.0f,
                          [&] {
                              // Searched for on each poll, and the last object found is the one
                              // clicked below. The caption has to show as well, so the button's
                              // mere existence does not end the wait.
                              accept = engine::GameObject::Find("Canvas/QuestOffer/Window/Accept", false);
                              return accept && p.Shows(velmora::TranslationHandler::Translate("accept_quest"), true);
                          }),
                 "no quest was offered"))
        return false;
    p.Seconds(0.75f);
    if (!p.ClickOn(accept, "the offer's accept button")) return false;
    p.Seconds(1.0f);
    return p.Check(ActiveGame()->questList.size() == quests + 1, "the quest was not taken");
}

bool HandInQuest(Player& p, int32_t buildingIndex) {
    const size_t quests = ActiveGame()->questList.size();
    const std::string complete = velmora::TranslationHandler::Translate("complete_quest");
    // The translated caption is cut at its placeholder: "Complete: {0}" becomes "Complete: ". A
    // text without a brace stays whole, as find then returns npos. What remains is only the start
    // of the row's text, so the `true` passed with full captions is left out here.
    if (!TapBuilding(p, buildingIndex) || !p.ClickCaption(complete.substr(0, complete.find('{')))) return false;
    p.Seconds(2.0f);
    // One is added to the new size and not taken from the old one, because an unsigned count of
    // zero would wrap round.
    return p.Check(ActiveGame()->questList.size() + 1 == quests, "the quest is still open");
}

// Turns "<b>Ahoy</b> there" into "Ahoy there". A '<' that is never closed drops the rest of the
// text, while a '>' outside a tag is kept.
std::string PlainText(const std::string& rich) {
    std::string plain;
    bool inTag = false;
    for (char c : rich) {
        // The flag is raised before the character is copied and lowered after it, so both brackets
        // of a tag are left out.
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// Waits first for the dialogue and then, much longer, for its button, so that a missing dialogue
// and an unfinished one are reported apart. `text` may be null.
bool ReadTheDialog(Player& p, std::string* text) {
    engine::GameObject* close = nullptr;
    if (!p.Check(p.Within(5.0f,
                          [&] {
                              engine::GameObject* dialog = engine::GameObject::Find("Canvas/IntroDialog", false);
                              return dialog != nullptr;
                          }),
                 "no dialogue showed"))
        return false;
    // The text types itself out; the button shows once it is all there.
    if (!p.Check(p.Within(60.0f,
                          [&] {
                              close = engine::GameObject::Find("Canvas/IntroDialog/Panel/Close", false);
                              return close != nullptr;
                          }),
                 "the dialogue never finished"))
        return false;
    // Taken before the click, because afterwards the label may be gone or hold the next dialogue's
    // words. A missing label reads as an empty text.
    const std::string read = PlainText(p.LabelAt("Canvas/IntroDialog/Panel/Message").value_or(""));
    if (text) *text = read;
    p.Seconds(0.5f);
    if (!p.ClickOn(close, "the dialogue's button")) return false;
    // Closed, or the next dialogue has followed it.
    return p.Check(p.Within(3.0f,
                            [&] {
                                // A following dialogue appears under the same path, so only its
                                // different text tells it from the one just closed. Its text need
                                // not be complete for that.
                                return engine::GameObject::Find("Canvas/IntroDialog", false) == nullptr ||
                                       PlainText(p.LabelAt("Canvas/IntroDialog/Panel/Message").value_or("")) != read;
                            }),
                   "the dialogue did not close");
}

// Having no tip at all is an ordinary outcome, so nothing is reported. At most three tips are
// closed, each looked up anew after the last has had time to go.
void DismissTips(Player& p) {
    // The interface fades in first; a tip may follow it.
    p.Seconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* tip = engine::GameObject::Find("Canvas/GameTip/Panel/Close", false);
        if (!tip || !p.Shows(velmora::TranslationHandler::Translate("tip_close"))) return;
        p.ClickOn(tip, "the tip's close button");
        p.Seconds(0.75f);
    }
}

// Can be called with nothing open, and from the sea as well as from an island. It reports nothing,
// so callers check the state they need afterwards.
void CloseMenus(Player& p) {
    velmora::BuildingInteractionMenu* panel = velmora::BuildingInteractionMenu::activeMenu.Get();
    if (panel && panel->IsShowing()) {
        // The panel's last row leaves it.
        p.ClickCaption(velmora::TranslationHandler::Translate("cancel_interaction"), true);
        p.Seconds(0.75f);
    }
    for (int i = 0; i < 5; ++i) {
        velmora::MenuManager* menus = velmora::MenuManager::currentManager();
        // Asked before each Escape, so the key is not pressed once the menus are closed. The limit
        // of five keeps a window that ignores Escape from holding up the run for ever.
        if (!menus || !menus->hasMenuOpen()) return;
        p.Tap(SDL_SCANCODE_ESCAPE);
        p.Seconds(0.5f);
    }
}

}  // namespace island

namespace steps {

// The choice of device is captured by value, because the lambda runs after this function has
// returned.
RoadStep StartTheGame(bool withThePad) {
    return {"the loading scene waits for a button and opens the main menu", [withThePad](Player& p) {
                if (!p.Check(engine::SceneManager::LoadScene(velmora::LoadingScene::SCENE_NAME),
                             "the loading scene is not registered"))
                    return false;
                // The press waits for the panel, so it is not spent while the scene is still
                // loading.
                if (!p.Check(p.Within(5.0f, [] { return FrontEnd::AnyButtonPanelShowing(); }),
                             "\"press any button\" never showed"))
                    return false;
                if (withThePad) {
                    p.PadTap(SDL_CONTROLLER_BUTTON_A);
                } else {
                    p.Tap(SDL_SCANCODE_SPACE);
                }
                return p.Check(p.Within(8.0f, [] { return FrontEnd::MainMenuTakesInput(); }),
                               "the main menu never took input");
            }};
}

// Walks through slot, mode and sandbox menus, waiting for each to take input before clicking in
// it, then compares the new session with the arguments. Each choice is found by reading its label,
// so an argument the menus do not offer fails the step.
RoadStep NewSandboxGame(int32_t slot, int32_t size, int32_t gold, bool freeFastForward, int32_t upkeep) {
    return {"a new sandbox game of " + std::to_string(size) + " x " + std::to_string(size) + " in slot " +
                std::to_string(slot),
            [slot, size, gold, freeFastForward, upkeep](Player& p) {
                const std::string slots = "Canvas/SessionChoiceMenu/Panel/";
                const std::string mode = "Canvas/ModeSetupMenu/Panel/";
                const std::string sandbox = "Canvas/SandboxSetupMenu/Panel/";
                if (!(p.Click("Canvas/MainMenu/Panel/Play") &&
                      p.Check(p.Within(3.0f, FrontEnd::SlotsTakeInput), "the slots did not open")))
                    return false;
                if (!(p.Click(slots + "Slot" + std::to_string(slot)) &&
                      p.Check(p.Within(3.0f, FrontEnd::ModeSetupTakesInput), "the mode setup did not open")))
                    return false;
                // The goals wrap round: one back from the campaign is the sandbox.
                if (!p.Click(mode + "GoalBack")) return false;
                // Must match the label letter for letter: a size of 20 looks for "A sea of 20 x
                // 20".
                const std::string wanted = "A sea of " + std::to_string(size) + " x " + std::to_string(size);
                // The label is read before each click, so a choice that is already right is not
                // moved. After at most four clicks the check below decides.
                for (int i = 0; i < 4 && p.LabelAt(mode + "Length") != wanted; ++i)
                    if (!p.Click(mode + "LengthNext")) return false;
                if (!p.Check(p.LabelAt(mode + "Length") == wanted, "no length reads \"" + wanted + "\""))
                    return false;
                if (!(p.Click(mode + "Start") &&
                      p.Check(p.Within(3.0f, FrontEnd::SandboxSetupTakesInput), "the sandbox setup did not open")))
                    return false;
                const std::string goldText = "Starting gold: " + std::to_string(gold);
                for (int i = 0; i < 4 && p.LabelAt(sandbox + "Gold") != goldText; ++i)
                    if (!p.Click(sandbox + "GoldNext")) return false;
                if (!p.Check(p.LabelAt(sandbox + "Gold") == goldText, "no gold choice reads \"" + goldText + "\""))
                    return false;
                const std::string upkeepText = "Upkeep: " + std::to_string(upkeep) + " x";
                // The same search as for the gold, but it goes through the choices with the back
                // button.
                for (int i = 0; i < 4 && p.LabelAt(sandbox + "Upkeep") != upkeepText; ++i)
                    if (!p.Click(sandbox + "UpkeepBack")) return false;
                if (!p.Check(p.LabelAt(sandbox + "Upkeep") == upkeepText, "no upkeep choice reads \"" + upkeepText + "\""))
                    return false;
                // The toggle is clicked only when free fast-forward is wanted, which relies on it
                // starting switched off. The comparison of `freeFF` at the end would show if it
                // did not.
                if (freeFastForward && !p.Click(sandbox + "FreeFastForwardToggle")) return false;
                if (!p.Click(sandbox + "Start")) return false;
                if (!p.Check(p.Within(10.0f, [] { return island::Open() && island::Docked(); }),
                             "the island scene did not open with the ship docked"))
                    return false;
                island::DismissTips(p);
                velmora::GameSession* game = ActiveGame();
                velmora::GameMap* map = ActiveMap();
                // The null test stands first in the chain, and `&&` stops there on failure, so the
                // later checks can use both pointers. Comparing session addresses proves that the
                // game sits in the chosen slot.
                return p.Check(game && map, "no game is active") &&
                       p.Check(game == velmora::Profile::getInstance()->sessions[static_cast<size_t>(slot)].get(),
                               "the game is not in the chosen slot") &&
                       p.Check(map->mapTileWidth == size && map->mapTileHeight == size, "the map is not " + wanted) &&
                       p.Check(map->GetGoalType() == velmora::Wincondition::NONE, "the game has a goal") &&
                       p.Check(Gold() == gold, "the game starts with " + std::to_string(Gold()) + " gold") &&
                       p.Check(game->sessionSettings.freeFF == freeFastForward, "fast-forward is not as chosen") &&
                       p.Check(game->sessionSettings.maintenanceCostMultiplier == upkeep, "the upkeep is not as chosen");
            }};
}

// Needs a tank that is not full and enough gold to fill it: the step passes only if the fuel
// reaches its maximum and the gold has gone down.
RoadStep RefuelAtTheDepot() {
    return {"fill the empty tank at the capital's fuel depot", [](Player& p) {
                const int32_t depot = island::BuildingIndex("velmora_fueldepot");
                if (!p.Check(depot >= 0, "the first island has no fuel depot")) return false;
                velmora::ShipData& ship = *ActiveGame()->getPlayerShip();
                const int32_t gold = Gold();
                if (!island::TapBuilding(p, depot)) return false;
                // The caption ends at the open bracket, so the step does not depend on what the
                // row writes after it.
                if (!p.ClickCaption("Refuel (")) return false;
                p.Seconds(1.0f);
                return p.Check(ship.currentFuel == ship.maxFuel, "the tank holds " + std::to_string(ship.currentFuel) +
                                                                    " of " + std::to_string(ship.maxFuel)) &&
                       p.Check(Gold() < gold, "the fuel cost nothing");
            }};
}

RoadStep BackToSea() {
    return {"the travel button takes the ship back to sea", [](Player& p) {
                // The scene's interface fades in before it takes the pointer.
                p.Seconds(1.5f);
                // An open panel or window could cover the travel button, so these are closed
                // before it is looked for.
                island::CloseMenus(p);
                if (!p.Check(p.Within(5.0f, [] { return engine::GameObject::Find("Canvas/BottomBar/Travel") != nullptr; }),
                             "no travel button is shown"))
                    return false;
                if (!p.Click("Canvas/BottomBar/Travel")) return false;
                if (!p.Check(p.Within(10.0f, sea::Open), "the sea did not open")) return false;
                // The sea's fade-in holds the pointer while it runs.
                p.Seconds(1.5f);
                return true;
            }};
}

RoadStep LeaveForTheMainMenu() {
    return {"the pause menu's quit saves and opens the main menu", [](Player& p) {
                // Open windows are closed first, so that the P key meets the plain scene.
                island::CloseMenus(p);
                p.Tap(SDL_SCANCODE_P);
                velmora::PauseMenu* pause = nullptr;
                if (!p.Check(p.Within(2.0f,
                                      [&] {
                                          pause = engine::SceneManager::FindObjectOfType<velmora::PauseMenu>(false);
                                          return pause != nullptr;
                                      }),
                             "the pause menu did not open"))
                    return false;
                p.Seconds(0.5f);
                // Quit is looked up beneath the pause menu found above, so a button of the same
                // name elsewhere is not clicked.
                if (!p.ClickOn(Player::Below(pause->GetGameObject(), "Quit"), "the pause menu's quit")) return false;
                return p.Check(p.Within(10.0f, FrontEnd::MainMenuTakesInput), "the main menu did not come back");
            }};
}

// The slot must already hold a game: the step expects the question whether to continue, where
// NewSandboxGame expects the mode setup. `scene` is captured as a copy, so the caller's string
// need not outlive the call.
RoadStep ContinueSlot(int32_t slot, const std::string& scene) {
    return {"slot " + std::to_string(slot) + " continued on " + scene, [slot, scene](Player& p) {
                if (!(p.Click("Canvas/MainMenu/Panel/Play") &&
                      p.Check(p.Within(3.0f, FrontEnd::SlotsTakeInput), "the slots did not open")))
                    return false;
                if (!(p.Click("Canvas/SessionChoiceMenu/Panel/Slot" + std::to_string(slot)) &&
                      p.Check(p.Within(2.0f, FrontEnd::DialogTakesInput), "continuing was not offered")))
                    return false;
                if (!p.Click("Canvas/ModalMenu/Dialog/Yes")) return false;
                return p.Check(p.Within(10.0f, [&] { return engine::SceneManager::ActiveSceneName() == scene; }),
                               "the game did not reopen on " + scene);
            }};
}

}  // namespace steps

}  // namespace playthrough
