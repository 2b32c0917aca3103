#include "net/shared/SharedShopUtil.h"

#include <cmath>

namespace SharedUtil::Multiplayer {

std::int32_t SharedShopUtil::SoulStonesToRubies(std::int32_t soulStones) {
    return static_cast<std::int32_t>(std::ceil((std::pow(static_cast<double>(soulStones), 0.3) + 1.8) * 0.22));
}

}  // namespace SharedUtil::Multiplayer
