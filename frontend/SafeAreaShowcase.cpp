/*
 * Registers a scene that imitates a phone's cut-outs on a screen of any size. Loading it overrides
 * the engine's safe area, builds the usual safe-area layout and then adds sample widgets that each
 * react to that area in their own way. The override has to come first, since the layout and the
 * followers depend on it.
 */
#include "frontend/SafeAreaShowcase.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/layout/SafeAreaLayout.h"
#include "frontend/mobile/PositionFromUnsafeScreen.h"
#include "frontend/mobile/ResolutionManager.h"
#include "frontend/mobile/SizeFromUnsafeScreen.h"
#include "frontend/sizing/WidthEqualsHeight.h"

namespace velmora {

namespace {

engine::Image* Fill(engine::RectTransform* rect, const engine::Color& color) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* Sliced(engine::RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(sprite));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// A strip along one screen edge as thick as that edge's unsafe band.
void CutOut(engine::RectTransform* parent, const char* name, UnsafeScreenFollower::SafeScreenSide side,
            engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot, const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent->GetGameObject());
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    // The anchors stretch the strip along its edge, and the zero delta gives it no thickness of
    // its own; that comes from SizeFromUnsafeScreen below.
    rect->SetSizeDelta({0, 0});
    Fill(rect, color);
    auto* size = rect->GetGameObject()->AddComponent<SizeFromUnsafeScreen>();
    size->Side = side;
    size->SizeMinusSafeArea = false;
}

void Build() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const float notch = width * SafeAreaShowcase::NOTCH_SHARE;
    const float bar = height * SafeAreaShowcase::BAR_SHARE;
    // At 2400x1080 the notch takes 96 and the bar 43.2, which leaves an area of 2304 by 1036.8
    // starting at x = 96.
    engine::Screen::SetSafeArea(engine::RectF{notch, 0, width - notch, height - bar});

    const SafeAreaLayout::Parts parts = SafeAreaLayout::Build();
    engine::RectTransform* global = parts.resolution->GlobalRT.Get();
    engine::RectTransform* safe = parts.resolution->SafeAreaRT.Get();
    Fill(global, engine::Color::FromBytes(0x1f, 0x5f, 0x8b));

    engine::RectTransform* panel = engine::RectTransform::Create("Panel", safe->GetGameObject());
    panel->StretchToParent();
    // An inset of 16 on every side; the maximum offsets are negative because they count from the
    // parent's far corner.
    panel->SetOffsetMin({16, 16});
    panel->SetOffsetMax({-16, -16});
    Sliced(panel, "ui/panel_parchment_b24");

    engine::RectTransform* badge = engine::RectTransform::Create("Badge", panel->GetGameObject());
    // A fixed height: the width follows it when the badge is enabled (a stretched height would
    // change again once the safe area is applied, after the badge's runs).
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    // The 40 is only a starting width, which WidthEqualsHeight replaces with the height of 300.
    badge->SetSizeDelta({40, 300});
    badge->SetAnchoredPosition({-24, -40});
    Sliced(badge, "ui/frame_light_b8");
    badge->GetGameObject()->AddComponent<WidthEqualsHeight>();

    // Placed on the whole screen, not in the safe area, and over the panel: they move off the
    // notch themselves.
    for (int i = 0; i < SafeAreaShowcase::BUTTON_COUNT; ++i) {
        engine::RectTransform* button =
            engine::RectTransform::Create("Button" + std::to_string(i), parts.resolution->GetGameObject());
        button->SetAnchors({0, 1}, {0, 1});
        button->SetPivot({0, 1});
        button->SetSizeDelta({260, 72});
        // A step of 96 for buttons 72 high leaves gaps of 24: the tops lie at -60, -156 and -252.
        button->SetAnchoredPosition({48, -60.f - 96.f * static_cast<float>(i)});
        Sliced(button, "ui/button_wood_b16");
        button->GetGameObject()->AddComponent<PositionFromUnsafeScreen>();
    }

    using Side = UnsafeScreenFollower::SafeScreenSide;
    engine::RectTransform* screen = parts.resolution->Canvas->GetRectTransform();
    // Each pivot sits on the strip's own screen edge, so the notch grows to the right and the bar
    // grows upwards.
    CutOut(screen, "Notch", Side::Left, {0, 0}, {0, 1}, {0, 0.5f}, engine::Color::Black());
    CutOut(screen, "SystemBar", Side::Bottom, {0, 0}, {1, 0}, {0.5f, 0}, engine::Color::FromBytes(0x10, 0x14, 0x18));
}

}  // namespace

// Build runs when the scene is loaded, so the screen size is read then and registering alone
// leaves the safe area as it was.
void SafeAreaShowcase::Register() { engine::SceneManager::RegisterScene(SCENE_NAME, [] { Build(); }); }

}  // namespace velmora
