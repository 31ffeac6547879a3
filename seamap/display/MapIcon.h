#pragma once
// One island's icon on the sea map: its picture and name, the pointer's hover and click, and
// the trigger that tells when the ship's picture (tagged "ship") sails into the island or out.
// A press on the icon is passed on to the map as the start of a drag, never as a click on the
// sea, so clicking an island does not also plot a route to the water under it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace velmora {

class MapIcon : public engine::Component,
                public engine::PointerEnterHandler,
                public engine::PointerExitHandler,
                public engine::PointerDownHandler,
                public engine::PointerUpHandler,
                public engine::PointerClickHandler {
public:
    using OnIslandEntry = std::function<void(int32_t islandId)>;
    using OnPress = std::function<void(engine::PointerEventData&)>;

    static constexpr const char* SHIP_TAG = "ship";
    // The trigger reaches this far beyond the picture, as a share of its size.
    static constexpr float TRIGGER_SCALE = 1.5f;

    void Init(int32_t islandId, const std::string& name, engine::SpritePtr iconSprite, OnIslandEntry onEntry,
              OnIslandEntry onLeave, OnIslandEntry onSelect, OnIslandEntry onDeselect, OnIslandEntry onClick);
    void SetSprite(engine::SpritePtr iconSprite);

    void OnSelect();
    void OnDeselect();
    void OnClick();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::Label* islandName = nullptr;
    int32_t id = -1;
    OnIslandEntry islandEntryCallback;
    OnIslandEntry islandLeaveCallback;
    OnIslandEntry islandSelectCallback;
    OnIslandEntry islandDeselectCallback;
    OnIslandEntry islandClickCallback;
    // Presses go on to the map (drags of the camera).
    OnPress pressCallback;
    OnPress releaseCallback;
    engine::Image* icon = nullptr;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void FitTrigger();
};

}  // namespace velmora
