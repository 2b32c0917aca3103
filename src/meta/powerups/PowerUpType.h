/*
 * Defines the power-up kinds, their names for enum lookups and their form in JSON, an integer from
 * 0 to 3.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>

#include "core/collections/EnumCache.h"

namespace Corvane::PowerUps {

enum class PowerUpType { Health = 0, AttackPower = 1, Loot = 2, Xp = 3 };
constexpr std::array<Corvane::Utils::EnumMember<PowerUpType>, 4> EnumMembers(PowerUpType) {
    return {{{PowerUpType::Health, "Health"},
             {PowerUpType::AttackPower, "AttackPower"},
             {PowerUpType::Loot, "Loot"},
             {PowerUpType::Xp, "Xp"}}};
}

inline void from_json(const nlohmann::json& j, PowerUpType& value) {
    const int raw = j.get<int>();
    // Checked before the cast: 3 becomes Xp, 4 throws. A new kind needs this bound raised and its
    // entry added to EnumMembers.
    if (raw < 0 || raw > 3) throw std::out_of_range("unknown PowerUpType " + std::to_string(raw));
    value = static_cast<PowerUpType>(raw);
}
inline void to_json(nlohmann::json& j, PowerUpType value) { j = static_cast<int>(value); }

}  // namespace Corvane::PowerUps
