#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/effects/GizmoInstance.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground strip whose inner part fills along its own y axis over the warm-up.
class FillingLineGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {
public:
    Platform::ObjectRef<Platform::Transform> InnerLine;
    GizmoInstance<FillingLineGizmo> Instance;

    void RemapReferences(const Platform::CloneMap& map) override { InnerLine = map.Map(InnerLine); }
};

}  // namespace Corvane::Gameplay::Gizmos
