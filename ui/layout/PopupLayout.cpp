/*
 * Assembles two popups in code under a canvas root, one showing a gained item over a glow and one
 * showing a letter. Both start from the same hidden frame, an inactive dimming overlay and a
 * window parked far below, then add their own pieces and store pointers to them in the popup's
 * component. A BuildScope spans each build, so the component's creation hooks wait until those
 * fields are set. The close button leads back to the component's Hide.
 */
#include "ui/layout/PopupLayout.h"

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/journal/ItemGainedMenu.h"
#include "ui/journal/LetterDisplay.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// Plain pointers into the hierarchy under canvasRoot; copying or dropping a Frame affects no scene
// object.
struct Frame {
    engine::RectTransform* root;
    engine::GameObject* overlay;
    engine::RectTransform* container;
};

// The overlay is created before the window so that the dimming is drawn beneath it. The root stays
// active: the overlay is hidden by being inactive, the window by position alone. An 800 high
// window centred on -1500 has its top at -1100, past the lower edge of a 1080 high canvas at -540.
Frame MakeFrame(engine::GameObject* canvasRoot, const char* name, engine::Vector2 size) {
    engine::RectTransform* root = engine::RectTransform::Create(name, canvasRoot);
    root->StretchToParent();
    engine::RectTransform* overlay = engine::RectTransform::Create("Overlay", root->GetGameObject());
    overlay->StretchToParent();
    overlay->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(HudStyle::DarkText().WithAlpha(0.5f));
    overlay->GetGameObject()->SetActive(false);
    engine::RectTransform* container = engine::RectTransform::Create("Window", root->GetGameObject());
    container->SetSizeDelta(size);
    container->SetAnchoredPosition({0.f, -1500.f});
    return {root, overlay->GetGameObject(), container};
}

// Leaves the click action to the caller, which adds its listener to the returned Button. The
// caption is translated once, when the button is built.
engine::Button* CloseButton(engine::GameObject* parent, engine::Vector2 at) {
    engine::RectTransform* rect = engine::RectTransform::Create("Close", parent);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({220, 64});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find("ui/button_wood_b16"));
    image->SetType(engine::Image::Type::Sliced);
    engine::Label* caption = HudStyle::Text(rect->GetGameObject(), "Text", {0, 0}, {220, 64}, 28, true, true);
    caption->SetAlignment(engine::UiAlignment::MiddleCenter);
    caption->SetText(TranslationHandler::Translate("popup_continue"));
    return rect->GetGameObject()->AddComponent<engine::Button>();
}

}  // namespace

ItemGainedMenu* PopupLayout::BuildItemGained(engine::GameObject* canvasRoot) {
    // Must stay open until the function returns; without it the menu's creation hooks could run
    // before the fields below are filled.
    engine::BuildScope build;
    Frame frame = MakeFrame(canvasRoot, "ItemGained", {800, 800});
    auto* menu = frame.root->GetGameObject()->AddComponent<ItemGainedMenu>();
    menu->overlay = frame.overlay;
    menu->container = frame.container;
    // Made before the item, so the glow is drawn behind it.
    engine::RectTransform* glow = engine::RectTransform::Create("Glow", frame.container->GetGameObject());
    glow->SetSizeDelta({520, 520});
    glow->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/spark"));
    menu->rotatingBg = glow;
    engine::RectTransform* item = engine::RectTransform::Create("Item", frame.container->GetGameObject());
    item->SetAnchoredPosition({0, 40});
    menu->gainedItemImage = item->GetGameObject()->AddComponent<engine::Image>();
    engine::Button* close = CloseButton(frame.container->GetGameObject(), {0, -300});
    close->OnClick().AddListener([menu] { menu->Hide(); });
    // GetTransform gives the base type, while choiceMenu needs the rectangle. The cast succeeds
    // because CloseButton makes its object through RectTransform::Create.
    menu->choiceMenu = dynamic_cast<engine::RectTransform*>(close->GetTransform());
    return menu;
}

LetterDisplay* PopupLayout::BuildLetter(engine::GameObject* canvasRoot) {
    engine::BuildScope build;
    Frame frame = MakeFrame(canvasRoot, "Letter", {700, 600});
    HudStyle::Panel(frame.container->GetGameObject());
    auto* letter = frame.root->GetGameObject()->AddComponent<LetterDisplay>();
    letter->overlay = frame.overlay;
    letter->container = frame.container;
    engine::GameObject* sheet = frame.container->GetGameObject();
    // The text box ends 50 + 380 = 430 below the top, just where the icon begins and 10 above the
    // signature, so a taller box would run into them.
    letter->letterText = HudStyle::Text(sheet, "Text", {50, -50}, {600, 380}, 26, false);
    letter->letterSignature = HudStyle::Text(sheet, "Signature", {350, -440}, {300, 40}, 26, true);
    engine::RectTransform* icon = HudStyle::Place("Icon", sheet, {50, -430}, {56, 56});
    letter->letterSprite = icon->GetGameObject()->AddComponent<engine::Image>();
    letter->letterSprite->SetSprite(engine::SpriteRegistry::Find("hud/quest_scroll"));
    CloseButton(sheet, {0, -250})->OnClick().AddListener([letter] { letter->Hide(); });
    return letter;
}

}  // namespace velmora
