#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/StatusEffect.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Multiplayer {

// What the area strikes share: at the apply event the enemies inside a circle are struck with the
// skill's damage, each before it is given the skill's effect, in the order the area query found them.
// A concrete strike chooses the circle's centre, whether a multiplier of 0 still strikes, and the
// effect with its gate.
//
// Lifetime contract: the visuals the bake pooled go back at the release, once, from the copy that
// pooled them; the effects live on the struck units and are timed by the effect manager alone.
class AreaStrikeSkillBase : public DefaultSkillBase {
public:
    AreaStrikeSkillBase() = default;
    AreaStrikeSkillBase(const AreaStrikeSkillBase& other) : DefaultSkillBase(other) {}

protected:
    // The caster's position plus its forward direction times the attack's range.
    Platform::Vector3 InFront() const;
    // Strikes the enemies around the centre (all of them, or only when the multiplier is above 0), then
    // gives each one still alive the effect.
    void StrikeAround(Platform::Vector3 centre, bool strikeWithoutDamage);
    void StrikeOne(Gameplay::Unit::IEntity& unit, Platform::Vector3 centre);
    virtual void ApplyEffect(Gameplay::Unit::IEntity& unit) = 0;
    // The status of a status strike: on a unit a debuff may reach that carries the capability, after
    // cancelling its current skill when that one may be cancelled.
    void GiveStatus(Gameplay::Unit::IEntity& unit, std::uint32_t constraintCheck, const Gameplay::Unit::StatusEffect& status);
};

}  // namespace Corvane::Multiplayer
