/*
 * Builds the three panels that lead to a new game: save slots, mode setup and sandbox setup. They
 * are made from the far end of the path backwards, because each builder needs the panel made
 * before it, and the builders also set the links that lead back. Each panel is an overlay carrying
 * its menu component, with a sliding grid inside whose buttons call that component through a
 * handle. Labels for changing values start empty and are handed to the component to fill. The
 * panels end up inactive, and the slot panel is returned as the way in to the other two.
 */
#include "frontend/layout/NewGameLayout.h"

#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "frontend/ModeSetupMenu.h"
#include "frontend/SandboxSetupMenu.h"
#include "frontend/SessionChoiceMenu.h"
#include "frontend/layout/FrontEndControls.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MultirowMenuButton.h"
#include "ui/UiText.h"
#include "ui/hud/InfoPanels.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::Label;
using engine::UiAlignment;
using engine::Vector2;

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// Gives the label inside a button, so that a menu can show its current value as the button's
// caption.
Label* CaptionOf(engine::Button* button) { return button->GetGameObject()->GetComponentInChildren<Label>(true); }

// Makes the shared base of the three panels. The grid is the return value, and the overlay comes
// back through the last parameter because callers put the menu component on it and switch it off
// at the end. The title's centre is 80 below the top edge: a height of 900 puts it at 370.
GamepadMultiRowMenu* Window(engine::Canvas* canvas, const char* name, const char* titleKey, Vector2 size,
                            GameObject*& overlay) {
    overlay = MenuLayouts::MakeOverlay(name, canvas);
    GamepadMultiRowMenu* grid = MenuLayouts::MakeSlidingPanel(overlay, size);
    grid->circular = true;
    MenuLayouts::MakeText("Title", grid->GetGameObject(), {0.0f, size.y / 2.0f - 80.0f}, {size.x - 100.0f, 80.0f},
                          T(titleKey), 52, MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
    return grid;
}

// A row that shows a value: the wide button steps forward, the two small arrows either way
// (for the pointer; pad and keys step with left and right).
template <class Panel>
engine::Button* ChoiceRow(GamepadMultiRowMenu* grid, int row, const std::string& name, float y, engine::Handle<Panel> panel,
                          void (Panel::*forward)(), void (Panel::*back)()) {
    GameObject* parent = grid->GetGameObject();
    engine::Button* value = MenuLayouts::MakeButton(name, parent, {0.0f, y}, {620.0f, 90.0f}, "");
    FrontEndControls::OnClick(value, panel, forward);
    grid->Add(value, row);
    engine::Button* left = MenuLayouts::MakeButton(name + "Back", parent, {-400.0f, y}, {110.0f, 90.0f}, "<");
    FrontEndControls::OnClick(left, panel, back);
    engine::Button* right = MenuLayouts::MakeButton(name + "Next", parent, {400.0f, y}, {110.0f, 90.0f}, ">");
    FrontEndControls::OnClick(right, panel, forward);
    return value;
}

// A row for an on/off choice: the caption as a button that flips the switch beside it.
template <class Panel>
engine::Toggle* SwitchRow(GamepadMultiRowMenu* grid, int row, const std::string& name, const char* key, float y,
                          engine::Handle<Panel> panel, void (Panel::*flip)(), void (Panel::*changed)()) {
    engine::Button* caption = MenuLayouts::MakeButton(name, grid->GetGameObject(), {-40.0f, y}, {700.0f, 90.0f}, T(key));
    FrontEndControls::OnClick(caption, panel, flip);
    grid->Add(caption, row);
    engine::Toggle* toggle = FrontEndControls::MakeToggle("Toggle", grid->GetGameObject(), {400.0f, y});
    FrontEndControls::OnChange(toggle, panel, changed);
    return toggle;
}

// The five setting rows stand 110 apart, from 250 down to -190, which leaves 20 between buttons 90
// high. The link back to the mode panel is not set here, since that panel is built later;
// BuildMode adds it.
SandboxSetupMenu* BuildSandbox(engine::Canvas* canvas) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = Window(canvas, "SandboxSetupMenu", "sandbox_title", {1300.0f, 900.0f}, overlay);
    auto* sandbox = overlay->AddComponent<SandboxSetupMenu>();
    sandbox->menu = grid;
    // Handles go into the callbacks so that a press after the panel is destroyed finds null and
    // does nothing.
    engine::Handle<SandboxSetupMenu> self(sandbox);
    sandbox->shipText =
        CaptionOf(ChoiceRow(grid, 0, "Ship", 250.0f, self, &SandboxSetupMenu::NextShip, &SandboxSetupMenu::PreviousShip));
    sandbox->goldText =
        CaptionOf(ChoiceRow(grid, 1, "Gold", 140.0f, self, &SandboxSetupMenu::NextGold, &SandboxSetupMenu::PreviousGold));
    sandbox->maintenanceText = CaptionOf(ChoiceRow(grid, 2, "Upkeep", 30.0f, self, &SandboxSetupMenu::NextMaintenance,
                                                   &SandboxSetupMenu::PreviousMaintenance));
    // Rows 0 to 2 are the value rows above. The counter goes on from 3, so after two switches it
    // holds 5, the row that Back and Start share.
    int row = 3;
    sandbox->priceToggle = SwitchRow(grid, row++, "Prices", "sandbox_prices_drift", -80.0f, self,
                                     &SandboxSetupMenu::TogglePrices, &SandboxSetupMenu::OnStablePricesToggle);
    sandbox->freeFFToggle = SwitchRow(grid, row++, "FreeFastForward", "sandbox_free_fast_forward", -190.0f, self,
                                      &SandboxSetupMenu::ToggleFF, &SandboxSetupMenu::OnFFToggle);
    // The toggles' objects share a name; each lives beside its own caption.
    sandbox->priceToggle->GetGameObject()->SetName("PricesToggle");
    sandbox->freeFFToggle->GetGameObject()->SetName("FreeFastForwardToggle");
    engine::Button* back =
        MenuLayouts::MakeButton("Back", grid->GetGameObject(), {-260.0f, -340.0f}, {420.0f, 96.0f}, T("setup_back"));
    FrontEndControls::OnClick(back, self, &SandboxSetupMenu::Cancel);
    grid->Add(back, row);
    engine::Button* start =
        MenuLayouts::MakeButton("Start", grid->GetGameObject(), {260.0f, -340.0f}, {420.0f, 96.0f}, T("setup_start"));
    FrontEndControls::OnClick(start, self, &SandboxSetupMenu::ConfirmStart);
    grid->Add(start, row);
    // The arrows are outside the grid, so left and right on pad or keys are passed to the menu,
    // which has to step the value of the selected row itself.
    grid->onleftButton = [self] {
        if (SandboxSetupMenu* s = self.Get()) s->OnLeft();
    };
    grid->onRightButton = [self] {
        if (SandboxSetupMenu* s = self.Get()) s->OnRight();
    };
    FrontEndControls::OnCancel(grid, self, &SandboxSetupMenu::Cancel);
    overlay->SetActive(false);
    return sandbox;
}

// Needs the finished sandbox panel, because the two are linked in both directions here. The links
// to the slot panel and the canvas are still unset on return and are filled in by BuildSlots.
ModeSetupMenu* BuildMode(engine::Canvas* canvas, SandboxSetupMenu* sandbox) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = Window(canvas, "ModeSetupMenu", "mode_setup_title", {1300.0f, 860.0f}, overlay);
    auto* mode = overlay->AddComponent<ModeSetupMenu>();
    mode->menu = grid;
    mode->sandboxMenu = sandbox;
    sandbox->modeMenu = mode;
    engine::Handle<ModeSetupMenu> self(mode);
    GameObject* panel = grid->GetGameObject();
    mode->modeTypeText = CaptionOf(ChoiceRow(grid, 0, "Goal", 240.0f, self, &ModeSetupMenu::SwapMode, &ModeSetupMenu::SwapModeBack));
    // The description fits between two value rows: it spans 180 to 60, while Goal ends at 195 and
    // Length begins at 45, so there are 15 units free on either side. A taller text box would run
    // into them. It takes no grid row, as there is nothing to press.
    mode->modeDescription = MenuLayouts::MakeText("Description", panel, {0.0f, 120.0f}, {1100.0f, 120.0f}, "", 32,
                                                  MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
    mode->modeLengthText =
        CaptionOf(ChoiceRow(grid, 1, "Length", 0.0f, self, &ModeSetupMenu::SwapLength, &ModeSetupMenu::ReduceLength));
    // This choice has no arrows and a single callback, so each press calls the same swap method.
    engine::Button* tutorial = MenuLayouts::MakeButton("Tutorial", panel, {0.0f, -120.0f}, {620.0f, 90.0f}, "");
    FrontEndControls::OnClick(tutorial, self, &ModeSetupMenu::SwapTutorial);
    grid->Add(tutorial, 2);
    mode->tutorialText = CaptionOf(tutorial);
    engine::Button* back = MenuLayouts::MakeButton("Back", panel, {-260.0f, -300.0f}, {420.0f, 96.0f}, T("setup_back"));
    FrontEndControls::OnClick(back, self, &ModeSetupMenu::Back);
    grid->Add(back, 3);
    engine::Button* start = MenuLayouts::MakeButton("Start", panel, {260.0f, -300.0f}, {420.0f, 96.0f}, T("setup_start"));
    FrontEndControls::OnClick(start, self, &ModeSetupMenu::StartGame);
    grid->Add(start, 3);
    grid->onleftButton = [self] {
        if (ModeSetupMenu* m = self.Get()) m->OnLeft();
    };
    grid->onRightButton = [self] {
        if (ModeSetupMenu* m = self.Get()) m->OnRight();
    };
    FrontEndControls::OnCancel(grid, self, &ModeSetupMenu::Back);
    overlay->SetActive(false);
    return mode;
}

// Completes the chain: the slot panel gets the mode panel, and the mode panel gets its way back
// and the canvas. Cards, erase buttons and the close button are handed to SessionChoiceMenu
// through its lists and fields rather than given grid rows here.
SessionChoiceMenu* BuildSlots(engine::Canvas* canvas, ModeSetupMenu* mode) {
    GameObject* overlay = nullptr;
    GamepadMultiRowMenu* grid = Window(canvas, "SessionChoiceMenu", "slot_choice_title", {1560.0f, 800.0f}, overlay);
    auto* slots = overlay->AddComponent<SessionChoiceMenu>();
    slots->profileSelectionMenu = grid;
    slots->modeSelectionMenu = mode;
    slots->mainCanvas = canvas;
    mode->sessionChoiceMenu = slots;
    mode->mainCanvas = canvas;
    engine::Handle<SessionChoiceMenu> self(slots);
    GameObject* panel = grid->GetGameObject();
    for (int32_t i = 0; i < Profile::MAX_SESSIONS; ++i) {
        // Index 1 is the middle card, so three slots stand at -490, 0 and 490 with 50 between
        // cards 440 wide. A fourth would be centred at 980, outside the panel's half width of 780,
        // so a higher slot count needs a new spacing and offset.
        const float x = (static_cast<float>(i) - 1.0f) * 490.0f;
        engine::RectTransform* card = MenuLayouts::MakeCentered("Slot" + std::to_string(i), panel, {x, 50.0f}, {440.0f, 400.0f});
        auto* cardImage = card->GetGameObject()->AddComponent<engine::Image>();
        cardImage->SetSprite(engine::SpriteRegistry::Get("frontmenu/slot_card_b24"));
        cardImage->SetType(engine::Image::Type::Sliced);
        // The card is a button put together by hand, so it needs its target graphic, highlight
        // colours and menu-button component set one by one.
        auto* button = card->GetGameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(cardImage);
        button->SetColors(FrontEndControls::HighlightColors());
        card->GetGameObject()->AddComponent<MultirowMenuButton>();
        // A plain listener is used because the call needs the slot number. The index is captured
        // by value: the loop variable is gone by the time of a click.
        button->OnClick().AddListener([self, i] {
            if (SessionChoiceMenu* s = self.Get()) s->SelectGame(i);
        });
        // Players see slots counted from 1, while the code counts from 0: slot 0 is shown with the
        // number 1.
        MenuLayouts::MakeText("Header", card->GetGameObject(), {0.0f, 140.0f}, {380.0f, 70.0f},
                              UiText::Format(T("slot_number"), {std::to_string(i + 1)}), 40, MenuLayouts::AccentColor(),
                              UiAlignment::MiddleCenter);
        Label* summary = MenuLayouts::MakeText("Summary", card->GetGameObject(), {0.0f, -30.0f}, {380.0f, 260.0f}, "",
                                               30, MenuLayouts::InkColor(), UiAlignment::MiddleCenter);
        auto* display = card->GetGameObject()->AddComponent<ProfileInfoDisplay>();
        display->info = summary;
        // The display, card and erase lists each grow by one per pass, so the same index means the
        // same slot in all three. Skipping an entry for one slot would shift the later ones.
        slots->profileDataDisplay.emplace_back(display);
        slots->addProfileButtons.emplace_back(button);

        // The erase button is a child of the panel, not of the card, so it doesn't lie inside the
        // card's clickable area. Its top is at -170, 20 below the card's lower edge at -150.
        engine::Button* erase =
            MenuLayouts::MakeButton("Erase" + std::to_string(i), panel, {x, -210.0f}, {300.0f, 80.0f}, T("slot_erase"));
        erase->OnClick().AddListener([self, i] {
            if (SessionChoiceMenu* s = self.Get()) s->DeleteSlot(i);
        });
        slots->deleteProfileButtons.emplace_back(erase);
    }
    engine::Button* close = MenuLayouts::MakeButton("Close", panel, {0.0f, -320.0f}, {420.0f, 90.0f}, T("setup_back"));
    FrontEndControls::OnClick(close, self, &SessionChoiceMenu::BackToMain);
    slots->closeButton = close;
    FrontEndControls::OnCancel(grid, self, &SessionChoiceMenu::BackToMain);
    overlay->SetActive(false);
    return slots;
}

}  // namespace

SessionChoiceMenu* NewGameLayout::Build(engine::Canvas* canvas) {
    engine::BuildScope build;
    // This order is fixed by the parameters: the mode panel takes the sandbox, and the slot panel
    // takes the mode.
    SandboxSetupMenu* sandbox = BuildSandbox(canvas);
    ModeSetupMenu* mode = BuildMode(canvas, sandbox);
    SessionChoiceMenu* slots = BuildSlots(canvas, mode);
    FrontEndControls::BelowDialog(canvas, {slots->GetGameObject(), mode->GetGameObject(), sandbox->GetGameObject()});
    return slots;
}

}  // namespace velmora
