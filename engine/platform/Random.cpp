/*
 * Draws all numbers from one function-local 64-bit Mersenne Twister, seeded from the system on
 * first use. Reseeding resets that shared state, so the same seed followed by the same calls in
 * the same order repeats the draws.
 */
#include "engine/platform/Random.h"

#include <utility>

namespace engine {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // Also keeps span at 1 or more; with 0, span - 1 would wrap around.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Span computed in 64 bits: INT32_MIN..INT32_MAX must not overflow.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws an offset: for Range(3, 7) the span is 4, offsets are 0 to 3 and results 3 to 6.
    std::uniform_int_distribution<uint64_t> dist(0, span - 1);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(dist(Engine())));
}

float Random::Value() {
    // 24 bits of randomness over a denominator of 2^24 - 1, so 0 and 1 are both reachable.
    constexpr uint32_t kMax = (1u << 24) - 1;
    // Keeps the top 24 bits, which a float holds exactly.
    const uint32_t bits = static_cast<uint32_t>(Engine()() >> 40);
    return static_cast<float>(bits) / static_cast<float>(kMax);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding in the line above can land just past the upper bound.
    if (v > maxInclusive) v = maxInclusive;
    return v;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

void Random::SeedFromEntropy() {
    std::random_device rd;
    Engine().seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

std::mt19937_64& Random::Generator() { return Engine(); }

}  // namespace engine
