#pragma once

#include <cstdint>

namespace SharedUtil::Multiplayer {

// The hard-currency price of missing soul stones.
class SharedShopUtil {
public:
    static std::int32_t SoulStonesToRubies(std::int32_t soulStones);
};

}  // namespace SharedUtil::Multiplayer
