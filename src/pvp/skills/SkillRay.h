#pragma once

#include "units/npc/skills/SkillRayGFXCast.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Corvane::Multiplayer {

// The line a channelling skill draws from its caster to a point while it works (a ray, a hook's
// line): played once through the presentation, stopped once; without a line template or a
// presentation nothing plays.
class SkillRay {
public:
    // The line from `from` (the caster itself when it has no such point) to `to`, at the caster's scale.
    void Play(Platform::GameObject* line, float startWidth, float endWidth, Platform::Transform* from, Platform::Transform& to,
              Platform::Transform& caster);
    void Play(const Gameplay::Unit::Npc::SkillRayGFXCast& ray, Platform::Transform* from, Platform::Transform& to, Platform::Transform& caster) {
        Play(ray.Gfx.Get(), ray.StartWidth, ray.EndWidth, from, to, caster);
    }
    void Stop();
    bool Playing() const { return _handle != 0; }

private:
    int _handle = 0;
};

}  // namespace Corvane::Multiplayer
