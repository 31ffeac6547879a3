/*
 * Fills a price hint and then shows it. Init gives each picture slot a cost or switches it off,
 * spaces the pictures by the number of costs, shifts the text to make room and hands header and
 * text to the base class. ShowLine does the work for one slot: it picks the sprite and colours the
 * amount by what the player owns.
 */
#include "ui/effects/ResourceCostHintPanel.h"

#include <string>

#include "core/ResourceLoader.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

namespace {

// Vertical offsets of the text area: bottom goes into OffsetMin.y and top into OffsetMax.y, so a
// negative top lies below the upper anchor.
struct TextMargins {
    float bottom;
    float top;
};

// Where the text sits for a number of cost lines: the more pictures, the higher it moves.
TextMargins MarginsFor(size_t lines) {
    // From one line on, both edges rise by 10 per extra line and the height stays the same. Going
    // from none to one lifts the bottom by 25 but the top by 15, so the text area gets 10 shorter.
    // Three or more lines share the last case.
    switch (lines) {
        case 0: return {120.f, -110.f};
        case 1: return {145.f, -95.f};
        case 2: return {155.f, -85.f};
        default: return {165.f, -75.f};
    }
}

}  // namespace

void ResourceCostHintPanel::ShowLine(engine::Image& icon, const ResourceCostHint::ResourceCostRecord& cost,
                                     const ResourceHolder& playerFunds, const ResourceContainer& playerResources) {
    using Kind = ResourceCostHint::ResourceCostRecord::resType;
    bool affordable = false;
    if (cost.rType == Kind::item) {
        // Without a loader or a known good the sprite is null and the picture is disabled below,
        // but the amount is still checked and coloured.
        const ResourceLoader::Resource* good = ResourceLoader::activeLoader ? ResourceLoader::activeLoader->GetResource(cost.id) : nullptr;
        icon.SetSprite(good ? engine::SpriteRegistry::Find(good->icon) : nullptr);
        affordable = playerResources.hasAmount(cost.id, cost.amount);
    } else {
        // Any currency id other than the ticket's gets the coin picture, while the balance is
        // looked up through CurrencyKind().
        const bool ticket = cost.id == ResourceCostHint::RESOURCE_TICKET_ID;
        icon.SetSprite(ticket ? ticketSprite : coinSprite);
        affordable = playerFunds.GetValue(cost.CurrencyKind()) >= cost.amount;
    }
    // A good without a picture yet shows its amount alone rather than a blank square.
    icon.SetEnabled(icon.GetSprite() != nullptr);
    if (auto* amount = icon.GetGameObject()->GetComponentInChildren<engine::Label>(true)) {
        amount->SetText(std::to_string(cost.amount));
        amount->SetColor(affordable ? affordableColor : cannotAffordColor);
    }
}

void ResourceCostHintPanel::Init(const std::string& header, const std::string& text,
                                 std::span<const ResourceCostHint::ResourceCostRecord> costs,
                                 const ResourceHolder& playerFunds, const ResourceContainer& playerResources) {
    // Walks the slots, not the costs: slots left over from a longer list are switched off, and
    // costs beyond the last slot are not shown.
    for (size_t i = 0; i < resourceImage.size(); ++i) {
        engine::Image* icon = resourceImage[i];
        if (!icon) continue;
        const bool shown = i < costs.size();
        icon->GetGameObject()->SetActive(shown);
        if (shown) ShowLine(*icon, costs[i], playerFunds, playerResources);
    }

    // The pictures keep their x; one sits in the middle, two split the column in thirds.
    auto setY = [this](size_t i, float y) {
        if (i >= resourceImage.size() || !resourceImage[i]) return;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(resourceImage[i]->GetTransform()))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    };
    const size_t n = costs.size();
    if (n == 1) {
        setY(0, baseYPos[1]);
    } else if (n == 2) {
        // (-22 + -108) / 3 is about -43.3, so the two pictures sit at about -43.3 and -86.7.
        const float third = (baseYPos[0] + baseYPos[2]) / 3.f;
        setY(0, third);
        setY(1, 2.f * third);
    } else if (n >= 3) {
        // Stops at the three known heights; setY itself skips slots that are missing or null.
        for (size_t i = 0; i < baseYPos.size(); ++i) setY(i, baseYPos[i]);
    }
    if (textRect) {
        const TextMargins margins = MarginsFor(n);
        textRect->SetOffsetMin({textRect->OffsetMin().x, margins.bottom});
        textRect->SetOffsetMax({textRect->OffsetMax().x, margins.top});
    }
    ShowHint(header, text, true);
}

}  // namespace velmora
