#pragma once
// Marks interface elements that only touch screens show.
#include "engine/scene/Component.h"

namespace velmora {

class AndroidControlElement : public engine::Component {};

}  // namespace velmora
