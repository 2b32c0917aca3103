#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::BossSkills {

// The aiming gizmos of boss skills.
enum class GizmoType : std::int32_t { Gauge = 0, FillingGauge = 1, Line = 2, FillingLine = 3 };

}  // namespace Corvane::Gameplay::Unit::BossSkills
