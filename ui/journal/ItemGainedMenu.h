#pragma once
// The popup in which a gained story item falls in over a turning glow, then flies into the
// journal when the player closes it.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/MenuManager.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace velmora {

class ItemGainedMenu : public engine::Component, public MenuManager::Menu {
public:
    static constexpr engine::Vector2 ClosedPos{0.f, -1500.f};
    static constexpr float FALL_TIME = 0.8f;

    void Show(engine::SpritePtr sprite, std::function<void()> onComplete);
    void Hide();
    // The size the item is shown at: twice the sprite, or for big sprites half of the first
    // halving of that which fits 801 x 801.
    static engine::Vector2 ShownSize(engine::Vector2 spriteSize);

    std::string GetId() override { return "ItemGainedMenu"; }
    void MenuEnable(bool) override {}
    void MenuDisable(bool) override {}
    void SetInteractable(bool on) override { interactable = on; }
    void Update() override;

    engine::RectTransform* choiceMenu = nullptr;
    engine::RectTransform* rotatingBg = nullptr;
    engine::Image* gainedItemImage = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::RectTransform* container = nullptr;
    engine::Handle<engine::RectTransform> journalButton;
    std::string itemGainedSound = "successSound";
    float basePos = 0.f;
    bool fallDone = false;
    bool interactable = false;
    bool hiding = false;
    std::function<void()> onComplete;
    // Story item sprites the callers pass in.
    engine::SpritePtr dudukSprite, eggSprite, scrollASprite, scrollBSprite, scrollCSprite;
    engine::SpritePtr seed1Sprite, seed2Sprite, seed3Sprite, seed4Sprite, seed5Sprite, seed6Sprite;
};

}  // namespace velmora
