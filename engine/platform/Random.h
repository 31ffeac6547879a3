#pragma once
// The one global pseudo-random source. The game never seeds it; tests do, to replay draws.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A float in [minInclusive, maxInclusive] (both ends can come up); reversed bounds are swapped.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1], both ends included.
    static float Value();

    static void Seed(uint64_t seed);
    // Seeds from the system's entropy; done once at start-up when nobody seeded.
    static void SeedFromEntropy();

    static std::mt19937_64& Generator();
};

}  // namespace engine
