#pragma once
// The fleet list of a caravan office: the caravans kept there, two to a row, each with its route,
// sell and hold buttons, and a close button below them. Rebuilt on every opening and every sale.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "trade/ShipFleetMenuButton.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class ContainerControls;
class GamepadMultiRowMenu;
class ShippingOfficeTileStruct;

class ShipFleetMenu : public engine::Component {
public:
    static inline engine::Vector2 HiddenPos{0.0f, -1500.0f};
    static constexpr float ENTRY_X = 180.f;
    static constexpr float FIRST_ROW_Y = -170.f;
    static constexpr float ROW_HEIGHT = 85.f;

    void Show(ShippingOfficeTileStruct* office);
    void Refresh();
    void Close();

    engine::RectTransform* menuContainer = nullptr;
    GamepadMultiRowMenu* menu = nullptr;
    engine::Label* caravanWindowHeader = nullptr;
    ShippingOfficeTileStruct* shippingOffice = nullptr;
    engine::Prefab shiphandlingButtonPrefab;
    engine::GameObject* closeButton = nullptr;
    std::vector<engine::GameObject*> addedObjects;
    // The sea-map window that plans routes; absent until the island scene shows one.
    ShipFleetMenuButton::CaravanRoutePlanner* map = nullptr;
    ContainerControls* exchangeScreen = nullptr;
    engine::GameObject* menuOverlay = nullptr;
    bool actionTaken = false;
};

}  // namespace velmora
