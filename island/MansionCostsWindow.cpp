/*
 * Rebuilds the price grid from scratch on each Show: old rows go back first, then each cost takes
 * a row, a grid cell, an icon and a text. IconOf and Owned both branch on the record type, item or
 * otherwise, so a new type has to be handled in both. Counts are read once per Show, so a later
 * change in stock appears only after another call.
 */
#include "island/MansionCostsWindow.h"

#include <vector>

#include "buildings/info/InfoDayDisplay.h"
#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "core/Util.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "world/ActiveSession.h"
#include "ui/hud/UILookup.h"
#include "world/records/MansionTileStruct.h"

namespace velmora {

namespace {

constexpr const char* kTicket = "guild_ticket";

engine::SpritePtr IconOf(const MansionCostsWindow::CostRecord& cost) {
    if (cost.rType == MansionCostsWindow::CostRecord::resType::item) {
        const ResourceLoader* goods = ResourceLoader::activeLoader;
        const auto* good = goods ? goods->GetResource(cost.id) : nullptr;
        return good ? engine::SpriteRegistry::Find(good->icon) : nullptr;
    }
    UILookup* lookup = UILookup::instance;
    // Any non-item id other than the ticket falls through to the coin icon.
    if (cost.id == kTicket) {
        return lookup && lookup->ticketResource ? lookup->ticketResource : engine::SpriteRegistry::Find("hud/ticket");
    }
    return lookup && lookup->goldCoinResource ? lookup->goldCoinResource : engine::SpriteRegistry::Find("hud/coin");
}

}  // namespace

// A null ship, mansion or session adds zero, so the line still shows, with less owned.
int32_t MansionCostsWindow::Owned(const CostRecord& cost, const ShipData* ship, const MansionTileStruct* mansion) {
    if (cost.rType == CostRecord::resType::item) {
        return (ship ? ship->mainShipContainer.CountAmount(cost.id) : 0) +
               (mansion ? mansion->inventory.CountAmount(cost.id) : 0);
    }
    const GameSession* session = ActiveSession::Get();
    return session ? session->resources.GetValue(cost.CurrencyKind()) : 0;
}

void MansionCostsWindow::Show(const Costs* mansionCosts, const ShipData* ship, const MansionTileStruct* mansion) {
    GetGameObject()->SetActive(true);
    // Runs before the early return so that a call without costs also clears the previous rows.
    if (container) Util::ReturnAllChildren(container);
    const bool empty = !mansionCosts || mansionCosts->empty();
    if (emptyNote) emptyNote->SetActive(empty);
    if (empty || !container) return;

    const float width = container->Size().x;
    int32_t n = 0;
    for (const auto& [id, cost] : *mansionCosts) {
        InfoDayDisplay* row = InfoDayDisplay::TakeLine(resourceDescPrefab, container, {}, true);
        // Skipping leaves n unchanged, so the next row fills this cell and no gap appears.
        if (!row) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(row->GetTransform());
        const float rowHeight = rect ? rect->Size().y : 0.0f;
        if (rect) {
            // Integer division picks the line, the remainder the column: with width 600 and row
            // height 40, n = 7 gives x = 100 * 1 + 25 = 125 and y = -55 - 40 = -95.
            rect->SetAnchoredPosition({width / static_cast<float>(PRICES_PER_ROW) * static_cast<float>(n % PRICES_PER_ROW) +
                                           ROW_X,
                                       FIRST_ROW_Y - rowHeight * static_cast<float>(n / PRICES_PER_ROW)});
        }
        row->Set(IconOf(cost));
        const int32_t owned = Owned(cost, ship, mansion);
        if (engine::Label* text = row->GetGameObject()->GetComponentInChildren<engine::Label>(true)) {
            text->SetText(std::to_string(cost.amount) + "/" + std::to_string(owned));
            // Owning exactly the amount counts as enough: 5/5 is normal, 5/4 is not.
            text->SetColor(owned < cost.amount ? insufficientColor : normalColor);
        }
        ++n;
    }
}

void MansionCostsWindow::Hide() { GetGameObject()->SetActive(false); }

}  // namespace velmora
