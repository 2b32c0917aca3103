#pragma once

namespace Corvane::Gameplay::Unit::BossSkills {

// A boss skill's cast effect: the pool key its bake fills and the skill plays, and how the content
// would have it played. Each skill picks its own play (at the boss, parented to it, at a point); the
// two flags travel with the effect for the skills and tools that read them.
struct SkillGFXCast {
    // The pool key of the cast effect once it is baked (0: none).
    int Gfx = 0;
    bool SetAsChild = false;
    bool CastOnSelf = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
