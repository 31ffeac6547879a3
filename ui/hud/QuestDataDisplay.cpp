/*
 * Copies one quest's values into the panel's labels, skipping those not set; both rewards are
 * written as bare numbers.
 */
#include "ui/hud/QuestDataDisplay.h"

#include "engine/ui/Label.h"

namespace velmora {

void QuestDataDisplay::Init(const std::string& name, const std::string& desc, int gold, int tickets) {
    if (questName) questName->SetText(name);
    if (description) description->SetText(desc);
    if (reward) reward->SetText(std::to_string(gold));
    if (ticketReward) ticketReward->SetText(std::to_string(tickets));
}

}  // namespace velmora
