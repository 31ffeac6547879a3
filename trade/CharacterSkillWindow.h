#pragma once
// The captain's skill tree: spare talent points, progress toward the next level and a button per
// skill. Opened at the giants it raises skills; opened anywhere else it only shows them.
#include "core/ObserverEngine.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class CharacterSkillWindow : public engine::Component, public ObserverEngine::ObserverListener {
public:
    static inline engine::Vector2 HiddenPos{0.0f, -1024.0f};
    static inline engine::Vector2 ShownPos{0.0f, -10.0f};

    void Show(bool visitingGiants);
    void Close();
    void HideHint();
    void Receive(const ObserverEngine::ObserverMessage& message) override;
    // The points label: "talent_points_remaining" with the captain's spare points.
    void RefreshPoints();

    GamepadMultiRowMenu* characterMenu = nullptr;
    engine::Label* spareKnwoledgePoints = nullptr;
    engine::Image* levelProgress = nullptr;
    int32_t inputHandler = -1;
    bool actionTaken = false;
    // The dimming overlay the window slides over; the menu's rectangle is what slides.
    engine::GameObject* menuOverlay = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace velmora
