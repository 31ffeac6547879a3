/*
 * Wraps the option panel, the island scene and the session for the story buildings. Each helper
 * looks up the active object at the moment of the call and copes with finding none: notices, hints
 * and portraits are dropped, queries give null or false, and AfterClosing runs its action
 * directly. Callers therefore need no checks of their own before calling, but must test the
 * pointers that Session and Ship return.
 */
#include "buildings/processors/StoryPanel.h"

#include "buildings/BuildingOptionPanel.h"
#include "buildings/processors/StorySceneActions.h"
#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "world/ActiveSession.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {

StoryPanel::Option StoryPanel::Label(Icon icon, std::string text) {
    return Option(icon, std::move(text), nullptr, nullptr, true, false);
}

StoryPanel::Option StoryPanel::ComeBackIn(Icon icon, int32_t days) {
    return Label(icon, QuestGenerator::FormatText(TranslationHandler::Translate("come_back_in_x_days"),
                                                  {std::to_string(days)}));
}

StoryPanel::Option StoryPanel::Button(Icon icon, std::string text, Option::Callback click,
                                      Option::HoverCallback hover) {
    return Option(icon, std::move(text), std::move(click), std::move(hover), false, false);
}

// Code placed after a call to this may run before the action does, so steps that depend on the
// closed panel belong inside it. An empty action is skipped when no panel is up.
void StoryPanel::AfterClosing(Util::VoidCallback action) {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->CloseMenu(std::move(action));
    else if (action)
        action();
}

void StoryPanel::CloseNoCallback() {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active()) panel->CloseMenuNoCallback();
}

void StoryPanel::Notice(const std::string& key) {
    if (StorySceneActions* scene = StorySceneActions::Active()) scene->ShowNotice(TranslationHandler::Translate(key));
}

// Only shows the costs; nothing is checked or paid here.
void StoryPanel::CostHint(const std::string& header, const std::string& text,
                          std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    if (StorySceneActions* scene = StorySceneActions::Active()) scene->ShowCostHint(header, text, costs);
}

void StoryPanel::Character(const std::string& portrait, const std::string& textKey) {
    if (BuildingOptionPanel* panel = BuildingOptionPanel::Active())
        panel->ShowCharacter(portrait, TranslationHandler::Translate(textKey));
}

GameSession* StoryPanel::Session() { return ActiveSession::Get(); }

// Null has two causes, no session or a session that returns no player ship.
ShipData* StoryPanel::Ship() {
    GameSession* session = Session();
    return session ? session->getPlayerShip() : nullptr;
}

bool StoryPanel::HasFlag(const char* flag) {
    const GameSession* session = Session();
    return session && session->hasFlag(flag);
}

bool StoryPanel::TryPay(std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    GameSession* session = Session();
    ShipData* ship = Ship();
    if (!session || !ship) return false;
    // The whole list is checked before Purchase touches anything, so a price of two lines with
    // only one covered leaves both currencies and hold as they were.
    if (!ResourceCostHint::CanAfford(costs, session->resources, ship->mainShipContainer)) return false;
    ResourceCostHint::Purchase(costs, session->resources, ship->mainShipContainer);
    return true;
}

}  // namespace velmora
