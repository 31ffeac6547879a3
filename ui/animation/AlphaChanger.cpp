/*
 * Maps the pulse p linearly onto the target's alpha, if there is a target.
 */
#include "ui/animation/AlphaChanger.h"

#include "engine/ui/Image.h"

namespace velmora {

void AlphaChanger::Apply(float p) {
    if (target) target->SetAlpha(alphaMin + alphaDiff * p);
}

}  // namespace velmora
