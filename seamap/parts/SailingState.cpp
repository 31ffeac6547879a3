/*
 * Advances the player's ship by one frame and reports what happened. MoveThroughMap chooses
 * between following a set route and steering by stick; both paths take their speed from
 * getShipSpeed, burn fuel where it is due and pass time to the hooks. TryFastForward passes extra
 * time without moving the ship. The tank is checked again after burning, so EmergencyFuel is
 * called in the frame that drained it.
 */
#include "seamap/parts/SailingState.h"

#include <algorithm>
#include <cmath>

#include "core/Captain.h"
#include "core/GameSkills.h"
#include "core/ShipData.h"

namespace velmora {

namespace {

// Fuel burnt by sailing dt seconds under the ship's own power.
void BurnFuel(ShipData& ship, const Captain* captain, float seconds) {
    ship.RemoveFuel(ship.getFuelConsumptionPerSecond(captain) * seconds);
}

}  // namespace

// The bonuses add up rather than multiply: skill level 3 with both sails gives 1 + 0.3 + 0.25 +
// 0.25 = 1.8. Without a captain the skill counts as level 0.
float SailingState::SpeedFactor(const ShipData& ship, const Captain* captain) {
    const int32_t level = captain ? captain->gameSkills.GetSkillLevel(GameSkills::SHIP_SPEED_ID) : 0;
    float factor = level == 0 ? 1.f : 1.f + 0.1f * static_cast<float>(level);
    if (ship.hasAddon(ShipData::SHIP_ADDON::SAILS, false)) factor += 0.25f;
    if (ship.hasAddon(ShipData::SHIP_ADDON::SAILS_2, false)) factor += 0.25f;
    return factor;
}

float SailingState::getShipSpeed(const ShipData& ship, const Captain* captain, float dt) {
    // The call that takes the time to zero or below still grants the bonus; the next one clears
    // it.
    if (shipIcreasePercentageTime > 0.f) {
        shipIcreasePercentageTime -= dt;
    } else {
        bonusShipSpeedIncreasePercentage = 0.f;
    }
    return SpeedFactor(ship, captain) * (ship.shipSpeed * ship.getPerformanceRatio()) *
           (speedFactor + bonusShipSpeedIncreasePercentage);
}

bool SailingState::InSailableArea(engine::Vector2 point, float mapW, float mapH) {
    return point.x >= EDGE_MIN && point.x <= mapW && point.y >= EDGE_MIN && point.y <= mapH;
}

engine::Vector2 SailingState::ClampToSailableArea(engine::Vector2 point, float mapW, float mapH) {
    // std::clamp needs an upper bound no lower than the lower one, so a map smaller than EDGE_MIN
    // collapses the range to that single value.
    return {std::clamp(point.x, EDGE_MIN, std::max(EDGE_MIN, mapW)), std::clamp(point.y, EDGE_MIN, std::max(EDGE_MIN, mapH))};
}

engine::Vector2 SailingState::MoveTowards(engine::Vector2 from, engine::Vector2 to, float maxStep) {
    const engine::Vector2 towards = to - from;
    const float distance = towards.Length();
    if (distance <= maxStep || distance == 0.f) return to;
    return from + towards * (maxStep / distance);
}

SailingState::Outcome SailingState::MoveThroughMap(const Frame& frame, engine::Vector2& shipPosition, ShipData& ship,
                                                  const Captain* captain, float& nextOctoEncounter, Hooks& hooks) {
    // Scaling to length 1 keeps diagonals from being faster: h = v = 1 becomes about 0.71 on each
    // axis.
    const float length = std::sqrt(frame.v * frame.v + frame.h * frame.h);
    const engine::Vector2 direction = length > 0.00001f ? engine::Vector2{frame.h / length, frame.v / length}
                                                        : engine::Vector2{0.f, 0.f};
    const bool stickAtRest = std::fabs(direction.x) < STICK_THRESHOLD && std::fabs(direction.y) < STICK_THRESHOLD;
    // With an empty tank a set route goes on whatever the stick does, which is how a tow can move
    // a ship that has no fuel.
    Outcome outcome = isMovingTo && (stickAtRest || !ship.hasFuel())
                          ? RouteStep(frame, shipPosition, ship, captain, hooks)
                          : StickStep(frame, direction, shipPosition, ship, captain, hooks);
    // The countdown runs only in frames that count as sailing. A value at or below zero means it
    // is off, so captureBegins is set once until the caller supplies a new value.
    if (outcome.result && nextOctoEncounter > 0.f) {
        nextOctoEncounter -= frame.dt;
        if (nextOctoEncounter <= 0.f) outcome.captureBegins = true;
    }
    return outcome;
}

SailingState::Outcome SailingState::RouteStep(const Frame& frame, engine::Vector2& shipPosition, ShipData& ship,
                                             const Captain* captain, Hooks& hooks) {
    Outcome outcome;
    outcome.result = true;
    ship.docked = false;
    const float step = getShipSpeed(ship, captain, frame.dt) * frame.dt;
    shipPosition = MoveTowards(shipPosition, moveTowards, step);
    hooks.AdvanceMoveTime(frame.dt);
    if (engine::Vector2::Distance(shipPosition, moveTowards) < ARRIVAL_DISTANCE) {
        outcome.arrived = true;
        isMovingTo = false;
        // The route and tow flags are both cleared before the hook runs, so ConfirmVisit finds
        // them already ended.
        if (towing) {
            towing = false;
            hooks.ConfirmVisit();
        }
    } else if (ship.hasFuel() && !towing) {
        // The frame of arrival and a tow use no fuel.
        BurnFuel(ship, captain, frame.dt);
        if (!ship.hasFuel()) hooks.EmergencyFuel(true);
    }
    return outcome;
}

SailingState::Outcome SailingState::StickStep(const Frame& frame, engine::Vector2 direction,
                                             engine::Vector2& shipPosition, ShipData& ship, const Captain* captain,
                                             Hooks& hooks) {
    Outcome outcome;
    if (!ship.hasFuel()) return outcome;
    // Any stick input cancels a route.
    isMovingTo = false;
    if (std::max(std::fabs(frame.v), std::fabs(frame.h)) > STICK_THRESHOLD) {
        outcome.result = true;
        outcome.stickUsed = true;
        ship.docked = false;
        hooks.AdvanceMoveTime(frame.dt);
        const float speed = getShipSpeed(ship, captain, frame.dt);
        // This is a trial position; the ship itself moves only once the point has proved to be
        // inside the area.
        const engine::Vector2 next = shipPosition + direction * (speed * frame.dt);
        // At the map's edge the ship stays and uses no fuel, but time still passes.
        if (InSailableArea(next, frame.mapW, frame.mapH)) {
            BurnFuel(ship, captain, frame.dt);
            // A second speed query, as the wind bonus counts down on every one.
            shipPosition += direction * (getShipSpeed(ship, captain, frame.dt) * frame.dt);
            outcome.steered = true;
        }
    }
    // The route was already dropped above, so there is none left for the hook to stop.
    if (!ship.hasFuel()) hooks.EmergencyFuel(false);
    return outcome;
}

void SailingState::TryFastForward(ShipData& ship, const Captain* captain, bool freeFF, float dt, Hooks& hooks) {
    if (!ship.hasFuel() || towing) return;
    // At a dt of 0.02 this burns 0.08 seconds' worth of fuel, and the same time passes below; with
    // freeFF only the time passes.
    if (!freeFF) BurnFuel(ship, captain, FAST_FORWARD_FACTOR * dt);
    hooks.AdvanceMoveTime(FAST_FORWARD_FACTOR * dt);
    if (!ship.hasFuel()) hooks.EmergencyFuel(true);
}

}  // namespace velmora
