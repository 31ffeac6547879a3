/*
 * Keeps the choices for a new game as two indices and a flag, and derives the panel's texts from
 * them. The swap methods change one choice and then refresh the labels, while OnLeft and OnRight
 * pick the method by the grid's current row. StartGame either hands a map size and goal to the
 * sandbox panel or puts the game into the profile and leaves for the island scene. Once
 * StartLoading has set starting_, starting, going back and closing the sandbox are refused.
 */
#include "frontend/ModeSetupMenu.h"

#include <string>

#include "core/Profile.h"
#include "core/TranslationHandler.h"
#include "engine/platform/Log.h"
#include "engine/ui/Label.h"
#include "frontend/GameStarter.h"
#include "frontend/PanelSlide.h"
#include "frontend/SandboxSetupMenu.h"
#include "frontend/SceneChange.h"
#include "frontend/SessionChoiceMenu.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/UiSounds.h"
#include "ui/UiText.h"
#include "world/goals/BuildLighthouseWincondition.h"
#include "world/goals/FeedTheMonsterCondition.h"
#include "world/goals/GatherGoldWincondition.h"
#include "world/goals/MultipleConditions.h"
#include "world/goals/SupplyInnsCondition.h"

namespace velmora {

namespace {

// Must equal the number of entries the constructor pushes, because conditionIndex wraps by it and
// ChosenCondition indexes the list unchecked.
constexpr int32_t kGoals = 6;

std::string T(const char* key) { return TranslationHandler::Translate(key); }

// A label that is not linked is skipped, so a refresh can run without the full set of labels.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

}  // namespace

// The order matters: conditionIndex picks from this list, SANDBOX_INDEX expects the sandbox at 5,
// and the showcase scenes expect gold at 4.
ModeSetupMenu::ModeSetupMenu() {
    possibleConditions.push_back(std::make_unique<MultipleConditions>());
    possibleConditions.push_back(std::make_unique<BuildLighthouseWincondition>());
    possibleConditions.push_back(std::make_unique<SupplyInnsCondition>());
    possibleConditions.push_back(std::make_unique<FeedTheMonsterCondition>());
    possibleConditions.push_back(std::make_unique<GatherGoldWincondition>());
    // The sandbox's lengths are its map sizes.
    possibleConditions.push_back(std::make_unique<Wincondition>(
        Wincondition::NONE, std::vector<Wincondition::LengthChoice>{{Wincondition::SHORT, 6},
                                                                    {Wincondition::MEDIUM, 8},
                                                                    {Wincondition::LONG, 12},
                                                                    {Wincondition::VERY_LONG, 16}}));
}

void ModeSetupMenu::OnEnable() { RefreshLength(); }

void ModeSetupMenu::SwapMode() {
    UiSounds::ButtonConfirm();
    conditionIndex = (conditionIndex + 1) % kGoals;
    RefreshLength();
}

void ModeSetupMenu::SwapModeBack() {
    UiSounds::ButtonConfirm();
    // Adding kGoals - 1 steps back without a negative remainder: from 0 it gives 5 % 6 = 5, the
    // sandbox.
    conditionIndex = (conditionIndex + kGoals - 1) % kGoals;
    RefreshLength();
}

// Steps through the chosen goal's lengths and wraps at both ends. With the sandbox's four lengths,
// 3 + 1 becomes 0 and 0 - 1 becomes 3. A goal without lengths leaves the index alone.
void ModeSetupMenu::StepLength(int32_t step) {
    UiSounds::ButtonConfirm();
    const int32_t n = static_cast<int32_t>(ChosenCondition().conditionTypes.size());
    if (n <= 0) return;
    lengthIndex += step;
    if (lengthIndex >= n) lengthIndex = 0;
    if (lengthIndex < 0) lengthIndex = n - 1;
    RefreshLength();
}

void ModeSetupMenu::SwapLength() { StepLength(1); }
void ModeSetupMenu::ReduceLength() { StepLength(-1); }

void ModeSetupMenu::SwapTutorial() {
    UiSounds::ButtonConfirm();
    replayTutorial = !replayTutorial;
    RefreshTutorial();
}

void ModeSetupMenu::OnLeft() {
    const GamepadMultiRowMenu* grid = menu.Get();
    // A missing grid yields -1 and falls to default, so nothing changes. The tutorial is a yes/no
    // choice, so left and right do the same on row 2.
    switch (grid ? grid->GetYIndex() : -1) {
        case 0: SwapModeBack(); break;
        case 1: ReduceLength(); break;
        case 2: SwapTutorial(); break;
        default: break;
    }
}

void ModeSetupMenu::OnRight() {
    const GamepadMultiRowMenu* grid = menu.Get();
    switch (grid ? grid->GetYIndex() : -1) {
        case 0: SwapMode(); break;
        case 1: SwapLength(); break;
        case 2: SwapTutorial(); break;
        default: break;
    }
}

// Redraws the whole panel, not just the length, since the goal's description can contain the same
// number.
void ModeSetupMenu::RefreshLength() {
    const Wincondition& goal = ChosenCondition();
    const std::string number = std::to_string(GameStarter::LengthValue(goal, lengthIndex));
    switch (goal.conditionType) {
        case Wincondition::NONE:
            SetText(modeLengthText, UiText::Format(T("map_size_select"), {number}));
            break;
        // These two goals show a dash, as their descriptions take no number either.
        case Wincondition::BUILD_A_LIGHTHOUSE:
        case Wincondition::STORY_CAMPAIGN_MULTIPLE:
            SetText(modeLengthText, "-");
            break;
        default:
            SetText(modeLengthText, number);
            break;
    }
    RefreshMode();
    RefreshTutorial();
}

void ModeSetupMenu::RefreshMode() {
    const Wincondition& goal = ChosenCondition();
    const std::string number = std::to_string(GameStarter::LengthValue(goal, lengthIndex));
    std::string description;
    switch (goal.conditionType) {
        case Wincondition::NONE: description = T("sandbox_mode_description"); break;
        case Wincondition::GET_RICH: description = UiText::Format(T("objective_gold"), {number}); break;
        case Wincondition::FEED_THE_MONSTER: description = UiText::Format(T("objective_fish"), {number}); break;
        case Wincondition::SUPPLY_INNS: description = UiText::Format(T("objective_inns"), {number}); break;
        case Wincondition::BUILD_A_LIGHTHOUSE: description = UiText::Format(T("objective_lighthouse"), {}); break;
        default: description = UiText::Format(T("objective_campaign"), {}); break;
    }
    SetText(modeDescription, description);
    SetText(modeTypeText, goal.GetName());
}

void ModeSetupMenu::RefreshTutorial() {
    SetText(tutorialText, UiText::Format(T("game_replay_tutorial"), {T(replayTutorial ? "yes" : "no")}));
}

void ModeSetupMenu::StartGame() {
    if (starting_) return;
    UiSounds::ButtonConfirm();
    const Wincondition& chosen = ChosenCondition();
    engine::Log::Info("Preparing new session with " + std::to_string(activeGameIndex));
    if (chosen.conditionType == Wincondition::NONE) {
        // The sandbox map is square, so one value serves as width and height. No game is created
        // yet; the settings carry the goal to the options panel.
        const int32_t size = GameStarter::LengthValue(chosen, lengthIndex);
        GameMap::MapSettings settings;
        settings.extraBig = false;
        settings.wincondition = GameStarter::MakeGoal(chosen, lengthIndex);
        OpenSandbox(size, size, settings);
        return;
    }
    Profile* profile = Profile::getInstance();
    if (!profile) return;
    // The game is put into the profile before the scene change begins; StartLoading then blocks a
    // second start from this panel.
    GameStarter::StartGoalGame(*profile, activeGameIndex, chosen, lengthIndex, replayTutorial);
    StartLoading();
}

void ModeSetupMenu::OpenSandbox(int32_t w, int32_t h, const GameMap::MapSettings& settings) {
    SandboxSetupMenu* sandbox = sandboxMenu.Get();
    if (!sandbox) return;
    sandbox->w = w;
    sandbox->h = h;
    sandbox->mapSettings = settings;
    // Refresh follows the assignments so that it works from the new size and settings, and it is
    // done before the panel slides in.
    sandbox->Refresh();
    PanelSlide::Swap(menu.Get(), sandbox->menu.Get(), nullptr);
}

void ModeSetupMenu::CloseSandbox() {
    SandboxSetupMenu* sandbox = sandboxMenu.Get();
    if (!sandbox || starting_) return;
    PanelSlide::Swap(sandbox->menu.Get(), menu.Get(), nullptr);
}

void ModeSetupMenu::StartLoading() {
    if (starting_) return;
    // The game exists now: nothing on this panel may start another while the screen fades.
    starting_ = true;
    if (GamepadMultiRowMenu* grid = menu.Get()) grid->SetInteractable(false);
    SceneChange::FadeAndLoad(mainCanvas.Get(), GameStarter::ISLAND_SCENE);
}

void ModeSetupMenu::Back() {
    if (starting_) return;
    UiSounds::ButtonConfirm();
    SessionChoiceMenu* slots = sessionChoiceMenu.Get();
    // Without a slots panel the target is null, and Swap then only slides this panel away.
    PanelSlide::Swap(menu.Get(), slots ? slots->profileSelectionMenu.Get() : nullptr, nullptr);
}

}  // namespace velmora
