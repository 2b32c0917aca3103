#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Util {

// Markers that steer how the authoring tools edit configuration fields; the game ignores them.

// The allowed range of a min-max pair.
struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
};

// Shows an enumeration field as a set of flags.
struct EnumFlagAttribute {
    std::optional<std::string> enumName;
};

enum class CVConstantType : std::int16_t {
    Playthrough = 0,
    UnitSpecific = 1,
    BusinessError = 2,
};

// A text field whose value must be one of the constants of that kind.
struct CVConstantAttribute {
    CVConstantType Type = CVConstantType::Playthrough;
};

}  // namespace Corvane::Util
