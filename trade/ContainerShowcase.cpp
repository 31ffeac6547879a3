/*
 * Sets up a scene with two container windows, the hold and the stock, between which clicked
 * amounts of goods move. Register only hands Build to the scene manager. Build makes the canvases,
 * templates and effect director, then attaches ShowcaseStarter, whose Start fills the containers
 * and binds a window to each. The containers live in the static behind Goods(), so the pointers
 * and references given to the windows do not depend on the scene's lifetime.
 */
#include "trade/ContainerShowcase.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "core/TranslationHandler.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/UiText.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

constexpr const char* kSceneName = "trade_containers";

// What the scene shows; it outlives the scene's objects.
struct ShowcaseGoods {
    // Stays null when a catalogue was already active at fill time, so this struct owns a loader
    // only if it had to create one.
    std::unique_ptr<ResourceLoader> catalogue;
    ResourceContainer hold{8};
    ResourceContainer stock{18};
    // Both windows receive the address of this list, so it has to live as long as they do.
    std::vector<std::string> marked{"res_apple"};
};

ShowcaseGoods& Goods() {
    // Built on the first call and kept until the program ends, so each caller works on the same
    // containers.
    static ShowcaseGoods goods;
    return goods;
}

void Fill(ShowcaseGoods& goods) {
    // The game's catalogue when one is loaded, else the showcase's own, kept for the run.
    if (!ResourceLoader::activeLoader)
        goods.catalogue =
            std::make_unique<ResourceLoader>(ResourceLoader::ReadCatalogueFile(ResourceLoader::DefaultCataloguePath()));
    // The containers survive the scene, so without clearing them a second visit would add these
    // goods on top of what was left.
    goods.hold.Clear();
    goods.stock.Clear();
    // Reads activeLoader without a check. Creating the loader above therefore has to make it the
    // active one, as nothing here assigns it.
    const auto add = [](ResourceContainer& into, const char* key, int32_t amount) {
        into.Add(key, amount, ResourceLoader::activeLoader->GetStackSize(key));
    };
    // Wood goes in first because Start presses slot 0 of the hold and expects to find it there.
    add(goods.hold, "res_wood", 25);
    add(goods.hold, "res_apple", 6);
    add(goods.hold, "res_bread", 1);
    for (const char* key : {"res_brick", "res_apple", "res_bottle", "res_battery", "res_apple_juice"})
        add(goods.stock, key, 12);
    add(goods.stock, "res_wood", 40);
}

// Moves the clicked amount into the other container, as an exchange screen would.
ResourceContainerUI::ResourceContainerAction MoveInto(ResourceContainer& target) {
    // The target is held by reference, which works because both containers belong to the static
    // goods and not to the scene.
    return [&target](ResourceContainerUI* window, int32_t index, int32_t amount) {
        if (!window || !window->currentContainer) return;
        // What is added is the amount RemoveAt reports as taken, not the amount asked for. An
        // empty result adds nothing.
        if (auto taken = window->currentContainer->RemoveAt(index, amount))
            target.Add(taken->key, taken->amount, ResourceLoader::GetMaxStackSize(taken->key));
    };
}

// Does the work that needs finished canvases and registered templates: filling the goods, taking
// two windows and pressing the first slot.
class ShowcaseStarter : public engine::Component {
public:
    engine::Canvas* canvas = nullptr;
    EffectDirector* effects = nullptr;

protected:
    void Start() override {
        ShowcaseGoods& goods = Goods();
        Fill(goods);
        // Passed to both windows, so it reads the stack from the window that calls it. An empty
        // slot or a missing effect director shows no hint.
        const auto hint = [this](ResourceContainerUI* window, int32_t index, int32_t /*amount*/) {
            const ResourceContainer::StoredItem* stack = window->currentContainer->GetItemAt(index);
            if (!effects || !stack) return;
            // Beside the window's right edge, level with the slot.
            const engine::Vector2 slot = window->GetSlotButtonPosition(index);
            auto* frame = dynamic_cast<engine::RectTransform*>(window->GetTransform());
            // Falls back to the slot's own x when the window has no RectTransform. With a right
            // edge at 500 the hint is placed at 516.
            const float right = frame ? frame->WorldRect().XMax() : slot.x;
            effects->ShowHint(engine::Prefab::Find(ContainerWindowLayout::QUANTITY_HINT), effects->uiEffectHolder,
                              {right + 16.f, slot.y}, TranslationHandler::Translate(stack->key),
                              UiText::Format(TranslationHandler::Translate("container_good_hint"),
                                             {std::to_string(stack->amount)}),
                              true, {0.f, 1.f}, nullptr, {0, 0}, true, 1.f, window->EnableButtons());
        };
        ResourceContainerUI* hold = ContainerWindowLayout::TakeWindow(canvas->GetGameObject());
        ResourceContainerUI* stock = ContainerWindowLayout::TakeWindow(canvas->GetGameObject());
        // Each window's click callback is given the other window's container, so goods leave the
        // hold for the stock here and go the opposite way below.
        hold->Init(TranslationHandler::Translate("container_ship_hold"), &goods.hold, ResourceLoader::activeLoader,
                   &goods.marked, -1, MoveInto(goods.stock), nullptr, hint, nullptr, nullptr, nullptr, true, true,
                   false, 2.f, true);
        stock->Init(TranslationHandler::Translate("container_trade_post_stock"), &goods.stock, ResourceLoader::activeLoader,
                    &goods.marked, 6, MoveInto(goods.hold), nullptr, hint, [] {}, [] {}, nullptr, true, true, false,
                    2.f, false);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(hold->GetTransform()))
            rect->SetAnchoredPosition({-640.f, 40.f});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(stock->GetTransform()))
            rect->SetAnchoredPosition({400.f, 40.f});
        // The first press on the wood selects it and shows its hint with the slider.
        if (ResourceSlotUI* wood = hold->GetSlot(0)) wood->OnPress();
    }
};

void Build() {
    engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
    engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
    sea->StretchToParent();
    sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
    MenuLayouts::BuildMenuManager();
    engine::Canvas* canvas = MenuLayouts::BuildCanvas();
    // Registered during Build because Start takes its windows from ContainerWindowLayout and looks
    // the quantity hint up by name.
    ContainerWindowLayout::RegisterTemplates();
    ContainerWindowLayout::BuildBackground(canvas->GetGameObject());
    auto* starter = canvas->GetGameObject()->AddComponent<ShowcaseStarter>();
    // These fields are filled only after AddComponent has returned, so Start has to run later than
    // this: it dereferences canvas without a check. A null effects merely means that no hints
    // appear.
    starter->canvas = canvas;
    starter->effects = EffectLayout::Build(canvas->GetGameObject());
}

}  // namespace

void ContainerShowcase::Register() { engine::SceneManager::RegisterScene(kSceneName, Build); }

}  // namespace velmora
