/*
 * Builds the quest offer as a root with two children, a dimming overlay and a sheet, and wires it
 * into two components. QuestDataDisplay sits on the sheet and holds the labels for the quest's
 * texts and rewards. QuestOfferWindow sits on the root and holds that display, the window to move,
 * the overlay and the two choices with their bars. Only fixed captions are written here; the
 * quest's own labels are left for later. A BuildScope covers the whole build, so creation hooks
 * find both components wired.
 */
#include "ui/layout/QuestOfferLayout.h"

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/QuestDataDisplay.h"
#include "ui/journal/QuestOfferWindow.h"
#include "ui/layout/HudStyle.h"

namespace velmora {

namespace {

// Returns the button and hands its bar back through mask, which must not be null. No click
// listener is added here. The captionKey is a translation key, looked up once at build time.
engine::Button* ChoiceButton(engine::GameObject* parent, const char* name, const char* captionKey, float x,
                             const engine::Color& barColor, engine::RectTransform** mask) {
    engine::RectTransform* rect = HudStyle::Place(name, parent, {x, -430}, {220, 64});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find("ui/button_wood_b16"));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    // The bar starts 0 wide, so it is invisible until widened; at 220 it would cover the button.
    // It is made before the caption so that the text stays readable on top, and its 0.6 alpha lets
    // the wood show through.
    engine::RectTransform* bar = HudStyle::Place("Mask", rect->GetGameObject(), {0, 0}, {0, 64});
    bar->GetGameObject()->AddComponent<engine::Image>()->SetColor(barColor.WithAlpha(0.6f));
    *mask = bar;
    engine::Label* caption = HudStyle::Text(rect->GetGameObject(), "Text", {0, 0}, {220, 64}, 28, true, true);
    caption->SetAlignment(engine::UiAlignment::MiddleCenter);
    caption->SetText(TranslationHandler::Translate(captionKey));
    return button;
}

}  // namespace

QuestOfferWindow* QuestOfferLayout::Build(engine::GameObject* canvasRoot) {
    engine::BuildScope build;
    engine::RectTransform* root = engine::RectTransform::Create("QuestOffer", canvasRoot);
    root->StretchToParent();
    engine::RectTransform* overlay = engine::RectTransform::Create("Overlay", root->GetGameObject());
    overlay->StretchToParent();
    overlay->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(
        HudStyle::DarkText().WithAlpha(0.5f));
    overlay->GetGameObject()->SetActive(false);

    // Created after the overlay, so the sheet is drawn over the dimming.
    engine::RectTransform* window = engine::RectTransform::Create("Window", root->GetGameObject());
    window->SetSizeDelta({620, 520});
    // The start position comes from QuestOfferWindow itself, so layout and component agree on
    // where hidden is.
    window->SetAnchoredPosition(QuestOfferWindow::HiddenPos);
    HudStyle::Panel(window->GetGameObject());
    engine::GameObject* sheet = window->GetGameObject();

    auto* display = sheet->AddComponent<QuestDataDisplay>();
    display->questName = HudStyle::Text(sheet, "Name", {40, -30}, {540, 48}, 34, true);
    display->description = HudStyle::Text(sheet, "Description", {40, -90}, {540, 230}, 24, false);
    HudStyle::Text(sheet, "RewardCaption", {40, -340}, {200, 40}, 24, true)
        ->SetText(TranslationHandler::Translate("quest_reward"));
    // The reward row is packed closely: the coin spans 250 to 290, its amount 296 to 396, the
    // ticket 400 to 440 and its amount 446 to 546. Widening one piece means shifting those after
    // it.
    engine::RectTransform* coin = HudStyle::Place("Coin", sheet, {250, -336}, {40, 40});
    coin->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/coin"));
    display->reward = HudStyle::Text(sheet, "Reward", {296, -340}, {100, 40}, 26, true);
    engine::RectTransform* ticket = HudStyle::Place("Ticket", sheet, {400, -336}, {40, 40});
    ticket->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Find("hud/ticket"));
    display->ticketReward = HudStyle::Text(sheet, "Tickets", {446, -340}, {100, 40}, 26, true);

    // Has to exist before the buttons are made, because ChoiceButton writes the bars straight into
    // its acceptMask and declineMask fields.
    auto* offer = root->GetGameObject()->AddComponent<QuestOfferWindow>();
    offer->questDisplay = display;
    offer->window = window;
    offer->overlay = overlay->GetGameObject();
    // The two buttons are spread evenly over the 620 wide sheet: 70 margin, 220 button, 40 gap,
    // 220 button, 70 margin.
    offer->acceptButton = ChoiceButton(sheet, "Accept", "accept_quest", 70, engine::Color::FromBytes(0x3f, 0x9a, 0x4a),
                                       &offer->acceptMask);
    offer->declineButton = ChoiceButton(sheet, "Decline", "decline_quest", 330,
                                        engine::Color::FromBytes(0xc9, 0x47, 0x2b), &offer->declineMask);
    return offer;
}

}  // namespace velmora
