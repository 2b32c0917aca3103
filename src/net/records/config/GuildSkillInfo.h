#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Player::Boss {

// One guild skill by id, price and tier; the client's catalogue comes from its own asset.
struct GuildSkillInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    std::int32_t Tier = 0;

    static constexpr auto WireKeys = Wire::Keys<GuildSkillInfo>(
        Wire::Key<0>(&GuildSkillInfo::Id, "Id"),
        Wire::Key<1>(&GuildSkillInfo::Price, "Price"),
        Wire::Key<2>(&GuildSkillInfo::Tier, "Tier"));
};

using GuildSkillInfoFormatter = Wire::Formatter<GuildSkillInfo>;

}  // namespace POCO::Player::Boss
