#pragma once
// The filter panel of the quick navigation list: the player's islands, islands for sale,
// special islands, cities, and islands with a given building. Each choice fills the list and
// closes the panel.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;
class MapQuickNavMenu;

class MapFilterMenu : public engine::Component {
public:
    static constexpr float SLIDE_OFFSET = 1024.f;

    void Show(MapQuickNavMenu* navMenu);
    void Close();

    void SelectFilterYours();
    void SelectFilterPurchasable();
    void SelectFilterSpecials();
    void SelectFilterCities();
    void SelectBuildingFilter(const std::string& filter);
    void ButtonHovered(int x, int y) {}

    bool IsOpen() const { return open_; }

    GamepadMultiRowMenu* menu = nullptr;
    MapQuickNavMenu* navMenu = nullptr;
    engine::Vector2 basePos;
    bool basePosSet = false;
    engine::GameObject* menuOverlay = nullptr;
    engine::RectTransform* slideContainer = nullptr;

private:
    bool open_ = false;
};

}  // namespace velmora
