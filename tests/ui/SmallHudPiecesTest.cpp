/*
 * Tests two small HUD pieces on one canvas: the name plate that slides in and out, and the lookup
 * that maps keys to sprites. BuildScene creates both components and fills in the plate's rect and
 * title by hand, starting the plate at its hidden height. The plate test then steps the host's
 * clock to let slides finish, while the lookup test needs no time to pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/HudTestSupport.h"
#include "ui/hud/CurrentBuildingInfoDisplay.h"
#include "ui/hud/UILookup.h"

using namespace velmora;

namespace {

class SmallHudPiecesTest : public hudtest::HudTest {
protected:
    void BuildScene() override {
        engine::RectTransform* plate = engine::RectTransform::Create("Plate", canvas->GetGameObject());
        // Starting at HIDDEN_Y means the later check for 0 can only pass if Open has really moved
        // the plate.
        plate->SetAnchoredPosition({0, CurrentBuildingInfoDisplay::HIDDEN_Y});
        display = plate->GetGameObject()->AddComponent<CurrentBuildingInfoDisplay>();
        display->rt = plate;
        display->title = engine::RectTransform::Create("Title", plate->GetGameObject())
                             ->GetGameObject()
                             ->AddComponent<engine::Label>();
        lookup = canvas->GetGameObject()->AddComponent<UILookup>();
    }
    CurrentBuildingInfoDisplay* display = nullptr;
    UILookup* lookup = nullptr;
};

}  // namespace

TEST_F(SmallHudPiecesTest, NamePlateSlidesInWithTheNameAndAQuickCloseWins) {
    display->Open("Sawmill");
    EXPECT_EQ(display->title->Text(), "Sawmill");
    host->StepSeconds(0.375f);
    EXPECT_FLOAT_EQ(display->rt->AnchoredPosition().y, 0.f);
    display->Open("Bakery");
    // No step separates Open from Close, so the two slides compete. The plate must end hidden
    // after the same 0.375 s that was enough to bring it in.
    display->Close();  // the camera moved on before the plate settled
    host->StepSeconds(0.375f);
    EXPECT_FLOAT_EQ(display->rt->AnchoredPosition().y, CurrentBuildingInfoDisplay::HIDDEN_Y);
}

TEST_F(SmallHudPiecesTest, LookupsGiveTheFirstMatchOrNothing) {
    EXPECT_EQ(UILookup::instance, lookup);
    // The sprites need no texture, because the checks compare pointers, not pictures.
    auto a = std::make_shared<engine::Sprite>("a", nullptr, engine::RectF{0, 0, 1, 1}, engine::Vector2{1, 1});
    auto b = std::make_shared<engine::Sprite>("b", nullptr, engine::RectF{0, 0, 1, 1}, engine::Vector2{1, 1});
    // Each list holds its key twice, with a first in one and b first in the other, so the result
    // must depend on position and not on the sprite. Keys that are missing give null.
    lookup->moduleSprites = {{ShipData::SHIP_ADDON::STORAGE, a}, {ShipData::SHIP_ADDON::STORAGE, b}};
    lookup->mainGoalItems = {{"SA", b}, {"SA", a}};
    EXPECT_EQ(lookup->GetModuleIcon(ShipData::SHIP_ADDON::STORAGE), a);
    EXPECT_EQ(lookup->GetModuleIcon(ShipData::SHIP_ADDON::BASKETS), nullptr);
    EXPECT_EQ(lookup->GetSpecialItemSprite("SA"), b);
    EXPECT_EQ(lookup->GetSpecialItemSprite("SZ"), nullptr);
}
