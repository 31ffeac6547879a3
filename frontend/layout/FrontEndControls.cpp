/*
 * Makes the front end's on/off switch with its highlight colours, and reorders windows around the
 * yes/no dialog. MakeToggle returns a finished control but adds it to no grid; the caller does
 * that. BelowDialog works on sibling order, where later siblings draw on top.
 */
#include "frontend/layout/FrontEndControls.h"

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/MultirowMenuButton.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

engine::Selectable::ColorBlock FrontEndControls::HighlightColors() {
    // Only these two states are changed; the others keep the ColorBlock's defaults.
    engine::Selectable::ColorBlock colors;
    colors.selected = engine::Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = engine::Color{1.0f, 0.9f, 0.75f, 1.0f};
    return colors;
}

engine::Toggle* FrontEndControls::MakeToggle(const std::string& name, engine::GameObject* panel, engine::Vector2 position) {
    engine::RectTransform* box = MenuLayouts::MakeCentered(name, panel, position, {60.0f, 60.0f});
    auto* frame = box->GetGameObject()->AddComponent<engine::Image>();
    frame->SetSprite(engine::SpriteRegistry::Get("ui/frame_light_b8"));
    frame->SetType(engine::Image::Type::Sliced);
    engine::RectTransform* mark = MenuLayouts::MakeCentered("Check", box->GetGameObject(), {0.0f, 0.0f}, {34.0f, 34.0f});
    auto* markImage = mark->GetGameObject()->AddComponent<engine::Image>();
    markImage->SetColor(engine::Color::FromBytes(0x3f, 0x9a, 0x4a));
    // The mark lets the pointer through to the box, which is the toggle's target.
    markImage->SetRaycastTarget(false);
    auto* toggle = box->GetGameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(frame);
    toggle->SetColors(HighlightColors());
    toggle->SetCheckGraphic(markImage);
    box->GetGameObject()->AddComponent<MultirowMenuButton>();
    return toggle;
}

void FrontEndControls::BelowDialog(engine::Canvas* canvas, std::initializer_list<engine::GameObject*> windows) {
    engine::Transform* dialog = canvas ? canvas->GetTransform()->Find("ModalMenu") : nullptr;
    if (!dialog) return;
    for (engine::GameObject* window : windows) {
        // Sibling indexes compare only under one parent, so windows elsewhere are skipped.
        if (!window || window->GetTransform()->Parent() != canvas->GetTransform()) continue;
        // Read anew for each window, since a move pushes the dialog up by one. With the dialog at
        // 2 and windows at 4 and 5, the first goes to 2, the dialog to 3, the second to 3 and the
        // dialog to 4.
        const int below = dialog->GetSiblingIndex();
        if (window->GetTransform()->GetSiblingIndex() > below) window->GetTransform()->SetSiblingIndex(below);
    }
}

}  // namespace velmora
