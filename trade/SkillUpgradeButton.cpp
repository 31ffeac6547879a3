/*
 * Handles one entry of the skill tree from press to raised level. The button looks its skill up by
 * id in the active captain and keeps a pointer into that session, renewed by Awake and Init.
 * OnPress lets Decide pick between silence, a notice and a question, and a yes leads to
 * LevelUpConfirmed, which decides again before it changes anything. OnSelect is separate and only
 * shows the skill's hint.
 */
#include "trade/SkillUpgradeButton.h"

#include <string>

#include "core/Captain.h"
#include "core/ExpGainer.h"
#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/TranslationHandler.h"
#include "core/UnlockableSkill.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ModalMenu.h"
#include "ui/ToastPanel.h"
#include "ui/UiSession.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

std::string Tr(const std::string& key) { return TranslationHandler::Translate(key); }

// Without an active toast panel the notice is dropped and the press has no visible effect.
void Notice(const std::string& text, bool positive) {
    if (ToastPanel* toast = ToastPanel::activeToastPanel()) toast->Show(text, positive, false);
}

// Fetched anew for each use, because the captain belongs to the session and the active session can
// change. Null when no game is active.
Captain* ActiveCaptain() {
    GameSession* session = UiSession::Active();
    return session ? &session->captain : nullptr;
}

// Gives null both for a null transform and for one that is not a RectTransform, so callers need a
// single check.
engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }

}  // namespace

// The marker for no requirement is tested first, so it is never looked up as if it were a skill's
// id.
const UnlockableSkill* SkillUpgradeButton::RequiredSkill(const Captain& captain, const UnlockableSkill& skill) {
    if (skill.dependency == UnlockableSkill::NULL_REQUIREMENT_HASH) return nullptr;
    return captain.gameSkills.GetSkillById(skill.dependency);
}

// The order of the checks decides which answer the player gets when several things are in the way:
// with no spare point and away from the giants, the missing point is reported. It changes nothing,
// so it can be asked again at any time.
SkillUpgradeButton::PressOutcome SkillUpgradeButton::Decide(const Captain& captain, const UnlockableSkill* skill,
                                                            bool canLevelUp) {
    if (!skill) return PressOutcome::NoSkill;
    if (!captain.HasSparePoints()) return PressOutcome::NoPoints;
    if (!canLevelUp) return PressOutcome::AwayFromGiants;
    if (!skill->CanLevelUp()) return PressOutcome::AtMaximum;
    // A null requirement does not block the skill; only a required skill that was found and is
    // still at level 0 or below does.
    if (const UnlockableSkill* required = RequiredSkill(captain, *skill); required && required->level <= 0)
        return PressOutcome::NeedsSkill;
    return PressOutcome::Ask;
}

void SkillUpgradeButton::Awake() { TakeSkill(); }

// The pointer becomes null when there is no captain or the id is unknown; the level label then
// shows N/A and presses do nothing.
void SkillUpgradeButton::TakeSkill() {
    Captain* captain = ActiveCaptain();
    actualSkill = captain ? captain->gameSkills.getSkill(skill_id) : nullptr;
    Refresh();
}

void SkillUpgradeButton::Init(bool canLevelUpHere) {
    // Until this is called canLevelUp is false, so a captain with a spare point is only told to
    // seek the giants.
    canLevelUp = canLevelUpHere;
    // The game may have changed since the window was made (another slot was loaded).
    TakeSkill();
}

// Both labels are optional. A level of 1 with a highest level of 3 reads 1/3, while the name label
// keeps its text when there is no skill.
void SkillUpgradeButton::Refresh() {
    if (nameLabel && actualSkill) nameLabel->SetText(actualSkill->GetTranslatedName());
    if (!levelIndicator) return;
    levelIndicator->SetText(actualSkill ? std::to_string(actualSkill->level) + "/" + std::to_string(actualSkill->max_level)
                                        : std::string("N/A"));
}

void SkillUpgradeButton::OnPress() {
    Captain* captain = ActiveCaptain();
    if (!captain) return;
    switch (Decide(*captain, actualSkill, canLevelUp)) {
    case PressOutcome::NoSkill:
    case PressOutcome::AtMaximum: return;
    case PressOutcome::NoPoints: Notice(Tr("get_more_experience"), false); return;
    case PressOutcome::AwayFromGiants: Notice(Tr("seek_knowledge_of_giants"), false); return;
    case PressOutcome::NeedsSkill:
        // NeedsSkill is returned only when RequiredSkill found something, so the second lookup can
        // be dereferenced without a check.
        Notice(UiText::Format(Tr(NEEDS_SKILL_NOTICE), {RequiredSkill(*captain, *actualSkill)->GetTranslatedName()}),
               false);
        return;
    case PressOutcome::Ask: break;
    }
    // Without a dialog to ask in, the press ends here and the level is not raised.
    ModalMenu* dialog = ModalMenu::currentMenu();
    if (!dialog) return;
    // The dialog can outlast this button, so the answer goes through a handle that tests false
    // once the button is gone, where a captured this would dangle.
    const engine::Handle<SkillUpgradeButton> self(this);
    // Shows the level that would be reached, so a skill at level 1 asks about level 2. The level
    // itself waits for the yes.
    dialog->Show(UiText::Format(Tr("upgrade_to_level"),
                                {actualSkill->GetTranslatedName(), std::to_string(actualSkill->level + 1)}),
                 Tr("button_yes"), Tr("cancel_purchase"),
                 [self] {
                     if (self) self->LevelUpConfirmed();
                 },
                 nullptr, true);
}

void SkillUpgradeButton::LevelUpConfirmed() {
    Captain* captain = ActiveCaptain();
    // The answer comes later: the points or the skill may have changed meanwhile.
    if (!captain || Decide(*captain, actualSkill, canLevelUp) != PressOutcome::Ask) return;
    UiSounds::Success();
    Notice(Tr("you_feel_stronger"), true);
    actualSkill->LevelUp();
    // Sent after LevelUp, so a listener that reads the skill finds the new level. Without an
    // observer engine the level still counts.
    if (ObserverEngine* bus = ObserverEngine::instance())
        bus->SendGameMessage(ExpGainer::EXP_CHANNEL, ObserverEngine::ObserverMessage(ExpGainer::SKILL_LEARNED_MESSAGE_KEY));
    Refresh();
}

// Works from the button's place in the tree: the parent gives the hint's position, the grandparent
// holds the hint, and the great-grandparent is the column around them. Without a director, a skill
// or a holder no hint is shown.
void SkillUpgradeButton::OnSelect() {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !actualSkill) return;
    engine::Transform* parent = GetTransform()->Parent();
    engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    engine::Transform* greatGrandparent = grandparent ? grandparent->Parent() : nullptr;
    engine::RectTransform* holder = RectOf(grandparent);
    if (!holder || !parent) return;
    // Drawn after the rows and columns beside it, so they do not cover the hint.
    holder->SetAsLastSibling();
    // The holder is raised within its column and the column among its neighbours; one without the
    // other would leave the hint behind part of the tree. A missing column is tolerated.
    if (engine::RectTransform* column = RectOf(greatGrandparent)) column->SetAsLastSibling();
    const engine::Vector3 at = parent->Position();
    director->ShowHint(director->errorHint, holder, {at.x, at.y}, actualSkill->GetTranslatedName(),
                       actualSkill->GetTranslatedDescription(canLevelUp), true, {0.f, 0.5f}, RectOf(greatGrandparent),
                       {0.5f, 0.f}, false, 1.f, false);
}

}  // namespace velmora
