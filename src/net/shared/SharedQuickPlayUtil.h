#pragma once

#include <cstdint>

namespace SharedUtil::Multiplayer {

// The soul-stone price of skipping a quick-play opponent.
class SharedQuickPlayUtil {
public:
    // BasePrice plus PriceIncrement x k for k from 2 to league.
    template <class TSkipConfig>
    static std::int32_t GetSkipPrice(std::int32_t league, const TSkipConfig& skipConfig) {
        return GetSkipPrice(league, skipConfig.BasePrice, skipConfig.PriceIncrement);
    }
    static std::int32_t GetSkipPrice(std::int32_t league, std::int32_t basePrice, std::int32_t priceIncrement);
};

}  // namespace SharedUtil::Multiplayer
