/*
 * Keeps the units that ask for healing in one collection, picks the best of them for a healer, and
 * applies heals and health losses. RegisterToHealIfNeeded moves a unit in or out as its health
 * share crosses its threshold, and Choose scores the entries a healer may help. The collection
 * exists between Setup and Release; outside that time nobody registers and nobody is chosen. Each
 * health change made here ends in AddHealth, which leaves dead units alone.
 */
#include "units/core/combat/AliveUtil.h"

#include <algorithm>
#include <limits>

#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

// The state is fetched from UnitContext on each call, so no reference to it is kept here.
AliveUtil::State& AliveUtil::S() { return UnitContext::StateOf<State>(); }

using Components::AliveEntityComponent;

namespace {

Components::StatusComponent* StatusOf(IEntity* entity) {
    return entity != nullptr ? entity->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent) : nullptr;
}

// A healer without a combatant component counts as attack power 0, which still goes through the
// multiplier.
float AttackPowerOf(IEntity& entity) {
    auto* combatant = entity.GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
    return combatant != nullptr ? combatant->AttackPower.CurrentValue : 0.0f;
}

}  // namespace

void AliveUtil::Setup() { S()._needingHeal = std::make_unique<Collections::CVCollection<AliveEntityComponent*>>(10); }

// Also valid without a Setup before it, and when called twice, since the collection is tested
// before it is cleared.
void AliveUtil::Release() {
    if (S()._needingHeal != nullptr) S()._needingHeal->Clear();
    S()._needingHeal.reset();
}

// A unit without a status component counts as not dead.
bool AliveUtil::IsDead(IEntity& entity) {
    auto* status = StatusOf(&entity);
    return status != nullptr && IsDead(*status);
}

bool AliveUtil::IsDead(const Components::StatusComponent& status) { return StatusUtil::HasStatus(status, EntityStatus::Dead); }

// The comparison is strict: with a threshold of 0.25, health 50 of 200 does not ask for healing
// and 49 does. The default value must not be zero, as it is the divisor.
bool AliveUtil::NeedsHeal(const AliveEntityComponent& alive) {
    return alive.Health.CurrentValue / alive.Health.DefaultValue < alive.RequestHealThreshold;
}

void AliveUtil::RegisterToHealIfNeeded(AliveEntityComponent& alive) {
    if (NeedsHeal(alive)) {
        RegisterForHeal(alive);
    } else if (alive.IsRegisterForHeal) {
        UnregisterForHeal(alive);
    }
}

void AliveUtil::RegisterForHeal(AliveEntityComponent& alive) {
    // The flag makes repeated calls do nothing, so the request dialog shows once per registration
    // and not on each health change.
    if (alive.IsRegisterForHeal || S()._needingHeal == nullptr || alive.Entity() == nullptr) return;
    S()._needingHeal->Add(alive.Entity()->Id(), &alive);
    alive.IsRegisterForHeal = true;
    if (IUnitPresentation::Current != nullptr) IUnitPresentation::Current->ShowDialog(UnitDialog::RequestHeal, *alive.Entity());
}

void AliveUtil::UnregisterForHeal(AliveEntityComponent& alive) {
    if (S()._needingHeal != nullptr && alive.Entity() != nullptr) S()._needingHeal->Remove(alive.Entity()->Id());
    // Cleared even when the collection is gone, so that the unit can register again later.
    alive.IsRegisterForHeal = false;
}

bool AliveUtil::CanHeal(const AliveEntityComponent& needingHeal, const Components::IUnitComponent& healer) {
    IEntity* needing = needingHeal.Entity();
    IEntity* healing = healer.Entity();
    // A unit never heals itself through this choice, and a side without an entity rules the pair
    // out.
    if (needing == nullptr || healing == nullptr || needing->Id() == healing->Id()) return false;
    auto* unit = needing->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    // A unit without a unit component is judged as team None.
    const Teams team = unit != nullptr ? unit->GetTeam() : Teams::None;
    return !TeamUtil::IsEnemy(healer.GetTeam(), team);
}

bool AliveUtil::HasAnyoneToHeal(const Components::IUnitComponent& unit) {
    if (S()._needingHeal == nullptr) return false;
    return S()._needingHeal->Any([&unit](AliveEntityComponent* entry) { return CanHeal(*entry, unit); });
}

// Higher is more urgent. Health 50 of 200 gives 150; a distance argument of 100 takes off 10, one
// current healer takes off 50, and a DeltaChange of -30 adds 30, which makes 120. Each healer
// already at work lowers the score, which spreads healers over the units.
float AliveUtil::CalculateHealingScore(float distance, const AliveEntityComponent& needingHeal) {
    const Attribute& health = needingHeal.Health;
    float score = (1.0f - health.CurrentValue / health.DefaultValue) * 200.0f - 0.1f * distance - 50.0f * static_cast<float>(needingHeal.CurrentHealers);
    if (health.DeltaChange < 0.0f) score -= health.DeltaChange;
    return score;
}

// Walks the registered units and keeps the highest score; on a tie the one met first stays.
// Returns null when no entry passes the team, position and distance tests.
AliveEntityComponent* AliveUtil::Choose(const Components::IUnitComponent& healer, Platform::Vector3 healerPosition, float maxSqrDistance) {
    if (S()._needingHeal == nullptr) return nullptr;
    AliveEntityComponent* chosen = nullptr;
    float best = -std::numeric_limits<float>::max();
    S()._needingHeal->ExecuteOnAll([&](AliveEntityComponent* entry) {
        if (!CanHeal(*entry, healer)) return;
        // CanHeal has already turned away entries without an entity, so it can be dereferenced
        // here.
        auto* world = entry->Entity()->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) return;
        const float d = (world->Transform->Position() - healerPosition).sqrMagnitude();
        if (d > maxSqrDistance) return;
        // The squared distance goes into the score: a unit 10 away loses 10 points, one 20 away
        // loses 40.
        const float score = CalculateHealingScore(d, *entry);
        if (chosen == nullptr || score > best) {
            chosen = entry;
            best = score;
        }
    });
    return chosen;
}

// The team argument is ignored; CanHeal takes the team from the healer.
AliveEntityComponent* AliveUtil::ChooseBestUnitToHeal(const Components::IUnitComponent& healer, Platform::Vector3 healerPosition, Teams) {
    return Choose(healer, healerPosition, std::numeric_limits<float>::max());
}

AliveEntityComponent* AliveUtil::ChooseBestUnitToHealWithinRange(const Components::IUnitComponent& healer, Platform::Vector3 healerPosition,
                                                                float healingRange, Teams) {
    // Choose compares squared distances, so a range of 5 is passed as 25, and a unit exactly at
    // the range still counts.
    return Choose(healer, healerPosition, healingRange * healingRange);
}

// The amount may be negative, which is how DoLifeSteal takes health away. Without an entity or an
// attribute component nothing happens.
void AliveUtil::AddHealth(AliveEntityComponent& toHeal, float amount) {
    IEntity* entity = toHeal.Entity();
    if (entity == nullptr) return;
    auto* status = StatusOf(entity);
    // Tested before the value is touched, otherwise a heal could raise the health of a unit that
    // keeps its Dead status.
    if (status != nullptr && IsDead(*status)) return;
    auto* attributes = entity->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    if (attributes == nullptr) return;
    AttributeUtil::AddAttributeCurrentValue(*attributes, AttributeType::Health, amount);
}

void AliveUtil::DoHeal(IEntity& healer, AliveEntityComponent& toHeal, float healAmmout) {
    // For a multiplayer unit the amount is applied as given, neither scaled by attack power nor
    // held at zero or above.
    if (healer.GetEntityKind() == EntityKind::MultiplayerUnit) {
        AddHealth(toHeal, healAmmout);
        return;
    }
    // With a multiplier of 1.5 an amount of 20 heals 30; a negative product becomes 0, so a heal
    // cannot hurt.
    AddHealth(toHeal, std::max(ValuesUtil::GetAttackPowerMultiplier(AttackPowerOf(healer)) * healAmmout, 0.0f));
}

void AliveUtil::MultiplayerDoHeal(IEntity&, AliveEntityComponent& toHeal, float healAmmout) { AddHealth(toHeal, healAmmout); }

void AliveUtil::DoUnscaledHeal(IEntity*, AliveEntityComponent& toHeal, float healAmmout) { AddHealth(toHeal, std::max(healAmmout, 0.0f)); }

void AliveUtil::DoLifeSteal(IEntity& stealer, AliveEntityComponent& toHeal, float stealAmmout) {
    // Takes health from toHeal: a multiplier of 1.5 and an amount of 20 add -30. Clamping before
    // the sign is turned keeps a negative product from healing. The stealer's own health is not
    // changed here.
    AddHealth(toHeal, -std::max(ValuesUtil::GetAttackPowerMultiplier(AttackPowerOf(stealer)) * stealAmmout, 0.0f));
}

// The list's entries must not be null; units without an alive component are skipped.
void AliveUtil::DoHealInUnits(const Collections::CVList<IEntity*>& units, Components::CombatantComponent& combatant, float healAmmount) {
    IEntity* healer = combatant.Entity();
    if (healer == nullptr) return;
    for (int i = 0; i < units.Count; ++i) {
        auto* alive = units[i]->GetEntityComponent<AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        if (alive != nullptr) DoHeal(*healer, *alive, healAmmount);
    }
}

// True means that allies were found, even if each was dead or had no health to change. False means
// a missing caster, result list or combatant, or an empty area.
bool AliveUtil::DoAreaHeal(HealInAreaWrapper& wrapper) {
    if (wrapper.CasterEntity == nullptr || wrapper.UnitsInAreaResult == nullptr || wrapper.Combatant == nullptr) return false;
    CombatUtil::GetAlliesInArea(*wrapper.CasterEntity, wrapper.AreaCenter, wrapper.Radius, *wrapper.UnitsInAreaResult, false);
    if (wrapper.UnitsInAreaResult->Data.Count == 0) return false;
    DoHealInUnits(wrapper.UnitsInAreaResult->Data, *wrapper.Combatant, wrapper.HealAmmount);
    // Emptied after use, so the caller's list keeps no pointers to these units.
    wrapper.UnitsInAreaResult->Data.Clear();
    return true;
}

}  // namespace Corvane::Gameplay::Unit
