/*
 * Turns the owner's combat and cast events into calls to the virtual handlers of derived skills. A
 * derived Setup finds the component that raises the event and chooses hook bits, Register attaches
 * a private forwarder for each chosen bit, and the forwarder calls the matching On method. The
 * attached bits are kept apart from the chosen ones, so a change of hooks between Register and
 * Unregister cannot leave a handler behind. Component pointers are followed only after the owner
 * is found alive.
 */
#include "units/core/passives/EventPassiveSkill.h"

#include "core/pools/scene/ScenePool.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/ISkillCasterComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

EventPassiveSkill::EventPassiveSkill(IEntity* owner) : _owner(owner), _ownerRef(dynamic_cast<Unit::Entity*>(owner)) {}

// Virtual calls no longer reach a derived class here, so this runs the Unregister below, which
// needs only base members.
EventPassiveSkill::~EventPassiveSkill() {
    if (OwnerAlive()) Unregister();
}

bool EventPassiveSkill::OwnerAlive() const {
    // Components of a scene unit go with it; a unit that is no scene object is trusted to outlive us.
    return _owner != nullptr && (_ownerRef.InstanceID() == 0 || _ownerRef.Get() != nullptr);
}

IEntity* EventPassiveSkill::Owner() const { return OwnerAlive() ? _owner : nullptr; }

bool EventPassiveSkill::HookHitTrigger(PassiveSkillTrigger trigger, Components::CombatantComponent* ownerCombatant) {
    // Cleared first, so that a refused trigger or a missing owner leaves Register nothing to
    // attach.
    SetHooks(None);
    IEntity* owner = Owner();
    if (owner == nullptr) return false;
    switch (trigger) {
        case PassiveSkillTrigger::OnHit:
            // Stored even when null: the trigger is still accepted, and Register passes over a
            // hook whose component is missing.
            _combatant = ownerCombatant;
            SetHooks(HitsDealt);
            return true;
        case PassiveSkillTrigger::OnTakeDamage:
            _alive = owner->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
            SetHooks(HitsTaken);
            return true;
        default: return false;
    }
}

Components::ApplicableEffectComponent* EventPassiveSkill::EffectsOf(const IEntityComponent* component) {
    IEntity* entity = component != nullptr ? component->Entity() : nullptr;
    return entity != nullptr ? entity->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)
                             : nullptr;
}

bool EventPassiveSkill::IsOwner(const IEntityComponent* component) const {
    IEntity* entity = component != nullptr ? component->Entity() : nullptr;
    // Compares ids rather than pointers, so two different interface pointers to one unit still
    // match.
    return entity != nullptr && _owner != nullptr && entity->Id() == _owner->Id();
}

void EventPassiveSkill::BakeGfx(const ReparentedGFX& gfx) {
    if (!gfx.HasTemplate()) return;
    Pool::Scene::ScenePool::AddGFXToBeBaked(gfx.Gfx.Get(), 1);
    if (IUnitPresentation::Current != nullptr) IUnitPresentation::Current->KeepWornCopies(*gfx.Gfx.Get());
}

void EventPassiveSkill::Register() {
    if (!OwnerAlive()) return;
    const std::uint32_t todo = _hooks & ~_attached;
    if ((todo & HitsDealt) != 0u && _combatant != nullptr) {
        _combatant->OnDoDamage.Register({this, &EventPassiveSkill::DoDamage});
        _attached |= HitsDealt;
    }
    if ((todo & HitsTaken) != 0u && _alive != nullptr) {
        _alive->OnTakeDamage.Register({this, &EventPassiveSkill::TakeDamage});
        _attached |= HitsTaken;
    }
    if ((todo & CastSkill) != 0u && _caster != nullptr) {
        _caster->OnCastSkill().Register({this, &EventPassiveSkill::CastAny});
        _attached |= CastSkill;
    }
    if ((todo & CastActiveSkill) != 0u && _caster != nullptr) {
        _caster->OnCastActiveSkill().Register({this, &EventPassiveSkill::CastActiveOnly});
        _attached |= CastActiveSkill;
    }
}

void EventPassiveSkill::Unregister() {
    if (!OwnerAlive()) {
        // The components went with their unit, so the bits are cleared without following the
        // pointers.
        _attached = None;
        return;
    }
    // No null test is needed in these four lines, because Register sets a bit only after finding
    // its component non-null.
    if ((_attached & HitsDealt) != 0u) _combatant->OnDoDamage.Unregister({this, &EventPassiveSkill::DoDamage});
    if ((_attached & HitsTaken) != 0u) _alive->OnTakeDamage.Unregister({this, &EventPassiveSkill::TakeDamage});
    if ((_attached & CastSkill) != 0u) _caster->OnCastSkill().Unregister({this, &EventPassiveSkill::CastAny});
    if ((_attached & CastActiveSkill) != 0u) _caster->OnCastActiveSkill().Unregister({this, &EventPassiveSkill::CastActiveOnly});
    _attached = None;
}

void EventPassiveSkill::DropComponents() {
    // Must come before the pointers are cleared, since Unregister reaches the events through them.
    Unregister();
    _combatant = nullptr;
    _alive = nullptr;
    _caster = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Passives
