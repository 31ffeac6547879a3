#pragma once
// The caravans' sailing, without the map window: every caravan with a route sails straight
// toward its current point's island at its own speed and, once there, does the point's work
// (CaravanActions); the work decides whether it sails on to the next point or tries again in the
// next step. Caravans burn no fuel of their own: what they use is counted on the session and paid
// with the weekly upkeep. The window steps this whenever sailing time passes and draws what the
// step reports; the model alone is enough to run caravans in tests and benchmarks.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace velmora {

class GameMap;
class GameSession;
class ShipData;
class ShippingOfficeTileStruct;

class CaravanAutomation {
public:
    // Closer than this to its point's island a caravan is at the point.
    static constexpr float ARRIVAL_DISTANCE = 2.f;
    // Office i's caravan j is known to the overlay as i x 100 + j.
    static constexpr int32_t OFFICE_STRIDE = 100;
    // A stretch of time passed at once (the day spent on an island) is sailed in steps this long,
    // the length of a fast-forwarded frame, so caravans handle their points as they would at sea.
    static constexpr float LONG_STEP = 4.f / 60.f;

    // A route point whose marker should pulse: the caravan just finished it.
    struct Ping {
        int32_t lookupId = 0;
        int32_t marker = 0;
    };

    struct StepOutcome {
        bool routeEnded = false;
        std::vector<Ping> pings;
        void Clear() {
            routeEnded = false;
            pings.clear();
        }
    };

    static int32_t caravanLookupId(int32_t officeIndex, int32_t caravanindex) {
        return officeIndex * OFFICE_STRIDE + caravanindex;
    }

    // The caravan offices of the map, islands in id order and records in list order.
    static std::vector<ShippingOfficeTileStruct*> ListOffices(GameMap& map);

    // Moves every caravan of the offices by t seconds of sailing time and runs the point of each
    // one that stands at its point. Caravans without a route stay where they are.
    static void Step(GameSession& session, const GameMap& map, const std::vector<ShippingOfficeTileStruct*>& offices,
                     float t, StepOutcome& outcome);
    // One caravan's share of a step.
    static void StepCaravan(GameSession& session, const GameMap& map, ShipData& ship, int32_t lookupId, float t,
                            StepOutcome& outcome);

    static int32_t CountUnused(const std::vector<ShippingOfficeTileStruct*>& offices);
    // The office and place of a caravan; false when no listed office keeps it.
    static bool Find(const std::vector<ShippingOfficeTileStruct*>& offices, const ShipData* ship, int32_t& officeIndex,
                     int32_t& caravanIndex);

    // Calls advance with pieces of at most LONG_STEP that add up to seconds.
    template <class F>
    static void InSteps(float seconds, F&& advance) {
        if (!(seconds > 0.f)) return;
        const auto pieces = static_cast<int32_t>(seconds / LONG_STEP) + 1;
        const float piece = seconds / static_cast<float>(pieces);
        for (int32_t i = 0; i < pieces - 1; ++i) advance(piece);
        advance(seconds - piece * static_cast<float>(pieces - 1));
    }
};

}  // namespace velmora
