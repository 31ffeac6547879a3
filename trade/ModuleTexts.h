#pragma once
// The player-facing texts of ship modules, shared by the slot icons, the fitting rows and the
// confirmation dialog.
#include <string>

#include "core/ShipData.h"

namespace velmora {

class ModuleTexts {
public:
    // The translated name of the kind; empty for a kind without a table entry.
    static std::string Name(ShipData::SHIP_ADDON kind);
    // "install_module" with {0} the name and {1} the description.
    static std::string InstallText(ShipData::SHIP_ADDON kind);
    // "install_ship_module_confirm" with {0} the name.
    static std::string ConfirmText(ShipData::SHIP_ADDON kind);
};

}  // namespace velmora
