#include "platform/core/Random.h"

#include <random>

namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are mapped by hand.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int Steps = 1 << 23;
    return static_cast<float>(Range(0, Steps + 1)) / Steps;
}
