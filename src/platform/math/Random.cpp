/*
 * Expands a 32-bit seed into four state words and draws integers, doubles and disc points from
 * them. All randomness comes from NextUInt, which advances that state, so the order and number of
 * draws decide every later value. Bounded integers and disc points may retry, and so use a varying
 * number of steps.
 */
#include "platform/math/Random.h"

#include "platform/math/Mathf.h"

#include "platform/engine/Time.h"

namespace Platform {

namespace {

// k must lie in 1 to 31, since a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads one seed over the four state words (splitmix32).
std::uint32_t SplitMix32(std::uint32_t& s) {
    std::uint32_t z = (s += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

Random::Random() : Random(Time::TickCount()) {}

Random::Random(std::uint32_t seed) { SetSeed(seed); }

Random& Random::Engine() {
    static Random engine;
    return engine;
}

void Random::SetSeed(std::uint32_t seed) {
    std::uint32_t s = seed;
    // The mix is one-to-one and its four inputs differ, so at most one word can be zero. An
    // all-zero state would yield zeros forever.
    for (auto& word : state_) word = SplitMix32(s);
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    // Taken before state_[1] changes below; the order of these updates defines the sequence.
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int Random::Next(int maxExclusive) {
    if (maxExclusive <= 0) return 0;
    // Lemire's multiply-and-reject: no bias towards small values.
    const auto range = static_cast<std::uint32_t>(maxExclusive);
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        // This is 2^32 modulo range, the number of surplus low values to reject: 4 for a range of
        // 6. The slow modulo runs only when low is below range.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(m >> 32);
}

int Random::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    if (span <= 0x7FFFFFFF) return minInclusive + Next(static_cast<int>(span));
    // Spans too wide for an int scale a 53-bit double instead, and the sum is formed in 64 bits so
    // it can't overflow.
    return static_cast<int>(minInclusive + Mathf::FloatToInt<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

double Random::NextDouble() {
    const std::uint64_t high = NextUInt() >> 5;  // 27 bits
    const std::uint64_t low = NextUInt() >> 6;   // 26 bits
    // The 53 joined bits are divided by 2^53, so the largest result is just below 1.
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the enclosing square: uniform over the disc, about 1.27 tries a point.
    for (;;) {
        const float x = static_cast<float>(NextDouble() * 2.0 - 1.0);
        const float y = static_cast<float>(NextDouble() * 2.0 - 1.0);
        if (x * x + y * y < 1.0f) return Vector2(x, y);
    }
}

}  // namespace Platform
