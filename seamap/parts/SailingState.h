#pragma once
// The player ship's sailing on the sea map, without the window: one frame of movement along a
// route or by the stick, the ship's speed, its fuel use, fast-forward, the tow and the octopus
// countdown. The window feeds it the frame's input and the ship's position (map units) and does
// what the step asks through Hooks, in the order the step needs: time passes before a towed
// ship's arrival starts the visit, and batteries are taken once the tank has run dry.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace velmora {

class Captain;
class ShipData;

class SailingState {
public:
    class Hooks {
    public:
        virtual ~Hooks() = default;
        // Sailing time passes: the caravans step, then the clock.
        virtual void AdvanceMoveTime(float seconds) = 0;
        // The tank ran dry: batteries from the hold, else the tow offer (and with stopMove the
        // route is dropped).
        virtual void EmergencyFuel(bool stopMove) = 0;
        // A towed ship reached its depot.
        virtual void ConfirmVisit() = 0;
    };

    // One frame as the movement reads it.
    struct Frame {
        float h = 0.f;  // axis "Move Horizontal"
        float v = 0.f;  // axis "Move Vertical"
        float dt = 0.f;
        // The map in map units; the stick keeps the ship within [EDGE_MIN, mapW] x [EDGE_MIN, mapH].
        float mapW = 0.f;
        float mapH = 0.f;
    };

    // What the frame did, for the window's pictures.
    struct Outcome {
        bool result = false;    // the ship moved or tried to (the fast-forward button hides)
        bool arrived = false;   // the route's end was reached (the route line hides)
        bool steered = false;   // the stick moved the ship (the camera follows it)
        bool stickUsed = false; // the stick took over (the route line hides)
        bool captureBegins = false;
    };

    // Axis values at or below this leave the ship to its route.
    static constexpr float STICK_THRESHOLD = 0.33f;
    static constexpr float EDGE_MIN = 32.f;
    // Closer than this to its target the ship has arrived.
    static constexpr float ARRIVAL_DISTANCE = 1.f;
    // A confirmed route must lead at least this far.
    static constexpr float MIN_ROUTE_LENGTH = 0.05f;
    // Fast-forward runs time (and uses fuel) this many times as fast.
    static constexpr float FAST_FORWARD_FACTOR = 4.f;

    // One frame of ship movement; shipPosition is moved in place.
    Outcome MoveThroughMap(const Frame& frame, engine::Vector2& shipPosition, ShipData& ship, const Captain* captain,
                           float& nextOctoEncounter, Hooks& hooks);
    // One frame of fast-forward, on frames in which the ship stands.
    void TryFastForward(ShipData& ship, const Captain* captain, bool freeFF, float dt, Hooks& hooks);
    // The ship's speed in map units per second. Counts the wind bonus down by dt as a side
    // effect, on every call.
    float getShipSpeed(const ShipData& ship, const Captain* captain, float dt);
    // The speed factor of the captain's skill and the sails, without crew, wind or storm.
    static float SpeedFactor(const ShipData& ship, const Captain* captain);

    // Whether the stick may put the ship at a point: inside the map, clear of its lower and
    // left edge by EDGE_MIN. Routes are held to the same area.
    static bool InSailableArea(engine::Vector2 point, float mapW, float mapH);
    static engine::Vector2 ClampToSailableArea(engine::Vector2 point, float mapW, float mapH);
    static engine::Vector2 MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep);

    // The route's target point, in map units.
    engine::Vector2 moveTowards;
    bool isMovingTo = false;
    bool towing = false;
    bool ffEnabled = false;
    // Storms lower it.
    float speedFactor = 1.f;
    // Wind: added to speedFactor while shipIcreasePercentageTime runs.
    float bonusShipSpeedIncreasePercentage = 0.f;
    float shipIcreasePercentageTime = 0.f;
    bool isBeingCaptured = false;
    // A scene change was started; the loop stops for good.
    bool loading = false;

private:
    Outcome RouteStep(const Frame& frame, engine::Vector2& shipPosition, ShipData& ship, const Captain* captain,
                      Hooks& hooks);
    Outcome StickStep(const Frame& frame, engine::Vector2 direction, engine::Vector2& shipPosition, ShipData& ship,
                      const Captain* captain, Hooks& hooks);
};

}  // namespace velmora
