#pragma once

#include "core/collections/IIdentifier.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Corvane::Gameplay::Wrappers {

// The game's own pseudo-random generator: Knuth's subtractive generator (56-entry table, seed constant
// 161803398, indices 21 apart) with the game's conversions to floats, rounded integers and directions.
// A seed gives the same sequence on every device. All gameplay draws go through GlobalRandom().
class CVRandom final : public Gameplay::Utils::IIdentifier {
public:
    using TickCountSource = std::function<int32_t()>;

    // Where a generator made without a seed takes its seed: the engine's 32-bit tick count unless a
    // test sets another source.
    static void SetTickCountSource(TickCountSource source);

    // The shared generator, made on first use with the tick count as its seed.
    static CVRandom& GlobalRandom();

    CVRandom();
    explicit CVRandom(int32_t seed);

    // Restarts this generator's sequence from the seed.
    void SetSeed(int32_t seed);
    // The seed most recently given to any generator.
    int32_t GetSeed() const { return _seed; }

    // Unit sample in [0, 1]; 1 is reached by the raw samples that single precision rounds up to 2^31.
    float One() { return UnitFromRaw(InternalSample()); }
    // In [-1, 1].
    float OneSigned() {
        const float u = One();
        return (u + u) - 1.0f;
    }
    float RangeF(float min, float max) { return (max - min) * One() + min; }
    float RangeF(float max) { return One() * max; }
    // min + (max - min) * u rounded half to even; both ends are reachable, each about half as often as
    // an inner value. min above max gives values between max and min.
    int32_t RangeI(int32_t min, int32_t max) { return RangeIFromUnit(min, max, One()); }
    int32_t RangeI(int32_t max) { return RangeIFromUnit(0, max, One()); }

    // A direction in the horizontal plane times a random share of length (three samples: x, z, share).
    // Directions lean towards the diagonals; the distance is uniform in [0, length].
    Platform::Vector3 RandomVector3Flat(float length);
    // A direction in space times a random share of length (four samples: x, y, z, share).
    Platform::Vector3 RandomVector3(float length);

    // The draws of the published generator itself, draw for draw with any other implementation of it.
    int32_t Next() { return InternalSample(); }
    // In [0, maxValue); a negative maxValue throws std::out_of_range.
    int32_t Next(int32_t maxValue);
    // In [minValue, maxValue); minValue above maxValue throws std::out_of_range.
    int32_t Next(int32_t minValue, int32_t maxValue);
    double NextDouble() { return Sample(); }

    // The conversions behind the draws, exposed so their rounding can be checked directly.
    static float UnitFromRaw(int32_t raw);
    static int32_t RangeIFromUnit(int32_t min, int32_t max, float u);

    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

private:
    static constexpr int32_t MBIG = 0x7FFFFFFF;
    static constexpr int32_t MSEED = 161803398;

    void Initialize();
    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / MBIG); }
    double GetSampleForLargeRange();

    static int32_t _seed;
    static TickCountSource _tickCount;

    int32_t _id = 0;
    int32_t _inext = 0;
    int32_t _inextp = 21;
    std::array<int32_t, 56> _seedArray{};
};

} // namespace Corvane::Gameplay::Wrappers
