/*
 * Names the four marker kinds, with explicit numbers from 0 to 3.
 */
#pragma once

namespace Corvane::Gameplay::Gizmos {

enum class GizmoType : int { Gauge = 0, FillingGauge = 1, Line = 2, FillingLine = 3 };

}  // namespace Corvane::Gameplay::Gizmos
