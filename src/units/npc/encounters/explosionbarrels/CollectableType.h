#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Encounters {

// What an Explosion Barrels pick-up gives.
enum class CollectableType : std::int32_t { VOUCHER = 1, POWER_UP_SPEED = 2 };

}  // namespace Corvane::Gameplay::Unit::Encounters
