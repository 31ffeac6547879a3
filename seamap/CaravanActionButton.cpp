/*
 * Keeps the callbacks and texts of a row in the route list and shows its hints through the active
 * EffectDirector. Init fills a row, after which Add, Select and Remove pass the stored index to
 * the matching callback. The Explain methods record in hintMode which of the row's hints was asked
 * for last, and HideHint compares against it. CaravanHintButton shares the same hint drawing but
 * carries one header and text.
 */
#include "seamap/CaravanActionButton.h"

#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/EffectDirector.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

// The hint is drawn over the whole list: it goes under an ancestor a few levels up.
engine::RectTransform* Ancestor(engine::Transform* from, int levels) {
    engine::Transform* at = from;
    // Stops early at the topmost transform when fewer than levels parents exist.
    for (int i = 0; i < levels && at && at->Parent(); ++i) at = at->Parent();
    return at ? dynamic_cast<engine::RectTransform*>(at) : nullptr;
}

void ShowListHint(engine::RectTransform* at, engine::RectTransform* parent, const std::string& header,
                  const std::string& text, float outsideX) {
    EffectDirector* director = EffectDirector::activeDirector;
    if (!director || !at) return;
    const engine::Vector3 position = at->Position();
    director->ShowHint(director->errorHint, parent ? parent : at, {position.x, position.y}, header, text, true,
                       {1.f, 0.f}, at, {outsideX, 0.f}, true, 1.f, false);
}

}  // namespace

void CaravanActionButton::Init(const std::string& name, const std::string& tipText, const std::string& tipDescText,
                               int32_t actionIdx, VoidIndexedCallback deleteCb, VoidIndexedCallback addCb,
                               VoidIndexedCallback selectCb) {
    if (actionName) actionName->SetText(name);
    tip = tipText;
    tipDesc = tipDescText;
    // The row keeps the position given here, so the list must be rebuilt whenever stops shift.
    index = actionIdx;
    onDelete = std::move(deleteCb);
    onAdd = std::move(addCb);
    onSelect = std::move(selectCb);
    // A row can be filled again, so a mode left from its last use is cleared.
    hintMode = -1;
}

void CaravanActionButton::Add() {
    if (onAdd) onAdd(index);
}

void CaravanActionButton::Select() {
    if (onSelect) onSelect(index);
}

void CaravanActionButton::Remove() {
    if (onDelete) onDelete(index);
}

void CaravanActionButton::Explain(int32_t mode, engine::RectTransform* at, const std::string& header,
                                  const std::string& text, float outsideX) {
    hintMode = mode;
    ShowListHint(at, Ancestor(at ? at : GetTransform(), 4), header, text, outsideX);
}

void CaravanActionButton::ExplainAdd() {
    Explain(ADD_HINT_MODE, RectOf(addButton), TranslationHandler::Translate("caravan_add_action"),
            TranslationHandler::Translate("caravan_add_action_tip"), -1.f);
}

void CaravanActionButton::ExplainRemove() {
    Explain(REMOVE_HINT_MODE, RectOf(removeButton), TranslationHandler::Translate("caravan_remove_action"),
            TranslationHandler::Translate("caravan_remove_action_tip"), -1.f);
}

void CaravanActionButton::ExplainAction() {
    Explain(ACTION_HINT_MODE, RectOf(this), tip, tipDesc, -0.5f);
}

void CaravanActionButton::HideHint(int32_t mode) {
    // A late leave event must not close a newer hint: if the add button's hint (0) has already
    // given way to the remove button's (1), HideHint(0) finds hintMode 1 and leaves it open.
    if (hintMode != mode) return;
    hintMode = -1;
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

void CaravanHintButton::ShowHint() {
    if (hinttext.empty()) return;
    engine::RectTransform* at = RectOf(this);
    ShowListHint(at, Ancestor(GetTransform(), 3), hintheader, hinttext, -1.f);
}

void CaravanHintButton::HideHint() {
    // A button without text has shown no hint, so it leaves alone whatever hint the director has
    // open.
    if (hinttext.empty()) return;
    if (EffectDirector* director = EffectDirector::activeDirector) director->HideHint();
}

}  // namespace velmora
