#pragma once

#include "core/pools/CVPool.h"
#include "level/presentation/effects/GizmoState.h"
#include "level/presentation/effects/GizmoType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gizmos {

// Names one shown ground gizmo; callers keep the copy they were given and pass it back to cancel or
// remove it. Ids are never reused, so a record of a gizmo that has gone names nothing.
template <class T>
struct GizmoInstance {
    int InstanceId = 0;
    Platform::ObjectRef<Platform::GameObject> GizmoObject;
    float TargetScale = 0.0f;
    Platform::Vector3 OriginalScale;
    float StartTime = 0.0f;
    float Duration = 0.0f;
    float EndTime = 0.0f;
    GizmoState CurrentState = GizmoState::Filling;
    Pool::CVPool<T>* Pool = nullptr;
    GizmoType Type = GizmoType::Gauge;
};

}  // namespace Corvane::Gameplay::Gizmos
