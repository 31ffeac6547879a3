/*
 * Builds the templates for flying icons, particles, texts and hints in code and hands them to the
 * scene's EffectDirector. The helpers create one object tree under a given parent, set up its
 * component and return the root. RegisterTemplates files them as builders under "effects/" names,
 * and Build looks the same names up again to fill the director's fields, so registering has to
 * come first. A name changed in one place must be changed in the other.
 */
#include "ui/layout/EffectLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/BurstParticle.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/FeedingApple.h"
#include "ui/effects/FlyUpText.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

engine::GameObject* IconPiece(const std::string& name, engine::Transform* parent, const char* sprite, float size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta({size, size});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    // These pictures fly over the interface, so they must not catch presses meant for the controls
    // beneath them.
    image->SetRaycastTarget(false);
    return rect->GetGameObject();
}

engine::GameObject* Particle(const std::string& name, engine::Transform* parent, float size) {
    engine::GameObject* go = IconPiece(name, parent, "hud/spark", size);
    go->AddComponent<BurstParticle>();
    return go;
}

engine::GameObject* FlyingText(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("FlyingText", parent);
    rect->SetSizeDelta({240, 40});
    auto* text = rect->GetGameObject()->AddComponent<FlyUpText>();
    engine::RectTransform* icon = engine::RectTransform::Create("Icon", rect->GetGameObject());
    icon->SetAnchors({0, 0.5f}, {0, 0.5f});
    icon->SetPivot({0, 0.5f});
    icon->SetSizeDelta({36, 36});
    text->resourceImage = icon->GetGameObject()->AddComponent<engine::Image>();
    text->resourceImage->SetRaycastTarget(false);
    engine::RectTransform* label = engine::RectTransform::Create("Text", rect->GetGameObject());
    label->SetAnchors({0, 0.5f}, {0, 0.5f});
    label->SetPivot({0, 0.5f});
    label->SetSizeDelta({200, 40});
    text->rText = label->GetGameObject()->AddComponent<engine::Label>();
    text->rText->SetFontSize(30);
    text->rText->SetStyle(engine::FontStyle::Bold);
    text->rText->SetAlignment(engine::UiAlignment::MiddleLeft);
    // A text wider than its 200 units runs on in one line instead of breaking into a second one
    // that the 40 high box has no room for.
    text->rText->SetWrap(false);
    // The label gets no colour here; the light text colour is handed to FlyUpText as its starting
    // value instead.
    text->originalColor = HudStyle::LightText();
    return rect->GetGameObject();
}

// A hint: the root takes the size of its first child, the parchment panel with the texts.
engine::GameObject* Hint(const std::string& name, engine::Transform* parent, bool slider) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    auto* hint = rect->GetGameObject()->AddComponent<BasicHint>();
    engine::RectTransform* panel = engine::RectTransform::Create("Panel", rect->GetGameObject());
    panel->StretchToParent();
    panel->SetSizeDelta({0, 0});
    // With both anchors on one corner the size delta below is the panel's plain size. While the
    // panel is stretched, the same numbers would be added to the parent's size.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    // Counted down from the top edge, the text box ends at 50 + 92 = 142, which fits into 150. The
    // quantity bar runs from 148 to 148 + 24 = 172, so the form with the slider needs the taller
    // 190.
    panel->SetSizeDelta({360, slider ? 190.f : 150.f});
    HudStyle::Panel(panel->GetGameObject());
    hint->headerLabel = HudStyle::Text(panel->GetGameObject(), "Header", {16, -12}, {328, 36}, 26, true);
    hint->textLabel = HudStyle::Text(panel->GetGameObject(), "Text", {16, -50}, {328, 92}, 20, false);
    if (slider) {
        engine::RectTransform* bar = engine::RectTransform::Create("Quantity", panel->GetGameObject());
        bar->SetAnchors({0, 1}, {0, 1});
        bar->SetPivot({0, 1});
        bar->SetAnchoredPosition({16, -148});
        bar->SetSizeDelta({328, 24});
        bar->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("ui/frame_light_b8"));
        // Only the slider form sets this field, so code that uses it has to allow for hints
        // without a bar. The bar starts switched off and takes no part until it is activated.
        hint->quantitySlider = bar->GetGameObject();
        bar->GetGameObject()->SetActive(false);
    }
    // The hint opens beside the slot under the pointer and may reach over it or its neighbours:
    // it only informs, so the next press goes to the slot, as a mouse player expects.
    HudStyle::PassPresses(panel->GetGameObject());
    return rect->GetGameObject();
}

// The cost hint: the texts above a column of up to three cost pictures with their amounts. The
// text's margins are set by the hint itself from the number of lines it shows.
engine::GameObject* CostHint(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("CostHint", parent);
    auto* hint = rect->GetGameObject()->AddComponent<ResourceCostHintPanel>();
    engine::RectTransform* panel = engine::RectTransform::Create("Panel", rect->GetGameObject());
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({360, 330});
    HudStyle::Panel(panel->GetGameObject());
    hint->headerLabel = HudStyle::Text(panel->GetGameObject(), "Header", {16, -12}, {328, 36}, 26, true);
    hint->textLabel = HudStyle::Text(panel->GetGameObject(), "Text", {16, -50}, {328, 92}, 20, false);
    // The cast relies on the label standing on a RectTransform, as interface objects here do; the
    // result is used straight away.
    hint->textRect = dynamic_cast<engine::RectTransform*>(hint->textLabel->GetTransform());
    hint->textRect->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched, the offsets are margins from the panel's edges: in a panel of
    // 360 by 330 they leave a text box of 360 - 32 = 328 by 330 - 120 - 110 = 100.
    hint->textRect->SetOffsetMin({16, 120});
    hint->textRect->SetOffsetMax({-16, -110});

    engine::RectTransform* costs = engine::RectTransform::Create("Costs", panel->GetGameObject());
    costs->SetAnchors({0, 0}, {1, 0});
    costs->SetPivot({0.5f, 0});
    // The strip is stretched sideways, so a width delta of 0 means the full width of the panel. It
    // is 130 high and raised by 14, so it covers 14 to 144 above the bottom edge.
    costs->SetSizeDelta({0, 130});
    costs->SetAnchoredPosition({0, 14});
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* icon = engine::RectTransform::Create("Cost" + std::to_string(i), costs->GetGameObject());
        icon->SetAnchors({0.5f, 1}, {0.5f, 1});
        icon->SetPivot({0.5f, 0.5f});
        icon->SetSizeDelta({36, 36});
        // The heights come from the hint's own table, which therefore needs at least three
        // entries. The icon's centre stands 40 left of the middle, leaving room for the amount on
        // its right.
        icon->SetAnchoredPosition({-40, ResourceCostHintPanel::baseYPos[static_cast<size_t>(i)]});
        auto* image = icon->GetGameObject()->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        // The amount hangs under its picture and moves with it. The offset of 46 leaves a gap of
        // 10 after the picture's 36.
        engine::Label* amount = HudStyle::Text(icon->GetGameObject(), "Amount", {46, 0}, {120, 36}, 24, true);
        auto* amountRect = dynamic_cast<engine::RectTransform*>(amount->GetTransform());
        amountRect->SetAnchors({0, 1}, {0, 1});
        amount->SetAlignment(engine::UiAlignment::MiddleLeft);
        amount->SetWrap(false);
        // Pushed in loop order, so resourceImage[i] is the picture placed at baseYPos[i]. The
        // pictures have no sprite yet; that is why the coin and ticket sprites are handed over
        // below.
        hint->resourceImage.push_back(image);
    }
    hint->affordableColor = engine::Color::FromBytes(0x2e, 0x6b, 0x2a);
    // 0.7529412 is 192 / 255, so this is a dark red with the byte values 192, 0, 0.
    hint->cannotAffordColor = engine::Color{0.7529412f, 0.f, 0.f, 1.f};
    hint->coinSprite = engine::SpriteRegistry::Find("hud/coin");
    hint->ticketSprite = engine::SpriteRegistry::Find("hud/ticket");
    HudStyle::PassPresses(panel->GetGameObject());  // like the other hints: presses go to the slot
    return rect->GetGameObject();
}

engine::GameObject* WaterDrop(engine::Transform* parent) {
    engine::GameObject* go = IconPiece("WaterDrop", parent, "hud/water_drop", 40);
    go->AddComponent<FeedingApple>();
    return go;
}

engine::GameObject* Burst(engine::Transform* parent) {
    // A plain object with no RectTransform, unlike the other templates here, so it has no anchors
    // or size on the canvas.
    engine::GameObject* go = engine::GameObject::Create("ResourceBurst", parent);
    engine::ParticleEmitter::Settings settings;
    settings.lifetimeMin = 0.3f;
    settings.lifetimeMax = 0.6f;
    settings.speedMin = 1.f;
    settings.speedMax = 3.f;
    settings.gravity = {0.f, -4.f};
    // The emitter takes its settings as it is added, so they are filled in above. As a measure of
    // the size, a spark sent straight up at 3 that lives 0.6 seconds ends 3 * 0.6 - 0.5 * 4 * 0.36
    // = 1.08 units above its start.
    auto* emitter = go->AddComponent<engine::ParticleEmitter>(settings);
    emitter->SetSprite(engine::SpriteRegistry::Find("hud/spark"));
    // The sprite is set before this, so the 16 sparks have their picture when they are emitted.
    emitter->Emit(16);
    return go;
}

}  // namespace

void EffectLayout::RegisterTemplates() {
    using engine::Prefab;
    using engine::Transform;
    // The builders capture nothing and get the parent as an argument, so they stay valid after
    // this function returns and can serve any scene. Templates that look alike, such as
    // flying_quest and flying_item, keep separate names so that one can change without the other.
    Prefab::Register("effects/flying_coin", [](Transform* p) { return IconPiece("FlyingCoin", p, "hud/coin", 40); });
    Prefab::Register("effects/flying_ticket", [](Transform* p) { return IconPiece("FlyingTicket", p, "hud/ticket", 40); });
    Prefab::Register("effects/flying_fuel", [](Transform* p) { return IconPiece("FlyingFuel", p, "hud/fuel", 40); });
    Prefab::Register("effects/flying_exp", [](Transform* p) { return IconPiece("FlyingExp", p, "hud/skill_star", 40); });
    Prefab::Register("effects/gained_goods", [](Transform* p) { return IconPiece("GainedGoods", p, "hud/coin", 48); });
    Prefab::Register("effects/flying_quest", [](Transform* p) { return IconPiece("FlyingQuest", p, "hud/quest_scroll", 64); });
    Prefab::Register("effects/flying_item", [](Transform* p) { return IconPiece("FlyingItem", p, "hud/quest_scroll", 64); });
    Prefab::Register("effects/flying_text", [](Transform* p) { return FlyingText(p); });
    Prefab::Register("effects/burst_particle", [](Transform* p) { return Particle("BurstParticle", p, 24); });
    Prefab::Register("effects/burst_particle_small", [](Transform* p) { return Particle("SmallParticle", p, 14); });
    Prefab::Register("effects/burst_particle_plain", [](Transform* p) { return Particle("PlainParticle", p, 18); });
    Prefab::Register("effects/water_drop", [](Transform* p) { return WaterDrop(p); });
    Prefab::Register("effects/resource_burst", [](Transform* p) { return Burst(p); });
    Prefab::Register("effects/hint_error", [](Transform* p) { return Hint("ErrorHint", p, false); });
    Prefab::Register("effects/hint_price", [](Transform* p) { return Hint("PriceHint", p, true); });
    Prefab::Register("effects/hint_cost", [](Transform* p) { return CostHint(p); });
}

EffectDirector* EffectLayout::Build(engine::GameObject* canvasRoot) {
    // Has to run before the Find calls below. It runs again with each Build, so the same names are
    // then registered once more with the same builders.
    RegisterTemplates();
    engine::RectTransform* holder = engine::RectTransform::Create("EffectHolder", canvasRoot);
    holder->StretchToParent();
    // Later siblings are drawn over earlier ones, so effects appear above what the canvas holds by
    // now. Anything added to the canvas afterwards comes after the holder.
    holder->SetAsLastSibling();
    auto* director = holder->GetGameObject()->AddComponent<EffectDirector>();
    director->uiEffectHolder = holder;
    using engine::Prefab;
    director->flyingCoin = Prefab::Find("effects/flying_coin");
    director->flyingTicket = Prefab::Find("effects/flying_ticket");
    director->flyingFuel = Prefab::Find("effects/flying_fuel");
    director->flyingExp = Prefab::Find("effects/flying_exp");
    director->gainedGoods = Prefab::Find("effects/gained_goods");
    director->flyingQuest = Prefab::Find("effects/flying_quest");
    director->flyingGainedItem = Prefab::Find("effects/flying_item");
    director->flyingText = Prefab::Find("effects/flying_text");
    director->uiBurstParticle = Prefab::Find("effects/burst_particle");
    director->uiBurstParticleSmall = Prefab::Find("effects/burst_particle_small");
    director->uiBurstParticleNoGlow = Prefab::Find("effects/burst_particle_plain");
    director->waterDrop = Prefab::Find("effects/water_drop");
    director->particleBurst = Prefab::Find("effects/resource_burst");
    director->errorHint = Prefab::Find("effects/hint_error");
    director->priceHint = Prefab::Find("effects/hint_price");
    // The three price hints share one template, so a change to hint_price shows in all of them.
    director->priceHintAverage = director->priceHint;
    director->priceHintDemand = director->priceHint;
    director->resourceCostHint = Prefab::Find("effects/hint_cost");
    // A list with a single entry, the same burst as particleBurst; a choice among fireworks has
    // just this one to pick.
    director->fireworks = {director->particleBurst};
    director->coinResourceIcon = engine::SpriteRegistry::Find("hud/coin");
    return director;
}

}  // namespace velmora
