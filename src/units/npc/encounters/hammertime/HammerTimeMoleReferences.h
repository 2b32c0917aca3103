#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/npc/encounters/hammertime/HammerTimeMoleType.h"

namespace Corvane::Gameplay::Unit::Encounters {

// What one mole kind is inside a hole: its object (shown while it is out), its animation and the
// effect played when it is hit.
struct HammerTimeMoleReferences {
    HammerTimeMoleType Type = HammerTimeMoleType::NONE;
    Platform::ObjectRef<Platform::GameObject> Template;
    Components::AnimationComponent AnimationComponent;
    Platform::ObjectRef<Platform::GameObject> HitGfx;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
