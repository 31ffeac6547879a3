#pragma once
// The one hold-to-harvest button of the sea map, shown under the storm or crate the ship is in,
// with a bar that fills toward the next piece. Held down it harvests, as does holding the
// pointer on the event itself or holding Confirm.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace velmora {

class MapRandomEvent;

class EventInteractionButton : public engine::Component {
public:
    void Init(MapRandomEvent* activeEvent, bool hasProgressBar);
    void SetProgress(float progress);
    // Bound to the button's pointer-down and pointer-up.
    void OnBtnDown();
    void OnBtnUp();

    MapRandomEvent* Served() const { return mapEvent.Get(); }

    engine::GameObject* progressBar = nullptr;
    engine::Image* progressBarFill = nullptr;
    engine::Handle<MapRandomEvent> mapEvent;
};

}  // namespace velmora
