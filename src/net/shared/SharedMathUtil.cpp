/*
 * Computes progression sums and terms with wrapping arithmetic.
 */
#include "net/shared/SharedMathUtil.h"

#include "net/shared/WrappingInt.h"

namespace SharedUtil::Multiplayer {

std::int32_t SharedMathUtil::ArithmeticProgressionSum(std::int32_t first, std::int32_t last, std::int32_t terms) {
    // Halving comes last because first + last may be odd: 1 to 4 gives 4 x 5 / 2 = 10.
    return WrapDiv(WrapMul(terms, WrapAdd(first, last)), 2);
}

std::int32_t SharedMathUtil::ArithmeticProgressionNthTerm(std::int32_t first, std::int32_t difference, std::int32_t term) {
    return WrapAdd(first, WrapMul(difference, WrapSub(term, 1)));
}

}  // namespace SharedUtil::Multiplayer
