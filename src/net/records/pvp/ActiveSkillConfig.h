#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionArchetype.h"

namespace POCO::Multiplayer {

// An active skill of the mode; not loaded by the client. Configuration only.
struct ActiveSkillConfig {
    POCO::Multiplayer::MinionArchetype MinionArchetype{};
    Wire::Text Asset;
    std::int32_t MinLeague = 0;
    std::int32_t Prestige = 0;

    static constexpr auto WireKeys = Wire::Keys<ActiveSkillConfig>(
        Wire::Key<0>(&ActiveSkillConfig::MinionArchetype, "MinionArchetype"),
        Wire::Key<1>(&ActiveSkillConfig::Asset, "Asset"),
        Wire::Key<2>(&ActiveSkillConfig::MinLeague, "MinLeague"),
        Wire::Key<3>(&ActiveSkillConfig::Prestige, "Prestige"));
};

}  // namespace POCO::Multiplayer
