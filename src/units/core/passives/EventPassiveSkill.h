#pragma once

#include <cstdint>

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/passives/PassiveSkillTrigger.h"
#include "units/core/skills/IPassiveSkill.h"

namespace Corvane::Gameplay::Unit {
class IEntityComponent;
struct ReparentedGFX;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class ApplicableEffectComponent;
class CombatantComponent;
class ISkillCasterComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class ISkillComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// What the passive skills that answer their owner's events share: which of the owner's events they
// listen to (hits dealt, hits taken, every cast, casts of skills that are not basic attacks), the
// attaching and detaching of one handler per event, made once so Unregister detaches exactly what
// Register attached, and leaving those events when the skill goes away while registered.
//
// The owner's components are not owned: a skill whose owner (a scene unit) is destroyed first only
// forgets them.
class EventPassiveSkill : public Skills::IPassiveSkill {
public:
    enum Hook : std::uint32_t { None = 0u, HitsDealt = 1u, HitsTaken = 2u, CastSkill = 4u, CastActiveSkill = 8u };

    ~EventPassiveSkill() override;
    EventPassiveSkill(const EventPassiveSkill&) = delete;
    EventPassiveSkill& operator=(const EventPassiveSkill&) = delete;

    void Register() override;
    void Unregister() override;

    // What Register attaches (after a refused Setup: nothing) and what is attached now.
    std::uint32_t Hooks() const { return _hooks; }
    std::uint32_t Attached() const { return _attached; }

protected:
    explicit EventPassiveSkill(IEntity* owner);

    // Chosen by Setup.
    void SetHooks(std::uint32_t hooks) { _hooks = hooks; }
    // The choice of the skills that answer hits: OnHit listens to the owner's hits (through its
    // combatant), OnTakeDamage to the hits it takes; any other trigger, or no owner, is refused.
    bool HookHitTrigger(PassiveSkillTrigger trigger, Components::CombatantComponent* ownerCombatant);
    // Detaches and forgets the owner's components (Release).
    void DropComponents();
    bool OwnerAlive() const;
    IEntity* Owner() const;
    // The effect component of the unit a component belongs to; none when it has none.
    static Components::ApplicableEffectComponent* EffectsOf(const IEntityComponent* component);
    // Same unit: the owner hurting itself.
    bool IsOwner(const IEntityComponent* component) const;
    // One copy of the effect's visual made ahead in the scene pool, when it has one.
    static void BakeGfx(const ReparentedGFX& gfx);

    virtual void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) {
        (void)attacker, (void)receiver, (void)result;
    }
    virtual void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) {
        (void)receiver, (void)attacker, (void)result;
    }
    virtual void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) { (void)caster, (void)skill; }
    virtual void OnCastActive(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) { OnCast(caster, skill); }

    Components::CombatantComponent* _combatant = nullptr;
    Components::AliveEntityComponent* _alive = nullptr;
    Components::ISkillCasterComponent* _caster = nullptr;

private:
    void DoDamage(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, DamageResult result) {
        OnHitDealt(attacker, receiver, result);
    }
    void TakeDamage(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, DamageResult result) {
        OnHitTaken(receiver, attacker, result);
    }
    void CastAny(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) { OnCast(caster, skill); }
    void CastActiveOnly(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) { OnCastActive(caster, skill); }

    IEntity* _owner = nullptr;
    Platform::ObjectRef<Unit::Entity> _ownerRef;
    std::uint32_t _hooks = None;
    std::uint32_t _attached = None;
};

}  // namespace Corvane::Gameplay::Unit::Passives
