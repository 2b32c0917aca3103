#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionArchetype.h"

namespace POCO::Multiplayer {

// A passive skill of the mode; not loaded by the client. Configuration only.
struct PassiveSkillConfig {
    std::int32_t Id = 0;
    POCO::Multiplayer::MinionArchetype MinionArchetype{};
    std::int32_t MinLeague = 0;

    static constexpr auto WireKeys = Wire::Keys<PassiveSkillConfig>(
        Wire::Key<0>(&PassiveSkillConfig::Id, "Id"),
        Wire::Key<1>(&PassiveSkillConfig::MinionArchetype, "MinionArchetype"),
        Wire::Key<2>(&PassiveSkillConfig::MinLeague, "MinLeague"));
};

}  // namespace POCO::Multiplayer
