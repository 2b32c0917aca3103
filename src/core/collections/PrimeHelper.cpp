#include "core/collections/PrimeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/math/Mathf.h"

namespace Corvane::Gameplay::Collections {

bool PrimeHelper::IsPrime(int32_t candidate) {
    if ((candidate & 1) == 0) return candidate == 2;
    // A negative candidate has no real root; its limit is 0 and no divisor is tried.
    const auto limit = Platform::Mathf::FloatToInt(std::sqrt(static_cast<double>(candidate)));
    for (int32_t divisor = 3; divisor <= limit; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int32_t PrimeHelper::GetPrime(int32_t min) {
    if (min < 0) throw std::invalid_argument("min < 0");
    for (int32_t prime : Primes) {
        if (prime >= min) return prime;
    }
    // Beyond the table: skip primes p with (p - 1) a multiple of 101, which hash poorly.
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    for (int64_t i = static_cast<int64_t>(min | 1); i < limit; i += 2) {
        const auto candidate = static_cast<int32_t>(i);
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
    }
    return min;
}

int32_t PrimeHelper::ExpandPrime(int32_t oldSize) {
    const int64_t newSize = 2 * static_cast<int64_t>(oldSize);
    if (newSize > MaxPrimeArrayLength && MaxPrimeArrayLength > oldSize) return GetPrime(MaxPrimeArrayLength);
    return GetPrime(static_cast<int32_t>(std::min<int64_t>(newSize, std::numeric_limits<int32_t>::max())));
}

} // namespace Corvane::Gameplay::Collections
