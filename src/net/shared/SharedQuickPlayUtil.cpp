/*
 * Prices a skip in closed form instead of looping over the leagues.
 */
#include "net/shared/SharedQuickPlayUtil.h"

#include "net/shared/WrappingInt.h"

namespace SharedUtil::Multiplayer {

std::int32_t SharedQuickPlayUtil::GetSkipPrice(std::int32_t league, std::int32_t basePrice, std::int32_t priceIncrement) {
    if (league < 2) {
        return basePrice;
    }
    // League 4 with increment 5: 5 x 6 x 3 / 2 = 45, matching 5 x (2 + 3 + 4).
    const std::int32_t product = WrapMul(WrapMul(priceIncrement, WrapAdd(league, 2)), WrapSub(league, 1));
    return WrapAdd(basePrice, WrapDiv(product, 2));
}

}  // namespace SharedUtil::Multiplayer
