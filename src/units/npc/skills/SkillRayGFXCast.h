#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Npc {

// A ray drawn from the caster to its target: a pooled line effect template and its widths.
struct SkillRayGFXCast {
    Platform::ObjectRef<Platform::GameObject> Gfx;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
