/*
 * Writes a cost list into a hint that is already on screen, choosing between the picture panel and
 * plain text by what the hint object carries and whether a game with a ship is active.
 */
#include "buildings/CostHintText.h"

#include "core/GameSession.h"
#include "core/ShipData.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "world/ActiveSession.h"

namespace velmora {

// Each cost brings its own leading line break, so an empty list returns the text unchanged.
std::string CostHintText::Compose(const std::string& text,
                                  std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    std::string body = text;
    for (const auto& line : costs) body += "\n" + std::to_string(line.amount) + " " + TranslationHandler::Translate(line.id);
    return body;
}

void CostHintText::Fill(engine::GameObject* hint, const std::string& header, const std::string& text,
                        std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    if (!hint) return;
    GameSession* session = ActiveSession::Get();
    ShipData* ship = session ? session->getPlayerShip() : nullptr;
    // The panel needs both purse and hold; lacking either, control falls through to the plain
    // hint.
    if (auto* priced = hint->GetComponent<ResourceCostHintPanel>(); priced && session && ship) {
        priced->Init(header, text, costs, session->resources, ship->mainShipContainer);
        return;
    }
    if (auto* plain = hint->GetComponent<BasicHint>()) plain->ShowHint(header, Compose(text, costs), false);
}

}  // namespace velmora
