#pragma once

#include <cstdint>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// An active skill with a position; registered for decoding, read by nothing.
struct ActiveSkill : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Position = 0;

    // "Id: {0}, Position: {1}"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<ActiveSkill>(
        Wire::Key<0>(&ActiveSkill::Id, "Id"),
        Wire::Key<1>(&ActiveSkill::Position, "Position"));
};

using ActiveSkillFormatter = Wire::Formatter<ActiveSkill>;

}  // namespace POCO
