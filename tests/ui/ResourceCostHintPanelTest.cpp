/*
 * Checks how the cost hint panel prices a building: the amount on each line, its colour, its
 * picture, and where pictures and text sit. The fixture's Show opens the hint through the director
 * and then hands Init the price list together with the player's funds and hold, so a test fills
 * those two before it calls Show. The first test compares amounts with what the player owns. The
 * second calls Show repeatedly in one scene with zero to four lines, so the layout must also come
 * out right when the number of lines changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceCostHint.h"
#include "core/ResourceHolder.h"
#include "core/ResourceLoader.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/effects/ResourceCostHintPanel.h"

using namespace velmora;
using hudtest::HudTest;

namespace {

using Line = ResourceCostHint::ResourceCostRecord;
using Kind = Line::resType;

class ResourceCostHintPanelTest : public HudTest {
protected:
    void BuildScene() override {
        anchor = engine::RectTransform::Create("Anchor", canvas->GetGameObject());
        anchor->SetSizeDelta({64, 64});
    }

    // The director's own cost hint, shown as the buildings show it, then priced.
    ResourceCostHintPanel& Show(const std::vector<Line>& costs) {
        // Opening comes before Init because the panel component is taken from the object that
        // ShowHint returns.
        engine::GameObject* shown = director->ShowHint(director->resourceCostHint, anchor, {0, 0}, "Header", "Text",
                                                       true, {0, 0.5f}, anchor, {0.5f, 0}, false, 1.f, false);
        // These are EXPECT checks because gtest's ASSERT macros return nothing and can't be used
        // in a function with a return value.
        EXPECT_NE(shown, nullptr);
        auto* hint = shown->GetComponent<ResourceCostHintPanel>();
        EXPECT_NE(hint, nullptr);
        hint->Init("Build a storage", "Keeps goods safe.", costs, funds, hold);
        return *hint;
    }

    static engine::RectTransform& RectOf(engine::Image* icon) {
        // The picture's transform must be a RectTransform, as the cast result is dereferenced at
        // once.
        return *dynamic_cast<engine::RectTransform*>(icon->GetTransform());
    }
    static engine::Label& AmountOf(engine::Image* icon) {
        // Each picture must carry a Label on itself or below it; the first one found is taken to
        // be the amount.
        return *icon->GetGameObject()->GetComponentInChildren<engine::Label>(true);
    }

    // The catalogue is never passed to the panel. The test reads it to learn which icon the wood
    // line should show.
    ResourceLoader catalogue{{{"res_wood", "wood", 20, 7, ""}, {"res_stone", "stone", 20, 8, ""}}};
    ResourceHolder funds;
    ResourceContainer hold{6};
    engine::RectTransform* anchor = nullptr;
};

TEST_F(ResourceCostHintPanelTest, AmountsAreColouredByWhatThePlayerCanPay) {
    // The three prices cover both outcomes and the boundary: 200 gold against 150 is too much, 3
    // tickets against 4 is fine, and 5 wood against exactly 5 still counts as affordable.
    funds.ChangeMoneyBy(150);
    funds.ChangeResourceBy(ResourceHolder::GUILD_TICKET, 4);
    hold.Add("res_wood", 5, 20);
    ResourceCostHintPanel& hint =
        Show({{200, Kind::resource, "gold"}, {3, Kind::resource, "guild_ticket"}, {5, Kind::item, "res_wood"}});

    struct Expect {
        std::string amount;
        bool affordable;
        engine::SpritePtr sprite;
    };
    // Gold and tickets are expected to use the panel's own sprites, while an item's picture comes
    // from its catalogue entry through the registry.
    const Expect expected[] = {
        {"200", false, hint.coinSprite},
        {"3", true, hint.ticketSprite},
        {"5", true, engine::SpriteRegistry::Find(catalogue.GetResource("res_wood")->icon)},
    };
    // Fatal on purpose, because the loop below indexes three pictures.
    ASSERT_EQ(hint.resourceImage.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        engine::Image* icon = hint.resourceImage[i];
        EXPECT_TRUE(icon->GetGameObject()->IsActiveSelf()) << i;
        EXPECT_EQ(AmountOf(icon).Text(), expected[i].amount) << i;
        EXPECT_EQ(AmountOf(icon).GetColor(), expected[i].affordable ? hint.affordableColor : hint.cannotAffordColor)
            << i;
        EXPECT_EQ(icon->GetSprite(), expected[i].sprite) << i;
        EXPECT_FLOAT_EQ(RectOf(icon).AnchoredPosition().y, ResourceCostHintPanel::baseYPos[i]) << i;
    }
    EXPECT_EQ(hint.headerLabel->Text(), "Build a storage");
    EXPECT_EQ(hint.textLabel->Text(), "Keeps goods safe.");

    // One more wood than the hold has, and tickets short by one.
    ResourceCostHintPanel& again = Show({{5, Kind::resource, "guild_ticket"}, {6, Kind::item, "res_wood"}});
    EXPECT_EQ(AmountOf(again.resourceImage[0]).GetColor(), again.cannotAffordColor);
    EXPECT_EQ(AmountOf(again.resourceImage[1]).GetColor(), again.cannotAffordColor);
}

TEST_F(ResourceCostHintPanelTest, PicturesAndTextMoveWithTheNumberOfLines) {
    struct Case {
        std::vector<Line> costs;
        std::vector<float> iconY;  // shown pictures only
        float textBottom;
        float textTop;
    };
    const Line gold{200, Kind::resource, "gold"};
    // One line is centred at -64, two lines sit at thirds of -130, and three use fixed places.
    // Both text edges rise as lines are added, for example the top from -110 to -95 with the first
    // one.
    const Case cases[] = {
        {{}, {}, 120.f, -110.f},
        {{gold}, {-64.f}, 145.f, -95.f},
        {{gold, gold}, {-130.f / 3.f, -260.f / 3.f}, 155.f, -85.f},
        {{gold, gold, gold}, {-22.f, -64.f, -108.f}, 165.f, -75.f},
        {{gold, gold, gold, gold}, {-22.f, -64.f, -108.f}, 165.f, -75.f},  // only three pictures
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costs.size());
        ResourceCostHintPanel& hint = Show(c.costs);
        // The loop runs over the panel's pictures, not the costs, so pictures without a line are
        // checked to be switched off as well.
        for (size_t i = 0; i < hint.resourceImage.size(); ++i) {
            const bool shown = i < c.iconY.size();
            EXPECT_EQ(hint.resourceImage[i]->GetGameObject()->IsActiveSelf(), shown) << i;
            if (shown) {
                // A tolerance is used because -130/3 and -260/3 have no exact float value.
                EXPECT_NEAR(RectOf(hint.resourceImage[i]).AnchoredPosition().y, c.iconY[i], 1e-4f) << i;
            }
        }
        ASSERT_NE(hint.textRect, nullptr);
        EXPECT_FLOAT_EQ(hint.textRect->OffsetMin().y, c.textBottom);
        EXPECT_FLOAT_EQ(hint.textRect->OffsetMax().y, c.textTop);
    }
}

}  // namespace
