#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// An active skill's marks and tier; registered for decoding, read by nothing.
struct ActiveSkillInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    bool IsInitialSkill = false;
    bool IsRaceSkill = false;
    std::int32_t Tier = 0;

    static constexpr auto WireKeys = Wire::Keys<ActiveSkillInfo>(
        Wire::Key<0>(&ActiveSkillInfo::Id, "Id"),
        Wire::Key<1>(&ActiveSkillInfo::IsInitialSkill, "IsInitialSkill"),
        Wire::Key<2>(&ActiveSkillInfo::IsRaceSkill, "IsRaceSkill"),
        Wire::Key<3>(&ActiveSkillInfo::Tier, "Tier"));
};

using ActiveSkillInfoFormatter = Wire::Formatter<ActiveSkillInfo>;

}  // namespace POCO
