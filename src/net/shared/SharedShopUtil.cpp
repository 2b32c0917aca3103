#include "net/shared/SharedShopUtil.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace SharedUtil::Multiplayer {

std::int32_t SharedShopUtil::SoulStonesToRubies(std::int32_t soulStones) {
    // A negative amount has no real power and costs nothing.
    return Platform::Mathf::FloatToInt<std::int32_t>(std::ceil((std::pow(static_cast<double>(soulStones), 0.3) + 1.8) * 0.22));
}

}  // namespace SharedUtil::Multiplayer
