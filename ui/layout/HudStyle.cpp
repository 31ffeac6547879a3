/*
 * Supplies the building blocks that the HUD and journal layouts are assembled from. Place is the
 * base: Text and VerticalList create their rectangles through it, so they share its upper-left
 * coordinates. Sliced and PassPresses add a component to an object that already exists, and Panel
 * is Sliced with the parchment picture. The class keeps no state, so the calls can come in any
 * order once the parent exists.
 */
#include "ui/layout/HudStyle.h"

#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace velmora {

engine::RectTransform* HudStyle::Place(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                       engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // With both anchors on the same corner the size delta is the real size, and the rectangle
    // keeps its distance from that corner when the parent is resized. The pivot on the same corner
    // makes `at` the place of the rectangle's own upper-left corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

void HudStyle::Panel(engine::GameObject* object) { Sliced(object, "ui/panel_parchment_b24"); }

void HudStyle::PassPresses(engine::GameObject* object) {
    // A group rather than each graphic: what the hint shows later lets presses through as well.
    object->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

engine::Image* HudStyle::Sliced(engine::GameObject* object, const char* sprite) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find(sprite));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::ScrollRect* HudStyle::VerticalList(engine::GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                                           engine::RectTransform*& content) {
    engine::RectTransform* view = Place("View", parent, at, size);
    // The picture is fully transparent but present, so the view has something for the pointer to
    // hit in the gaps between entries.
    view->GetGameObject()->AddComponent<engine::Image>()->SetColor(engine::Color{0, 0, 0, 0});
    view->GetGameObject()->AddComponent<engine::RectMask>();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetScrollSensitivity(30);
    content = engine::RectTransform::Create("Content", view->GetGameObject());
    // Stretched anchors make the content's size the view's size plus the size delta. In a 300-high
    // view, a size delta of 200 in y gives content 500 high; the pivot at the top keeps the upper
    // edge in place, so the growth goes downwards.
    content->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    content->SetPivot({0.f, 1.f});
    content->SetOffsetMin({0.f, 0.f});
    content->SetOffsetMax({0.f, 0.f});
    // The content must exist before it is handed over. The masked view itself serves as the
    // viewport.
    scroll->SetContent(content);
    scroll->SetViewport(view);
    return scroll;
}

engine::Label* HudStyle::Text(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                              engine::Vector2 size, int fontSize, bool bold, bool light) {
    // The label starts without text and with the alignment that Label sets by itself; callers that
    // need another one set it on the returned label.
    engine::RectTransform* rect = Place(name, parent, at, size);
    auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    if (bold) label->SetStyle(engine::FontStyle::Bold);
    label->SetColor(light ? LightText() : DarkText());
    return label;
}

engine::Selectable::ColorBlock HudStyle::RowButtonColors() {
    engine::Selectable::ColorBlock colors;
    // Alpha does the work here: normal and disabled rows are clear at 0, while the highlighted
    // tint shows at 0.7 and the pressed and selected ones at 0.9.
    colors.normal = engine::Color{1.f, 1.f, 1.f, 0.f};
    colors.highlighted = engine::Color{1.0f, 0.9f, 0.75f, 0.7f};
    colors.pressed = engine::Color{0.9f, 0.75f, 0.55f, 0.9f};
    colors.selected = engine::Color{1.0f, 0.84f, 0.6f, 0.9f};
    colors.disabled = engine::Color{1.f, 1.f, 1.f, 0.f};
    return colors;
}

}  // namespace velmora
