/*
 * Builds a demo scene in code: a window of controls on the left and a scrolling grid on the right,
 * over a plain background. Register hands Build to the scene manager as a callback, and Build
 * assembles everything under one root canvas. The helpers above it create a rectangle under a
 * given parent and add components to it, so parents have to exist before their children. Positions
 * given to Place count from the parent's upper-left corner, not from the screen's.
 */
#include "engine/ui/UiShowcase.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

const Color kText = Color::FromBytes(0x1b, 0x2a, 0x3a);
const Color kLightText = Color::FromBytes(0xff, 0xf6, 0xe0);

// A rectangle pinned by its upper-left corner at (x, y) below the parent's upper-left corner.
RectTransform* Place(const std::string& name, GameObject::ParentRef parent, float x, float y, float w, float h) {
    RectTransform* rect = RectTransform::Create(name, parent);
    // Both anchors are the same point, so the size delta below is the rectangle's full size rather
    // than a margin against the parent.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    // Callers count y downwards while UI space grows upwards, hence the sign: y = 80 becomes -80.
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({w, h});
    return rect;
}

Label* Text(GameObject::ParentRef parent, const std::string& text, int size, const Color& color,
            UiAlignment alignment = UiAlignment::MiddleCenter) {
    RectTransform* rect = RectTransform::Create("Text", parent);
    // The label takes its box from the parent, so callers that want text in a given area pass a
    // rectangle made by Place.
    rect->StretchToParent();
    auto* label = rect->GetGameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

Image* Sliced(RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetSprite(SpriteRegistry::Get(sprite));
    image->SetType(Image::Type::Sliced);
    return image;
}

Button* MakeButton(GameObject::ParentRef parent, const std::string& name, float x, float y, const std::string& caption) {
    RectTransform* rect = Place(name, parent, x, y, 260, 72);
    // This image shares the object with the button, which makes it the default target graphic for
    // the state tints. The caption sits on a child and is not tinted by them.
    Sliced(rect, "ui/button_wood_b16");
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    Text(rect->GetGameObject(), caption, 30, kLightText);
    return button;
}

Image* Bar(GameObject::ParentRef parent, float x, float y, float fill, const Color& color) {
    RectTransform* frame = Place("Bar", parent, x, y, 400, 36);
    Sliced(frame, "ui/frame_light_b8");
    RectTransform* inner = RectTransform::Create("Fill", frame->GetGameObject());
    inner->StretchToParent();
    // The inset of 5 on each side keeps the frame's border visible: a 400 by 36 frame leaves 390
    // by 26 for the fill.
    inner->SetOffsetMin({5, 5});
    inner->SetOffsetMax({-5, -5});
    auto* image = inner->GetGameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(fill);
    return image;
}

}  // namespace

void UiShowcase::Register() { SceneManager::RegisterScene(kSceneName, [] { Build(); }); }

void UiShowcase::Build() {
    SpriteRegistry::InstallTextSprites();
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    GameObject* root = canvas->GetGameObject();

    RectTransform* sea = RectTransform::Create("Sea", root);
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<RawImage>()->SetColor(Color::FromBytes(0x2f, 0x86, 0xb5));

    // The main window with a title, buttons in each look, a toggle and a slider.
    RectTransform* window = Place("Window", root, 80, 80, 900, 920);
    Sliced(window, "ui/panel_parchment_b24");
    Text(Place("Title", window->GetGameObject(), 0, 30, 900, 60)->GetGameObject(), "Harbour office", 44, kText);
    Text(Place("Body", window->GetGameObject(), 60, 110, 780, 120)->GetGameObject(),
         "Goods move through here. <color=#c9472b>Red</color> marks what you cannot afford; wrapped text keeps to "
         "its box.",
         26, kText, UiAlignment::UpperLeft);

    // The three buttons are 260 wide and placed 270 apart, which leaves gaps of 10.
    MakeButton(window->GetGameObject(), "Normal", 60, 260, "Buy");
    Button* hovered = MakeButton(window->GetGameObject(), "Highlighted", 330, 260, "Sell");
    // A default event is enough, as Selectable::OnPointerEnter does not read it.
    PointerEventData pointer;
    hovered->OnPointerEnter(pointer);  // shown as if the pointer were over it
    Button* disabled = MakeButton(window->GetGameObject(), "Disabled", 600, 260, "Closed");
    disabled->SetInteractable(false);

    RectTransform* box = Place("Toggle", window->GetGameObject(), 60, 370, 44, 44);
    Sliced(box, "ui/frame_light_b8");
    // Centres the mark in the box: 10 + 24 + 10 = 44.
    RectTransform* mark = Place("Check", box->GetGameObject(), 10, 10, 24, 24);
    auto* markImage = mark->GetGameObject()->AddComponent<Image>();
    markImage->SetColor(Color::FromBytes(0x3f, 0x9a, 0x4a));
    auto* toggle = box->GetGameObject()->AddComponent<Toggle>();
    // The toggle is still off here, so this hides the mark; the next line shows it. The hover and
    // press tints go to the box's frame, the image on the toggle's own object.
    toggle->SetCheckGraphic(markImage);
    toggle->SetIsOn(true);
    Text(Place("ToggleText", window->GetGameObject(), 120, 370, 400, 44)->GetGameObject(), "Weekly summary", 28, kText,
         UiAlignment::MiddleLeft);

    RectTransform* sliderRect = Place("Slider", window->GetGameObject(), 60, 450, 400, 36);
    Sliced(sliderRect, "ui/frame_light_b8");
    auto* slider = sliderRect->GetGameObject()->AddComponent<Slider>();
    RectTransform* fill = RectTransform::Create("Fill", sliderRect->GetGameObject());
    fill->SetAnchors({0, 0}, {0, 1});
    // The slider rewrites only the x anchors, so the full height set here stays. With no extra
    // width the fill is exactly as wide as its anchor span, and it is 36 - 10 = 26 high.
    fill->SetSizeDelta({0, -10});
    fill->GetGameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(0xd8, 0x90, 0x2f));
    RectTransform* handle = RectTransform::Create("Handle", sliderRect->GetGameObject());
    handle->SetAnchors({0, 0}, {0, 1});
    // The x anchors coincide, so the width is 24 wherever the handle rides; the height is 36 + 10
    // = 46, taller than the track.
    handle->SetSizeDelta({24, 10});
    Sliced(handle, "ui/button_wood_b16");
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Within the default range 0..1 this ends the fill at 0.6 * 400 = 240 and pins the handle
    // there. Setting the value before the rectangles would look the same, because each setter
    // updates the visuals.
    slider->SetValue(0.6f);

    Bar(window->GetGameObject(), 60, 530, 0.75f, Color::FromBytes(0x3f, 0x9a, 0x4a));
    Image* right = Bar(window->GetGameObject(), 60, 590, 0.3f, Color::FromBytes(0xc9, 0x47, 0x2b));
    right->SetFillOrigin(Image::FillOrigin::Right);

    Sliced(Place("DialFrame", window->GetGameObject(), 550, 490, 160, 160), "ui/frame_light_b8");
    // Offset by 10 from the frame and 20 smaller, so a border of 10 shows all round.
    RectTransform* dial = Place("Dial", window->GetGameObject(), 560, 500, 140, 140);
    auto* dialImage = dial->GetGameObject()->AddComponent<Image>();
    dialImage->SetColor(Color::FromBytes(0xe3, 0xc1, 0x4b));
    dialImage->SetType(Image::Type::Filled);
    dialImage->SetFillMethod(Image::FillMethod::Radial360);
    dialImage->SetFillOrigin(Image::FillOrigin::Top);
    // 0.62 of a full turn is about 223 degrees.
    dialImage->SetFillAmount(0.62f);

    // A faded group: everything below at half strength.
    RectTransform* faded = Place("Faded", window->GetGameObject(), 60, 700, 780, 160);
    // The alpha covers the button and the note because both are created under this object; their
    // positions count from it too, so y = 40 lies 740 below the window's top.
    faded->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.45f);
    MakeButton(faded->GetGameObject(), "Ghost", 0, 40, "Faded");
    Text(Place("Note", faded->GetGameObject(), 300, 40, 480, 72)->GetGameObject(), "This group is at 45% alpha", 26,
         kText);

    // A scroll view with a grid of cells, scrolled part way; rows run past the viewport's edges.
    RectTransform* listPanel = Place("List", root, 1060, 80, 780, 920);
    Sliced(listPanel, "ui/panel_parchment_b24");
    RectTransform* viewport = Place("Viewport", listPanel->GetGameObject(), 40, 40, 700, 840);
    Sliced(viewport, "ui/frame_light_b8");
    // Sits on the viewport object itself, so the default viewport is the right one and SetViewport
    // is not needed.
    auto* scroll = viewport->GetGameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* content = RectTransform::Create("Content", viewport->GetGameObject());
    // Stretched across the top edge with no extra width, the content is as wide as the viewport,
    // which suits a view that scrolls vertically only. The top pivot makes its height extend
    // downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    // The height is fixed by hand and must hold the grid: 32 cells in 4 columns are 8 rows, 8 *
    // 150 + 7 * 20 + 2 * 20 = 1380. Change it together with the cell count or sizes.
    content->SetSizeDelta({0, 1500});
    auto* grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({150, 150});
    grid->SetSpacing({20, 20});
    grid->SetPadding({20, 20, 20, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Four columns fill the width exactly: 4 * 150 + 3 * 20 + 2 * 20 = 700.
    grid->SetConstraintCount(4);
    for (int i = 0; i < 32; ++i) {
        RectTransform* cell = RectTransform::Create("Cell" + std::to_string(i), content->GetGameObject());
        Sliced(cell, "ui/button_wood_b16");
        // Captions count from 1, object names from 0.
        Text(cell->GetGameObject(), std::to_string(i + 1), 40, kLightText);
    }
    scroll->SetContent(content);
    // Needs the content set first. The content can travel 1500 - 840 = 660 and 1 is the top, so
    // 0.8 scrolls 0.2 * 660 = 132 down, which cuts through the first row (20 to 170).
    scroll->SetVerticalNormalizedPosition(0.8f);
}

}  // namespace engine
