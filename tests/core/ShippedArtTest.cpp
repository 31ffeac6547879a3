// The shipped pictures against the names the game asks for: every good of the catalogue, the goods
// shown inline in quest texts, the calendar days of the info cards and the ship modules (named
// after their text key, below modules/). A picture drawn under a
// name nobody looks up leaves a blank slot in the game, which no other test would notice.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/InGameTimer.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/text/TextLayout.h"
#include "world/quests/QuestGenerator.h"

namespace velmora {
namespace {

using engine::SpriteRegistry;

class ShippedArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Graphics::SetDevice(&device);
        SpriteRegistry::SetArtRoot(std::string(VELMORA_ASSET_DIR) + "/art");
        SpriteRegistry::SetScale(1.0f);
        SpriteRegistry::InstallTextSprites();
    }
    void TearDown() override {
        engine::TextLayout::SetDefaultSpriteResolver({});
        SpriteRegistry::Clear();
        engine::Graphics::SetDevice(nullptr);
    }

    // The names of the inline pictures a text shows once laid out; a name without a picture
    // is left out (and warned about) by the layout.
    static std::vector<std::string> InlineSprites(const std::string& text) {
        std::vector<std::string> names;
        for (const auto& placed : engine::TextLayout::Build(text, engine::TextSettings{}).sprites)
            names.push_back(placed.name);
        return names;
    }

    // Whether the picture has anything to see: a fully clear rasterisation is a broken file.
    static bool HasVisiblePixels(const engine::SpritePtr& sprite) {
        const auto& px = sprite->GetTexture()->Pixels();
        for (size_t i = 3; i < px.size(); i += 4)
            if (px[i] > 0) return true;
        return false;
    }

    engine::NullRenderDevice device;
    std::vector<ResourceLoader::Resource> goods = ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath());
};

TEST_F(ShippedArtTest, EveryGoodOfTheCatalogueHasItsOwnIcon) {
    ASSERT_FALSE(goods.empty());
    engine::LogCapture log;
    const ResourceLoader catalogue(goods, [](const std::string& sprite) { return SpriteRegistry::Find(sprite) != nullptr; });
    EXPECT_FALSE(log.Contains("Failed to load resource:")) << log.Lines().front().text;

    std::set<std::vector<uint8_t>> pictures;
    for (const ResourceLoader::Resource& good : goods) {
        const ResourceLoader::Resource* entry = catalogue.GetResource(good.resourceName);
        ASSERT_NE(entry, nullptr) << good.resourceName;
        ASSERT_FALSE(entry->icon.empty()) << good.resourceName << ": no picture icons/resources/" << good.resourceIconPath;
        const engine::SpritePtr sprite = SpriteRegistry::Find(entry->icon);
        ASSERT_NE(sprite, nullptr) << good.resourceName;
        // Goods icons share one size, so hold slots and cost lines line up.
        EXPECT_EQ(sprite->Size(), (engine::Vector2{64, 64})) << good.resourceName;
        EXPECT_TRUE(HasVisiblePixels(sprite)) << good.resourceName;
        // A copied file would show two goods alike.
        EXPECT_TRUE(pictures.insert(sprite->GetTexture()->Pixels()).second) << good.resourceName << " looks like another good";
    }
}

TEST_F(ShippedArtTest, QuestTextsShowEveryGoodInline) {
    ASSERT_FALSE(goods.empty());
    ResourceContainer cargo(static_cast<int32_t>(goods.size()));
    std::vector<std::string> keys;
    for (const ResourceLoader::Resource& good : goods) {
        cargo.Add(good.resourceName, 1, 99);
        keys.push_back(good.resourceName);
    }
    engine::LogCapture log;
    EXPECT_EQ(InlineSprites(QuestGenerator::GoodsText(cargo)), keys);
    EXPECT_FALSE(log.Contains("no inline sprite named")) << log.Lines().front().text;
}

TEST_F(ShippedArtTest, EveryDayOfTheWeekHasItsCalendarPicture) {
    std::set<std::vector<uint8_t>> pictures;
    for (int32_t day = 0; day < InGameTimer::DAYS_IN_A_WEEK; ++day) {
        const std::vector<std::string> shown = InlineSprites(InGameTimer::GetDayTextIcon(day));
        ASSERT_EQ(shown.size(), 1u) << "day " << day << ": " << InGameTimer::GetDayTextIcon(day);
        const engine::SpritePtr sprite = SpriteRegistry::Find(shown[0]);
        EXPECT_TRUE(HasVisiblePixels(sprite)) << shown[0];
        // Each day its own picture, or the card could not tell the days apart.
        EXPECT_TRUE(pictures.insert(sprite->GetTexture()->Pixels()).second) << shown[0];
    }
}

TEST_F(ShippedArtTest, EveryModuleOfTheShopsHasItsIcon) {
    const auto& modules = ShipData::MODULE_PURCHASE_REQUIREMENTS();
    ASSERT_FALSE(modules.empty());
    for (const ShipData::ModulePurchaseRequirements& module : modules) {
        const engine::SpritePtr sprite = SpriteRegistry::Find("modules/" + module.name);
        ASSERT_NE(sprite, nullptr) << module.name;
        EXPECT_EQ(sprite->Size(), (engine::Vector2{64, 64})) << module.name;
        EXPECT_TRUE(HasVisiblePixels(sprite)) << module.name;
    }
}

TEST_F(ShippedArtTest, NoTwoPicturesShareABareName) {
    // Texts ask for their inline pictures by bare name, which a second file of that name makes
    // ambiguous (and the registry warns about at every start).
    std::map<std::string, std::string> byName;
    for (const std::string& path : SpriteRegistry::Names()) {
        const std::string bare = path.substr(path.rfind('/') + 1);
        const auto [first, inserted] = byName.emplace(bare, path);
        EXPECT_TRUE(inserted) << bare << " is both " << first->second << " and " << path;
    }
    EXPECT_TRUE(byName.contains("res_wood"));
}

}  // namespace
}  // namespace velmora
