#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/effects/GizmoInstance.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground strip: width along x, length along z.
class LineGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {
public:
    Platform::ObjectRef<Platform::Transform> TransformToFollow;
    Platform::ObjectRef<Platform::Transform> TransformToLookAt;
    bool FollowInput = false;
    GizmoInstance<LineGizmo> Instance;
};

}  // namespace Corvane::Gameplay::Gizmos
