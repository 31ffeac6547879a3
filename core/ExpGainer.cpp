/*
 * Adds experience to a running total, turns that total into levels against a rising threshold and
 * reports each gain on the observer bus; the reader constructor and Save share one field order.
 */
#include "core/ExpGainer.h"

#include <cmath>
#include <string>

#include "core/ObserverEngine.h"
#include "engine/platform/Log.h"

namespace velmora {

ExpGainer::ExpGainer(engine::BinaryReader& reader, int32_t /*version*/) {
    exp = reader.ReadDouble();
    level = reader.ReadInt32();
    BASE_EXP = reader.ReadFloat();
    // A damaged base would make every threshold 0 or meaningless and the next gain loop forever.
    if (!std::isfinite(BASE_EXP) || BASE_EXP <= 0.0f) {
        engine::Log::Warning("ExpGainer - unusable base experience in save, using " + std::to_string(DEFAULT_BASE_EXP));
        BASE_EXP = DEFAULT_BASE_EXP;
    }
    // An infinite total would stay above every threshold and never end the loop in GainExp; NaN
    // would fail every comparison.
    if (!std::isfinite(exp)) exp = 0.0;
}

double ExpGainer::getMaxLevelExp() const {
    const double base = BASE_EXP;
    return base * (static_cast<double>(level) + 1.0) +
           static_cast<double>(0.1f) * base * (static_cast<double>(level) + 2.0);
}

void ExpGainer::GainExp(double gained) {
    if (!std::isfinite(gained)) {
        engine::Log::Warning("ExpGainer.GainExp - ignored a gain that is not a finite number");
        gained = 0.0;
    }
    exp += gained;
    bool levelledUp = false;
    if (exp > getMaxLevelExp()) {
        levelledUp = true;
        // With base 100, a gain of 400 from nothing pays 120 for level 1 and 230 for level 2,
        // leaving 50, which is below 340.
        do {
            exp -= getMaxLevelExp();
            ++level;
        } while (exp > getMaxLevelExp());
    }
    ObserverEngine::ObserverMessage msg(EXP_GAINED_MESSAGE_KEY);
    msg.data[HAD_LEVEL_UP_KEY] = levelledUp;
    msg.data[LEVEL_VALUE_KEY] = level;
    msg.data[CURRENT_EXP_KEY] = exp;
    if (ObserverEngine* bus = ObserverEngine::instance()) bus->SendGameMessage(EXP_CHANNEL, msg);
}

void ExpGainer::Save(engine::BinaryWriter& writer) const {
    writer.WriteDouble(exp);
    writer.WriteInt32(level);
    writer.WriteFloat(BASE_EXP);
}

}  // namespace velmora
