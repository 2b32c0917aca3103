/*
 * Draws pseudo-random integers and vectors from a subtractive generator. Seeding fills table slots
 * 1 to 55, and InternalSample then walks two indexes round them, overwriting one entry per draw,
 * so results depend on both the seed and the number of earlier draws. UnitFromRaw and
 * RangeIFromUnit only do arithmetic on their arguments and leave the generator alone.
 */
#include "core/util/CVRandom.h"

#include "platform/engine/Time.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Corvane::Gameplay::Wrappers {

namespace {

// The generator's arithmetic wraps on overflow (a seed above the seed constant makes the first
// table entry negative), so it is done on unsigned values.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}


} // namespace

int32_t CVRandom::_seed = 0;
CVRandom::TickCountSource CVRandom::_tickCount;

void CVRandom::SetTickCountSource(TickCountSource source) { _tickCount = std::move(source); }

// Built on the first call, so a tick source installed later does not change its starting seed.
CVRandom& CVRandom::GlobalRandom() {
    static CVRandom global;
    return global;
}

CVRandom::CVRandom() : CVRandom(_tickCount ? _tickCount() : static_cast<int32_t>(Platform::Time::TickCount())) {}

CVRandom::CVRandom(int32_t seed) { SetSeed(seed); }

void CVRandom::SetSeed(int32_t seed) {
    _seed = seed;
    Initialize();
}

void CVRandom::Initialize() {
    auto& t = _seedArray;
    t.fill(0);
    // The smallest int32 has no positive counterpart, so abs would overflow. A seed and its
    // negative give the same table.
    const int32_t subtraction = _seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(_seed);
    int32_t mj = WrapSub(MSEED, subtraction);
    t[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 reaches each slot from 1 to 54 once; i = 3 gives
        // 63 % 55 = 8.
        const int32_t ii = (21 * i) % 55;
        t[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = t[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            t[i] = WrapSub(t[i], t[1 + (i + 30) % 55]);
            if (t[i] < 0) t[i] = WrapAdd(t[i], MBIG);
        }
    }
    _inext = 0;
    _inextp = 21;
}

int32_t CVRandom::InternalSample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = WrapSub(_seedArray[_inext], _seedArray[_inextp]);
    // A sample must stay below MBIG so that scaling cannot reach the upper end.
    if (r == MBIG) --r;
    if (r < 0) r = WrapAdd(r, MBIG);
    _seedArray[_inext] = r;
    return r;
}

double CVRandom::GetSampleForLargeRange() {
    int32_t result = InternalSample();
    // A second draw supplies the sign, so a wide-range sample advances the generator twice.
    const bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    // Shifts -(MBIG - 1)..MBIG - 1 to 0..2 * MBIG - 2; the divisor is one more than that top,
    // which keeps the result below 1.
    d += MBIG - 1;
    d /= 2.0 * static_cast<uint32_t>(MBIG) - 1;
    return d;
}

int32_t CVRandom::Next(int32_t maxValue) {
    if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
    return Platform::Mathf::FloatToInt<int32_t>(Sample() * maxValue);
}

int32_t CVRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw std::out_of_range("minValue must not be above maxValue");
    // Taken in 64 bits because -2000000000 to 2000000000 spans 4000000000, too much for int32.
    // Equal ends give minValue.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= MBIG) return Platform::Mathf::FloatToInt<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(Platform::Mathf::FloatToInt<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

Platform::Vector3 CVRandom::RandomVector3Flat(float length) {
    // Separate statements fix the order of the One() calls, which constructor arguments would
    // leave unspecified.
    const float x = One() * 2.0f - 1.0f;
    const float z = One() * 2.0f - 1.0f;
    const Platform::Vector3 direction = Platform::Vector3(x, 0.0f, z).normalized();
    return direction * (One() * length);
}

Platform::Vector3 CVRandom::RandomVector3(float length) {
    const float x = One() * 2.0f - 1.0f;
    const float y = One() * 2.0f - 1.0f;
    const float z = One() * 2.0f - 1.0f;
    const Platform::Vector3 direction = Platform::Vector3(x, y, z).normalized();
    return direction * (One() * length);
}

float CVRandom::UnitFromRaw(int32_t raw) {
    constexpr float inverse = 1.0f / 2147483648.0f; // 2^-31
    // 2^30 gives 0.5; the largest int32 rounds up to 2^31 as a float and gives exactly 1.
    return static_cast<float>(raw) * inverse;
}

int32_t CVRandom::RangeIFromUnit(int32_t min, int32_t max, float u) {
    // The span is taken in 64 bits: a 32-bit difference wraps for ends more than 2^31 apart.
    const auto span = static_cast<float>(static_cast<int64_t>(max) - min);
    // Both ends can be returned, and reversed ends work through a negative span: 3, 1 and u = 0.5
    // give 2.
    const float v = static_cast<float>(min) + span * u;
    // Single precision can land just outside the ends (near 2^31, or between unrepresentable integers).
    return std::clamp(Platform::Mathf::RoundToInt(v), std::min(min, max), std::max(min, max));
}

} // namespace Corvane::Gameplay::Wrappers
