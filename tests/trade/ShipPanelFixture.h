/*
 * Sets up a one-ship session before any scene exists, then registers a builder that fills the raw
 * window pointers when a test calls Load. After that a test drives the windows through Send and
 * Tap, lets time pass with Settle, and reads results from Ship and ToastText. Calling Load again
 * rebuilds the scene over the same session, so changes to the ship carry over while pointers
 * copied from the earlier scene do not. TearDown drops held actions and static pointers so that
 * they do not reach the next test.
 */
#pragma once
// What the ship panel and module fitting tests share: a headless scene with the menu stack, the
// effect director, the yes/no dialog, the notice panel, module icons, the bottom ship panel and
// the fitting window, over a session whose player ship has three module slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameSession.h"
#include "core/ObserverEngine.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipModuleUpgradeMenu.h"
#include "trade/UpgradePartButton.h"
#include "trade/layout/ShipPanelLayout.h"
#include "ui/MenuManager.h"
#include "ui/ModalMenu.h"
#include "ui/ToastPanel.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"

namespace shippaneltest {

using velmora::ShipData;
using A = ShipData::SHIP_ADDON;

class ShipPanelTest : public ::testing::Test {
protected:
    // A sixteenth of a second is exact in binary floating point, so sixteen frames sum to exactly
    // one second.
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kScene = "ship_panel_test";

    void SetUp() override {
        session = std::make_unique<velmora::GameSession>();
        session->ships.push_back(std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 6, 5, 6, 12, 40, 12.5f, 40.f,
                                                            0.8f, 3, 4000, 30.0f));
        velmora::ActiveSession::Set(session.get());
        catalogue = std::make_unique<velmora::ResourceLoader>(std::vector<velmora::ResourceLoader::Resource>{
            {"res_wood", "res_wood", 100, 5, ""}, {"res_apple", "res_apple", 100, 3, ""}});
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        // The builder runs on Load, not here, and until then the window pointers are null. Inside
        // it the canvas has to come before the panels that are built onto it.
        engine::SceneManager::RegisterScene(kScene, [this] {
            menus = velmora::MenuLayouts::BuildMenuManager();
            engine::Canvas* canvas = velmora::MenuLayouts::BuildCanvas();
            velmora::ShipPanelLayout::BuildModuleIcons(canvas->GetGameObject());
            panel = velmora::ShipPanelLayout::Build(canvas);
            fitting = velmora::ShipPanelLayout::BuildUpgradeMenu(canvas);
            dialog = velmora::MenuLayouts::BuildModalMenu(canvas);
            toast = velmora::MenuLayouts::BuildToastPanel(canvas);
            director = velmora::EffectLayout::Build(canvas->GetGameObject());
        });
    }
    void TearDown() override {
        for (const char* action : {"R1Special", "L1Special", "L2Special", "YSpecial"})
            engine::ScriptedInput::ReleaseAction(action);
        // This static pointer outlives the scene and would otherwise still name a destroyed button
        // in the next test.
        velmora::UpgradePartButton::activeButton = nullptr;
        // The scene goes down while the active session is still set, so objects being destroyed
        // can still reach it.
        host.reset();
        velmora::ActiveSession::Set(nullptr);
    }

    // (Re)loads the scene: a later scene of the same session.
    void Load() {
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    // Long enough for any slide or bar animation to end.
    void Settle() { host->StepSeconds(1.0f); }

    ShipData& Ship() { return *session->getPlayerShip(); }
    void Send(const char* channel, const char* key) {
        velmora::ObserverEngine::instance()->SendGameMessage(channel, velmora::ObserverEngine::ObserverMessage(key));
    }
    void Tap(const char* action) {
        engine::ScriptedInput::TapAction(action);
        host->Step(2);
    }
    // Gives an empty string when the panel is absent, hidden or without a label, so a message left
    // over in a hidden panel does not count.
    std::string ToastText() const {
        const engine::Label* label = toast && toast->IsShown() ? toast->parts.text.Get() : nullptr;
        return label ? label->Text() : std::string{};
    }

    std::unique_ptr<velmora::GameSession> session;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    std::unique_ptr<engine::HeadlessHost> host;
    // The scene owns these objects; each Load overwrites the pointers.
    velmora::MenuManager* menus = nullptr;
    velmora::ShipInfoMenu* panel = nullptr;
    velmora::ShipModuleUpgradeMenu* fitting = nullptr;
    velmora::ModalMenu* dialog = nullptr;
    velmora::ToastPanel* toast = nullptr;
    velmora::EffectDirector* director = nullptr;
};

}  // namespace shippaneltest
