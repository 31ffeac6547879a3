#pragma once
// The look of the bottom ship panel and the module fitting window. Paths below the canvas:
//   ShipInfoMenu/{Fuel/Text,Consumption/Text,Slots,StorageButton,CrewButton,Toggle}
//   ShipInfoMenu/Crew/{OnBoard,Needed,Max}, ShipInfoMenu/<hold window>/Water/{Well/Level,Text}
//   ShipUpgrade/Window/{Ship,Slots,Modules,Back}
// A slot icon: Icon, Bar/Fill. A module row: Icon, Name.
#include <utility>
#include <vector>

#include "core/ShipData.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace velmora {

class ShipInfoMenu;
class ShipModuleUpgradeMenu;
class UILookup;

class ShipPanelLayout {
public:
    static constexpr const char* SLOT = "trade/ship_slot";
    static constexpr const char* MODULE_ROW = "trade/module_row";
    static constexpr float SLOT_SIZE = 64.0f;
    static constexpr float PANEL_H = 100.0f;

    static void RegisterTemplates();
    // The closed panel along the bottom of the canvas, named ShipInfoMenu.
    static ShipInfoMenu* Build(engine::Canvas* canvas);
    // The closed fitting window, with its ship pictures.
    static ShipModuleUpgradeMenu* BuildUpgradeMenu(engine::Canvas* canvas);
    // The picture of each ship type, by sprite name.
    static const std::vector<std::pair<ShipData::SHIP_TYPE, const char*>>& ShipPictures();
    // Module icons by their text key below modules/.
    static UILookup* BuildModuleIcons(engine::GameObject* parent);
};

}  // namespace velmora
