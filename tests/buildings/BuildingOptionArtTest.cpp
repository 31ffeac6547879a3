// Every icon a building option row can show has a drawn picture, not the missing-art checker.
#include <gtest/gtest.h>

#include <string>

#include "buildings/BuildingOptionUI.h"
#include "buildings/layout/BuildingPanelLayout.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/HeadlessHost.h"

namespace velmora {
namespace {

using ICON_TYPE = BuildingOptionUI::ICON_TYPE;

// Builds the option row prefab headless and walks its icon table, checking that slot i holds the
// record for enum value i and a sprite that is no placeholder. Templates are registered before
// Find asks for the row, and the log is captured from just before the row is built.
TEST(BuildingOptionArtTest, EveryOptionIconHasItsPicture) {
    engine::HeadlessHost host;
    engine::SpriteRegistry::SetArtRoot(std::string(VELMORA_ASSET_DIR) + "/art");
    BuildingPanelLayout::RegisterTemplates();
    engine::LogCapture log;
    engine::GameObject* row = engine::Prefab::Find(BuildingPanelLayout::BUTTON_ROW).Instantiate();
    ASSERT_NE(row, nullptr);
    const auto* options = row->GetComponent<BuildingOptionUI>();
    ASSERT_NE(options, nullptr);

    // RESOURCE_SLIDER is taken as the highest enum value, so the table must hold exactly last + 1
    // records. An icon added after it has to replace it here, or the size check fails.
    const auto last = static_cast<int32_t>(ICON_TYPE::RESOURCE_SLIDER);
    ASSERT_EQ(options->possibleIcons.size(), static_cast<size_t>(last + 1));
    for (int32_t icon = 0; icon <= last; ++icon) {
        const BuildingOptionUI::IconRecord& record = options->possibleIcons[static_cast<size_t>(icon)];
        EXPECT_EQ(record.iconType, static_cast<ICON_TYPE>(icon));
        ASSERT_NE(record.sprite, nullptr) << "icon " << icon;
        EXPECT_FALSE(record.sprite->IsPlaceholder()) << "icon " << icon << ": " << record.sprite->Name();
    }
    EXPECT_FALSE(log.Contains("missing sprite")) << log.Lines().front().text;
}

}  // namespace
}  // namespace velmora
