/*
 * Builds the always-visible counters as a tree of rectangles pinned by their upper-left corners,
 * then hangs on them the display components that show the values. Build works from the top down:
 * Plate or Badge makes the picture and a number label, then Build adds the display component and
 * hands it that label. No game value is read here; the components come back in Parts with their
 * label and image fields already set. CostLineTemplate stands apart and registers a factory that
 * makes one cost row under a given parent.
 */
#include "ui/layout/HudLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/ScalePing.h"
#include "ui/hud/CostLineItem.h"
#include "ui/hud/FuelInfoDisplay.h"
#include "ui/hud/ObjectiveInfoDisplay.h"
#include "ui/hud/ResourceInfoDisplay.h"
#include "ui/hud/UnspentSkillpointDisplay.h"
#include "ui/hud/UnusedCaravanDisplay.h"
#include "ui/hud/WeekClockIndicator.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// The icon is a square whose upper-left corner sits at `at`. It ignores the pointer, so a press on
// it reaches whatever lies beneath.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, const char* sprite, engine::Vector2 at,
                    float size) {
    engine::RectTransform* rect = HudStyle::Place(name, parent, at, {size, size});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// A wooden plate with an icon and a number; it pings when coins land on it.
engine::GameObject* Plate(engine::GameObject* parent, const std::string& name, const char* sprite, float y,
                          engine::Label** number) {
    engine::RectTransform* plate = HudStyle::Place(name, parent, {0, y}, {220, 60});
    auto* back = plate->GetGameObject()->AddComponent<engine::Image>();
    back->SetSprite(engine::SpriteRegistry::Find("ui/button_wood_b16"));
    back->SetType(engine::Image::Type::Sliced);
    // The 48-unit icon leaves 6 units above and below in the 60-unit plate. The number starts at
    // 62, which is 8 past the icon's right edge at 54, and ends at 212 of 220.
    Icon(plate->GetGameObject(), "Icon", sprite, {6, -6}, 48);
    *number = HudStyle::Text(plate->GetGameObject(), "Value", {62, -10}, {150, 40}, 30, true, true);
    (*number)->SetAlignment(engine::UiAlignment::MiddleLeft);
    plate->GetGameObject()->AddComponent<ScalePing>();
    return plate->GetGameObject();
}

// A round badge with a number, hung on the corner of something.
engine::GameObject* Badge(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                          engine::Label** number) {
    // A positive y lifts the badge above its parent's top edge. At {40, 10} on a 64-unit picture
    // it covers x 40 to 74, so it sticks out 10 units above and 10 to the right.
    engine::RectTransform* badge = HudStyle::Place(name, parent, at, {34, 34});
    auto* dot = badge->GetGameObject()->AddComponent<engine::Image>();
    dot->SetSprite(engine::SpriteRegistry::Find("hud/clock_hand"));
    *number = HudStyle::Text(badge->GetGameObject(), "Value", {0, 0}, {34, 34}, 20, true, true);
    (*number)->SetAlignment(engine::UiAlignment::MiddleCenter);
    return badge->GetGameObject();
}

}  // namespace

engine::Prefab HudLayout::CostLineTemplate() {
    // The factory captures nothing, so it does not depend on anything that lives during this call.
    return engine::Prefab::Register("hud/cost_line", [](engine::Transform* parent) {
        engine::RectTransform* rect = engine::RectTransform::Create("CostLine", parent);
        rect->SetSizeDelta({130, 32});
        auto* line = rect->GetGameObject()->AddComponent<CostLineItem>();
        // The icon takes x 0 to 32 and the text 38 to 130, which uses up the row's width; a wider
        // text needs a wider size delta above.
        line->icon = Icon(rect->GetGameObject(), "Icon", "hud/coin", {0, 0}, 32);
        line->label = HudStyle::Text(rect->GetGameObject(), "Text", {38, 0}, {92, 32}, 20, true);
        line->label->SetAlignment(engine::UiAlignment::MiddleLeft);
        return rect->GetGameObject();
    });
}

HudLayout::Parts HudLayout::Build(engine::GameObject* canvasRoot) {
    Parts parts;
    engine::RectTransform* hud = HudStyle::Place("Hud", canvasRoot, {24, -24}, {600, 420});

    // One pointer serves all the plates and badges. Every call overwrites it, so its label must be
    // stored in the display component before the next Plate or Badge call, or two displays would
    // share a label.
    engine::Label* number = nullptr;
    engine::GameObject* gold = Plate(hud->GetGameObject(), "Gold", "hud/coin", 0, &number);
    parts.gold = gold->AddComponent<ResourceInfoDisplay>();
    parts.gold->displayText = number;
    parts.gold->rType = ResourceHolder::GOLD;

    // Plates are 60 high and placed 68 apart, which leaves gaps of 8: 0, -68, -136, and then the
    // badges' row at -204.
    engine::GameObject* tickets = Plate(hud->GetGameObject(), "Tickets", "hud/ticket", -68, &number);
    parts.tickets = tickets->AddComponent<ResourceInfoDisplay>();
    parts.tickets->displayText = number;
    parts.tickets->rType = ResourceHolder::GUILD_TICKET;

    engine::GameObject* fuel = Plate(hud->GetGameObject(), "Fuel", "hud/fuel", -136, &number);
    parts.fuel = fuel->AddComponent<FuelInfoDisplay>();
    parts.fuel->displayText = number;
    // The cast holds because Plate makes its object through HudStyle::Place, which gives it a
    // RectTransform. The plate is widened from 220 to 300 for the gauge (x 140 to 230) and the
    // week picture (240 to 288), and still ends 20 units short of the clock at 320.
    auto* fuelRect = dynamic_cast<engine::RectTransform*>(fuel->GetTransform());
    fuelRect->SetSizeDelta({300, 60});
    engine::RectTransform* gauge = HudStyle::Place("Gauge", fuel, {140, -18}, {90, 24});
    auto* frame = gauge->GetGameObject()->AddComponent<engine::Image>();
    frame->SetSprite(engine::SpriteRegistry::Find("ui/frame_light_b8"));
    frame->SetType(engine::Image::Type::Sliced);
    // The fill is inset by 4 on all sides of the 90 x 24 frame, hence 82 x 16; change the two
    // sizes together.
    engine::RectTransform* fillRect = HudStyle::Place("Fill", gauge->GetGameObject(), {4, -4}, {82, 16});
    parts.fuel->fillImage = fillRect->GetGameObject()->AddComponent<engine::Image>();
    parts.fuel->fillImage->SetColor(engine::Color::FromBytes(0x3f, 0x9a, 0x4a));
    parts.fuel->fillImage->SetType(engine::Image::Type::Filled);
    parts.fuel->weekImage = Icon(fuel, "Week", "hud/week_0", {240, -6}, 48);
    // Sprites are pushed in week order, so index 0 holds hud/week_0 and index 3 holds hud/week_3.
    // The picture above starts with the first of them.
    for (int i = 0; i < 4; ++i)
        parts.fuel->weekImages.push_back(engine::SpriteRegistry::Find("hud/week_" + std::to_string(i)));

    // The week clock, with its hand's tip moved round the dial's centre.
    engine::RectTransform* clock = HudStyle::Place("WeekClock", hud->GetGameObject(), {320, 0}, {128, 128});
    clock->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/week_clock"));
    // Made with Create and not Place, so the hand does not get the upper-left pin that the other
    // parts of the HUD have.
    engine::RectTransform* hand = engine::RectTransform::Create("Hand", clock->GetGameObject());
    hand->SetSizeDelta({24, 24});
    hand->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/clock_hand"));
    parts.weekClock = clock->GetGameObject()->AddComponent<WeekClockIndicator>();
    parts.weekClock->weekClockImage = hand;

    // The skills and caravans badges stand on their own plates until the action bar carries them.
    engine::RectTransform* skills = HudStyle::Place("Skills", hud->GetGameObject(), {0, -204}, {64, 64});
    skills->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/skill_star"));
    engine::GameObject* skillBadge = Badge(skills->GetGameObject(), "Badge", {40, 10}, &number);
    parts.skillPoints = skillBadge->AddComponent<UnspentSkillpointDisplay>();
    parts.skillPoints->displayText = number;

    engine::RectTransform* caravans = HudStyle::Place("Caravans", hud->GetGameObject(), {90, -204}, {64, 64});
    caravans->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/caravan"));
    engine::GameObject* caravanBadge = Badge(caravans->GetGameObject(), "Badge", {40, 10}, &number);
    parts.caravans = caravanBadge->AddComponent<UnusedCaravanDisplay>();
    parts.caravans->displayText = number;
    // Scaling to zero hides the badge while its object, and the display component on it, stay
    // active.
    caravanBadge->GetTransform()->SetLocalScale({0.f, 0.f, 0.f});  // nothing until the sea map reports

    engine::RectTransform* objective = HudStyle::Place("Objective", hud->GetGameObject(), {0, -284}, {460, 110});
    HudStyle::Panel(objective->GetGameObject());
    Icon(objective->GetGameObject(), "Flag", "hud/objective_flag", {10, -10}, 44);
    // The text starts 8 units past the flag's right edge at 54 and ends at 446 of 460. It has its
    // own variable, as it is a sentence and not one of the numbers above.
    engine::Label* goalText = HudStyle::Text(objective->GetGameObject(), "Text", {62, -12}, {384, 88}, 22, false);
    parts.objective = objective->GetGameObject()->AddComponent<ObjectiveInfoDisplay>();
    parts.objective->displayText = goalText;
    return parts;
}

}  // namespace velmora
