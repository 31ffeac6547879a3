#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/NullRenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

// A window with a scrolled list of 60 rows, each an icon and two labels laid out by groups: the
// shape of the journal and the price table.
void BuildList() {
    using namespace engine;
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    RectTransform* view = RectTransform::Create("View", canvas->GetGameObject());
    view->SetSizeDelta({800, 900});
    view->GetGameObject()->AddComponent<Image>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("Content", view->GetGameObject());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetControlChildSize(true, true);
    column->SetSpacing(6);
    content->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    for (int i = 0; i < 60; ++i) {
        RectTransform* row = RectTransform::Create("Row" + std::to_string(i), content->GetGameObject());
        auto* h = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        h->SetControlChildSize(true, true);
        h->SetSpacing(10);
        RectTransform* icon = RectTransform::Create("Icon", row->GetGameObject());
        icon->GetGameObject()->AddComponent<Image>();
        auto* e = icon->GetGameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(64);
        e->SetPreferredHeight(64);
        for (const char* text : {"Timber from the north", "128"}) {
            RectTransform* t = RectTransform::Create("Text", row->GetGameObject());
            auto* label = t->GetGameObject()->AddComponent<Label>();
            label->SetText(text);
            label->SetFontSize(26);
        }
    }
}

}  // namespace

// Layout and drawing of the whole list once a frame, as the render stage does it.
static void BM_UiListFrame(benchmark::State& state) {
    engine::SceneManager::UnloadAll();
    BuildList();
    engine::NullRenderDevice device({1920, 1080});
    device.SetRecording(false);
    for (auto _ : state) {
        device.BeginFrame(engine::Color::Black());
        engine::UiSystem::Render(device);
        device.EndFrame();
    }
    engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_UiListFrame)->Unit(benchmark::kMicrosecond);

// Pointer raycasts over the same list (one per frame in the game).
static void BM_UiRaycast(benchmark::State& state) {
    engine::SceneManager::UnloadAll();
    BuildList();
    engine::NullRenderDevice device({1920, 1080});
    engine::UiSystem::Refresh(device);
    for (auto _ : state) benchmark::DoNotOptimize(engine::EventSystem::Current().Raycast({960, 540}));
    engine::SceneManager::UnloadAll();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// A canvas of 2,000 images (a big inventory or a map of icons) in rows of panels, drawn on the
// null device: what the UI costs a frame before any pixel is written.
static void BM_UiCanvasOfImages(benchmark::State& state) {
    using namespace engine;
    SceneManager::UnloadAll();
    Canvas* canvas = Canvas::CreateRoot("Canvas");
    for (int row = 0; row < 40; ++row) {
        RectTransform* panel = RectTransform::Create("Row" + std::to_string(row), canvas->GetGameObject());
        panel->SetSizeDelta({1900, 24});
        panel->SetAnchoredPosition({0, 520.0f - 26.0f * static_cast<float>(row)});
        for (int i = 0; i < 50; ++i) {
            RectTransform* icon = RectTransform::Create("Icon", panel->GetGameObject());
            icon->SetSizeDelta({22, 22});
            icon->SetAnchoredPosition({-940.0f + 38.0f * static_cast<float>(i), 0});
            icon->GetGameObject()->AddComponent<Image>();
        }
    }
    NullRenderDevice device({1920, 1080});
    device.SetRecording(false);
    for (auto _ : state) {
        device.BeginFrame(Color::Black());
        UiSystem::Render(device);
        device.EndFrame();
    }
    state.counters["quads"] = device.Stats().quads;
    SceneManager::UnloadAll();
}
BENCHMARK(BM_UiCanvasOfImages)->Unit(benchmark::kMicrosecond);
