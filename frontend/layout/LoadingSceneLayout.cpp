/*
 * Builds the loading scene in code, from the lasting services and music to the camera, the
 * drifting clouds and gulls, the harbour picture and the interface. The moving layers are sprites
 * in the world, scaled so that one unit is one screen pixel; the harbour, bar, button plate and
 * language list are on canvases in reference units. Build creates the pieces first and the
 * LoadingScene component last, then hands it the ones it works with. The layers' templates are
 * registered as their bands are made.
 */
#include "frontend/layout/LoadingSceneLayout.h"

#include <string>

#include "core/TranslationHandler.h"
#include "engine/assets/SpriteRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LanguageChoiceMenu.h"
#include "frontend/LoadingScene.h"
#include "frontend/layout/HarbourBackdrop.h"
#include "frontend/layout/LanguageListLayout.h"
#include "frontend/layout/SafeAreaLayout.h"
#include "frontend/platform/PlatformServicesLayout.h"
#include "ui/MusicHandler.h"
#include "ui/animation/FloatingElement.h"
#include "ui/animation/ParallaxBackground.h"
#include "ui/layout/AudioLayout.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The camera shows one world unit per screen pixel, so the layers can span the screen in pixels.
float ScreenHeight() {
    // A screen without a height yet counts as 1080, so the camera size and the scales never become
    // zero.
    const int height = engine::Screen::Height();
    return height > 0 ? static_cast<float>(height) : 1080.0f;
}

// Drawn at their reference size on any screen: sprites are sized in layout pixels per unit.
float SpriteScale(const engine::SpritePtr& sprite) {
    // With 100 pixels per unit on a screen 720 high this gives 66.7: a picture 300 pixels wide is
    // 3 units, drawn 200 pixels wide, two thirds of its size at 1080. A missing sprite counts as
    // one pixel per unit.
    return (sprite ? sprite->PixelsPerUnit() : 1.0f) * ScreenHeight() / 1080.0f;
}

// Registers a template for one kind of drifting sprite. The builder keeps copies of the arguments
// for later calls; for sprite that copies only the pointer, so the name must outlive the template,
// as a literal does.
engine::Prefab Drifter(const std::string& name, const char* sprite, float minDx, float maxDx, float gapMin,
                       float gapMax, bool randomSign, int order) {
    return engine::Prefab::Register("frontmenu/" + name, [=](engine::Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        engine::SpritePtr picture = engine::SpriteRegistry::Get(sprite);
        // Worked out when a copy is made, so it follows the screen's height at that moment.
        const float scale = SpriteScale(picture);
        go->GetTransform()->SetLocalScale({scale, scale, 1.0f});
        auto* renderer = go->AddComponent<engine::SpriteRenderer>(picture);
        renderer->SetSortingOrder(order);
        auto* element = go->AddComponent<FloatingElement>();
        element->minDx = minDx;
        element->maxDx = maxDx;
        element->randomSign = randomSign;
        element->emptySpaceRangeMin = gapMin;
        element->emptySpaceRangeMax = gapMax;
        return go;
    });
}

// The templates are registered by Drifter before they get here; the band takes over the list and
// picks its sprites from it.
ParallaxBackground* Band(const char* name, std::vector<engine::Prefab> templates) {
    auto* band = GameObject::Create(name)->AddComponent<ParallaxBackground>();
    band->backgrounds = std::move(templates);
    // The camera stands still; the band need not follow it.
    band->relativeToCameraMovementX = 0.0f;
    band->relativeToCameraMovementY = 0.0f;
    return band;
}

// The bar: a light frame whose fill grows from the left.
engine::Image* BuildBar(engine::Canvas* canvas) {
    RectTransform* frame = RectTransform::Create("LoadingBar", canvas->GetGameObject());
    frame->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    frame->SetAnchoredPosition({0.0f, 150.0f});
    frame->SetSizeDelta({900.0f, 44.0f});
    auto* frameImage = frame->GetGameObject()->AddComponent<engine::Image>();
    frameImage->SetSprite(engine::SpriteRegistry::Get("ui/frame_light_b8"));
    frameImage->SetType(engine::Image::Type::Sliced);
    frameImage->SetRaycastTarget(false);
    RectTransform* fill = RectTransform::Create("Fill", frame->GetGameObject());
    fill->StretchToParent();
    // An inset of 8 on each side leaves the fill 884 by 28 inside the 900 by 44 frame, so the
    // frame's border stays visible at full progress.
    fill->SetOffsetMin({8.0f, 8.0f});
    fill->SetOffsetMax({-8.0f, -8.0f});
    auto* fillImage = fill->GetGameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(engine::Color::FromBytes(0xd8, 0x90, 0x2f));
    fillImage->SetType(engine::Image::Type::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillOrigin(engine::Image::FillOrigin::Left);
    // Starts empty; the returned image is the one whose fill amount shows the progress, from 0 to
    // 1.
    fillImage->SetFillAmount(0.0f);
    fillImage->SetRaycastTarget(false);
    return fillImage;
}

// The plate that asks for a button; it waits off the right edge until it slides in.
RectTransform* BuildAnyButtonPanel(engine::Canvas* canvas) {
    RectTransform* plate = RectTransform::Create("AnyButton", canvas->GetGameObject());
    plate->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    // Starts 600 units to the right of ANY_BUTTON_POS at the same height, so sliding in changes x
    // alone. Both are measured from the bottom right corner, which keeps the plate at that edge on
    // any screen width.
    plate->SetAnchoredPosition({LoadingScene::ANY_BUTTON_POS.x + 600.0f, LoadingScene::ANY_BUTTON_POS.y});
    plate->SetSizeDelta({380.0f, 96.0f});
    auto* image = plate->GetGameObject()->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteRegistry::Get("ui/notice_b20"));
    image->SetType(engine::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    MenuLayouts::MakeText("Text", plate->GetGameObject(), {0.0f, 0.0f}, {340.0f, 80.0f},
                          TranslationHandler::Translate("press_any_button"), 34, MenuLayouts::LightColor(),
                          engine::UiAlignment::MiddleCenter);
    // Inactive as well as off the edge, so it must be switched on before it can slide in.
    plate->GetGameObject()->SetActive(false);
    return plate;
}

}  // namespace

LoadingScene* LoadingSceneLayout::Build() {
    engine::BuildScope build;
    // Built once per run: the copies later loads make remove themselves.
    SafeAreaLayout::Build();
    PlatformServicesLayout::Build(cloudClient);
    MusicHandler::CreatePlayer();
    AudioLayout::BuildMusicHolder(nullptr, AudioLayout::MusicScene::MainMenu, 0, false);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Orthographic size is half the view's height, so half the screen's height in pixels gives one
    // unit per pixel, as SpriteScale expects.
    camera->SetOrthographicSize(ScreenHeight() / 2.0f);
    camera->SetBackgroundColor(HarbourBackdrop::SkyColor());

    // The sorting orders rise from -20 over -19 to -18, so small clouds pass in front of wide ones
    // and gulls in front of both.
    ParallaxBackground* clouds =
        Band("Clouds", {Drifter("cloud_wide", "frontmenu/cloud_wide", 12.0f, 22.0f, 120.0f, 420.0f, false, -20),
                        Drifter("cloud_small", "frontmenu/cloud_small", 18.0f, 30.0f, 80.0f, 360.0f, false, -19)});
    ParallaxBackground* gulls =
        Band("Gulls", {Drifter("gull", "frontmenu/gull", 30.0f, 60.0f, 500.0f, 1400.0f, true, -18)});
    // Gulls keep above the horizon.
    gulls->overrideBottomY = true;
    // World y 0 is the middle of the view for a camera at the origin: 540 of 1080 reference units
    // up, well over the horizon at 380.
    gulls->overrideBottomYValue = 0.0f;

    // Built without its sky, which would hide the clouds and gulls; the camera's background colour
    // stands in for it.
    HarbourBackdrop::Parts backdrop = HarbourBackdrop::Build(false);
    // The ship shares the island's anchor and sits 330 units to its left. Its foot is at 380 - 110
    // = 270, lower than the island's 346, so it seems nearer, and as a later sibling it draws in
    // front.
    HarbourBackdrop::Picture("Ship", backdrop.scenery, "ships/ship_sloop", {0.72f, 0.0f}, {0.5f, 0.0f},
                             {-330.0f, HarbourBackdrop::HORIZON - 110.0f}, {256.0f, 224.0f});
    HarbourBackdrop::Title(backdrop.scenery, {0.5f, 1.0f}, {0.0f, -300.0f});

    engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
    // Clouds drift at this height of the screen.
    RectTransform* reference = RectTransform::Create("CloudHeight", canvas->GetGameObject());
    // Nothing is drawn here: the rect only marks a point 120 units below the top edge, which
    // LoadingScene receives as referencePixel.
    reference->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    reference->SetAnchoredPosition({0.0f, -120.0f});
    reference->SetSizeDelta({1.0f, 1.0f});
    engine::Image* bar = BuildBar(canvas);
    RectTransform* anyButton = BuildAnyButtonPanel(canvas);
    // Built after the bar and the plate, so as a later sibling the list covers them when it opens.
    LanguageChoiceMenu* languages = LanguageListLayout::Build(canvas);

    auto* root = GameObject::Create(LoadingScene::SCENE_NAME)->AddComponent<LoadingScene>();
    root->progressBarFront = bar;
    root->anyButtonPanel = anyButton;
    root->mainCanvas = canvas;
    root->referencePixel = reference;
    root->languageChoiceMenu = languages;
    // Gulls and clouds go into separate lists, so the two can be handled differently; only the
    // clouds belong to the height marked above.
    root->backgrounds.emplace_back(gulls);
    root->cloudLayers.emplace_back(clouds);
    return root;
}

}  // namespace velmora
