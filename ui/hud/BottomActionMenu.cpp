/*
 * Rebuilds the bottom bar for the current screen and links its buttons to hover hints. Refresh
 * decides which buttons exist, adds them to the grid menu in display order and sizes the bar from
 * btnCount; Show and Hide then open and close that menu. Show relies on a preceding Refresh,
 * because it needs the bar active and puts the cursor on column btnCount - 1. The hint texts
 * depend on Refresh as well, since ownsIsland selects between the purchase and the manage wording.
 */
#include "ui/hud/BottomActionMenu.h"

#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiSounds.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

// Reuses the button's EventTrigger if it has one, so handlers already on it stay. The stored
// callbacks capture the bar by raw pointer, so the bar has to exist for as long as its buttons can
// receive pointer events.
void OnEnter(engine::Button* button, std::function<void()> show, std::function<void()> hide) {
    if (!button) return;
    engine::GameObject* go = button->GetGameObject();
    auto* trigger = go->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTrigger::Type::PointerEnter, [show](auto&) { show(); });
    trigger->Add(engine::EventTrigger::Type::PointerExit, [hide](auto&) { hide(); });
}

}  // namespace

void BottomActionMenu::Awake() {
    activeBar = engine::Handle<BottomActionMenu>(this);
    auto hide = [this] { HideHint(); };
    OnEnter(travelButton, [this] { ShowTravelHint(); }, hide);
    OnEnter(manageIslandButton, [this] { ShowPurchaseManageHint(); }, hide);
    OnEnter(priceTableButton, [this] { ShowPriceTableHint(); }, hide);
    OnEnter(characterPerkButton, [this] { ShowPerkButtonHint(); }, hide);
    OnEnter(pauseButton, [this] { ShowPauseButtonHint(); }, hide);
    OnEnter(addCaravanButton, [this] { ShowCaravanButtonHint(); }, hide);
    OnEnter(questButton, [this] { ShowQuestHint(); }, hide);
}

void BottomActionMenu::SetShown(engine::Button* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

// Activates the button and appends it to row 0, so the order of the calls in Refresh is the order
// on screen. Without a menu the button's active state is left as it was.
void BottomActionMenu::Place(engine::Button* button) {
    if (!button || !bottomMenu) return;
    SetShown(button, true);
    bottomMenu->Add(button, 0);
}

// Can be called again at any time: each button is either placed or hidden on every pass that shows
// the bar. btnCount has to equal the number of buttons placed, because the width, the scale and
// the cursor column are all taken from it.
void BottomActionMenu::Refresh(bool showMenu, int ownership, bool mapMode, bool hasCaravans, bool canAddBuildings,
                               bool pauseOnly) {
    if (!showMenu) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    // Empties the row first; otherwise the Place calls below would append to the buttons of the
    // previous refresh.
    if (bottomMenu) bottomMenu->ClearButtons(false, false);
    Place(pauseButton);
    if (pauseOnly) {
        btnCount = 1;
        for (engine::Button* other : {addCaravanButton, characterPerkButton, priceTableButton, questButton,
                                      manageIslandButton, travelButton})
            SetShown(other, false);
    } else {
        if (mapMode) {
            // Pause, skills, price table and journal: the journal is counted too, so the bar is as
            // wide as the buttons it holds and the cursor starts on the last of them.
            btnCount = 4;
            if (hasCaravans) {
                // Placed before the skills button so that it lands directly after pause; the count
                // becomes 5.
                Place(addCaravanButton);
                ++btnCount;
            } else {
                SetShown(addCaravanButton, false);
            }
        } else {
            // Pause, skills, price table, journal and travel; the travel button is counted here
            // although it is placed last.
            btnCount = 5;
            SetShown(addCaravanButton, false);
        }
        Place(characterPerkButton);
        Place(priceTableButton);
        Place(questButton);

        bool islandShown = false;
        // The island button appears off the map only: with the purchase picture when the island is
        // for sale, or with the manage picture when the player owns it and can still add
        // buildings. Both AI ownership values leave it hidden, and ownsIsland then keeps its
        // earlier value.
        if (!mapMode && manageIslandButton) {
            auto* image = manageIslandButton->GetGameObject()->GetComponent<engine::Image>();
            if (ownership == Purchasable) {
                ownsIsland = false;
                if (image) image->SetSprite(buyIslandSprite);
                islandShown = true;
            } else if (ownership == ByPlayer) {
                ownsIsland = true;
                if (canAddBuildings) {
                    if (image) image->SetSprite(manageIslandSprite);
                    // Changes the two entries in a local SpriteState and writes it back, which
                    // keeps the button's other state sprites.
                    engine::Selectable::SpriteState sprites = manageIslandButton->Sprites();
                    sprites.pressed = manageIslandSpritePressed;
                    sprites.disabled = manageIslandSpritePressed;
                    manageIslandButton->SetSprites(sprites);
                    islandShown = true;
                }
            }
        }
        if (islandShown) {
            Place(manageIslandButton);
            ++btnCount;
        } else {
            SetShown(manageIslandButton, false);
        }
        // Comes after the island button so that travel ends up at the right end of the bar.
        if (mapMode) {
            SetShown(travelButton, false);
        } else {
            Place(travelButton);
        }
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        rect->SetSizeDelta({static_cast<float>(btnCount) * BUTTON_WIDTH, BAR_HEIGHT});
        const engine::Vector2 screen = engine::Canvas::ScreenSize();
        // A 4:3 screen has a ratio of 1.33 and counts as narrow. Six buttons are 6 * 65 = 390 wide
        // and shrink to 292.5 there, while five stay at full size. The height check guards the
        // division.
        const bool narrow = screen.y > 0.f && screen.x / screen.y < 1.6f;
        const float scale = narrow && btnCount > 5 ? 0.75f : 1.f;
        rect->SetLocalScale({scale, scale, 1.f});
    }
    if (bottomMenu) bottomMenu->SetX(btnCount - 1);
}

void BottomActionMenu::Show() {
    // An inactive bar is not opened, so a Refresh that hid the bar also turns Show into a no-op,
    // without the confirm sound.
    if (!GetGameObject()->IsActiveInHierarchy() || !bottomMenu) return;
    UiSounds::ButtonConfirm();
    MenuManager::AttemptOpen(bottomMenu, true);
    bottomMenu->SetX(btnCount - 1);
    // The menu's cursor and the event system's selection are separate, so both are moved to the
    // last button.
    if (engine::GameObject* selected = bottomMenu->GetButtonObject(btnCount - 1, 0))
        engine::EventSystem::Current().SetSelectedGameObject(selected);
}

// Closes the menu, not the game object. With instant set the menu closes now and the delayed close
// still follows; closing stays true for the HIDE_TIME between.
void BottomActionMenu::Hide(bool instant) {
    HideHint();
    if (instant && bottomMenu) MenuManager::AttemptClose(bottomMenu);
    closing = true;
    engine::Sequence later = engine::TweenManager::NewSequence();
    later.AppendInterval(HIDE_TIME);
    later.AppendCallback([this] {
        if (bottomMenu) MenuManager::AttemptClose(bottomMenu);
        closing = false;
    });
    // The callback captures this, so the sequence is tied to the game object's lifetime.
    later.SetTarget(this).SetLifetime(GetGameObject()->Lifetime());
}

// Takes translation keys, not finished text, and anchors the hint to the button. Does nothing
// without an active director or when the button has no RectTransform.
void BottomActionMenu::Hint(engine::Button* button, const std::string& headerKey, const std::string& textKey) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !button) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
    if (!rect) return;
    const engine::Vector3 at = rect->Position();
    director->ShowHint(director->errorHint, rect, {at.x, at.y}, TranslationHandler::Translate(headerKey),
                       TranslationHandler::Translate(textKey), true, {1, 0}, rect, {0.5f, 1.5f}, false, 1.f, false);
}

void BottomActionMenu::ShowTravelHint() { Hint(travelButton, "fly_somewhere_else", "fly_somewhere_else_explanation"); }
void BottomActionMenu::ShowPurchaseManageHint() {
    Hint(manageIslandButton, ownsIsland ? "manage_island" : "purchase_island",
         ownsIsland ? "manage_island_desc" : "purchase_island_desc");
}
void BottomActionMenu::ShowPriceTableHint() { Hint(priceTableButton, "view_known_prices", "view_known_prices_desc"); }
void BottomActionMenu::ShowPerkButtonHint() {
    Hint(characterPerkButton, "view_skills_and_perks", "view_skills_and_perks_desc");
}
void BottomActionMenu::ShowPauseButtonHint() { Hint(pauseButton, "pause_menu", "pause_menu_desc"); }
void BottomActionMenu::ShowCaravanButtonHint() { Hint(addCaravanButton, "start_new_caravan", "start_new_caravan_desc"); }
void BottomActionMenu::ShowQuestHint() { Hint(questButton, "journal", "journal_desc"); }

void BottomActionMenu::HideHint() {
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

}  // namespace velmora
