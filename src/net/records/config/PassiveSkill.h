#pragma once

#include <cstdint>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A passive skill a boss has learned, with the level it has reached (unbounded).
struct PassiveSkill : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Level = 0;

    // "Id: {0}, Level: {1}"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<PassiveSkill>(
        Wire::Key<0>(&PassiveSkill::Id, "Id"),
        Wire::Key<1>(&PassiveSkill::Level, "Level"));
};

using PassiveSkillFormatter = Wire::Formatter<PassiveSkill>;

}  // namespace POCO
