#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A passive skill a boss has learned, with the level it has reached (unbounded).
struct PassiveSkill : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Level = 0;

    static constexpr auto WireKeys = Wire::Keys<PassiveSkill>(
        Wire::Key<0>(&PassiveSkill::Id, "Id"),
        Wire::Key<1>(&PassiveSkill::Level, "Level"));
};

using PassiveSkillFormatter = Wire::Formatter<PassiveSkill>;

}  // namespace POCO
