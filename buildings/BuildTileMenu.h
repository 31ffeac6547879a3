#pragma once
// The build menu of a player-owned island: one button per building of the build table that may
// stand on this kind of island, five to a row, with the exit button on the row below.
#include <string>
#include <vector>

#include "buildings/BuildTileButton.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Label;
class RectTransform;
class Selectable;
}  // namespace engine

namespace velmora {

class GamepadMultiRowMenu;

class BuildTileMenu : public engine::Component {
public:
    struct BuildingSpriteStruct {
        std::string buildingName;
        engine::SpritePtr buildingSprite;
    };

    static constexpr engine::Vector2 HiddenPos{0, -1024};
    static constexpr float ROW_SPACING = 70.0f;
    static constexpr float FIRST_ROW_Y = -50.0f;

    BuildTileMenu() : buttons_per_row(5) {}

    // Lists the buildings for the island the player is at and slides the menu in.
    void Show(BuildTileButton::OnBuildRequest buildRequest);
    // Slides the menu out, once per opening.
    void Close();
    // Closes the hint beside the selected button.
    void HideHint();

    GamepadMultiRowMenu* buildingMenu = nullptr;
    engine::Prefab buttonTemplate;
    engine::Selectable* exitButton = nullptr;
    engine::Label* header = nullptr;
    engine::RectTransform* buildingButtonContainer = nullptr;
    std::vector<BuildingSpriteStruct> possibleBuildingButtonImages;
    int buttons_per_row;
    bool actionTaken = false;

    // The buttons of the last Show, in table order.
    const std::vector<BuildTileButton*>& Buttons() const { return shownButtons; }

protected:
    void Update() override;

private:
    engine::SpritePtr SpriteFor(const std::string& key) const;
    void SetIndicatorScale(float scale);

    std::vector<BuildTileButton*> shownButtons;
};

}  // namespace velmora
