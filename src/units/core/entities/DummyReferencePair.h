#pragma once

#include "platform/engine/Transform.h"
#include "units/core/entities/DummyReferenceType.h"

namespace Corvane::Gameplay::Unit {

// A named attachment point of a unit's model (a transform of the unit's own hierarchy).
struct DummyReferencePair {
    DummyReferenceType Type = DummyReferenceType::DummyHead;
    Platform::Transform* Reference = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
