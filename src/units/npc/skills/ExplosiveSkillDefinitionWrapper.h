#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Npc {

// The projectile of an explosive attack: an arc explosive template.
struct ExplosiveSkillDefinitionWrapper {
    Platform::ObjectRef<Platform::GameObject> Arc;

    void Release() { Arc.Reset(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
