/*
 * Builds the exchange screen and wires its parts to the components that run it. Build registers
 * the hint and window templates first, because it then looks them up by identity and hands them to
 * ContainerControls and, if there is one, to the EffectDirector. The info panel and the price
 * dialog are made once and start hidden, while the two price hints are templates. The local
 * builders return what the caller has to store, so the panel and the dialog are reached through
 * the ContainerControls that Build returns.
 */
#include "trade/layout/ExchangeScreenLayout.h"

#include <string>

#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "trade/ContainerControls.h"
#include "trade/PriceHintAvgCosts.h"
#include "trade/PriceHintDemand.h"
#include "trade/PriceSetter.h"
#include "trade/StorageTooltip.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/HudStyle.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;

const engine::Color kBarBack = engine::Color::FromBytes(0x5a, 0x3e, 0x26);
const engine::Color kBarFill = engine::Color::FromBytes(0x3f, 0x9a, 0x4a);

// A horizontal bar whose fill shows a share, on a dark track.
engine::Image* Bar(GameObject* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    // The share is shown by the fill mode, not by resizing: on the 268 wide demand bar a fill of
    // 0.25 covers 67 units. What comes back is the fill image; the track stays fixed behind it.
    RectTransform* track = HudStyle::Place(name, parent, at, size);
    auto* back = track->GetGameObject()->AddComponent<engine::Image>();
    back->SetColor(kBarBack);
    back->SetRaycastTarget(false);
    RectTransform* fill = RectTransform::Create("Fill", track->GetGameObject());
    fill->StretchToParent();
    auto* image = fill->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(kBarFill);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillOrigin(engine::Image::FillOrigin::Left);
    image->SetRaycastTarget(false);
    return image;
}

// A price hint with one extra line below its text: the root takes the panel's size.
GameObject* PriceHint(const std::string& name, engine::Transform* parent, GameObject** extraRow) {
    RectTransform* rect = RectTransform::Create(name, parent);
    auto* hint = rect->GetGameObject()->AddComponent<BasicHint>();
    RectTransform* panel = RectTransform::Create("Panel", rect->GetGameObject());
    // Anchors and pivot all sit in the root's lower left corner, so the panel grows up and to the
    // right from there. Header and text use the upper 88 of its 150 units, which leaves 62 for the
    // line a caller adds through extraRow.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetPivot({0, 0});
    panel->SetSizeDelta({300, 150});
    HudStyle::Panel(panel->GetGameObject());
    hint->headerLabel = HudStyle::Text(panel->GetGameObject(), "Header", {16, -12}, {268, 34}, 24, true);
    hint->textLabel = HudStyle::Text(panel->GetGameObject(), "Text", {16, -48}, {268, 40}, 22, false);
    *extraRow = panel->GetGameObject();
    return rect->GetGameObject();
}

// Fills the free part of the shared hint: the caption runs from 90 to 114 below the top and the
// bar from 116 to 134, so 16 units stay clear at the bottom. A taller line needs a taller panel in
// PriceHint, which changes the average hint too.
GameObject* DemandHint(engine::Transform* parent) {
    GameObject* panel = nullptr;
    GameObject* root = PriceHint("PriceHintDemand", parent, &panel);
    HudStyle::Text(panel, "DemandCaption", {16, -90}, {268, 24}, 18, false)
        ->SetText(TranslationHandler::Translate("exchange_demand"));
    root->AddComponent<PriceHintDemand>()->demandBarFill = Bar(panel, "DemandBar", {16, -116}, {268, 18});
    HudStyle::PassPresses(panel);  // the next press on the slot under it must reach the slot
    return root;
}

GameObject* AverageHint(engine::Transform* parent) {
    GameObject* panel = nullptr;
    GameObject* root = PriceHint("PriceHintAverage", parent, &panel);
    HudStyle::Text(panel, "AverageCaption", {16, -92}, {190, 30}, 18, false)
        ->SetText(TranslationHandler::Translate("exchange_average_paid"));
    // The price box starts where the caption's box ends (16 + 190 = 206) and closes at 284, the
    // right edge of the header. Wrapping is off, so a long price stays on one line.
    engine::Label* price = HudStyle::Text(panel, "AveragePrice", {206, -92}, {78, 30}, 20, true);
    price->SetWrap(false);
    root->AddComponent<PriceHintAvgCosts>()->priceLabel = price;
    HudStyle::PassPresses(panel);  // the next press on the slot under it must reach the slot
    return root;
}

// Hangs from the middle of the parent's top edge. It is returned inactive, so filling the two
// labels is not enough to show it: the object has to be activated as well.
StorageTooltip* InfoPanel(GameObject* parent) {
    RectTransform* rect = RectTransform::Create("ExchangeInfo", parent);
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    // Wide and low: the trade-post windows stand close under the top edge.
    rect->SetAnchoredPosition({0, -10});
    rect->SetSizeDelta({1040, 96});
    HudStyle::Panel(rect->GetGameObject());
    auto* info = rect->GetGameObject()->AddComponent<StorageTooltip>();
    info->header = HudStyle::Text(rect->GetGameObject(), "Header", {24, -10}, {992, 36}, 28, true);
    info->additionalInfo = HudStyle::Text(rect->GetGameObject(), "Info", {24, -50}, {992, 36}, 21, false);
    rect->GetGameObject()->SetActive(false);
    return info;
}

// Returns the menu, not the PriceSetter; the setter sits on the same object and points back to the
// menu. All wiring is done before the dialog is deactivated at the end.
GamepadMultiRowMenu* PriceDialog(GameObject* parent) {
    RectTransform* rect = MenuLayouts::MakeCentered("PriceDialog", parent, {0, -60}, {520, 300});
    HudStyle::Panel(rect->GetGameObject());
    GameObject* go = rect->GetGameObject();
    auto* menu = go->AddComponent<GamepadMultiRowMenu>();
    menu->hideOnMinimize = false;
    menu->circular = false;
    auto* setter = go->AddComponent<PriceSetter>();
    setter->menu = menu;
    HudStyle::Text(go, "Title", {24, -16}, {472, 36}, 28, true)->SetText(TranslationHandler::Translate("price_set_title"));

    RectTransform* icon = HudStyle::Place("Icon", go, {24, -64}, {72, 72});
    setter->resourceIcon = icon->GetGameObject()->AddComponent<engine::Image>();
    setter->resourceIcon->SetPreserveAspect(true);
    setter->resourceIcon->SetRaycastTarget(false);
    setter->valueText = HudStyle::Text(go, "Value", {112, -72}, {140, 56}, 40, true);
    setter->valueText->SetWrap(false);
    HudStyle::Text(go, "ChanceCaption", {264, -64}, {232, 26}, 18, false)
        ->SetText(TranslationHandler::Translate("price_sale_chance"));
    // Despite the field's name this is a fill image for display; the slider the player moves is
    // priceSlider below.
    setter->demandSlider = Bar(go, "Chance", {264, -96}, {232, 20});

    RectTransform* track = HudStyle::Place("Slider", go, {24, -160}, {472, 24});
    HudStyle::Sliced(track->GetGameObject(), "ui/frame_light_b8");
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    // With this range the listener below gets a position from 0 to 1, not a price.
    slider->SetMinValue(0.f);
    slider->SetMaxValue(1.f);
    RectTransform* fill = RectTransform::Create("Fill", track->GetGameObject());
    fill->StretchToParent();
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(engine::Color::FromBytes(0xd9, 0xa4, 0x41));
    fillImage->SetRaycastTarget(false);
    RectTransform* handle = RectTransform::Create("Handle", track->GetGameObject());
    handle->SetSizeDelta({18, 34});
    HudStyle::Sliced(handle->GetGameObject(), "ui/button_wood_b16");
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    setter->priceSlider = slider;
    // The listeners keep a handle instead of the raw pointer and test it before the call, so a
    // press or drag that arrives after the setter is gone does nothing.
    const engine::Handle<PriceSetter> self(setter);
    slider->OnValueChanged().AddListener([self](float value) {
        if (self) self->ChangedValue(value);
    });

    engine::Button* confirm = MenuLayouts::MakeButton("Confirm", go, {-110, -100}, {200, 56},
                                                      TranslationHandler::Translate("price_confirm"));
    engine::Button* cancel = MenuLayouts::MakeButton("Cancel", go, {110, -100}, {200, 56},
                                                     TranslationHandler::Translate("price_cancel"));
    confirm->OnClick().AddListener([self] {
        if (self) self->ValueConfirmed();
    });
    cancel->OnClick().AddListener([self] {
        if (self) self->ValueCancelled();
    });
    // Row 0 holds the slider alone, row 1 the two buttons, added from left to right. The buttons
    // are 220 apart and 200 wide, which leaves a gap of 20.
    menu->Add(slider, 0);
    menu->Add(confirm, 1);
    menu->Add(cancel, 1);
    go->SetActive(false);
    return menu;
}

}  // namespace

void ExchangeScreenLayout::RegisterTemplates() {
    engine::Prefab::Register(HINT_PRICE_DEMAND, [](engine::Transform* p) { return DemandHint(p); });
    engine::Prefab::Register(HINT_PRICE_AVERAGE, [](engine::Transform* p) { return AverageHint(p); });
}

ContainerControls* ExchangeScreenLayout::Build(engine::Canvas* canvas, EffectDirector* director) {
    RegisterTemplates();
    ContainerWindowLayout::RegisterTemplates();
    GameObject* root = canvas->GetGameObject();
    GameObject* overlay = MenuLayouts::MakeOverlay("ExchangeOverlay", canvas, 0.f);
    auto* controls = overlay->AddComponent<ContainerControls>();
    controls->mainCanvas = root;
    controls->containerOverlay = overlay->GetComponent<engine::Image>();
    // As a raycast target the layer would swallow presses meant for what lies behind it.
    if (controls->containerOverlay) controls->containerOverlay->SetRaycastTarget(false);
    controls->normalContainerPrefab = engine::Prefab::Find(ContainerWindowLayout::WINDOW);
    controls->exchangeContainerPrefab = engine::Prefab::Find(ContainerWindowLayout::EXCHANGE_WINDOW);
    controls->resourceAssets = ResourceLoader::activeLoader;
    // Both are children of the canvas, not of the overlay, and come after it, so they are drawn
    // over it and do not vanish when the overlay is hidden.
    controls->exchangeInfo = InfoPanel(root);
    controls->priceSetter = PriceDialog(root);
    // Without a director the screen is still built, but hintHolder is not set here and the hint
    // templates are handed to nobody.
    if (director) {
        director->priceHintDemand = engine::Prefab::Find(HINT_PRICE_DEMAND);
        director->priceHintAverage = engine::Prefab::Find(HINT_PRICE_AVERAGE);
        controls->hintHolder = director->uiEffectHolder;
    }
    return controls;
}

}  // namespace velmora
