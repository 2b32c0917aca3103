#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Npc {

// The projectiles of a seeker attack: a straight homing template and an arcing one; either may be
// empty, and with both set each shot fires two.
struct SeekerSkillDefinitionWrapper {
    Platform::ObjectRef<Platform::GameObject> Line;
    Platform::ObjectRef<Platform::GameObject> Arc;

    void Release() {
        Line.Reset();
        Arc.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
