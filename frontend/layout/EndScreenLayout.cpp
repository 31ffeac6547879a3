/*
 * Builds the defeat, victory, campaign ending and credits screens under a given canvas, and leaves
 * each one inactive. Defeat and victory share the frame made by Verdict; the ending and the
 * credits lay out their own parts. Each builder creates the objects, adds the menu component,
 * fills in its fields and ties the controls to it. BuildEndScreens then joins defeat and victory
 * under one EndScreens component. The firework template must be registered before the victory
 * screen looks it up, which BuildVictoryMenu sees to itself.
 */
#include "frontend/layout/EndScreenLayout.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "frontend/CampaignVictoryMenu.h"
#include "frontend/CreditsMenu.h"
#include "frontend/DefeatMenu.h"
#include "frontend/EndScreens.h"
#include "frontend/FireworkBurst.h"
#include "frontend/VictoryMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MusicHolder.h"
#include "ui/animation/GraduallyFillingText.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::UiAlignment;
using engine::Vector2;

// With the flash, a firework is made of 27 images: 1 + 16 outer + 10 inner.
constexpr int kSparks = 16;
constexpr int kInnerSparks = 10;
constexpr const char* kFrame = "ui/frame_light_b8";

// The text is looked up once, while the screen is built; a label keeps that language until
// something sets its text again.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

// The firework's colours: the palette's brightest, so they read on the dark screen.
const std::vector<Color>& FireworkColors() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<Color> colors = {Color::FromBytes(0xc9, 0x47, 0x2b), Color::FromBytes(0xe3, 0xc1, 0x4b),
                                              Color::FromBytes(0x7c, 0xc6, 0xe6), Color::FromBytes(0x7f, 0xb5, 0x5b),
                                              Color::FromBytes(0xd8, 0x90, 0x2f), Color::FromBytes(0xff, 0xf6, 0xe0)};
    return colors;
}

// Every part starts at the centre of its parent and ignores the pointer, so a spark can't take a
// press meant for the screen.
engine::Image* SparkImage(const std::string& name, GameObject* parent, float size) {
    RectTransform* rect = MenuLayouts::MakeCentered(name, parent, {0.0f, 0.0f}, {size, size});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Find("hud/spark"));
    image->SetRaycastTarget(false);
    return image;
}

// Builds the object behind FIREWORK_TEMPLATE. The flash is created first and the sparks after it,
// so as later siblings they draw over the flash; the burst gets its images and colours here,
// before the object is returned.
GameObject* Firework(engine::Transform* parent) {
    RectTransform* rect = RectTransform::Create("Firework", parent);
    rect->SetSizeDelta({16.0f, 16.0f});
    auto* burst = rect->GetGameObject()->AddComponent<FireworkBurst>();
    burst->flash = SparkImage("Flash", rect->GetGameObject(), 64.0f);
    for (int i = 0; i < kSparks; ++i)
        burst->sparks.emplace_back(SparkImage("Spark" + std::to_string(i), rect->GetGameObject(), 18.0f));
    for (int i = 0; i < kInnerSparks; ++i)
        burst->innerSparks.emplace_back(SparkImage("Inner" + std::to_string(i), rect->GetGameObject(), 12.0f));
    burst->colors = FireworkColors();
    return rect->GetGameObject();
}

// The shared frame of the defeat and victory screens: a header, a message and one button.
struct VerdictPanel {
    // Plain pointers into the objects Verdict has just made. They own nothing and serve to wire
    // the menu component within the same build call.
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = nullptr;
    Label* header = nullptr;
    Label* message = nullptr;
    engine::Button* button = nullptr;
    Label* buttonText = nullptr;
};

// Positions count from the panel's centre. Of its height of 600 (-300 to 300) the header takes 155
// to 245, the message -120 to 140 and the button -248 to -152, so a taller part needs its
// neighbours moved. The message starts empty; the menu that uses the frame has to supply it.
VerdictPanel Verdict(engine::Canvas* canvas, const char* name, const char* headerKey, const char* buttonKey) {
    VerdictPanel panel;
    panel.overlay = MenuLayouts::MakeOverlay(name, canvas);
    panel.grid = MenuLayouts::MakeSlidingPanel(panel.overlay, {1100.0f, 600.0f});
    GameObject* frame = panel.grid->GetGameObject();
    panel.header = MenuLayouts::MakeText("Header", frame, {0.0f, 200.0f}, {980.0f, 90.0f}, T(headerKey), 60,
                                         MenuLayouts::AccentColor(), UiAlignment::MiddleCenter);
    panel.message = MenuLayouts::MakeText("Message", frame, {0.0f, 10.0f}, {960.0f, 260.0f}, "", 34,
                                          MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
    panel.button = MenuLayouts::MakeButton("Back", frame, {0.0f, -200.0f}, {520.0f, 96.0f}, T(buttonKey));
    // MakeButton returns the button alone, so its label is fetched from the child below it.
    panel.buttonText = panel.button->GetGameObject()->GetComponentInChildren<Label>(true);
    panel.grid->Add(panel.button, 0);
    return panel;
}

}  // namespace

const std::vector<EndScreenLayout::Slide>& EndScreenLayout::EndingSlides() {
    // The order here is the order of the ending's sprite and caption lists. The last slide has an
    // empty picture name and shows its caption without a picture.
    static const std::vector<Slide> slides = {
        {"ending/ending_garden", "campaign_ending_1"},
        {"ending/ending_harbour", "campaign_ending_2"},
        {"ending/ending_lighthouse", "campaign_ending_3"},
        {"ending/ending_friends", "campaign_ending_4"},
        {"", "campaign_ending_5"},
    };
    return slides;
}

void EndScreenLayout::RegisterTemplates() {
    // Stores a builder function under the name; each object it makes comes from a fresh call to
    // Firework with the parent given.
    engine::Prefab::Register(FIREWORK_TEMPLATE, [](engine::Transform* parent) { return Firework(parent); });
}

// Hands DefeatMenu the pieces of the shared frame, its panel's rect included. The click goes
// through a weak handle, so a press that arrives after the menu is gone does nothing.
DefeatMenu* EndScreenLayout::BuildDefeatMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    VerdictPanel panel = Verdict(canvas, "DefeatMenu", "defeat_title_game_over", "defeat_button_main_menu");
    auto* defeat = panel.overlay->AddComponent<DefeatMenu>();
    defeat->canvas = canvas;
    defeat->defeatMenu = panel.grid;
    defeat->defeatMenuContainer = dynamic_cast<RectTransform*>(panel.grid->GetTransform());
    defeat->defeatMessage = panel.message;
    defeat->defeatTitle = panel.header;
    defeat->backButtonText = panel.buttonText;
    engine::Handle<DefeatMenu> handle(defeat);
    panel.button->OnClick().AddListener([handle] {
        if (DefeatMenu* d = handle.Get()) d->BackToMenu();
    });
    panel.overlay->SetActive(false);
    return defeat;
}

// VictoryMenu takes only the canvas and the fireworks; it has no fields for the panel's grid and
// message, so BuildEndScreens finds those itself.
VictoryMenu* EndScreenLayout::BuildVictoryMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    RegisterTemplates();
    VerdictPanel panel = Verdict(canvas, "VictoryMenu", "victory_header", "victory_button_main_menu");
    auto* victory = panel.overlay->AddComponent<VictoryMenu>();
    victory->canvas = canvas;
    // The list holds one template, so LaunchFirework draws index 0 each time until more are added.
    victory->fireworks = {engine::Prefab::Find(FIREWORK_TEMPLATE)};
    engine::Handle<VictoryMenu> handle(victory);
    panel.button->OnClick().AddListener([handle] {
        if (VictoryMenu* v = handle.Get()) v->BackToMenu();
    });
    panel.overlay->SetActive(false);
    return victory;
}

CampaignVictoryMenu* EndScreenLayout::BuildCampaignVictoryMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("CampaignVictoryMenu", canvas);
    auto* ending = overlay->AddComponent<CampaignVictoryMenu>();
    // The overlay's own image doubles as the ending's background, so no second full-screen image
    // is made.
    ending->background = overlay->GetComponent<engine::Image>();
    // The sliding part is see-through: the darkened overlay is the ending's backdrop.
    RectTransform* panel = RectTransform::Create("Panel", overlay);
    panel->StretchToParent();
    auto* grid = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    ending->menu = grid;

    // The frame spans -160 to 420 from the panel's centre and the caption below spans -430 to
    // -230, which leaves 70 units between them.
    RectTransform* frame = MenuLayouts::MakeCentered("Frame", panel->GetGameObject(), {0.0f, 130.0f}, {1000.0f, 580.0f});
    auto* frameImage = frame->GetGameObject()->AddComponent<engine::Image>();
    frameImage->SetSprite(engine::SpriteRegistry::Get(kFrame));
    frameImage->SetType(engine::Image::Type::Sliced);
    // Alpha 0: the frame starts invisible, and its colour has to be raised before it shows.
    frameImage->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    RectTransform* picture = RectTransform::Create("Picture", frame->GetGameObject());
    picture->StretchToParent();
    // Inset by 10 on each side, so the 1000 by 580 frame leaves the picture 980 by 560, in which
    // it keeps its own proportions.
    picture->SetOffsetMin({10.0f, 10.0f});
    picture->SetOffsetMax({-10.0f, -10.0f});
    auto* image = picture->GetGameObject()->AddComponent<engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    ending->targetImage = image;

    Label* caption = MenuLayouts::MakeText("Caption", panel->GetGameObject(), {0.0f, -330.0f}, {1500.0f, 200.0f}, "",
                                           38, MenuLayouts::LightColor(), UiAlignment::MiddleCenter);
    auto* typed = caption->GetGameObject()->AddComponent<GraduallyFillingText>();
    typed->message = caption;
    ending->fillText = typed;

    // Each slide adds one sprite and one caption key, so the same index finds both. A slide
    // without a picture adds a null sprite to keep the lists level. The test reads the name's
    // first character, so a name may be empty but must not be a null pointer.
    for (const Slide& slide : EndingSlides()) {
        ending->endingSprites.push_back(*slide.picture ? engine::SpriteRegistry::Find(slide.picture) : nullptr);
        ending->endingTextQuotes.emplace_back(slide.textKey);
    }
    // Without a MusicHolder the ending's music field keeps its default.
    if (MusicHolder* clips = MusicHolder::instance()) ending->endingMusic = clips->mainmenuSoundtrack;
    overlay->SetActive(false);
    return ending;
}

CreditsMenu* EndScreenLayout::BuildCreditsMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = MenuLayouts::MakeOverlay("CreditsMenu", canvas);
    auto* credits = overlay->AddComponent<CreditsMenu>();
    GamepadMultiRowMenu* grid = MenuLayouts::MakeSlidingPanel(overlay, {1200.0f, 960.0f});
    credits->creditMenu = grid;
    GameObject* panel = grid->GetGameObject();
    MenuLayouts::MakeText("Header", panel, {0.0f, 400.0f}, {1000.0f, 80.0f}, T("credits_header"), 52,
                          MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
    RectTransform* viewport = MenuLayouts::MakeCentered("Viewport", panel, {0.0f, 10.0f}, {1080.0f, 680.0f});
    // Clips the text to the viewport, -330 to 350 from the panel's centre, so passing lines stay
    // clear of the header (from 360) and the Close button (up to -355).
    viewport->GetGameObject()->AddComponent<engine::RectMask>();
    RectTransform* text = RectTransform::Create("Text", viewport->GetGameObject());
    // Anchor and pivot both sit at the top middle, so the first line starts at the viewport's top
    // edge and a taller text grows downwards only.
    text->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    text->SetPivot({0.5f, 1.0f});
    text->SetSizeDelta({1040.0f, 100.0f});
    auto* label = text->GetGameObject()->AddComponent<Label>();
    label->SetFontSize(32);
    label->SetColor(MenuLayouts::InkColor());
    label->SetAlignment(UiAlignment::UpperCenter);
    label->SetRaycastTarget(false);
    // Width, font size and text are all in place before the height is measured from them; the
    // height of 100 set above lasts only until then.
    label->SetText(TranslationHandler::TranslateRichText("credits_text"));
    // As tall as its text, so the scroll starts over exactly when the last line has gone by.
    text->SetSizeDelta({1040.0f, label->PreferredHeight()});
    credits->creditsText = label;
    engine::Button* close = MenuLayouts::MakeButton("Close", panel, {0.0f, -400.0f}, {360.0f, 90.0f}, T("credits_close"));
    grid->Add(close, 0);
    engine::Handle<CreditsMenu> handle(credits);
    close->OnClick().AddListener([handle] {
        if (CreditsMenu* c = handle.Get()) c->Close();
    });
    // The pad's cancel closes the credits just as the button does, through the same weak handle.
    grid->onCancelButton = [handle] {
        if (CreditsMenu* c = handle.Get()) c->Close();
    };
    overlay->SetActive(false);
    return credits;
}

// Both screens are built first because EndScreens holds pointers to them. They share its canvas
// but are not its children.
EndScreens* EndScreenLayout::BuildEndScreens(engine::Canvas* canvas) {
    engine::BuildScope build;
    DefeatMenu* defeat = BuildDefeatMenu(canvas);
    VictoryMenu* victory = BuildVictoryMenu(canvas);
    auto* screens = GameObject::Create("EndScreens", canvas->GetGameObject())->AddComponent<EndScreens>();
    screens->defeatMenu = defeat;
    screens->victoryMenu = victory;
    screens->victoryGrid = victory->GetGameObject()->GetComponentInChildren<GamepadMultiRowMenu>(true);
    // Found by path: if Panel or Message is renamed, victoryMessage is left unset with no error.
    if (engine::Transform* message = victory->GetTransform()->Find("Panel/Message"))
        screens->victoryMessage = message->GetGameObject()->GetComponent<Label>();
    return screens;
}

}  // namespace velmora
