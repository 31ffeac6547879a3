/*
 * Builds the scene's windows and notices in code and connects their buttons. The helpers at the
 * top make rectangles, labels, buttons, overlays and panels; every window builder combines them,
 * stores the parts in its menu component and adds listeners that call back into that component
 * through a handle. The intro, tip, pause and captain windows are switched off as the last step,
 * after all wiring, while the others are returned active. BuildSceneInterface runs the builders on
 * one canvas, and the Make methods lend the same helpers to other layouts. Coordinates are mostly
 * measured from the parent's centre, with y growing upwards.
 */
#include "ui/layout/MenuLayouts.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/CharacterInfoMenu.h"
#include "ui/FactionPanel.h"
#include "ui/GameTip.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/IntroDialogMenu.h"
#include "ui/LoadingIndicator.h"
#include "ui/MenuManager.h"
#include "ui/MenuMouseCloser.h"
#include "ui/ModalMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/NewWeekDisplay.h"
#include "ui/PauseMenu.h"
#include "ui/ToastPanel.h"

namespace velmora {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::UiAlignment;
using engine::Vector2;

// These constants are set up in the order they are written, and kOverlay below reads kInk, so kInk
// has to stay above it.
const Color kInk = Color::FromBytes(0x1b, 0x2a, 0x3a);
const Color kLight = Color::FromBytes(0xff, 0xf6, 0xe0);
const Color kAccent = Color::FromBytes(0xc9, 0x47, 0x2b);
const Color kGood = Color::FromBytes(0x3f, 0x9a, 0x4a);
// The dimming overlay: ink, faded in by the slides.
const Color kOverlay{kInk.r, kInk.g, kInk.b, 0.0f};

constexpr const char* kPanel = "ui/panel_parchment_b24";
constexpr const char* kButton = "ui/button_wood_b16";
constexpr const char* kFrame = "ui/frame_light_b8";
constexpr const char* kNotice = "ui/notice_b20";

// One anchor point serves as both minimum and maximum, so the size delta is the real size. The
// position is the offset from that anchor to the rectangle's pivot: anchor and pivot {0.5, 1} with
// position {0, -60} put the upper edge 60 units below the parent's.
RectTransform* Rect(const std::string& name, GameObject::ParentRef parent, Vector2 anchor, Vector2 pivot,
                    Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// A rectangle placed by its centre relative to the parent's centre.
RectTransform* Centered(const std::string& name, GameObject::ParentRef parent, Vector2 position, Vector2 size) {
    return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

engine::Image* Sliced(RectTransform* rect, const char* sprite) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get(sprite));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// Position and size count from the parent's centre. The label ignores the pointer, so text laid
// over a button or an overlay does not take the press from it.
Label* Text(const std::string& name, GameObject::ParentRef parent, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, const Color& color, UiAlignment alignment) {
    RectTransform* rect = Centered(name, parent, position, size);
    auto* label = rect->GetGameObject()->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// A wood button with its caption in a child "Text"; the selected look (the pad cursor) is warm.
engine::Button* MakeButton(const std::string& name, GameObject::ParentRef parent, Vector2 position, Vector2 size,
                           const std::string& caption) {
    RectTransform* rect = Centered(name, parent, position, size);
    Sliced(rect, kButton);
    auto* button = rect->GetGameObject()->AddComponent<engine::Button>();
    // Two states get a tint of their own; the rest keep what ColorBlock starts with.
    engine::Selectable::ColorBlock colors;
    colors.selected = Color{1.0f, 0.84f, 0.6f, 1.0f};
    colors.highlighted = Color{1.0f, 0.9f, 0.75f, 1.0f};
    button->SetColors(colors);
    // Added to every button made here, including those that are not put into a grid, such as the
    // Yes and No of the modal window.
    rect->GetGameObject()->AddComponent<MultirowMenuButton>();
    // The caption must stay a Label below the button: the modal and intro builders find it again
    // with GetComponentInChildren to hand it to their menus.
    RectTransform* textRect = RectTransform::Create("Text", rect->GetGameObject());
    textRect->StretchToParent();
    auto* label = textRect->GetGameObject()->AddComponent<Label>();
    label->SetText(caption);
    label->SetFontSize(34);
    label->SetColor(kLight);
    label->SetAlignment(UiAlignment::MiddleCenter);
    label->SetRaycastTarget(false);
    return button;
}

// A full-screen dimming overlay that carries the panel's component, with a click-closer.
GameObject* Overlay(const std::string& name, engine::Canvas* canvas, float alpha = 0.0f) {
    RectTransform* rect = RectTransform::Create(name, canvas->GetGameObject());
    rect->StretchToParent();
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    // Alpha is 0 unless the caller asks for more, so the overlay starts out clear. The panel's
    // component is added by the caller, and so is a MenuMouseCloser where a window has one.
    image->SetColor(Color{kOverlay.r, kOverlay.g, kOverlay.b, alpha});
    return rect->GetGameObject();
}

// The sliding parchment panel of an overlay window, with its grid menu.
GamepadMultiRowMenu* SlidingPanel(GameObject* overlay, Vector2 size) {
    // The grid sits on the panel's own object, so callers get the panel back with
    // grid->GetGameObject() and place headers and buttons on it.
    RectTransform* panel = Centered("Panel", overlay, {0.0f, 0.0f}, size);
    Sliced(panel, kPanel);
    auto* grid = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    return grid;
}

// Captions are looked up once, while a window is being built. The labels keep the resulting
// string, and nothing here looks it up again.
std::string T(const char* key) { return TranslationHandler::Translate(key); }

}  // namespace

MenuManager* MenuLayouts::BuildMenuManager(bool keepAcrossScenes) {
    engine::BuildScope build;
    // The manager gets an object of its own and not a place under a canvas. The flag goes to its
    // constructor through AddComponent.
    return GameObject::Create("MenuManager")->AddComponent<MenuManager>(keepAcrossScenes);
}

engine::Canvas* MenuLayouts::BuildCanvas(const std::string& name, int sortingOrder) {
    // The text sprites are installed before the canvas is made, so they are there for any label
    // built on it later.
    engine::SpriteRegistry::InstallTextSprites();
    return engine::Canvas::CreateRoot(name, sortingOrder);
}

ModalMenu* MenuLayouts::BuildModalMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    // The one window here whose overlay is dimmed from the start, at 0.55, because it passes its
    // own alpha.
    GameObject* overlay = Overlay("ModalMenu", canvas, 0.55f);
    auto* modal = overlay->AddComponent<ModalMenu>();
    RectTransform* dialog = Centered("Dialog", overlay, {0.0f, 0.0f}, {1000.0f, 440.0f});
    Sliced(dialog, kPanel);
    modal->dialogMenu = dialog;
    modal->desc = Text("Text", dialog->GetGameObject(), {0.0f, 70.0f}, {880.0f, 230.0f}, "", 36, kInk,
                       UiAlignment::MiddleCenter);
    // The buttons are 320 wide with centres at -200 and 200, so they span -360 to -40 and 40 to
    // 360, with 80 units between them.
    engine::Button* yes = MakeButton("Yes", dialog->GetGameObject(), {-200.0f, -140.0f}, {320.0f, 90.0f}, T("modal_yes"));
    engine::Button* no = MakeButton("No", dialog->GetGameObject(), {200.0f, -140.0f}, {320.0f, 90.0f}, T("modal_no"));
    modal->yesButton = yes;
    modal->noButton = no;
    // The caption labels are kept as well as the buttons, so the menu can change the wording of
    // the two answers.
    modal->yesText = yes->GetGameObject()->GetComponentInChildren<Label>(true);
    modal->noText = no->GetGameObject()->GetComponentInChildren<Label>(true);
    // The listeners hold a handle and not a raw pointer. Get gives null once the menu is gone, and
    // then a click does nothing. The other builders follow the same pattern.
    engine::Handle<ModalMenu> handle(modal);
    yes->OnClick().AddListener([handle] {
        if (ModalMenu* m = handle.Get()) m->Confirm();
    });
    no->OnClick().AddListener([handle] {
        if (ModalMenu* m = handle.Get()) m->Cancel();
    });
    return modal;
}

ToastPanel* MenuLayouts::BuildToastPanel(engine::Canvas* canvas) {
    engine::BuildScope build;
    // Hangs from the middle of the canvas's upper edge and covers 60 to 180 units below it. The
    // faction panel starts at 200, so both can show at once with 20 units between them.
    RectTransform* rect =
        Rect("Toast", canvas->GetGameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {1100.0f, 120.0f});
    engine::Image* background = Sliced(rect, kNotice);
    auto* toast = rect->GetGameObject()->AddComponent<ToastPanel>();
    toast->parts.img = background;
    toast->parts.text = Text("Text", rect->GetGameObject(), {0.0f, 0.0f}, {1020.0f, 100.0f}, "", 34, kLight,
                             UiAlignment::MiddleCenter);
    return toast;
}

FactionPanel* MenuLayouts::BuildFactionPanel(engine::Canvas* canvas) {
    engine::BuildScope build;
    RectTransform* rect =
        Rect("FactionPanel", canvas->GetGameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -200.0f}, {1100.0f, 190.0f});
    engine::Image* background = Sliced(rect, kNotice);
    auto* panel = rect->GetGameObject()->AddComponent<FactionPanel>();
    panel->parts.img = background;
    panel->parts.text = Text("Text", rect->GetGameObject(), {0.0f, 40.0f}, {1020.0f, 70.0f}, "", 32, kLight,
                             UiAlignment::MiddleCenter);
    RectTransform* bar = Centered("Bar", rect->GetGameObject(), {0.0f, -40.0f}, {800.0f, 40.0f});
    engine::Image* barFrame = Sliced(bar, kFrame);
    RectTransform* fill = RectTransform::Create("Fill", bar->GetGameObject());
    // Stretching comes first and the offsets then pull the edges in by 6, so the fill is 788 x 28
    // inside the 800 x 40 bar. In the other order StretchToParent could undo the inset.
    fill->StretchToParent();
    fill->SetOffsetMin({6.0f, 6.0f});
    fill->SetOffsetMax({-6.0f, -6.0f});
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(kGood);
    // The filled type lets a part of the bar be drawn, which is how progressBar can show a share
    // of the whole.
    fillImage->SetType(engine::Image::Type::Filled);
    panel->progressBar = fillImage;
    // The frame is listed among the child images so that it is handled with the panel's other
    // parts; the fill is reached through progressBar instead.
    panel->parts.childImages.push_back(barFrame);
    panel->privilegeText = Text("Privilege", rect->GetGameObject(), {0.0f, -25.0f}, {1020.0f, 110.0f}, "", 30,
                                kLight, UiAlignment::MiddleCenter);
    // The privilege text spans y 30 to -80 and so lies over the bar, which spans -20 to -60. It
    // starts switched off to keep the two from showing together.
    panel->privilegeText->GetGameObject()->SetActive(false);
    return panel;
}

LoadingIndicator* MenuLayouts::BuildLoadingIndicator(engine::Canvas* canvas) {
    engine::BuildScope build;
    // The icon is the indicator's own object, so its bobbing runs whenever it shows.
    RectTransform* icon =
        Rect("LoadingIndicator", canvas->GetGameObject(), {1.0f, 0.0f}, {1.0f, 0.0f}, {-40.0f, 40.0f}, {110.0f, 110.0f});
    icon->GetGameObject()->AddComponent<engine::Image>()->SetSprite(engine::SpriteRegistry::Get("ui/loading_wheel"));
    auto* indicator = icon->GetGameObject()->AddComponent<LoadingIndicator>();
    indicator->loadingIcon = icon->GetGameObject();
    indicator->parentCanvas = canvas;
    // The plate's right edge is tied to the icon's left edge, 16 units away, so it extends to the
    // left and moves along with the icon. Measured from the canvas's right edge, the icon takes 40
    // to 150 and the plate 166 to 526.
    RectTransform* plate =
        Rect("Plate", icon->GetGameObject(), {0.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {360.0f, 76.0f});
    // The plate ignores the pointer, so it does not block presses on what it covers.
    Sliced(plate, kNotice)->SetRaycastTarget(false);
    indicator->loadingText =
        Text("Text", plate->GetGameObject(), {0.0f, 0.0f}, {320.0f, 60.0f}, T("saving"), 32, kLight,
             UiAlignment::MiddleCenter);
    return indicator;
}

IntroDialogMenu* MenuLayouts::BuildIntroDialog(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = Overlay("IntroDialog", canvas);
    auto* dialog = overlay->AddComponent<IntroDialogMenu>();
    // Built by hand and not with SlidingPanel because this panel is anchored to the lower edge,
    // and it starts at the hidden position that IntroDialogMenu defines.
    RectTransform* panel =
        Rect("Panel", overlay, {0.5f, 0.0f}, {0.5f, 0.0f}, IntroDialogMenu::HiddenPos, {1500.0f, 400.0f});
    Sliced(panel, kPanel);
    auto* grid = panel->GetGameObject()->AddComponent<GamepadMultiRowMenu>();
    grid->hideOnMinimize = false;
    dialog->choiceMenu = grid;
    RectTransform* portrait = Centered("Portrait", panel->GetGameObject(), {-560.0f, 10.0f}, {300.0f, 300.0f});
    Sliced(portrait, kFrame);
    RectTransform* picture = RectTransform::Create("Picture", portrait->GetGameObject());
    picture->StretchToParent();
    // The picture keeps 12 units clear of the frame's edges, which leaves 276 x 276 of the 300 x
    // 300. Preserving the aspect stops a portrait that is not square from being stretched to fit.
    picture->SetOffsetMin({12.0f, 12.0f});
    picture->SetOffsetMax({-12.0f, -12.0f});
    auto* pictureImage = picture->GetGameObject()->AddComponent<engine::Image>();
    pictureImage->SetSprite(engine::SpriteRegistry::Get("ui/portrait_unknown"));
    pictureImage->SetPreserveAspect(true);
    dialog->header = Text("Header", panel->GetGameObject(), {170.0f, 140.0f}, {1060.0f, 60.0f}, "", 42, kAccent,
                          UiAlignment::MiddleLeft);
    dialog->message = Text("Message", panel->GetGameObject(), {170.0f, -10.0f}, {1060.0f, 220.0f}, "", 32, kInk,
                           UiAlignment::UpperLeft);
    engine::Button* close =
        MakeButton("Close", panel->GetGameObject(), {560.0f, -140.0f}, {300.0f, 84.0f}, T("dialog_continue"));
    // The menu gets the button's object, which can be shown or hidden as a whole, and separately
    // its caption, which can be reworded.
    dialog->closeButton = close->GetGameObject();
    dialog->buttonMessage = close->GetGameObject()->GetComponentInChildren<Label>(true);
    grid->Add(close, 0);
    engine::Handle<IntroDialogMenu> handle(dialog);
    close->OnClick().AddListener([handle] {
        if (IntroDialogMenu* d = handle.Get()) d->Close();
    });
    // Switched off last, when the fields, the grid entry and the listener are in place.
    overlay->SetActive(false);
    return dialog;
}

GameTip* MenuLayouts::BuildGameTip(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = Overlay("GameTip", canvas);
    auto* tip = overlay->AddComponent<GameTip>();
    GamepadMultiRowMenu* grid = SlidingPanel(overlay, {1100.0f, 520.0f});
    tip->hintMenu = grid;
    GameObject* panel = grid->GetGameObject();
    Text("Header", panel, {0.0f, 190.0f}, {980.0f, 70.0f}, T("tip_header"), 46, kAccent, UiAlignment::MiddleCenter);
    tip->tipText = Text("Text", panel, {0.0f, 30.0f}, {960.0f, 230.0f}, "", 32, kInk, UiAlignment::MiddleCenter);
    // These stay translation keys, unlike the header and the button, whose text is translated
    // right here. The tip text itself starts empty.
    tip->tipKeys = {"tip_island_tap_building", "tip_island_daily_action", "tip_island_buy_island",
                    "tip_island_market_prices", "tip_island_fuel", "tip_island_weekly_upkeep"};
    engine::Button* close = MakeButton("Close", panel, {0.0f, -180.0f}, {320.0f, 86.0f}, T("tip_close"));
    grid->Add(close, 0);
    engine::Handle<GameTip> handle(tip);
    close->OnClick().AddListener([handle] {
        if (GameTip* t = handle.Get()) t->Hide();
    });
    // The close button, the pad's cancel and the mouse closer all end in the same Hide call, so
    // the window closes in one way whichever is used.
    grid->onCancelButton = [handle] {
        if (GameTip* t = handle.Get()) t->Hide();
    };
    auto* closer = overlay->AddComponent<MenuMouseCloser>();
    closer->closeRequest = [handle] {
        if (GameTip* t = handle.Get()) t->Hide();
    };
    overlay->SetActive(false);
    return tip;
}

PauseMenu* MenuLayouts::BuildPauseMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = Overlay("PauseMenu", canvas);
    auto* pause = overlay->AddComponent<PauseMenu>();
    pause->canvas = canvas;
    GamepadMultiRowMenu* grid = SlidingPanel(overlay, {720.0f, 640.0f});
    pause->menu = grid;
    GameObject* panel = grid->GetGameObject();
    Text("Header", panel, {0.0f, 230.0f}, {620.0f, 80.0f}, T("pause_header"), 52, kInk, UiAlignment::MiddleCenter);
    engine::Handle<PauseMenu> handle(pause);
    // The table ties a button's object name and caption key to the PauseMenu method it runs. A new
    // entry needs just a line here, but also room: the buttons are placed downwards from y 90.
    struct Entry {
        const char* name;
        const char* key;
        void (PauseMenu::*action)();
    };
    const Entry entries[] = {{"Continue", "pause_continue", &PauseMenu::Continue},
                             {"Settings", "pause_settings", &PauseMenu::OpenSettings},
                             {"Quit", "pause_quit_to_menu", &PauseMenu::Quit}};
    float y = 90.0f;
    int row = 0;
    for (const Entry& entry : entries) {
        engine::Button* button = MakeButton(entry.name, panel, {0.0f, y}, {460.0f, 96.0f}, T(entry.key));
        // The method pointer is copied because the table is gone once the builder returns.
        // Capturing `entry` by reference would leave the listener pointing at a dead array.
        auto action = entry.action;
        button->OnClick().AddListener([handle, action] {
            if (PauseMenu* p = handle.Get()) (p->*action)();
        });
        // Grid rows follow the order on screen: Continue is row 0 at y 90, Settings row 1 at -40
        // and Quit row 2 at -170. With buttons 96 high, the step of 130 leaves 34 between them.
        grid->Add(button, row++);
        y -= 130.0f;
    }
    grid->onCancelButton = [handle] {
        if (PauseMenu* p = handle.Get()) p->Continue();
    };
    // This copies the handler, so it has to come after the assignment above; before it, an unset
    // handler would be copied. Both buttons then continue the game.
    grid->onPauseButton = grid->onCancelButton;
    overlay->SetActive(false);
    return pause;
}

NewWeekDisplay* MenuLayouts::BuildNewWeekDisplay(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = Overlay("NewWeekDisplay", canvas);
    auto* display = overlay->AddComponent<NewWeekDisplay>();
    GamepadMultiRowMenu* grid = SlidingPanel(overlay, {1000.0f, 800.0f});
    display->menu = grid;
    GameObject* panel = grid->GetGameObject();
    Text("Header", panel, {0.0f, 320.0f}, {900.0f, 80.0f}, T("week_summary_header"), 50, kInk,
         UiAlignment::MiddleCenter);
    // `value` points at the display's own field, so the loop can fill six different members with
    // one assignment. `color` points at a file constant, which outlives the table.
    struct Row {
        const char* name;
        const char* key;
        engine::Handle<Label>* value;
        const Color* color;
    };
    const Row rows[] = {{"Crew", "week_crew_salaries", &display->crewSalaries, &kAccent},
                        {"Ships", "week_ship_maintenance", &display->maintenanceFees, &kAccent},
                        {"Bases", "week_base_maintenance", &display->baseMaintenanceFees, &kAccent},
                        {"Caravans", "week_caravan_maintenance", &display->caravanMaintenanceFees, &kAccent},
                        {"Total", "week_total_expenses", &display->totalExpenses, &kAccent},
                        {"Balance", "week_remaining_balance", &display->remainingBalance, &kInk}};
    float y = 210.0f;
    for (const Row& row : rows) {
        // The total and the balance stand apart below a rule.
        if (std::string(row.name) == "Total") {
            // The first four lines sit at 210, 140, 70 and 0. For the total y arrives as -70: the
            // rule goes to -40, then y drops to -80, and the balance follows at -150. The rule so
            // lies midway between the caravans line, which ends at -30, and the total, which
            // begins at -50.
            RectTransform* rule = Centered("Rule", panel, {0.0f, y + 30.0f}, {820.0f, 4.0f});
            rule->GetGameObject()->AddComponent<engine::Image>()->SetColor(kInk);
            y -= 10.0f;
        }
        RectTransform* line = Centered(row.name, panel, {0.0f, y}, {820.0f, 60.0f});
        // The caption covers x -410 to 110 and the value 110 to 410, so together they fill the
        // 820-wide line without overlapping.
        Text("Caption", line->GetGameObject(), {-150.0f, 0.0f}, {520.0f, 60.0f}, T(row.key), 34, kInk,
             UiAlignment::MiddleLeft);
        *row.value = Text("Value", line->GetGameObject(), {260.0f, 0.0f}, {300.0f, 60.0f}, "0", 36, *row.color,
                          UiAlignment::MiddleRight);
        y -= 70.0f;
    }
    engine::Button* pay = MakeButton("Pay", panel, {0.0f, -310.0f}, {380.0f, 96.0f}, T("week_pay_upkeep"));
    grid->Add(pay, 0);
    engine::Handle<NewWeekDisplay> handle(display);
    // The listener does nothing but call Close; any handling of the sums is up to NewWeekDisplay.
    pay->OnClick().AddListener([handle] {
        if (NewWeekDisplay* d = handle.Get()) d->Close();
    });
    return display;
}

CharacterInfoMenu* MenuLayouts::BuildCharacterInfoMenu(engine::Canvas* canvas) {
    engine::BuildScope build;
    GameObject* overlay = Overlay("CharacterInfoMenu", canvas);
    auto* captain = overlay->AddComponent<CharacterInfoMenu>();
    GamepadMultiRowMenu* grid = SlidingPanel(overlay, {900.0f, 560.0f});
    captain->characterMenu = grid;
    GameObject* panel = grid->GetGameObject();
    Text("Header", panel, {0.0f, 200.0f}, {800.0f, 70.0f}, T("captain_header"), 48, kInk, UiAlignment::MiddleCenter);
    captain->levelIndicatorText =
        Text("Level", panel, {0.0f, 110.0f}, {800.0f, 60.0f}, "", 40, kAccent, UiAlignment::MiddleCenter);
    // The caption spans x -340 to 100 and the value 100 to 360, so the two meet without a gap. The
    // value keeps its own label because it is filled in later, while the caption is set once.
    Text("ExperienceCaption", panel, {-120.0f, 30.0f}, {440.0f, 60.0f}, T("captain_experience"), 34, kInk,
         UiAlignment::MiddleLeft);
    captain->expTextExplanation =
        Text("Experience", panel, {230.0f, 30.0f}, {260.0f, 60.0f}, "", 34, kInk, UiAlignment::MiddleRight);
    engine::Button* skills = MakeButton("Skills", panel, {-180.0f, -160.0f}, {320.0f, 90.0f}, T("captain_skills"));
    engine::Button* close = MakeButton("Close", panel, {180.0f, -160.0f}, {320.0f, 90.0f}, T("captain_close"));
    // Both buttons go into grid row 0 because they stand side by side, unlike the pause menu's
    // stacked entries, which take a row each.
    grid->Add(skills, 0);
    grid->Add(close, 0);
    engine::Handle<CharacterInfoMenu> handle(captain);
    skills->OnClick().AddListener([handle] {
        if (CharacterInfoMenu* c = handle.Get()) c->ShowSkillWindow();
    });
    close->OnClick().AddListener([handle] {
        if (CharacterInfoMenu* c = handle.Get()) c->Close();
    });
    // Cancel on the pad does the same as the close button.
    grid->onCancelButton = [handle] {
        if (CharacterInfoMenu* c = handle.Get()) c->Close();
    };
    overlay->SetActive(false);
    return captain;
}

// The colours are returned by value, so callers get a copy and cannot change the shared constants.
engine::Color MenuLayouts::InkColor() { return kInk; }
engine::Color MenuLayouts::LightColor() { return kLight; }
engine::Color MenuLayouts::AccentColor() { return kAccent; }

// This and the Make methods below pass straight through to the helpers at the top, so a change to
// a helper also reaches the layouts that use these.
GameObject* MenuLayouts::MakeOverlay(const std::string& name, engine::Canvas* canvas, float alpha) {
    return Overlay(name, canvas, alpha);
}

GamepadMultiRowMenu* MenuLayouts::MakeSlidingPanel(GameObject* overlay, Vector2 size) {
    return SlidingPanel(overlay, size);
}

RectTransform* MenuLayouts::MakeCentered(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
    return Centered(name, parent, position, size);
}

Label* MenuLayouts::MakeText(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                             const std::string& text, int fontSize, const Color& color, UiAlignment alignment) {
    return Text(name, parent, position, size, text, fontSize, color, alignment);
}

engine::Button* MenuLayouts::MakeButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                        const std::string& caption) {
    // The qualifier is needed: inside the class the bare name means this very method, which would
    // call itself without end. With it, the helper of the same name at the top is found.
    return velmora::MakeButton(name, parent, position, size, caption);
}

engine::Canvas* MenuLayouts::BuildSceneInterface() {
    // The builders open scopes of their own inside this one, which stays open until the whole
    // interface stands.
    engine::BuildScope build;
    // The manager is made before any of the windows, so it already exists while they are being
    // built.
    BuildMenuManager();
    engine::Canvas* canvas = BuildCanvas();
    // The builders' return values are dropped and the caller gets just the canvas. The calls also
    // set the order in which the children are created: the windows, then the modal window, the two
    // notices and finally the loading indicator.
    BuildGameTip(canvas);
    BuildNewWeekDisplay(canvas);
    BuildPauseMenu(canvas);
    BuildCharacterInfoMenu(canvas);
    BuildIntroDialog(canvas);
    BuildModalMenu(canvas);
    BuildFactionPanel(canvas);
    BuildToastPanel(canvas);
    BuildLoadingIndicator(canvas);
    return canvas;
}

}  // namespace velmora
