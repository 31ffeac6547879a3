#pragma once
// A gust of wind: touched, it speeds the ship up for a short while and is gone at once. A second
// gust replaces the bonus of the first and lengthens the time left.
#include <string>

#include "seamap/events/MapRandomEvent.h"

namespace velmora {

class WindEvent : public MapRandomEvent {
public:
    static constexpr float BOOST_TIME = 2.5f;

    void Init(MapWindow* mapWindow, EventInteraction removal);

    std::string GetInteractionName() const override { return "event_wind"; }
    void OnEventEnabled() override;
    void OnEventDisabled() override {}

    // The notice is shown once per run of the game.
    static inline bool tip_shown = false;
    float minBoost = 0.3f;
    float maxBoost = 0.6f;
    float boost = 0.0f;
    static inline float lastWindSound = -1.0e9f;

protected:
    void Refill() override;
};

}  // namespace velmora
