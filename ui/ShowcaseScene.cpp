/*
 * Registers scenes that show interface panels over a plain blue backdrop. Nothing is built at
 * registration; the stored function does it when the scene is made.
 */
#include "ui/ShowcaseScene.h"

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/layout/MenuLayouts.h"

namespace velmora {

void ShowcaseScene::RegisterOverSea(const std::string& name, Build build, Show show) {
    engine::SceneManager::RegisterScene(name, [build = std::move(build), show = std::move(show)] {
        engine::Canvas* backdrop = MenuLayouts::BuildCanvas("Backdrop", 0);
        engine::RectTransform* sea = engine::RectTransform::Create("Sea", backdrop->GetGameObject());
        sea->StretchToParent();
        sea->GetGameObject()->AddComponent<engine::RawImage>()->SetColor(engine::Color::FromBytes(0x2f, 0x86, 0xb5));
        engine::Canvas* canvas = MenuLayouts::BuildSceneInterface();
        // The scene's additions come after the shared interface, because they are built onto its
        // canvas.
        if (build) build(canvas);
        // Copies the action instead of moving it, so the registered function can build the scene
        // again.
        engine::GameObject::Create("Showcase")->AddComponent<Starter>()->action = show;
    });
}

}  // namespace velmora
