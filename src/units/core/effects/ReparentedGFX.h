#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/core/entities/DummyReferenceType.h"

namespace Corvane::Gameplay::Unit {

// The visual of an effect: a pooled effect template (may be none) shown at one of the unit's
// reference points (head, torso, foot...). Offset is authored with it but not read by the effects.
struct ReparentedGFX {
    Platform::ObjectRef<Platform::GameObject> Gfx;
    Unit::DummyReferenceType DummyReferenceType{};
    Platform::Vector3 Offset;

    bool HasTemplate() const { return Gfx.Get() != nullptr; }
};

}  // namespace Corvane::Gameplay::Unit
