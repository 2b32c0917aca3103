#pragma once

namespace Corvane::Gameplay::Gizmos {

// Growing in, holding, shrinking out.
enum class GizmoState : int { Filling = 0, Idle = 1, Shrinking = 2 };

}  // namespace Corvane::Gameplay::Gizmos
