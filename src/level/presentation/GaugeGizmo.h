#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/effects/GizmoInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground circle: a flat disc of diameter 1 at scale 1.
class GaugeGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {
public:
    float SpinVelocity = 0.0f;  // degrees per second about the vertical axis
    Platform::ObjectRef<Platform::Transform> TransformToFollow;
    bool FollowInput = false;
    GizmoInstance<GaugeGizmo> Instance;
};

}  // namespace Corvane::Gameplay::Gizmos
