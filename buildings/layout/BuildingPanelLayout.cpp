/*
 * Builds the building option panel and the three kinds of row it is filled with. Build registers
 * the row templates, creates a transparent overlay with the menu in its centre, hangs the header,
 * borders, goods box and portrait on that menu, and stores them in BuildingInteractionMenu. No
 * rows are created here; the panel gets the templates and a grid component to work with. TopLeft,
 * Text and Picture are the shared helpers, and their placement rule decides how the numbers in the
 * rest of the code read.
 */
#include "buildings/layout/BuildingPanelLayout.h"

#include "buildings/BuildingInteractionMenu.h"
#include "buildings/BuildingOptionUI.h"
#include "buildings/LimitSliderUI.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/animation/GraduallyFillingText.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// kInk is for text on the light panel and tints the overlay; kLight is for the caption on a wooden
// button row.
const Color kInk = Color::FromBytes(0x1b, 0x2a, 0x3a);
const Color kLight = Color::FromBytes(0xff, 0xf6, 0xe0);

// Rows hang from the panel's top-left corner.
RectTransform* TopLeft(const std::string& name, GameObject::ParentRef parent, Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // The reference point is the left edge at half height, so position.y names the vertical centre
    // of the rectangle. One that is 64 high at y -96 runs from -64 to -128 below the parent's top.
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Labels let the pointer through, so a click on a row's text reaches the row.
engine::Label* Text(GameObject::ParentRef parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                    const Color& color) {
    RectTransform* rect = TopLeft(name, parent, at, size);
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// Sliced keeps the border of a nine-slice picture undistorted when the rectangle is stretched.
engine::Image* Picture(RectTransform* rect, const char* sprite, bool sliced) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

// One picture per row icon, in the order of the icon numbers.
constexpr const char* ICON_NAMES[] = {
    "quest",      "trade",   "refuel",     "chop",       "cut",    "store",         "cancel",
    "power",      "recruit", "mine",       "build",      "add_module", "invest",    "check_mail",
    "reduce_tax", "talk",    "tourist_visit", "water",   "liquids", "caravan",      "resource_slider",
};

// Every row template starts at y 0, so rows put under the same parent lie on top of each other
// until something places them.
GameObject* ButtonRow(engine::Transform* parent) {
    RectTransform* rect = TopLeft("OptionRow", parent, {0.f, 0.f}, {520.f, 56.f});
    Picture(rect, "ui/button_wood_b16", true);
    auto* row = rect->GetGameObject()->AddComponent<BuildingOptionUI>();
    RectTransform* icon = TopLeft("Icon", rect->GetGameObject(), {8.f, 0.f}, {40.f, 40.f});
    row->iconImage = icon->GetGameObject()->AddComponent<engine::Image>();
    // The position in ICON_NAMES becomes the ICON_TYPE value: quest is 0, trade 1, refuel 2.
    // Inserting or moving a name without the same change in the enum would give rows the wrong
    // picture.
    int32_t value = 0;
    for (const char* name : ICON_NAMES)
        row->possibleIcons.push_back({static_cast<BuildingOptionUI::ICON_TYPE>(value++),
                                      engine::SpriteRegistry::Get(std::string("buildings/option_") + name)});
    row->caption = Text(rect->GetGameObject(), "Text", {60.f, 0.f}, {450.f, 50.f}, 28, kLight);
    return rect->GetGameObject();
}

// Icon, bar and number stand side by side: the icon ends at 33 + 40 = 73, the bar runs from 85 to
// 425 and the number starts at 440.
GameObject* SliderRow(engine::Transform* parent) {
    RectTransform* rect = TopLeft("SliderRow", parent, {0.f, 0.f}, {580.f, 56.f});
    auto* row = rect->GetGameObject()->AddComponent<LimitSliderUI>();
    RectTransform* icon = TopLeft("Icon", rect->GetGameObject(), {33.f, 0.f}, {40.f, 40.f});
    row->limitIcon = icon->GetGameObject()->AddComponent<engine::Image>();
    RectTransform* bar = TopLeft("Slider", rect->GetGameObject(), {85.f, 0.f}, {340.f, 24.f});
    Picture(bar, "ui/frame_light_b8", true);
    auto* slider = bar->GetGameObject()->AddComponent<engine::Slider>();
    // Whole steps from 0 to 10, so the slider has eleven positions.
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    row->limitSlider = slider;
    row->limitTextValue = Text(rect->GetGameObject(), "Value", {440.f, 0.f}, {130.f, 50.f}, 26, kInk);
    return rect->GetGameObject();
}

// No component keeps this label, unlike in the other two rows, so code that uses the row has to
// look the label up in it.
GameObject* TextRow(engine::Transform* parent) {
    RectTransform* rect = TopLeft("TextRow", parent, {0.f, 0.f}, {580.f, 56.f});
    Text(rect->GetGameObject(), "Text", {33.f, 0.f}, {540.f, 56.f}, 26, kInk);
    return rect->GetGameObject();
}

}  // namespace

// Binds the three row names to their builders. Build looks the rows up by the same constants.
void BuildingPanelLayout::RegisterTemplates() {
    engine::Prefab::Register(BUTTON_ROW, [](engine::Transform* p) { return ButtonRow(p); });
    engine::Prefab::Register(TEXT_ROW, [](engine::Transform* p) { return TextRow(p); });
    engine::Prefab::Register(SLIDER_ROW, [](engine::Transform* p) { return SliderRow(p); });
}

BuildingInteractionMenu* BuildingPanelLayout::Build(engine::Canvas* canvas) {
    // Has to come before the Prefab::Find calls below, which look the three templates up by name.
    RegisterTemplates();
    engine::BuildScope build;
    RectTransform* overlay = RectTransform::Create("BuildingPanel", canvas->GetGameObject());
    overlay->StretchToParent();
    auto* dim = overlay->GetGameObject()->AddComponent<engine::Image>();
    // Fully transparent at the start; the ink colour is already there, so a fade needs to change
    // the alpha alone.
    dim->SetColor(Color{kInk.r, kInk.g, kInk.b, 0.f});
    auto* panel = overlay->GetGameObject()->AddComponent<BuildingInteractionMenu>();
    panel->buttonRowTemplate = engine::Prefab::Find(BUTTON_ROW);
    panel->textRowTemplate = engine::Prefab::Find(TEXT_ROW);
    panel->sliderRowTemplate = engine::Prefab::Find(SLIDER_ROW);
    panel->fadeParent = overlay;

    RectTransform* menuRect = RectTransform::Create("Menu", overlay->GetGameObject());
    // The menu is centred in the overlay, while its own children are placed from its top-left
    // corner by TopLeft.
    menuRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    menuRect->SetPivot({0.5f, 0.5f});
    menuRect->SetSizeDelta({600.f, 420.f});
    Picture(menuRect, "ui/panel_parchment_b24", true);
    panel->menuContainer = menuRect;
    auto* grid = menuRect->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    // At y -96 and 64 high the frame covers -64 to -128, and it stays 20 inside either edge of the
    // 600 wide menu.
    RectTransform* indicator = TopLeft("Indicator", menuRect->GetGameObject(), {20.f, -96.f}, {560.f, 64.f});
    // The frame lies over the selected row; the pointer goes through it to the row.
    Picture(indicator, "ui/frame_light_b8", true)->SetRaycastTarget(false);
    grid->selectionIndicator = indicator;
    panel->menu = grid;

    panel->header = Text(menuRect->GetGameObject(), "Header", {33.f, -40.f}, {540.f, 56.f}, 34, kInk);
    for (const char* side : {"LeftBorder", "RightBorder"}) {
        // The first letter decides the side. The left border starts at -14, so its width of 14
        // ends at the menu's edge; the right one starts at 600, the menu's width. Centred at -135
        // and 270 high, both begin level with the menu's top. A change of the menu's width must be
        // carried over to the 600.
        const bool left = side[0] == 'L';
        RectTransform* border = TopLeft(side, menuRect->GetGameObject(), {left ? -14.f : 600.f, -135.f}, {14.f, 270.f});
        auto* image = border->GetGameObject()->AddComponent<engine::RawImage>();
        (left ? panel->leftBorder : panel->rightBorder) = border;
        (left ? panel->leftBorderImage : panel->rightBorderImage) = image;
    }

    // Stands outside the menu, 10 past its right edge at 600. With its centre at -80 and a height
    // of 160 its top is level with the menu's top.
    RectTransform* goods = TopLeft("Goods", menuRect->GetGameObject(), {610.f, -80.f}, {260.f, 160.f});
    Picture(goods, "ui/panel_parchment_b24", true);
    panel->producedGoodsParent = goods->GetGameObject();
    panel->producedGoodsText = Text(goods->GetGameObject(), "Text", {12.f, -80.f}, {236.f, 150.f}, 24, kInk);

    // Stands to the left of the menu, from -420 to -20, which leaves a gap of 20. Being 300 high
    // around y -60, it reaches 90 above the menu's top.
    RectTransform* portrait = TopLeft("Portrait", menuRect->GetGameObject(), {-420.f, -60.f}, {400.f, 300.f});
    panel->characterPortrait = portrait->GetGameObject();
    panel->characterName = Text(portrait->GetGameObject(), "Name", {0.f, 0.f}, {400.f, 40.f}, 28, kInk);
    engine::Label* line = Text(portrait->GetGameObject(), "Text", {0.f, -60.f}, {400.f, 200.f}, 26, kInk);
    // The component sits on the label's own object and is pointed at that label. The panel is
    // given the component and not the label, so spoken text goes through fillingText.
    panel->fillingText = line->GetGameObject()->AddComponent<GraduallyFillingText>();
    panel->fillingText->message = line;
    return panel;
}

}  // namespace velmora
