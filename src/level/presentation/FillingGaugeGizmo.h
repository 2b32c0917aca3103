/*
 * Keeps the inner disc's transform, a spin velocity and the pooled instance data of one circle,
 * and remaps the disc when the object is cloned.
 */
#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/effects/GizmoInstance.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground circle whose inner disc fills over the warm-up.
class FillingGaugeGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {
public:
    Platform::ObjectRef<Platform::Transform> InnerGauge;
    float SpinVelocity = 0.0f;
    GizmoInstance<FillingGaugeGizmo> Instance;

    // Keeps a clone from driving the disc of the object it was copied from.
    void RemapReferences(const Platform::CloneMap& map) override { InnerGauge = map.Map(InnerGauge); }
};

}  // namespace Corvane::Gameplay::Gizmos
