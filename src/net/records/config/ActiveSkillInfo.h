#pragma once

#include <cstdint>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// An active skill's marks and tier; registered for decoding, read by nothing.
struct ActiveSkillInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    bool IsInitialSkill = false;
    bool IsRaceSkill = false;
    std::int32_t Tier = 0;

    // "Id: {0}, IsInitialSkill: {1}, IsRaceSkill: {2}, Tier: {3}", the flags as "True" or "False"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<ActiveSkillInfo>(
        Wire::Key<0>(&ActiveSkillInfo::Id, "Id"),
        Wire::Key<1>(&ActiveSkillInfo::IsInitialSkill, "IsInitialSkill"),
        Wire::Key<2>(&ActiveSkillInfo::IsRaceSkill, "IsRaceSkill"),
        Wire::Key<3>(&ActiveSkillInfo::Tier, "Tier"));
};

using ActiveSkillInfoFormatter = Wire::Formatter<ActiveSkillInfo>;

}  // namespace POCO
