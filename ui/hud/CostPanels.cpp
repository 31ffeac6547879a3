/*
 * Lays out pooled cost lines under a panel. Both Init methods follow the same path: set the
 * header, return the old lines, compute the panel height, then add one line per cost in row order.
 * The base class handles the pool, the icon and the placement, while the derived panels choose
 * columns, offsets and the amount text. Positions count down from the panel's top left corner, so
 * each y passed to AddLine is negated.
 */
#include "ui/hud/CostPanels.h"

#include <string>
#include <utility>
#include <vector>

#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "core/VelmoraPoolManager.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/CostLineItem.h"
#include "ui/hud/UILookup.h"

namespace velmora {

namespace {

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// Goods take their icon from the loader's record, and null means that no loader or no such good
// was found. For currencies the sprites set on UILookup win over the registry names, and any id
// other than the ticket's counts as coin.
engine::SpritePtr IconOf(const ResourceCostHint::ResourceCostRecord& cost) {
    using Type = ResourceCostHint::ResourceCostRecord::resType;
    if (cost.rType == Type::item) {
        if (ResourceLoader::activeLoader) {
            if (const auto* good = ResourceLoader::activeLoader->GetResource(cost.id))
                return engine::SpriteRegistry::Find(good->icon);
        }
        return nullptr;
    }
    UILookup* lookup = UILookup::instance;
    if (cost.id == "guild_ticket")
        return lookup && lookup->ticketResource ? lookup->ticketResource : engine::SpriteRegistry::Find("hud/ticket");
    return lookup && lookup->goldCoinResource ? lookup->goldCoinResource : engine::SpriteRegistry::Find("hud/coin");
}

// Replaces the first {0} only: "{0} a day" with 5 gives "5 a day". A pattern without the mark
// comes back unchanged, and so without the amount.
std::string FormatAmount(const std::string& pattern, int amount) {
    std::string text = pattern;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(amount));
    return text;
}

}  // namespace

// Gathers the lines before returning them, so that the walk over the children does not depend on
// what the pool does to them. Children that are inactive or carry no CostLineItem, such as the
// header, are left alone.
void CostPanelBase::ClearLines() {
    std::vector<engine::GameObject*> lines;
    for (engine::Transform* child : engine::detail::ChildrenOf(GetTransform()))
        if (child->GetGameObject()->GetComponent<CostLineItem>() && child->GetGameObject()->IsActiveSelf())
            lines.push_back(child->GetGameObject());
    for (engine::GameObject* line : lines) VelmoraPoolManager::Return(line);
    GetTransform()->SetLocalScale(engine::Vector3::One());
}

// A missing header counts as height 0, which moves the lines up into its place.
float CostPanelBase::HeaderHeight() const {
    auto* rect = header ? RectOf(header->GetTransform()) : nullptr;
    return rect ? rect->Size().y : 0.f;
}

float CostPanelBase::ItemHeight() const { return LINE_SIZE; }

void CostPanelBase::SetHeight(float height) {
    if (auto* rect = RectOf(GetTransform())) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// Returns null if the template yields no copy, or if the copy lacks a CostLineItem or a
// RectTransform; such a copy goes straight back to the pool.
CostLineItem* CostPanelBase::AddLine(const ResourceCostHint::ResourceCostRecord& cost, float x, float y,
                                     const std::string& text) {
    engine::GameObject* copy = VelmoraPoolManager::Create(lineItem, {}, 0.f);
    if (!copy) return nullptr;
    auto* line = copy->GetComponent<CostLineItem>();
    auto* rect = RectOf(copy->GetTransform());
    if (!line || !rect) {
        VelmoraPoolManager::Return(copy);
        return nullptr;
    }
    // Parented first, because the anchors and the position refer to the parent. The layout values
    // are all written again since a pooled copy may still hold those of its last use.
    rect->SetParent(GetTransform(), false);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, y});
    rect->SetLocalScale(engine::Vector3::One());
    for (engine::Transform* child : engine::detail::ChildrenOf(rect)) child->SetLocalScale(engine::Vector3::One());
    if (line->icon) {
        // A good without a picture leaves the slot empty rather than a blank white square.
        engine::SpritePtr sprite = IconOf(cost);
        // The sprite is tested before the move below, which may leave the pointer empty.
        line->icon->SetEnabled(sprite != nullptr);
        line->icon->SetSprite(std::move(sprite));
    }
    if (line->label) line->label->SetText(text);
    return line;
}

void ProductionBuildingDisplay::Init(const std::string& name,
                                     std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    if (header) header->SetText(name);
    float s = 0.f;
    if (subheader) {
        subheader->SetText(TranslationHandler::Translate("goods_produced"));
        if (auto* rect = RectOf(subheader->GetTransform())) s = rect->Size().y;
    }
    ClearLines();
    const int n = static_cast<int>(costs.size());
    // Keeps the divisions below valid when itemsPerLine is zero or negative.
    const int k = itemsPerLine > 0 ? itemsPerLine : 1;
    const float top = s + HeaderHeight() + GAP_SIZE;
    SetHeight(top + static_cast<float>(n / k + n % k) * LINE_SIZE + 12.f);
    const std::string perDay = TranslationHandler::Translate("per_day_counter");
    for (int i = 0; i < n; ++i) {
        const auto& cost = costs[static_cast<size_t>(i)];
        // A building that makes nothing of a good shows the translated "off" instead of a zero
        // amount.
        const std::string text = cost.amount == 0 ? TranslationHandler::Translate("off") : FormatAmount(perDay, cost.amount);
        // Column i % k and row i / k. With two per line, item 3 is in column 1 and row 1: x = 4 +
        // 135 = 139, and y is one line height below top.
        AddLine(cost, 4.f + static_cast<float>((i % k) * (270 / k)), -(top + ItemHeight() * static_cast<float>(i / k)),
                text);
    }
}

// Always two columns, with no subheader or gap: the first row starts right under the header.
void ResourceCostDisplays::Init(const std::string& name, std::span<const ResourceCostHint::ResourceCostRecord> costs) {
    if (header) header->SetText(name);
    ClearLines();
    const int n = static_cast<int>(costs.size());
    const float headerHeight = HeaderHeight();
    // Rows rounded up: five costs give 5 / 2 + 5 % 2 = 3 rows, so 96 plus 12 of padding below the
    // header.
    SetHeight(headerHeight + static_cast<float>(n / 2 + n % 2) * LINE_SIZE + 12.f);
    // The x of the right column. An overrideLen of 200 puts it at 104; -1 selects the fixed 139.
    const float oddX = overrideLen == -1 ? 139.f : static_cast<float>(overrideLen) / 2.f + 4.f;
    for (int i = 0; i < n; ++i) {
        const auto& cost = costs[static_cast<size_t>(i)];
        AddLine(cost, i % 2 == 0 ? 4.f : oddX, -(headerHeight + ItemHeight() * static_cast<float>(i / 2)),
                std::to_string(cost.amount));
    }
}

}  // namespace velmora
