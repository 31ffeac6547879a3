/*
 * Drives the target's one-colour strength from the pulse, capped at 1, once materialApplied has
 * been set.
 */
#include "ui/animation/ColorStrengthChanger.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace velmora {

void ColorStrengthChanger::OnEnable() {
    Pulser::OnEnable();
    if (target) materialApplied = true;
}

void ColorStrengthChanger::Apply(float p) {
    if (materialApplied && target) target->SetOneColorStrength(std::min(strengthMin + strengthDiff * p, 1.0f));
}

}  // namespace velmora
