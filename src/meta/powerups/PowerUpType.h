#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Corvane::PowerUps {

enum class PowerUpType { Health = 0, AttackPower = 1, Loot = 2, Xp = 3 };

inline void from_json(const nlohmann::json& j, PowerUpType& value) {
    const int raw = j.get<int>();
    if (raw < 0 || raw > 3) throw std::out_of_range("unknown PowerUpType " + std::to_string(raw));
    value = static_cast<PowerUpType>(raw);
}
inline void to_json(nlohmann::json& j, PowerUpType value) { j = static_cast<int>(value); }

}  // namespace Corvane::PowerUps
