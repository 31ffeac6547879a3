/*
 * Drives the build menu in a headless scene, from opening it to the key it hands back. Each test
 * puts an island into the session, opens the menu and then presses, selects or moves between its
 * buttons, stepping the host so that menus and dialogs can catch up. A button carries the check
 * result it was given, and that result decides both what a press does and which hint a selection
 * shows. Built keys never reach the island here: the callback only collects them in requested,
 * which the tests compare with what they expect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "buildings/BuildTileButton.h"
#include "buildings/BuildTileMenu.h"
#include "buildings/BuildingProcessorFactory.h"
#include "buildings/layout/BuildMenuLayout.h"
#include "core/TranslationHandler.h"
#include "engine/platform/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/world/QuestFixture.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/PlayerInputAxes.h"
#include "ui/ModalMenu.h"
#include "ui/ToastPanel.h"
#include "ui/UiText.h"
#include "engine/ui/Image.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/effects/ResourceCostHintPanel.h"
#include "ui/layout/MenuLayouts.h"
#include "ui/layout/EffectLayout.h"

namespace velmora::testing {
namespace {

using Type = IslandMapStruct::IslandType;
using Reason = BuildingRequirements::CheckResult::reasonType;

// Holds the headless host and the menu found in its scene. The menu pointer belongs to that scene
// and is valid only as long as the host lives.
class BuildTileMenuTest : public QuestTest {
protected:
    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(0.125f);
        engine::Canvas::SetScreenSize({1920, 1080});
        // The effect layout is built on the same canvas as the menu, since the tests also look at
        // toasts and at the hints of the active EffectDirector.
        engine::SceneManager::RegisterScene("build_menu_under_test", [] {
            engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
            BuildMenuLayout::Build(canvas);
            EffectLayout::Build(canvas->GetGameObject());
        });
        ASSERT_TRUE(host->LoadScene("build_menu_under_test"));
        host->Step(1);
        menu = host->FindObject<BuildTileMenu>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use menu without
        // checking it.
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override { host.reset(); }

    IslandMapStruct& Here(Type type) {
        IslandMapStruct& island = AddIsland(IslandMapStruct::Ownership::ByPlayer, type);
        // Show takes no island, so the island the menu works on is chosen through the session.
        session.islandId = island.islandId;
        return island;
    }
    void Open() {
        // The callback records the key instead of building, so a test can see both that a request
        // came and that none did.
        menu->Show([this](const std::string& key) { requested.push_back(key); });
        host->Step(4);
    }
    // The grid row a selectable sits on, -1 when it is not in the grid.
    int RowOf(const engine::Selectable* s) const {
        // The exit button is found here too when it sits in a row of the grid, which lets a test
        // check its place below the buildings.
        for (size_t r = 0; r < menu->buildingMenu->rows.size(); ++r)
            for (const auto& b : menu->buildingMenu->rows[r].buttons)
                if (b.Get() == s) return static_cast<int>(r);
        return -1;
    }
    static engine::Selectable* SelectableOf(BuildTileButton* b) {
        return b->GetGameObject()->GetComponent<engine::Selectable>();
    }

    std::unique_ptr<engine::HeadlessHost> host;
    BuildTileMenu* menu = nullptr;
    std::vector<std::string> requested;
};

TEST_F(BuildTileMenuTest, ATeaIslandListsItsTenBuildingsInTableOrderOnTwoRowsWithExitBelow) {
    IslandMapStruct& island = Here(Type::Tea);
    // This one building is the "1" expected in the header at the end of the test.
    Building(island, "velmora_tradepost");
    Open();

    std::vector<std::string> keys;
    for (BuildTileButton* b : menu->Buttons()) keys.push_back(b->building_key);
    EXPECT_EQ(keys, (std::vector<std::string>{"velmora_storage", "velmora_oven", "velmora_forge", "velmora_fueldepot",
                                              "velmora_tool_workshop", "velmora_alchemist", "velmora_caravan_office",
                                              "velmora_windmill", "velmora_tea_gatherer", "velmora_watertower"}));
    ASSERT_EQ(menu->Buttons().size(), 10u);
    const float width = menu->buildingButtonContainer->Size().x;
    // Five buttons to a row. Button 7 is in row 1, column 2, so its x is three sevenths of the
    // container's width and its y is -70 - 50 = -120.
    for (size_t c = 0; c < menu->Buttons().size(); ++c) {
        BuildTileButton* b = menu->Buttons()[c];
        EXPECT_EQ(RowOf(SelectableOf(b)), static_cast<int>(c / 5)) << b->building_key;
        const auto pos = dynamic_cast<engine::RectTransform*>(b->GetTransform())->AnchoredPosition();
        EXPECT_FLOAT_EQ(pos.x, width / 7.0f * static_cast<float>(c % 5 + 1)) << c;
        EXPECT_FLOAT_EQ(pos.y, -70.0f * static_cast<float>(c / 5) - 50.0f) << c;
    }
    // Ten buttons fill rows 0 and 1, which leaves row 2 for the exit.
    EXPECT_EQ(RowOf(menu->exitButton), 2);
    // The tower needs a tea gatherer first, which the island has not got.
    BuildTileButton* tower = menu->Buttons().back();
    EXPECT_EQ(tower->reason.reason, Reason::REQUIRED_BUILDING_MISSING);
    EXPECT_EQ(tower->reason.message, "velmora_tea_gatherer");
    EXPECT_TRUE(MenuManager::currentManager()->isOpen(menu->buildingMenu));
    EXPECT_EQ(menu->header->Text(),
              UiText::Format(TranslationHandler::Translate("build_header"), {"1", std::to_string(session.GetMaxBuildTiles())}));
}

TEST_F(BuildTileMenuTest, OpeningAgainDoesNotPileUpButtons) {
    Here(Type::Tea);
    Open();
    const size_t first = menu->Buttons().size();
    menu->Close();
    // The frames let the closing finish before the menu is shown again.
    host->Step(6);
    Open();
    EXPECT_EQ(menu->Buttons().size(), first);
    // The container also holds the hint of the selected button.
    int buttons = 0;
    // The && gives 0 or 1, so a child counts only when it is active and carries a BuildTileButton;
    // hints and switched-off buttons add nothing.
    for (engine::Transform* child : engine::detail::ChildrenOf(menu->buildingButtonContainer))
        buttons += child->GetGameObject()->IsActiveSelf() && child->GetGameObject()->GetComponent<BuildTileButton>();
    EXPECT_EQ(buttons, static_cast<int>(first));
}

TEST_F(BuildTileMenuTest, AnOpenButtonAsksFirstAndHandsTheKeyBackOnYes) {
    Here(Type::Tea);
    Open();
    BuildTileButton* storage = menu->Buttons().front();
    // The confirmation belongs to an open button; a blocked one answers with a toast, as the next
    // test shows.
    ASSERT_EQ(storage->reason.reason, Reason::OK);
    storage->OnPress();
    host->Step(4);
    ModalMenu* modal = ModalMenu::currentMenu();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(requested.empty()) << "nothing is built before the answer";
    modal->Confirm();
    host->Step(4);
    EXPECT_EQ(requested, std::vector<std::string>{"velmora_storage"});
}

TEST_F(BuildTileMenuTest, ABlockedButtonSaysSoAndAFullIslandDoesNothing) {
    IslandMapStruct& island = Here(Type::Tea);
    Open();
    // The last button is the water tower, blocked because the island has no tea gatherer.
    BuildTileButton* tower = menu->Buttons().back();
    tower->OnPress();
    EXPECT_TRUE(ToastPanel::activeToastPanel()->IsShown());

    // The island is filled after the menu was opened. The storage button still holds the OK from
    // that moment, so the limit on building tiles has to be respected at the press or at the
    // answer.
    for (const char* key : {"velmora_tradepost", "velmora_oven", "velmora_forge", "velmora_alchemist", "velmora_windmill"})
        Building(island, key);
    ASSERT_GE(static_cast<int32_t>(island.tiles.size()), session.GetMaxBuildTiles());
    BuildTileButton* storage = menu->Buttons().front();
    ASSERT_EQ(storage->reason.reason, Reason::OK);
    storage->OnPress();
    host->Step(4);
    ModalMenu* modal = ModalMenu::currentMenu();
    // The test leaves open whether a dialog appears on a full island. If one does it is confirmed,
    // and even then no key may be requested.
    if (modal) modal->Confirm();
    host->Step(4);
    EXPECT_TRUE(requested.empty());
}

TEST_F(BuildTileMenuTest, ClosingHappensOncePerOpening) {
    Here(Type::Tea);
    Open();
    menu->Close();
    EXPECT_TRUE(menu->actionTaken);
    // A second Close while the first is still running out must change nothing: the menu is gone
    // after the frames, and the next opening starts with actionTaken cleared.
    menu->Close();
    host->Step(6);
    EXPECT_FALSE(MenuManager::currentManager()->hasMenuOpen());
    Open();
    EXPECT_FALSE(menu->actionTaken);
    EXPECT_TRUE(MenuManager::currentManager()->hasMenuOpen());
}

// The hint a selected button shows: the one in the director's hand, header and text.
struct ShownHint {
    bool shown = false;
    std::string header;
    std::string text;
    engine::Prefab from;
};
// Copies the hint's state at the time of the call. Without a director or an active hint the result
// keeps its defaults, so shown is false and the texts are empty.
ShownHint Hint() {
    ShownHint h;
    BasicHint* hint = EffectDirector::activeDirector ? EffectDirector::activeDirector->activeHint.Get() : nullptr;
    if (!hint) return h;
    h.shown = hint->GetGameObject()->IsActiveInHierarchy();
    if (hint->headerLabel) h.header = hint->headerLabel->Text();
    if (hint->textLabel) h.text = hint->textLabel->Text();
    // The prefab tells the cost hint from the error hint, which the texts alone would not.
    h.from = engine::Prefab::Of(hint->GetGameObject());
    return h;
}

TEST_F(BuildTileMenuTest, SelectingAButtonExplainsItsPriceOrWhyItCannotBeBuilt) {
    TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    auto T = [](const std::string& key) { return TranslationHandler::Translate(key); };
    Here(Type::Tea);
    Open();
    BuildTileButton* button = menu->Buttons().front();
    EffectDirector* director = EffectDirector::activeDirector;
    ASSERT_NE(director, nullptr);

    struct Case {
        const char* name;
        BuildingRequirements::CheckResult reason;
        std::string text;
    };
    const BuildingRequirements* storage = BuildingRequirements::Find("velmora_storage");
    ASSERT_NE(storage, nullptr);
    ASSERT_FALSE(storage->costs.empty());
    // The price is in the hint's pictures, not its text.
    const std::string priced = UiText::Format(T("build_building_desc"), {T("velmora_storage_desc")});
    // Each result is written into the same button with Init, so no island has to be arranged for
    // it. A wrong island type has no explanation of its own: the hint shows the building's name
    // over an empty text.
    const std::vector<Case> cases = {
        {"open", {"", Reason::OK}, priced},
        {"needs a building", {"velmora_tea_gatherer", Reason::REQUIRED_BUILDING_MISSING},
         UiText::Format(T("build_building_first"), {T("velmora_tea_gatherer")})},
        {"not yet learnt", {"", Reason::QUEST_FLAG_MISSING}, T("technology_not_available_yet")},
        {"one only", {"", Reason::ALREADY_PRESENT}, T("can_have_only_one_building")},
        {"wrong island", {"", Reason::WRONG_ISLAND_TYPE}, ""},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count below covers this selection alone.
        engine::LogCapture log;
        button->Init("velmora_storage", c.reason, nullptr, nullptr);
        button->OnSelect();
        const ShownHint hint = Hint();
        EXPECT_TRUE(hint.shown) << c.name;
        EXPECT_EQ(hint.header, T("velmora_storage")) << c.name;
        EXPECT_EQ(hint.text, c.text) << c.name;
        const bool open = c.reason.reason == Reason::OK;
        EXPECT_EQ(hint.from == director->resourceCostHint, open) << c.name;
        EXPECT_EQ(hint.from == director->errorHint, !open) << c.name;
        EXPECT_EQ(log.Count("Showing resource cost hint"), open ? 1 : 0) << c.name;
        // Only the cost hint has the price panel examined below.
        if (!open) continue;
        auto* costs = director->activeHint.Get()->GetGameObject()->GetComponent<ResourceCostHintPanel>();
        ASSERT_NE(costs, nullptr);
        // The panel has a fixed set of icons. With two costs, icons 0 and 1 are active and show
        // their amounts, and those from 2 on must be switched off.
        for (size_t i = 0; i < costs->resourceImage.size(); ++i) {
            engine::GameObject* icon = costs->resourceImage[i]->GetGameObject();
            ASSERT_EQ(icon->IsActiveSelf(), i < storage->costs.size()) << i;
            if (i < storage->costs.size()) {
                EXPECT_EQ(icon->GetComponentInChildren<engine::Label>(true)->Text(),
                          std::to_string(storage->costs[i].amount));
            }
        }
    }
}

TEST_F(BuildTileMenuTest, EveryBuildingHasANameAndADescription) {
    TranslationHandler::getInstance().SetLanguage("en", TranslationHandler::ResourceFolder() / "language" / "en.xml");
    std::vector<std::string> keys = BuildingProcessorFactory::PROCESSOR_KEYS();
    // Joins the buildings that have a processor with those that can be built. A key in both lists
    // is simply checked twice.
    for (const auto& [key, row] : BuildingRequirements::POSSIBLE_BUILDINGS()) keys.push_back(key);
    for (const std::string& key : keys) {
        EXPECT_TRUE(TranslationHandler::getInstance().HasKey(key)) << key;
        EXPECT_TRUE(TranslationHandler::getInstance().HasKey(key + "_desc")) << key;
    }
}

TEST_F(BuildTileMenuTest, MovingThroughTheGridShowsTheHintOfTheButtonReached) {
    Here(Type::Tea);
    Open();
    ASSERT_GE(menu->Buttons().size(), 2u);
    // Opening the menu already selects the first button, so its hint is up before any move.
    EXPECT_EQ(Hint().header, TranslationHandler::Translate(menu->Buttons()[0]->building_key));
    menu->buildingMenu->GoRight();
    host->Step(2);
    EXPECT_EQ(Hint().header, TranslationHandler::Translate(menu->Buttons()[1]->building_key));
}

TEST_F(BuildTileMenuTest, ClosingTakesTheHintAwayAndTheYButtonCloses) {
    Here(Type::Tea);
    Open();
    menu->Buttons().front()->OnSelect();
    // Without this check the hint's absence after closing would prove nothing.
    ASSERT_TRUE(Hint().shown);
    engine::ScriptedInput::TapAction(PlayerInputAxes::GetYSpecialButtonName());
    host->Step(1);
    EXPECT_TRUE(menu->actionTaken);
    EXPECT_FALSE(Hint().shown);
    // The hint has to be gone within one step of the button press, while the menu itself is given
    // further frames to leave the manager.
    host->Step(6);
    EXPECT_FALSE(MenuManager::currentManager()->hasMenuOpen());
}

}  // namespace
}  // namespace velmora::testing
