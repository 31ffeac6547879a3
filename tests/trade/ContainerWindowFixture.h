/*
 * SetUp starts a headless host and loads a scene whose builder fills canvas, background and
 * director. Open then takes a pooled window and hands it to Reopen, which binds the recording
 * lambdas through Init. What a test does to a slot comes back through those lambdas into clicks,
 * rightClicks, hovers and buttonPresses. TearDown drops the static slot selection and then the
 * host, while the containers and the catalogue live on until the fixture itself goes.
 */
#pragma once
// What the container window tests share: a headless scene with the menu stack, the effect
// director, the window templates and a small goods catalogue, and an owner that records the
// window's slot actions, shows a hint with a quantity slider on hover and (when asked) moves the
// clicked goods into another container, as the exchange screen does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ResourceContainer.h"
#include "core/ResourceLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "trade/HideResourceSlotPopupsOnClick.h"
#include "trade/ResourceContainerUI.h"
#include "trade/ResourceSlotUI.h"
#include "trade/layout/ContainerWindowLayout.h"
#include "ui/effects/BasicHint.h"
#include "ui/effects/EffectDirector.h"
#include "ui/layout/EffectLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace containertest {

struct Call {
    velmora::ResourceContainerUI* window;
    int32_t index;
    int32_t amount;
    bool operator==(const Call&) const = default;
};

class ContainerWindowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;
    static constexpr const char* kScene = "container_window_test";

    void SetUp() override {
        host = std::make_unique<engine::HeadlessHost>(kFrame);
        engine::Canvas::SetScreenSize({1920, 1080});
        catalogue = std::make_unique<velmora::ResourceLoader>(std::vector<velmora::ResourceLoader::Resource>{
            {"res_wood", "res_wood", 100, 5, ""}, {"res_apple", "res_apple", 100, 3, ""}, {"res_bread", "res_bread", 50, 4, ""}});
        // The builder runs when the scene loads, so the pointers it sets are null until then. The
        // canvas has to come first, as the background and the director are built onto its object.
        engine::SceneManager::RegisterScene(kScene, [this] {
            velmora::MenuLayouts::BuildMenuManager();
            canvas = velmora::MenuLayouts::BuildCanvas();
            velmora::ContainerWindowLayout::RegisterTemplates();
            background = velmora::ContainerWindowLayout::BuildBackground(canvas->GetGameObject());
            director = velmora::EffectLayout::Build(canvas->GetGameObject());
        });
        ASSERT_TRUE(host->LoadScene(kScene));
        host->Step(1);
    }
    void TearDown() override {
        // The selection is static and would outlive the scene, leaving the next test with a
        // pointer to a slot that is gone.
        velmora::ResourceSlotUI::lastResourceSlotSelected = nullptr;
        host.reset();
    }

    struct Options {
        int32_t maxW = -1;
        bool buttons = true;
        bool display = true;
        bool hideText = false;
        bool sliderOverride = false;
        // These three flags choose between a recorder and a null callback for the window's
        // buttons; Reopen makes the choice.
        bool confirm = true;
        bool cancel = true;
        bool move = true;
        float scale = 1.f;
    };

    // A window of the pool showing the container; clicks land in `clicks` and, with moveInto
    // set, move the goods there.
    velmora::ResourceContainerUI* Open(velmora::ResourceContainer& container, Options options) {
        velmora::ResourceContainerUI* window = velmora::ContainerWindowLayout::TakeWindow(canvas->GetGameObject());
        // An ASSERT can't stand in a function that returns a value, so a missing window is
        // reported here and the caller gets nullptr.
        EXPECT_NE(window, nullptr);
        if (window) Reopen(*window, container, options);
        return window;
    }
    // An overload stands in for a default argument, because a nested struct's member initializers
    // can't be used in a default argument while the enclosing class is still incomplete.
    velmora::ResourceContainerUI* Open(velmora::ResourceContainer& container) { return Open(container, Options{}); }

    // Initialises the window again, with the recording actions, for the container.
    void Reopen(velmora::ResourceContainerUI& window, velmora::ResourceContainer& container, Options options) {
        auto click = [this](velmora::ResourceContainerUI* w, int32_t index, int32_t amount) {
            // Recorded before the early return, so a click counts even when nothing moves. If the
            // removal yields nothing, nothing is added; ten clicks of one unit take a stack of 25
            // down to 15 and leave 10 in moveInto.
            clicks.push_back({w, index, amount});
            if (!moveInto || !w->currentContainer) return;
            if (auto taken = w->currentContainer->RemoveAt(index, amount))
                moveInto->Add(taken->key, taken->amount, catalogue->GetStackSize(taken->key));
        };
        auto right = [this](velmora::ResourceContainerUI* w, int32_t index, int32_t amount) {
            rightClicks.push_back({w, index, amount});
        };
        auto hover = [this](velmora::ResourceContainerUI* w, int32_t index, int32_t amount) {
            hovers.push_back({w, index, amount});
            // The slot index becomes the hint's text, and the window's own button setting goes
            // along last: with buttons off, the hint's quantity slider stays inactive.
            director->ShowHint(engine::Prefab::Find(velmora::ContainerWindowLayout::QUANTITY_HINT),
                               director->uiEffectHolder, {600, 600}, "hint", std::to_string(index), true, {0, 1},
                               nullptr, {0, 0}, false, 1.f, w->EnableButtons());
        };
        auto note = [this](const char* what) -> velmora::ResourceContainerUI::NormalButtonCallback {
            // The captured pointer stays valid because the callers pass string literals. The
            // explicit return type gives the choice between note(...) and nullptr a common type.
            return [this, what] { buttonPresses.emplace_back(what); };
        };
        window.Init("Hold", &container, catalogue.get(), &marked, options.maxW, click, right, hover,
                    options.confirm ? note("confirm") : nullptr, options.cancel ? note("cancel") : nullptr,
                    options.move ? note("move") : nullptr, options.buttons, options.display, options.hideText,
                    options.scale, options.sliderOverride);
    }
    void Reopen(velmora::ResourceContainerUI& window, velmora::ResourceContainer& container) {
        Reopen(window, container, Options{});
    }

    // Kept by the fixture, so every container outlives the scene's windows (a closing window
    // tidies its container).
    velmora::ResourceContainer& NewContainer(int32_t capacity) {
        // Each container sits on the heap, so references handed out earlier survive the vector's
        // growth. It needs nothing from SetUp, so a derived fixture may call it in a member
        // initializer.
        containers.push_back(std::make_unique<velmora::ResourceContainer>(capacity));
        return *containers.back();
    }

    void Add(velmora::ResourceContainer& container, const char* key, int32_t amount) {
        container.Add(key, amount, catalogue->GetStackSize(key));
    }

    velmora::BasicHint* ShownHint() const { return director->activeHint.Get(); }

    std::vector<std::unique_ptr<velmora::ResourceContainer>> containers;
    std::unique_ptr<velmora::ResourceLoader> catalogue;
    std::unique_ptr<engine::HeadlessHost> host;
    engine::Canvas* canvas = nullptr;
    velmora::EffectDirector* director = nullptr;
    velmora::HideResourceSlotPopupsOnClick* background = nullptr;
    std::vector<std::string> marked;
    // Not owned; while null, clicks are recorded and no goods move.
    velmora::ResourceContainer* moveInto = nullptr;
    std::vector<Call> clicks;
    std::vector<Call> rightClicks;
    std::vector<Call> hovers;
    std::vector<std::string> buttonPresses;
};

}  // namespace containertest
