/*
 * Runs the captain's skill window from opening to closing. Show fills the points label and level
 * bar from the active session, resets the close guard, slides the menu in and gives each skill
 * button the visiting flag. While the window lives, experience news on the bus redraws the points
 * label, and Update listens for the close button when the tree is the top menu. Close works once
 * per Show, because actionTaken stays set until the next opening.
 */
#include "trade/CharacterSkillWindow.h"

#include <string>
#include <vector>

#include "core/ExpGainer.h"
#include "core/GameSession.h"
#include "core/TranslationHandler.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "trade/SkillUpgradeButton.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/UiSession.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

// Gives null both for a null component and for one whose transform is not a rectangle.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

// Scale 0 hides the selection indicator without deactivating its object, and scale 1 brings it
// back.
void ScaleIndicator(GamepadMultiRowMenu* menu, float scale) {
    if (!menu) return;
    if (engine::RectTransform* indicator = menu->selectionIndicator.Get())
        indicator->SetLocalScale({scale, scale, scale});
}

}  // namespace

void CharacterSkillWindow::Awake() {
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->AddListener(ExpGainer::EXP_CHANNEL, this);
}

// The message content is ignored, since the points are read fresh from the session. The level bar
// is filled in Show and not here.
void CharacterSkillWindow::Receive(const ObserverEngine::ObserverMessage& /*message*/) { RefreshPoints(); }

void CharacterSkillWindow::RefreshPoints() {
    GameSession* session = UiSession::Active();
    if (!session || !spareKnwoledgePoints) return;
    spareKnwoledgePoints->SetText(UiText::Format(TranslationHandler::Translate("talent_points_remaining"),
                                                 {std::to_string(session->captain.GetSparePoints())}));
}

void CharacterSkillWindow::Show(bool visitingGiants) {
    GetGameObject()->SetActive(true);
    RefreshPoints();
    if (GameSession* session = UiSession::Active(); session && levelProgress)
        levelProgress->SetFillAmount(session->captain.captainExp.getLevelProgress());
    inputHandler = 0;
    actionTaken = false;
    ScaleIndicator(characterMenu, 0.f);
    // The lambda below captures this local pointer, so it does not hold on to the window itself.
    GamepadMultiRowMenu* menu = characterMenu;
    MenuManager::OpenWithOverlay(
        menuOverlay ? menuOverlay : GetGameObject(), RectOf(characterMenu), characterMenu, HiddenPos,
        [menu] { ScaleIndicator(menu, 1.f); }, ShownPos, true, true, true);
    std::vector<SkillUpgradeButton*> buttons = GetGameObject()->GetComponentsInChildren<SkillUpgradeButton>(true);
    for (SkillUpgradeButton* button : buttons) button->Init(visitingGiants);
}

void CharacterSkillWindow::HideHint() {
    if (EffectDirector::activeDirector) EffectDirector::activeDirector->HideHint();
}

void CharacterSkillWindow::Close() {
    // A second press while the window slides out ends here, so the closing slide is not started
    // twice.
    if (actionTaken) return;
    HideHint();
    if (characterMenu) characterMenu->SetInteractable(false);
    actionTaken = true;
    ScaleIndicator(characterMenu, 0.f);
    MenuManager::CloseWithOverlay(menuOverlay ? menuOverlay : GetGameObject(), RectOf(characterMenu), characterMenu,
                                  HiddenPos, nullptr, MenuManager::SLIDE_TIME, true, true);
}

void CharacterSkillWindow::Update() {
    if (actionTaken || !characterMenu) return;
    // Only while the tree itself is on top: the question over it keeps its own buttons.
    if (const MenuManager* menus = MenuManager::currentManager(); menus && menus->getCurrentMenu() != characterMenu)
        return;
    if (engine::Input::GetButtonDown(PlayerInputAxes::GetYSpecialButtonName())) Close();
}

}  // namespace velmora
