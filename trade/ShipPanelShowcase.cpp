/*
 * Builds a demo scene around a made-up session and registers it under a fixed name. Build makes
 * that session active, lays out the canvases, ship panel and windows, then attaches a small
 * component that drives the fitting window. Both Build and the component reach the session through
 * the same function-local static, so they work on one and the same ship.
 */
#include "trade/ShipPanelShowcase.h"

#include <memory>
#include <vector>

#include "core/GameSession.h"
#include "core/ResourceLoader.h"
#include "core/ShipData.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/ShipInfoMenu.h"
#include "trade/ShipModuleUpgradeMenu.h"
#include "trade/UpgradePartButton.h"
#include "trade/layout/ShipPanelLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"
#include "world/ActiveSession.h"

namespace velmora {

namespace {

using A = ShipData::SHIP_ADDON;

// A medium ship with four slots: worn axes, new sails, a water barrel half used up and an empty
// slot. The panel was left open with the hold showing, so it comes back that way.
GameSession& Session() {
    // Created on the first call and kept until the program ends, so raw pointers to the session
    // and its ship outlive a scene rebuild. A second Build gets the same session, including
    // changes made to it meanwhile.
    static std::unique_ptr<GameSession> session = [] {
        auto s = std::make_unique<GameSession>();
        s->ships.push_back(
            std::make_unique<ShipData>(ShipData::SHIP_TYPE::MEDIUM, 6, 5, 6, 12, 40, 12.5f, 40.f, 0.8f, 4, 4000, 30.0f));
        ShipData& ship = *s->ships.back();
        ship.addonSlots[0] = {A::AXES, 0.35f};
        ship.addonSlots[1] = {A::SAILS, 1.0f};
        ship.addonSlots[2] = {A::WATER_BARREL, 0.8f};
        ship.waterStored = 30;
        ship.mainShipContainer.Add("res_wood", 14, 20);
        ship.mainShipContainer.Add("res_apple", 6, 20);
        ship.mainShipContainer.Add("res_iron", 3, 20);
        s->resources.ChangeMoneyBy(420);
        s->markedItems.push_back("res_apple");
        s->preferences.bottomShipMenuOpen = true;
        s->preferences.bottomShipStorageOpen = true;
        return s;
    }();
    return *session;
}

// Once the panel stands, opens the fitting for the empty slot and presses the shovels once,
// which shows their cost.
class ShowcaseStarter : public engine::Component {
public:
    ShipModuleUpgradeMenu* fitting = nullptr;

protected:
    void Start() override {
        fitting->Show(Session().getPlayerShip(), {A::NONE, A::AXES, A::SHOVELS, A::SAILS, A::SPYGLASS});
    }
    void Update() override {
        // Acts once, on the first update at which the frame counter has reached 30; done_ is set
        // before the presses so they can't repeat.
        if (done_ || engine::Time::FrameCount() < 30) return;
        done_ = true;
        // Column 3 is addonSlots[3], the slot Session leaves unfilled. In the list passed to Show,
        // index 2 is SHOVELS (NONE is 0, AXES is 1), so reordering that list changes which module
        // gets pressed.
        fitting->ChooseModule(3, 0);
        if (fitting->moduleMenu)
            if (engine::GameObject* row = fitting->moduleMenu->GetButtonObject(0, 2))
                if (auto* button = row->GetComponent<UpgradePartButton>()) button->OnPress();
    }

private:
    bool done_ = false;
};

void Build() {
    // Static, so that a catalogue loaded here stays alive after Build returns; an already active
    // loader is used as it is.
    static std::unique_ptr<ResourceLoader> catalogue;
    if (!ResourceLoader::activeLoader)
        catalogue = std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    ActiveSession::Set(&Session());
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    ShipPanelLayout::BuildModuleIcons(canvas->GetGameObject());
    ShipPanelLayout::Build(canvas);
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    // Start and Update use fitting without a null check, so it must be assigned before the
    // component starts.
    starter->fitting = ShipPanelLayout::BuildUpgradeMenu(canvas);
    MenuLayouts::BuildModalMenu(canvas);
    MenuLayouts::BuildToastPanel(canvas);
    EffectLayout::Build(canvas->GetGameObject());
}

}  // namespace

void ShipPanelShowcase::Register() { engine::SceneManager::RegisterScene("trade_ship_panel", Build); }

}  // namespace velmora
