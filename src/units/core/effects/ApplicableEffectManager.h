#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "units/core/effects/AttributeEffect.h"
#include "units/core/effects/AttributeInstance.h"
#include "units/core/effects/ConstraintEffect.h"
#include "units/core/effects/ConstraintInstance.h"
#include "units/core/effects/DefenseDebuffEffect.h"
#include "units/core/effects/ProtectorEffect.h"
#include "units/core/effects/ShieldEffect.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/effects/DoTInstance.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/HoTInstance.h"
#include "units/core/effects/HexEffect.h"
#include "units/core/effects/HexEffectInstance.h"
#include "units/core/effects/IInfestater.h"
#include "units/core/effects/InfestateEffect.h"
#include "units/core/effects/InfestateInstance.h"
#include "units/core/effects/RootEffect.h"
#include "units/core/effects/RootEffectInstance.h"
#include "units/core/effects/SlowEffect.h"
#include "units/core/effects/SlowEffectInstance.h"
#include "units/core/effects/StatusEffect.h"
#include "units/core/effects/StatusEffectInstance.h"
#include "units/core/effects/StunEffect.h"
#include "units/core/effects/StunEffectInstance.h"
#include "units/core/effects/TauntEffect.h"
#include "units/core/effects/TauntEffectInstance.h"
#include "units/core/effects/TeamEffect.h"
#include "units/core/effects/TeamEffectInstance.h"
#include "core/collections/CVCollection.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/rules/IApplicableEffectService.h"

namespace Corvane::Gameplay::Unit {

class IEntity;
class ShieldEffectApplier;
class TeamEffectApplier;

// The one entry point through which skills, passive skills, placeables and areas put timed effects on
// units and take them off. It decides whether an effect is accepted (the receiver's constraint flags
// first, then one draw of the global generator against the record's Chance, so a refused application
// draws nothing); one applier per kind stores, renews, ticks, shows and ends what it accepted, and once
// per frame the manager lets each applier walk the components that hold something of its kind.
//
// Instances come from pools warmed at Setup. The records are copied into the instance, so a skill's
// settings may go away while its effects run. Casters are held weakly. A unit's effect component that
// is destroyed while listed leaves the manager (its instances go back to the pools). The manager, its
// pools and its walk belong to the running fight's unit context, so they go with the fight.
class ApplicableEffectManager final : public GameLoop::IUpdatable {
public:
    static constexpr int ComponentsCapacity = 100;
    static constexpr int DotPoolSize = 50;
    static constexpr int HotPoolSize = 50;
    static constexpr int AttributePoolSize = 50;
    static constexpr int ConstraintPoolSize = 25;
    static constexpr int StatusPoolSize = 50;
    static constexpr int SlowPoolSize = 10;
    static constexpr int RootPoolSize = 10;
    static constexpr int StunPoolSize = 10;
    static constexpr int TauntPoolSize = 10;
    static constexpr int ShieldPoolSize = 10;
    static constexpr int DefenseDebuffPoolSize = 10;
    static constexpr int TeamPoolSize = 30;
    static constexpr int HexPoolSize = 10;
    static constexpr int InfestatePoolSize = 50;

    static void Setup();
    static void Release();
    static bool IsSetUp();

    static void AddComponent(Components::ApplicableEffectComponent& comp);
    static void RemoveApplicableEffectComponent(Components::ApplicableEffectComponent& comp);
    static int ComponentCount();

    // Each answers the new effect's handle, or -1 when refused or not set up.
    static int ApplyDoT(IEntity* caster, Components::ApplicableEffectComponent& receiver, const DoTEffect& effect);
    static int ApplyHot(IEntity* caster, Components::ApplicableEffectComponent& receiver, const HoTEffect& hot);
    // The same with settings the applier keeps and may rewrite: the instance reads them at every tick.
    static int ApplyDoT(IEntity* caster, Components::ApplicableEffectComponent& receiver, std::shared_ptr<const DoTEffect> shared);
    static int ApplyHot(IEntity* caster, Components::ApplicableEffectComponent& receiver, std::shared_ptr<const HoTEffect> shared);
    static void RemoveDoT(Components::ApplicableEffectComponent& component, int handle);
    static void RemoveHoT(Components::ApplicableEffectComponent& component, int handle);

    static void ApplyAttributeEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const AttributeEffect& effect);
    static void ApplyConstraintEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const ConstraintEffect& effect);
    static void ApplyStatusEffect(IEntity* caster, Components::ApplicableEffectComponent& receiver, const StatusEffect& effect);

    static void ApplySlow(Components::ApplicableEffectComponent& receiver, const SlowEffect& slow);
    static void RemoveSlow(Components::ApplicableEffectComponent& component);
    static void ApplyRoot(Components::ApplicableEffectComponent& receiver, const RootEffect& root);
    static void RemoveRoot(Components::ApplicableEffectComponent& component);
    static void ApplyStun(Components::ApplicableEffectComponent& receiver, const StunEffect& stun);
    // The same with a second visual on the stunned unit; a stun that only renews one shows neither.
    static void ApplyStun(Components::ApplicableEffectComponent& receiver, const StunEffect& stun, const ReparentedGFX& extraGfx);
    static void ApplyTaunt(Components::ApplicableEffectComponent& receiver, IEntity* target, const TauntEffect& taunt);
    // Converts the unit; a renewal sets the team again and moves the end.
    static void ApplyTeam(Components::ApplicableEffectComponent& receiver, const TeamEffect& effect);
    static void RemoveTeamEffect(Components::ApplicableEffectComponent& component);
    // How many converted units hold the entity as their earlier forced target (0 when none).
    static int PreviousTargetCount(int entityId);
    // A new shield replaces (and detonates) the running one; no roll.
    static void ApplyShield(Components::ApplicableEffectComponent& receiver, const ShieldEffect& shield);
    static void RemoveShield(Components::ApplicableEffectComponent& receiver);
    // 0 when stored, -1 when the receiver may not be protected; no roll, stored even when not set up.
    static int ApplyProtector(Components::AliveEntityComponent& protector, Components::ApplicableEffectComponent& receiver,
                              const ProtectorEffect& effect);
    static void RemoveProtector(Components::ApplicableEffectComponent& component);
    static void ApplyDefenseDebuff(IEntity* caster, Components::ApplicableEffectComponent& receiver, const DefenseDebuffEffect& effect);
    // Frightens the unit and shows the model of the unique id in its place where it can; a renewal
    // only moves the end (the first model stays). The caster is not kept.
    static void ApplyHex(IEntity* caster, Components::ApplicableEffectComponent& receiver, const HexEffect& effect, int modelUniqueId);
    static void RemoveHex(Components::ApplicableEffectComponent& component);
    // An infestation ending Duration seconds from now: without a roll, or after one.
    static void ForceApplyInfestate(IInfestater& caster, Components::ApplicableEffectComponent& receiver, const InfestateEffect& effect);
    static void ApplyInfestate(IInfestater& caster, Components::ApplicableEffectComponent& receiver, const InfestateEffect& effect);
    static void RemoveInfestate(Components::ApplicableEffectComponent& component, InfestateInstance& infestate);
    // A source that goes away ends every infestation it started, so none calls it back afterwards.
    static void RemoveInfestationsOf(const IInfestater& infestater);
    // Ends the taunts that entity holds on its enemies (the taunter goes away).
    static void StopTaunt(IEntity& entity);

    // Makes the harmful effects end at the next walk: DoTs with an end, negative additive attribute
    // changes, the slow, root, stun and taunt.
    static void RemoveDebuffs(Components::ApplicableEffectComponent& component);
    static void RemoveAllApplicableEffect(Components::ApplicableEffectComponent& component);

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // The component is being destroyed: it leaves the list and its instances go back without undo.
    static void ForgetComponent(Components::ApplicableEffectComponent& comp);

    // True while the manager's walk is at this component: a removal then steps the walk back, and an
    // applier whose tick reached outside asks it before it goes on.
    static bool IsCurrent(const Components::ApplicableEffectComponent* c);
    // The running fight's team applier, which the death handler of an earlier forced target reaches.
    static TeamEffectApplier& TeamApplier();
    // False once a blast's consequences have ended the fight that the applier belonged to.
    static bool IsShieldApplierOfTheFight(const ShieldEffectApplier& applier);

private:
    // How the unit rules below reach the manager (installed as IApplicableEffectService::Current).
    class Service final : public IApplicableEffectService {
    public:
        void AddApplicableEffectComponent(Components::ApplicableEffectComponent& effects) override { AddComponent(effects); }
        void RemoveAllApplicableEffect(Components::ApplicableEffectComponent& effects) override {
            ApplicableEffectManager::RemoveAllApplicableEffect(effects);
        }
        void ForgetApplicableEffectComponent(Components::ApplicableEffectComponent& effects) override { ForgetComponent(effects); }
    };

    bool _registeredOnUpdate = false;
    // The manager of the running fight and all it keeps, in the fight's unit context.
    struct State;
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
