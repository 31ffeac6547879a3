/*
 * Writes the name and fits the card's height to it, adding the cost panel only when there are
 * costs to show.
 */
#include "buildings/info/LighthouseInfoDisplay.h"

#include "buildings/info/InfoCardParts.h"
#include "core/TranslationHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CostPanels.h"

namespace velmora {

void LighthouseInfoDisplay::Init(const std::string& headerText,
                                 std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    InfoCardParts::Write(header, TranslationHandler::Translate(headerText));
    const float headerHeight = header ? InfoCardParts::HeightOf(header->GetGameObject()) : 0.0f;
    if (!rc || costs.empty()) {
        if (rc) rc->GetGameObject()->SetActive(false);
        InfoCardParts::SetHeight(GetGameObject(), headerHeight);
        return;
    }
    // A pooled card may have had its panel hidden by an earlier Init without costs.
    rc->GetGameObject()->SetActive(true);
    rc->Init(TranslationHandler::Translate("restoration_cost"), costs);
    // Read after the panel is filled, since its height may depend on its lines. A height of 100
    // puts it at y -50 - 45 = -95.
    const float costHeight = InfoCardParts::HeightOf(rc->GetGameObject());
    if (auto* rect = InfoCardParts::RectOf(rc->GetGameObject()))
        rect->SetAnchoredPosition({0, -(costHeight / 2) - COSTS_TOP});
    InfoCardParts::SetHeight(GetGameObject(), headerHeight + costHeight);
}

}  // namespace velmora
