#include "units/core/effects/ApplicableEffectManager.h"

#include <algorithm>
#include <utility>

#include "core/loop/GameLoopManager.h"
#include "units/UnitContext.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/effects/AttributeEffectApplier.h"
#include "units/core/effects/ConstraintEffectApplier.h"
#include "units/core/effects/DefenseDebuffEffectApplier.h"
#include "units/core/effects/DoTEffectApplier.h"
#include "units/core/effects/EffectApplierSteps.h"
#include "units/core/effects/HexEffectApplier.h"
#include "units/core/effects/HoTEffectApplier.h"
#include "units/core/effects/InfestateEffectApplier.h"
#include "units/core/effects/ProtectorEffectApplier.h"
#include "units/core/effects/RootEffectApplier.h"
#include "units/core/effects/ShieldEffectApplier.h"
#include "units/core/effects/SlowEffectApplier.h"
#include "units/core/effects/StatusEffectApplier.h"
#include "units/core/effects/StunEffectApplier.h"
#include "units/core/effects/TauntEffectApplier.h"
#include "units/core/effects/TeamEffectApplier.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

// The manager of the running fight and everything it keeps, in the fight's unit context.
struct ApplicableEffectManager::State final : Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::Effects;
    // A fight that ends without the manager's release takes it off the frame loop and the seam.
    ~State() override {
        if (manager.RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(&manager);
        if (IApplicableEffectService::Current == &_service) IApplicableEffectService::Current = nullptr;
    }
    ApplicableEffectManager manager;
    ApplicableEffectManager* _instance = nullptr;
    Service _service;
    std::vector<Components::ApplicableEffectComponent*> _components;
    // The walk index: removals step it back so the walk goes on with the component that moved up.
    std::ptrdiff_t _componentIndex = -1;
    DoTEffectApplier _dotApplier;
    HoTEffectApplier _hotApplier;
    AttributeEffectApplier _attributeApplier;
    ConstraintEffectApplier _constraintApplier;
    SlowEffectApplier _slowEffectApplier;
    RootEffectApplier _rootEffectApplier;
    TeamEffectApplier _teamEffectApplier;
    InfestateEffectApplier _infestateApplier;
    StunEffectApplier _stunApplier;
    TauntEffectApplier _tauntApplier;
    StatusEffectApplier _statusApplier;
    ShieldEffectApplier _shieldApplier;
    ProtectorEffectApplier _protectorApplier;
    HexEffectApplier _hexApplier;
    DefenseDebuffEffectApplier _defenseDebuffApplier;
    // The taunts a unit's death ends, gathered before they are removed.
    std::vector<ApplicableEffectComponent*> _ending;
};

ApplicableEffectManager::State& ApplicableEffectManager::S() { return UnitContext::StateOf<State>(); }

namespace {

// Every applier with a pool, in the order of the data model (the protector's has none).
template <class TState, class F>
void ForEachPooledApplier(TState& s, F&& step) {
    step(s._dotApplier);
    step(s._hotApplier);
    step(s._attributeApplier);
    step(s._constraintApplier);
    step(s._slowEffectApplier);
    step(s._rootEffectApplier);
    step(s._teamEffectApplier);
    step(s._infestateApplier);
    step(s._stunApplier);
    step(s._tauntApplier);
    step(s._statusApplier);
    step(s._shieldApplier);
    step(s._hexApplier);
    step(s._defenseDebuffApplier);
}

}  // namespace

bool ApplicableEffectManager::IsSetUp() { return S()._instance != nullptr; }
int ApplicableEffectManager::ComponentCount() { return static_cast<int>(S()._components.size()); }
int ApplicableEffectManager::PreviousTargetCount(int entityId) { return S()._teamEffectApplier.PreviousTargetCount(entityId); }
TeamEffectApplier& ApplicableEffectManager::TeamApplier() { return S()._teamEffectApplier; }

bool ApplicableEffectManager::IsShieldApplierOfTheFight(const ShieldEffectApplier& applier) {
    const State* state = UnitContext::FindStateOf<State>();
    return state != nullptr && &state->_shieldApplier == &applier;
}

void ApplicableEffectManager::Setup() {
    if (S()._instance != nullptr) Release();
    State& s = S();
    s._instance = &s.manager;
    s._components.clear();
    s._components.reserve(ComponentsCapacity);
    // In the order of the data model; the protector applier has nothing to set up.
    ForEachPooledApplier(s, [](auto& applier) { applier.Setup(); });
    IApplicableEffectService::Current = &s._service;
    GameLoop::GameLoopManager::RegisterUpdate(s._instance);
}

void ApplicableEffectManager::Release() {
    State& s = S();
    if (s._instance != nullptr && s._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(s._instance);
    s._instance = nullptr;
    if (IApplicableEffectService::Current == &s._service) IApplicableEffectService::Current = nullptr;
    // Effects still running are not undone (the scene's units go with it), but their instances go
    // back, so nothing of them outlives the level.
    while (!s._components.empty()) ForgetComponent(*s._components.back());
    s._components.clear();
    s._componentIndex = -1;
    ForEachPooledApplier(s, [](auto& applier) { applier.Release(); });
}

void ApplicableEffectManager::AddComponent(ApplicableEffectComponent& comp) {
    // A unit is taken in as it is set up (pooled units at the level's set-up): its lists get room for
    // a few effects now, so that the first blow that poisons or heals it allocates nothing.
    constexpr std::size_t Room = 4;
    if (comp.Dots.capacity() < Room) comp.Dots.reserve(Room);
    if (comp.Hots.capacity() < Room) comp.Hots.reserve(Room);
    if (comp.Statuses.capacity() < Room) comp.Statuses.reserve(Room);
    if (comp.Attributes.capacity() < Room) comp.Attributes.reserve(Room);
    S()._components.push_back(&comp);
}

void ApplicableEffectManager::RemoveApplicableEffectComponent(ApplicableEffectComponent& comp) {
    State& s = S();
    auto it = std::find(s._components.begin(), s._components.end(), &comp);
    if (it == s._components.end()) return;
    const std::ptrdiff_t index = it - s._components.begin();
    s._components.erase(it);
    if (index <= s._componentIndex) --s._componentIndex;
}

void ApplicableEffectManager::ForgetComponent(ApplicableEffectComponent& c) {
    State& s = S();
    // Every listing of it goes (set-up may add a pooled unit again), then its instances.
    while (std::find(s._components.begin(), s._components.end(), &c) != s._components.end()) RemoveApplicableEffectComponent(c);
    ForEachPooledApplier(s, [&c](auto& applier) { applier.Forget(c); });
    c.CurrentProtector.reset();
    c.AbnormalColorCount = 0;
}

void ApplicableEffectManager::OnUpdate() {
    // One unit's turn; true when anything ran that may have reached outside the effects (a removal, a
    // tick, a spread). A unit with nothing due runs nothing, and only what ran can take its component
    // out of the list or end the fight, so whether it is still current is asked only after a step
    // ran, and the fight's state is looked up again only after a turn that ran one: these checks
    // and lookups were most of a battle's effect walk, whose units carry no effect most frames.
    const auto turn = [](ApplicableEffectComponent* c) {
        bool acted = false;
        bool ran = false;
        const auto current = [&acted, &ran, c] {
            if (!acted) return true;
            acted = false;
            ran = true;
            return IsCurrent(c);
        };
        if (!c->Dots.empty()) {
            S()._dotApplier.Handle(*c);
            acted = true;
        }
        if (!current()) return true;
        if (!c->Hots.empty()) {
            S()._hotApplier.Handle(*c);
            acted = true;
        }
        if (!current()) return true;
        if (!c->Attributes.empty()) {
            S()._attributeApplier.Handle(*c);
            acted = true;
        }
        if (!c->Constraints.empty()) {
            S()._constraintApplier.Handle(*c);
            acted = true;
        }
        if (c->CurrentSlow != nullptr && S()._slowEffectApplier.Handle(*c)) acted = true;
        if (c->CurrentTeamEffect != nullptr && S()._teamEffectApplier.Handle(*c)) acted = true;
        if (c->CurrentRoot != nullptr && S()._rootEffectApplier.Handle(*c)) acted = true;
        if (!c->Infestates.empty()) {
            S()._infestateApplier.Handle(*c);
            acted = true;
        }
        if (!current()) return true;
        if (c->CurrentStun != nullptr && S()._stunApplier.Handle(*c)) acted = true;
        if (c->CurrentTaunt != nullptr && S()._tauntApplier.Handle(*c)) acted = true;
        if (!current()) return true;
        if (!c->Statuses.empty()) {
            S()._statusApplier.Handle(*c);
            acted = true;
        }
        if (c->CurrentShield != nullptr && S()._shieldApplier.Handle(*c)) acted = true;
        // The explosion may have killed units whose deaths changed the list.
        if (!current()) return true;
        if (c->CurrentProtector.has_value()) S()._protectorApplier.Handle(*c);
        if (c->CurrentHex != nullptr && S()._hexApplier.Handle(*c)) acted = true;
        if (c->CurrentDefenseDebuff != nullptr && S()._defenseDebuffApplier.Handle(*c)) acted = true;
        return ran || acted;
    };
    State* s = &S();
    for (s->_componentIndex = 0; s->_componentIndex < static_cast<std::ptrdiff_t>(s->_components.size()); ++s->_componentIndex) {
        // Each step re-reads the component: an effect's consequence (a death, a destroyed unit) may
        // have taken it out of the list, or ended the fight and with it this state.
        if (turn(s->_components[static_cast<std::size_t>(s->_componentIndex)])) s = &S();
    }
    s->_componentIndex = -1;
}

bool ApplicableEffectManager::IsCurrent(const ApplicableEffectComponent* c) {
    const State& s = S();
    return s._componentIndex >= 0 && s._componentIndex < static_cast<std::ptrdiff_t>(s._components.size()) &&
           s._components[static_cast<std::size_t>(s._componentIndex)] == c;
}

// ---- acceptance: the receiver's flag first, then one roll; the applier of the kind does the rest

int ApplicableEffectManager::ApplyDoT(IEntity* caster, ApplicableEffectComponent& receiver, const DoTEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Steps::Roll(effect.Chance)) return -1;
    return S()._dotApplier.ApplyDot(caster, receiver, effect);
}

int ApplicableEffectManager::ApplyDoT(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const DoTEffect> shared) {
    if (shared == nullptr) return -1;
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Steps::Roll(shared->Chance)) return -1;
    return S()._dotApplier.ApplyDot(caster, receiver, std::move(shared));
}

void ApplicableEffectManager::RemoveDoT(ApplicableEffectComponent& component, int handle) { S()._dotApplier.RemoveDot(component, handle); }

int ApplicableEffectManager::ApplyHot(IEntity* caster, ApplicableEffectComponent& receiver, const HoTEffect& hot) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeHealed) || !Steps::Roll(hot.Chance)) return -1;
    return S()._hotApplier.Apply(caster, receiver, hot);
}

int ApplicableEffectManager::ApplyHot(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const HoTEffect> shared) {
    if (shared == nullptr) return -1;
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeHealed) || !Steps::Roll(shared->Chance)) return -1;
    return S()._hotApplier.Apply(caster, receiver, std::move(shared));
}

void ApplicableEffectManager::RemoveHoT(ApplicableEffectComponent& component, int handle) { S()._hotApplier.RemoveHot(component, handle); }

void ApplicableEffectManager::ApplyAttributeEffect(IEntity* caster, ApplicableEffectComponent& receiver, const AttributeEffect& effect) {
    AttributeComponent* attributes = Steps::Part<AttributeComponent>(receiver, EntityComponentIds::AttributeComponent);
    if (attributes == nullptr || !AttributeUtil::HasAttribute(*attributes, effect.Type) || !Steps::Roll(effect.Chance)) return;
    S()._attributeApplier.ApplyAttributeEffect(caster, receiver, effect);
}

void ApplicableEffectManager::ApplyConstraintEffect(IEntity* caster, ApplicableEffectComponent& receiver, const ConstraintEffect& effect) {
    if (receiver.Entity() == nullptr || !Steps::Roll(effect.Chance)) return;
    S()._constraintApplier.ApplyConstraintEffect(caster, receiver, effect);
}

void ApplicableEffectManager::ApplyStatusEffect(IEntity* caster, ApplicableEffectComponent& receiver, const StatusEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Steps::Roll(effect.Chance)) return;
    S()._statusApplier.ApplyStatusEffect(caster, receiver, effect);
}

void ApplicableEffectManager::ApplySlow(ApplicableEffectComponent& receiver, const SlowEffect& slow) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeSlowed) || !Steps::Roll(slow.Chance)) return;
    S()._slowEffectApplier.ApplySlow(receiver, slow);
}

void ApplicableEffectManager::RemoveSlow(ApplicableEffectComponent& component) { S()._slowEffectApplier.RemoveSlow(component); }

void ApplicableEffectManager::ApplyRoot(ApplicableEffectComponent& receiver, const RootEffect& root) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeRooted) || !Steps::Roll(root.Chance)) return;
    S()._rootEffectApplier.Apply(receiver, root);
}

void ApplicableEffectManager::RemoveRoot(ApplicableEffectComponent& component) { S()._rootEffectApplier.RemoveRoot(component); }

void ApplicableEffectManager::ApplyStun(ApplicableEffectComponent& receiver, const StunEffect& stun) { ApplyStun(receiver, stun, ReparentedGFX{}); }

void ApplicableEffectManager::ApplyStun(ApplicableEffectComponent& receiver, const StunEffect& stun, const ReparentedGFX& extraGfx) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeStunned) || !Steps::Roll(stun.Chance)) return;
    S()._stunApplier.ApplyStun(receiver, stun, extraGfx);
}

void ApplicableEffectManager::ApplyTaunt(ApplicableEffectComponent& receiver, IEntity* target, const TauntEffect& taunt) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeTaunted) || !Steps::Roll(taunt.Chance)) return;
    S()._tauntApplier.ApplyTaunt(receiver, target, taunt);
}

void ApplicableEffectManager::StopTaunt(IEntity& entity) {
    auto* taunter = entity.GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent);
    if (taunter == nullptr) return;
    const Teams team = taunter->GetTeam();
    // The taunted are found among the components whose effects this manager runs, not through the
    // unit register: a unit taken in by a controller without being spawned is never registered, and
    // its taunts must end all the same. The removals change no entry of the list.
    State& s = S();
    std::vector<ApplicableEffectComponent*>& ending = s._ending;
    ending.clear();
    for (ApplicableEffectComponent* effects : s._components) {
        if (effects->CurrentTaunt == nullptr) continue;
        IEntity* unit = effects->Entity();
        auto* other = unit != nullptr ? unit->GetEntityComponent<IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
        if (other == nullptr || !TeamUtil::IsEnemy(team, other->GetTeam())) continue;
        auto* combatant = unit->GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent);
        if (combatant == nullptr) continue;
        Entity* current = combatant->CurrentTarget.Get();
        if (current == nullptr || current->Id() == entity.Id()) ending.push_back(effects);
    }
    for (ApplicableEffectComponent* effects : ending) s._tauntApplier.RemoveTaunt(*effects);
    ending.clear();
}

void ApplicableEffectManager::ApplyTeam(ApplicableEffectComponent& receiver, const TeamEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeConverted) || !Steps::Roll(effect.Chance)) return;
    S()._teamEffectApplier.ApplyTeam(receiver, effect);
}

void ApplicableEffectManager::RemoveTeamEffect(ApplicableEffectComponent& component) { S()._teamEffectApplier.RemoveTeamEffect(component); }

void ApplicableEffectManager::ApplyShield(ApplicableEffectComponent& receiver, const ShieldEffect& shield) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeShielded)) return;
    S()._shieldApplier.ApplyShield(receiver, shield);
}

void ApplicableEffectManager::RemoveShield(ApplicableEffectComponent& receiver) { S()._shieldApplier.RemoveShield(receiver); }

int ApplicableEffectManager::ApplyProtector(AliveEntityComponent& protector, ApplicableEffectComponent& receiver, const ProtectorEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeProtected)) return -1;
    return S()._protectorApplier.ApplyProtector(protector, receiver, effect);
}

void ApplicableEffectManager::RemoveProtector(ApplicableEffectComponent& component) { S()._protectorApplier.RemoveProtector(component); }

void ApplicableEffectManager::ApplyDefenseDebuff(IEntity* caster, ApplicableEffectComponent& receiver, const DefenseDebuffEffect& effect) {
    (void)caster;
    if (!Steps::Roll(effect.Chance)) return;
    S()._defenseDebuffApplier.ApplyDefenseDebuff(receiver, effect);
}

void ApplicableEffectManager::ApplyHex(IEntity* caster, ApplicableEffectComponent& receiver, const HexEffect& effect, int modelUniqueId) {
    (void)caster;
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanTakeDamage) || !Steps::Roll(effect.Chance)) return;
    S()._hexApplier.ApplyHex(receiver, effect, modelUniqueId);
}

void ApplicableEffectManager::RemoveHex(ApplicableEffectComponent& component) { S()._hexApplier.RemoveHex(component); }

void ApplicableEffectManager::ForceApplyInfestate(IInfestater& caster, ApplicableEffectComponent& receiver, const InfestateEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeInfestated)) return;
    S()._infestateApplier.ApplyInfestate(caster, receiver, effect);
}

void ApplicableEffectManager::ApplyInfestate(IInfestater& caster, ApplicableEffectComponent& receiver, const InfestateEffect& effect) {
    if (!Steps::ReceiverHas(receiver, EntityContraint::CanBeInfestated) || !Steps::Roll(effect.Chance)) return;
    S()._infestateApplier.ApplyInfestate(caster, receiver, effect);
}

void ApplicableEffectManager::RemoveInfestate(ApplicableEffectComponent& component, InfestateInstance& infestate) {
    S()._infestateApplier.RemoveInfestate(component, &infestate);
}

void ApplicableEffectManager::RemoveInfestationsOf(const IInfestater& infestater) {
    for (ApplicableEffectComponent* c : S()._components) {
        for (InfestateInstance* i : c->Infestates) {
            // Ended at the next walk; the source is never called again.
            if (i->Infestater == &infestater) i->Infestater = nullptr;
        }
    }
}

// ---- cleansing and death

void ApplicableEffectManager::RemoveDebuffs(ApplicableEffectComponent& component) {
    const float now = Steps::Now();
    for (AttributeInstance* a : component.Attributes)
        if (a->Info.AdditiveModifier < 0.0f) a->EndTime = now;
    for (DoTInstance* d : component.Dots) d->EndTime = now;
    if (component.CurrentRoot != nullptr) component.CurrentRoot->EndTime = now;
    if (component.CurrentSlow != nullptr) component.CurrentSlow->EndTime = now;
    if (component.CurrentStun != nullptr) component.CurrentStun->EndTime = now;
    if (component.CurrentTaunt != nullptr) component.CurrentTaunt->EndTime = now;
    for (InfestateInstance* i : component.Infestates) i->EndTime = now;
}

void ApplicableEffectManager::RemoveAllApplicableEffect(ApplicableEffectComponent& component) {
    while (!component.Dots.empty()) S()._dotApplier.RemoveDot(component, component.Dots.back());
    while (!component.Hots.empty()) S()._hotApplier.RemoveHot(component, component.Hots.back());
    while (!component.Attributes.empty()) S()._attributeApplier.RemoveAttribute(component, component.Attributes.back());
    while (!component.Constraints.empty()) S()._constraintApplier.RemoveConstraint(component, component.Constraints.back());
    while (!component.Infestates.empty()) S()._infestateApplier.RemoveInfestate(component, component.Infestates.back());
    while (!component.Statuses.empty()) S()._statusApplier.RemoveStatusEffect(component, component.Statuses.back());
    S()._slowEffectApplier.RemoveSlow(component);
    S()._rootEffectApplier.RemoveRoot(component);
    S()._teamEffectApplier.RemoveTeamEffect(component);
    S()._stunApplier.RemoveStun(component);
    S()._tauntApplier.RemoveTaunt(component);
    S()._shieldApplier.RemoveShield(component);
    S()._protectorApplier.RemoveProtector(component);
    S()._hexApplier.RemoveHex(component);
    S()._defenseDebuffApplier.RemoveDefenseDebuff(component);
}

}  // namespace Corvane::Gameplay::Unit
