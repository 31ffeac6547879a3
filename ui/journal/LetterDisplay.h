#pragma once
// The popup that shows a received letter; closing it marks the letter read and flies its icon
// into the journal.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/MenuManager.h"

namespace engine {
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class Mail;

class LetterDisplay : public engine::Component, public MenuManager::Menu {
public:
    static constexpr engine::Vector2 ClosedPos{0.f, -1500.f};

    void Show(Mail* mail);
    void Hide();

    std::string GetId() override { return "LetterDisplay"; }
    void MenuEnable(bool) override {}
    void MenuDisable(bool) override {}
    void SetInteractable(bool on) override { interactable = on; }

    engine::Label* letterText = nullptr;
    engine::Label* letterSignature = nullptr;
    engine::Image* letterSprite = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::RectTransform* container = nullptr;
    engine::Handle<engine::RectTransform> journalButton;
    Mail* mail = nullptr;
    std::string mailOpenSound = "gainSound";
    bool interactable = false;
};

}  // namespace velmora
