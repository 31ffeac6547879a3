/*
 * Checks the two panels that list amounts as lines with an icon: one for a production building and
 * one for costs. Both put two lines to a row of 32 units and set their own height from the number
 * of rows. Calling Init again returns the old lines to a pool and takes lines from it, so a line
 * may carry traces of its earlier use. The fixture gives both panels the same line template, and
 * positions run downwards as negative y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/HudTestSupport.h"
#include "core/TranslationHandler.h"
#include "ui/hud/CostLineItem.h"
#include "ui/hud/CostPanels.h"
#include "ui/layout/HudLayout.h"
#include "ui/layout/HudStyle.h"

using namespace velmora;
using Record = ResourceCostHint::ResourceCostRecord;

namespace {

class CostPanelsTest : public hudtest::HudTest {
protected:
    // The labels get round heights, 40 and 20 for the production panel and 30 for the cost panel,
    // so that the expected panel heights can be added up by hand.
    void BuildScene() override {
        engine::RectTransform* a = HudStyle::Place("Production", canvas->GetGameObject(), {0, 0}, {300, 10});
        production = a->GetGameObject()->AddComponent<ProductionBuildingDisplay>();
        production->header = HudStyle::Text(a->GetGameObject(), "Header", {0, 0}, {300, 40}, 24, true);
        production->subheader = HudStyle::Text(a->GetGameObject(), "Sub", {0, -40}, {300, 20}, 16, false);
        production->lineItem = HudLayout::CostLineTemplate();
        engine::RectTransform* b = HudStyle::Place("Costs", canvas->GetGameObject(), {400, 0}, {300, 10});
        costs = b->GetGameObject()->AddComponent<ResourceCostDisplays>();
        costs->header = HudStyle::Text(b->GetGameObject(), "Header", {0, 0}, {300, 30}, 24, true);
        costs->lineItem = production->lineItem;
    }
    // Collects the lines in child order. Inactive ones are skipped, because a line that has gone
    // back to the pool may still hang under the panel.
    static std::vector<CostLineItem*> Lines(engine::Component* panel) {
        std::vector<CostLineItem*> out;
        for (engine::Transform* child : engine::detail::ChildrenOf(panel->GetTransform()))
            if (auto* line = child->GetGameObject()->GetComponent<CostLineItem>())
                if (line->GetGameObject()->IsActiveSelf()) out.push_back(line);
        return out;
    }
    static float Height(engine::Component* panel) {
        return dynamic_cast<engine::RectTransform*>(panel->GetTransform())->Size().y;
    }

    ProductionBuildingDisplay* production = nullptr;
    ResourceCostDisplays* costs = nullptr;
};

}  // namespace

TEST_F(CostPanelsTest, ProductionPanelIsAsHighAsItsLinesAndReusesThem) {
    const std::vector<Record> three = {{2, Record::resType::item, "res_wood"},
                                       {0, Record::resType::item, "res_stone"},
                                       {5, Record::resType::resource, "gold"}};
    production->Init("Sawmill", three);
    // subheader 20 + header 40 + gap 6, two lines of 32, 12 below.
    EXPECT_FLOAT_EQ(Height(production), 20 + 40 + 6 + 2 * 32 + 12);
    auto lines = Lines(production);
    ASSERT_EQ(lines.size(), 3u);
    // The second line shares the first row, in the right-hand column. Its y of -66 is the 20 + 40
    // + 6 taken up above the lines.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(lines[1]->GetTransform())->AnchoredPosition(),
              (engine::Vector2{139, -66}));
    // The third line starts a new row in the left-hand column, 32 lower: -66 - 32 = -98.
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(lines[2]->GetTransform())->AnchoredPosition(),
              (engine::Vector2{4, -98}));
    // An amount of zero is shown as a word and not as "0".
    EXPECT_EQ(lines[1]->label->Text(), TranslationHandler::Translate("off"));

    // An empty list still leaves room for the header, the gap and the margin, 78 in all. The three
    // earlier lines must be in the pool, neither destroyed nor left on show.
    production->Init("Empty", {});
    EXPECT_FLOAT_EQ(Height(production), 20 + 40 + 6 + 12);
    EXPECT_TRUE(Lines(production).empty());
    EXPECT_EQ(Idle(production->lineItem), 3u);
}

TEST_F(CostPanelsTest, CostPanelPutsTwoAmountsToALine) {
    const std::vector<Record> lines = {{10, Record::resType::resource, "gold"},
                                       {1, Record::resType::resource, "guild_ticket"},
                                       {4, Record::resType::item, "res_wood"}};
    costs->Init("Lighthouse", lines);
    // Three amounts need two rows, so the height is 30 + 64 + 12 = 106. There is no subheader or
    // gap here, and the first row begins right under the header at -30.
    EXPECT_FLOAT_EQ(Height(costs), 30 + 2 * 32 + 12);
    auto shown = Lines(costs);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->label->Text(), "10");
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(shown[1]->GetTransform())->AnchoredPosition(),
              (engine::Vector2{139, -30}));
    // The override takes effect at the next Init. It moves the right-hand column to 104, which is
    // 4 + 200 / 2, and the lines are fetched again because Init handed them out anew.
    costs->overrideLen = 200;
    costs->Init("Lighthouse", lines);
    shown = Lines(costs);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(shown[1]->GetTransform())->AnchoredPosition().x, 104.f);
}

TEST_F(CostPanelsTest, AGoodWithoutAPictureLeavesItsIconSlotEmptyAndTheReusedLineShowsTheNext) {
    production->Init("Sawmill", std::vector<Record>{{2, Record::resType::item, "res_no_such_good"}});
    auto lines = Lines(production);
    ASSERT_EQ(lines.size(), 1u);
    // With no picture for the good, the image is switched off, so no blank box is drawn in its
    // place.
    EXPECT_FALSE(lines[0]->icon->IsEnabled());

    // This Init can receive the very line whose icon was just switched off, so it has to switch
    // the icon on again as well as set the sprite.
    production->Init("Mint", std::vector<Record>{{5, Record::resType::resource, "gold"}});
    lines = Lines(production);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->icon->IsEnabled());
    EXPECT_NE(lines[0]->icon->GetSprite(), nullptr);
}
