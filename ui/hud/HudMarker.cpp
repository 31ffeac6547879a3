/*
 * Switches a count badge on or off by its scale, so hiding it leaves the game object active and
 * its old text untouched.
 */
#include "ui/hud/HudMarker.h"

#include <string>

#include "engine/ui/Label.h"

namespace velmora {

void HudMarker::Show(engine::Transform& marker, engine::Label* label, int count) {
    if (count <= 0) {
        marker.SetLocalScale({0.f, 0.f, 0.f});
        return;
    }
    marker.SetLocalScale(engine::Vector3::One());
    if (label) label->SetText(std::to_string(count));
}

}  // namespace velmora
