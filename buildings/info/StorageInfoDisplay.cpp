/*
 * Rebuilds the card from the container's filled slots. Lines of an earlier filling go back to the
 * pool first, then the filled slots are counted to size the card, and a second pass places one
 * line for each.
 */
#include "buildings/info/StorageInfoDisplay.h"

#include <cmath>

#include "buildings/info/InfoCardParts.h"
#include "buildings/info/InfoDayDisplay.h"
#include "core/ResourceContainer.h"
#include "core/TranslationHandler.h"
#include "core/Util.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void StorageInfoDisplay::Init(const ResourceContainer& inventory, const std::string& nameText) {
    InfoCardParts::Write(name, TranslationHandler::Translate(nameText));
    Util::ReturnAllChildrenOfType<InfoDayDisplay>(GetTransform());

    int32_t occupied = 0;
    for (int32_t slot = 0; slot < inventory.storageCapacity; ++slot)
        if (inventory.GetItemAt(slot)) ++occupied;

    GetTransform()->SetLocalScale({1, 1, 1});
    const float nameHeight = name ? InfoCardParts::HeightOf(name->GetGameObject()) : 0.0f;
    // Rounds up, so 5 stacks take 3 rows and an empty store takes none.
    const int32_t rows = (occupied + 1) / 2;
    // Counts on ROW_HEIGHT, while the lines below are spaced by their own height, so the two must
    // agree for the goods to fit the card.
    InfoCardParts::SetHeight(GetGameObject(), nameHeight + ROW_HEIGHT * static_cast<float>(rows) + BOTTOM_MARGIN);

    int32_t k = 0;
    for (int32_t slot = 0; slot < inventory.storageCapacity; ++slot) {
        const ResourceContainer::StoredItem* stack = inventory.GetItemAt(slot);
        if (!stack) continue;
        // Lines are placed one at a time, so the row height is read from the line itself.
        InfoDayDisplay* line = InfoDayDisplay::TakeLine(lineTemplate, GetTransform(), {0, 0}, true);
        if (!line) {
            // A line that could not be had still uses up its place, leaving a gap.
            ++k;
            continue;
        }
        const float lineHeight = InfoCardParts::HeightOf(line->GetGameObject());
        // Even k goes left and odd k right: k = 3 gives x 4 + 135 = 139, one line height below the
        // first row.
        if (auto* rect = InfoCardParts::RectOf(line->GetGameObject()))
            rect->SetAnchoredPosition({FIRST_COLUMN_X + COLUMN_WIDTH * static_cast<float>(k % 2),
                                       -(nameHeight + lineHeight * static_cast<float>(k / 2))});
        line->Set(InfoCardParts::IconOf(stack->key));
        InfoCardParts::Write(InfoCardParts::FirstLabel(line->GetGameObject()),
                             TranslationHandler::Translate(std::to_string(stack->amount)));
        ++k;
    }
}

}  // namespace velmora
