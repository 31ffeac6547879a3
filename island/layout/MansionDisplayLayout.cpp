/*
 * Builds the mansion's scene object in code and wires it to a MansionDisplay. Build creates a root
 * at a world position, hangs the two body ends, empty containers and the hidden cursor below it,
 * and stores them in the display's fields beside the piece templates. The templates are registered
 * on first use and kept in static locals, so later builds share them. One BuildScope spans the
 * whole of Build, which lets the display's set-up find its fields filled.
 */
#include "island/layout/MansionDisplayLayout.h"

#include <string>

#include "engine/assets/SpriteRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/BuildScope.h"
#include "engine/scene/Transform.h"
#include "island/MansionDisplay.h"

namespace velmora {

namespace {

// An empty name skips the registry and leaves the renderer without a sprite, for pieces whose
// picture is set later.
engine::SpriteRenderer* AddPicture(engine::GameObject* object, const std::string& sprite) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(
        sprite.empty() ? engine::SpritePtr{} : engine::SpriteRegistry::Get(sprite));
    renderer->SetSortingLayerName(MansionDisplay::SORTING_LAYER);
    return renderer;
}

// The maker runs long after this call returns, so it captures name and sprite by value, not by
// reference.
engine::Prefab PictureTemplate(const std::string& name, const std::string& sprite) {
    return engine::Prefab::Register(name, [name, sprite](engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        AddPicture(object, sprite);
        return object;
    });
}

// A body end: the object the display moves, its picture offset so that the end meets the parts.
engine::GameObject* BodyEnd(const char* name, engine::GameObject* parent, float pictureOffset, const char* sprite) {
    engine::GameObject* end = engine::GameObject::Create(name, parent);
    end->GetTransform()->SetLocalPosition({0.0f, MansionDisplay::MID_PART_Y, 0.0f});
    // The picture is a child of its own, so the display can move the end without losing the
    // offset. With the left end's offset of 5, a picture 16 units wide spans -3 to 13.
    engine::GameObject* picture = engine::GameObject::Create("Picture", end);
    picture->GetTransform()->SetLocalPosition({pictureOffset, 0.0f, 0.0f});
    AddPicture(picture, sprite);
    return end;
}

}  // namespace

engine::Prefab MansionDisplayLayout::DrawnPiece() {
    static const engine::Prefab prefab = PictureTemplate("MansionDrawnPiece", "");
    return prefab;
}

engine::Prefab MansionDisplayLayout::Pixel() {
    static const engine::Prefab prefab = PictureTemplate("MansionPixel", "mansion/pixel");
    return prefab;
}

const std::vector<engine::Prefab>& MansionDisplayLayout::Parts() {
    static const std::vector<engine::Prefab> parts = [] {
        std::vector<engine::Prefab> list;
        for (int i = 0; i < PART_TEMPLATES; ++i) {
            // The list position equals the number in the sprite name: entry 2 draws
            // "mansion/body_mid_2".
            const std::string index = std::to_string(i);
            list.push_back(PictureTemplate("MansionPart" + index, "mansion/body_mid_" + index));
        }
        return list;
    }();
    return parts;
}

MansionDisplay* MansionDisplayLayout::Build(engine::GameObject::ParentRef parent, engine::Vector3 position) {
    // Must be declared before the first object is created and stay open until the last field is
    // set.
    engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::Create("Mansion", parent);
    root->GetTransform()->SetPosition(position);
    auto* display = root->AddComponent<MansionDisplay>();

    display->mansionPartPrefabs = Parts();
    display->drawnSpritePrefab = DrawnPiece();
    display->pixelPrefab = Pixel();
    display->deletionSprite = engine::SpriteRegistry::Get("mansion/removal_cursor");
    // The left end spans 3 units left of the origin to 13 right, under the first part's edge at
    // 12; the right end starts one unit inside the last part.
    display->leftPart = BodyEnd("LeftPart", root, 5.0f, "mansion/body_left");
    display->rightPart = BodyEnd("RightPart", root, -9.0f, "mansion/body_right");
    display->partContainer = engine::GameObject::Create("Parts", root);
    display->structureContainer = engine::GameObject::Create("Structure", root);
    display->structureDecorContainer = engine::GameObject::Create("StructureDecor", root);
    display->facadeContainer = engine::GameObject::Create("Facade", root);
    display->columnContainter = engine::GameObject::Create("Columns", root);
    display->groundDecorContainer = engine::GameObject::Create("GroundDecor", root);
    display->emptyTileUIContainer = engine::GameObject::Create("GridFrame", root);
    display->emptyTileUIContainer->GetTransform()->SetLocalPosition({6.0f, 0.0f, 0.0f});
    display->interactionButton = engine::GameObject::Create("InteractionButton", root);
    display->spriteCursor = engine::GameObject::Create("Cursor", root);
    AddPicture(display->spriteCursor, "")->SetSortingOrder(MansionDisplay::DELETION_ORDER);
    // Hidden from the start; the display has to switch it on before it shows.
    display->spriteCursor->SetActive(false);
    return display;
}

}  // namespace velmora
