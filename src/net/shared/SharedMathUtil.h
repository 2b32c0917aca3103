/*
 * Declares stateless helpers for the sum and the single terms of an arithmetic progression.
 */
#pragma once

#include <cstdint>

namespace SharedUtil::Multiplayer {

// Arithmetic progressions in 32-bit integers.
class SharedMathUtil {
public:
    static std::int32_t ArithmeticProgressionSum(std::int32_t first, std::int32_t last, std::int32_t terms);
    // term counts from 1, which returns first.
    static std::int32_t ArithmeticProgressionNthTerm(std::int32_t first, std::int32_t difference, std::int32_t term);
};

}  // namespace SharedUtil::Multiplayer
