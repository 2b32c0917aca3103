#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// The reward shown before a prestige reset; entry i is for prestige i. Configuration only.
struct PrestigeChestConfig {
    std::int32_t Prestige = 0;
    std::int32_t HardCurrency = 0;
    std::int32_t Formations = 0;
    Wire::List<Wire::Text> ActiveSkills;
    Wire::List<std::int32_t> PassiveSkills;

    static constexpr auto WireKeys = Wire::Keys<PrestigeChestConfig>(
        Wire::Key<0>(&PrestigeChestConfig::Prestige, "Prestige"),
        Wire::Key<1>(&PrestigeChestConfig::HardCurrency, "HardCurrency"),
        Wire::Key<2>(&PrestigeChestConfig::Formations, "Formations"),
        Wire::Key<3>(&PrestigeChestConfig::ActiveSkills, "ActiveSkills"),
        Wire::Key<4>(&PrestigeChestConfig::PassiveSkills, "PassiveSkills"));
};

}  // namespace POCO::Multiplayer
