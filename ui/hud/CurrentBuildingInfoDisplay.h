#pragma once
// The name plate of the building under the island camera: slides down into view with the
// building's name and back up out of it.
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace velmora {

class CurrentBuildingInfoDisplay : public engine::Component {
public:
    static constexpr float SLIDE_TIME = 0.25f;
    static constexpr float HIDDEN_Y = 80.f;

    void Open(const std::string& name);
    void Close();

    engine::RectTransform* rt = nullptr;
    engine::Label* title = nullptr;
};

}  // namespace velmora
