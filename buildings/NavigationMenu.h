#pragma once
// The quick-navigation list of the island scene, mainly for gamepads: one row per drawn building
// in record order and a last row to leave. Choosing a building slides the list away and taps
// that building's icon, as a tap on the building would.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class IslandRenderer;

class NavigationMenu : public engine::Component {
public:
    // How far left of its place the list waits while hidden.
    static constexpr float HIDDEN_OFFSET = 250.f;
    static constexpr float NAVIGATE_CLOSE_TIME = 0.15f;
    static constexpr float CANCEL_CLOSE_TIME = 0.33f;

    // Opens the list for the island's buildings. The caller has hidden navBtn; the list shows it
    // again when it closes.
    void Show(IslandRenderer* _renderer, engine::GameObject* _navBtn);
    // Rebuilds the rows from the renderer's buildings.
    void Refresh();
    // The rows' pressed callback: row y is a building, or the last row, the way out.
    void TryNavigate(int x, int y);
    // Slides the list away without tapping anything.
    void Close();

    // Set by the layout.
    engine::Prefab rowTemplate;
    engine::RectTransform* targetParent = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    // Rows hang from the top of targetParent this far apart; the list's panel grows to fit them
    // with `panelPadding` above and below.
    float rowSpacing = 60.f;
    float panelPadding = 24.f;

    bool actionTaken = false;
    bool basePosSet = false;
    engine::Vector2 basePos;
    IslandRenderer* iRenderer = nullptr;
    engine::Handle<engine::GameObject> navBtn;

    // The buildings behind the rows of the last Refresh, in row order.
    const std::vector<engine::Handle<engine::GameObject>>& ListedBuildings() const { return listed_; }

private:
    engine::RectTransform* Container() const;
    engine::Vector2 HiddenPos() const { return {basePos.x - HIDDEN_OFFSET, basePos.y}; }
    void SetIndicatorScale(float scale);
    // Slides out; once gone, shows navBtn again and taps the building of the row, if any.
    void SlideOut(float seconds, engine::GameObject* building);

    std::vector<engine::Handle<engine::GameObject>> listed_;
};

}  // namespace velmora
