/*
 * Sets up a scene that opens the exchange screen on two sample containers, the hold and a storage.
 * Register hands Build to the scene manager; Build lays out the canvases and the exchange screen
 * and passes its controls to ShowcaseStarter. Start then fills the containers, supplies a session
 * if none is active, opens the exchange and presses one slot. Goods and session live in the static
 * behind State(), outside the scene.
 */
#include "trade/ExchangeShowcase.h"

#include <memory>

#include "core/GameSession.h"
#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/ContainerControls.h"
#include "trade/ResourceSlotUI.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "trade/layout/ExchangeScreenLayout.h"
#include "ui/GamepadMultiRowMenu.h"
#include "ui/MenuManager.h"
#include "ui/UiSession.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "trade_exchange";

// What the scene shows; it outlives the scene's objects.
struct ShowcaseState {
    std::unique_ptr<ResourceLoader> catalogue;
    // Used as the UI's session only when no other one is active at Start.
    GameSession session;
    ResourceContainer hold{8};
    ResourceContainer storage{16};
};

ShowcaseState& State() {
    static ShowcaseState state;
    return state;
}

void Fill(ShowcaseState& state) {
    // An already active catalogue is used as it is. Otherwise the loader created here has to
    // become the active one, since the add helper below dereferences activeLoader.
    if (!ResourceLoader::activeLoader)
        state.catalogue =
            std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    // The state outlives the scene, so both containers are emptied before each fill to keep
    // amounts from piling up.
    state.hold.Clear();
    state.storage.Clear();
    state.session.markedItems = {"res_bread"};
    const auto add = [](ResourceContainer& into, const char* key, int32_t amount) {
        into.Add(key, amount, ResourceLoader::activeLoader->GetStackSize(key));
    };
    // Start looks for the apples in slot 2, so changing the amount of wood or the order of these
    // lines can move them away from there.
    add(state.hold, "res_wood", 24);
    add(state.hold, "res_apple", 9);
    add(state.hold, "res_bread", 3);
    add(state.hold, "res_bottle", 2);
    add(state.storage, "res_brick", 30);
    add(state.storage, "res_bread", 12);
    add(state.storage, "res_battery", 4);
    add(state.storage, "res_apple_juice", 6);
}

class ShowcaseStarter : public engine::Component {
public:
    ContainerControls* controls = nullptr;

protected:
    void Start() override {
        ShowcaseState& state = State();
        Fill(state);
        // A session that is already active is left in place. The lambda captures nothing and asks
        // State() on each call, so it does not depend on this component.
        if (!UiSession::Active()) UiSession::source = [] { return &State().session; };
        // Set before the exchange opens, so the controls have their catalogue by then.
        controls->resourceAssets = ResourceLoader::activeLoader;
        controls->OpenStorageExchange(&state.hold, {300.f, -260.f, 0.f}, {1010.f, -260.f, 0.f}, &state.storage,
                                      nullptr);
        // The first press on the apples selects them and shows their hint.
        if (!controls->shipUi) return;
        if (controls->shipUi->containerMenu) {
            MenuManager::AttemptOpen(controls->shipUi->containerMenu, true);
            // The same index as the slot pressed below; change the two together, or the menu
            // position and the selected slot part ways.
            controls->shipUi->containerMenu->SetX(2);
        }
        if (ResourceSlotUI* apples = controls->shipUi->GetSlot(2)) apples->OnPress();
    }
};

void Build() {
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* sea = engine::RectTransform::Create("Island", backdrop->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x6a, 0xa8, 0x4f));
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    MenuLayouts::BuildToastPanel(canvas);
    ContainerWindowLayout::RegisterTemplates();
    ContainerWindowLayout::BuildBackground(canvas->GetGameObject());
    // Built before the exchange screen because ExchangeScreenLayout::Build takes the director as
    // an argument.
    EffectDirector* director = EffectLayout::Build(canvas->GetGameObject());
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    // Assigned after AddComponent, and Start uses controls without a null check, so it relies on
    // running after Build has reached this line.
    starter->controls = ExchangeScreenLayout::Build(canvas, director);
}

}  // namespace

void ExchangeShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
