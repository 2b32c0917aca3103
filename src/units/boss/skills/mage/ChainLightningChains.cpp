/*
 * Runs chain lightnings as pooled instances that step from unit to unit over time. Setup lends the
 * boss, the definition and a query result; Start makes the first leap at once, and Update, called
 * with the same clock, makes the later ones when they fall due. Both end up in JumpFromEntity,
 * which picks the units, draws the lines, deals the damage and records each hit. That record
 * decides who can still be hit and when the chain is over, and an ended chain goes back to the
 * pool.
 */
#include "units/boss/skills/mage/ChainLightningChains.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/boss/skills/mage/MageSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Keeps plain pointers to all three arguments, so they must outlive this object's use or be
// dropped by Release first. Chains still running from an earlier Setup are discarded.
void ChainLightningChains::Setup(Bosses::Boss& boss, const BossMageChainLightningDefinition& definition,
                                 Queries::QueryResult<IEntity*>& result) {
    _boss = &boss;
    _definition = &definition;
    _result = &result;
    _instances.clear();
    _instances.reserve(5);
    _instancePool.clear();
    for (int i = 0; i < WarmChains; ++i) _instancePool.push_back(std::make_unique<ChainLightningInstance>());
}

// The null boss left here is what makes Start and Update return false until the next Setup.
void ChainLightningChains::Release() {
    _instances.clear();
    _instancePool.clear();
    _boss = nullptr;
    _definition = nullptr;
    _result = nullptr;
    _attackSpeed = 1.0f;
}

// The first volley counts towards the limit too: with AlltimeMaxJumps 6 and 4 units hit from the
// boss, 2 hits remain.
bool ChainLightningChains::Ended(const ChainLightningInstance& chain) const {
    return chain.VisitedEntities.Count() >= _definition->AlltimeMaxJumps || chain.CurrentEntities.empty();
}

bool ChainLightningChains::Start(float now) {
    if (_boss == nullptr) return false;
    std::unique_ptr<ChainLightningInstance> chain;
    if (_instancePool.empty()) {
        chain = std::make_unique<ChainLightningInstance>();
    } else {
        chain = std::move(_instancePool.back());
        _instancePool.pop_back();
    }
    // The first leap happens now, so this times the second: at now 10, JumpInterval 0.5 and attack
    // speed 2 it is due at 10.25.
    chain->NextJumpTime = now + _definition->JumpInterval / _attackSpeed;
    JumpFromEntity(_boss->WorldEntityComponent, *chain, _definition->DamageSettings.AttackRange, _definition->MaxInitialLightningCount);
    // The chain joins the list before the end check because Free works by index in that list.
    _instances.push_back(std::move(chain));
    if (Ended(*_instances.back())) {
        Free(_instances.size() - 1);
        return false;
    }
    return true;
}

bool ChainLightningChains::Update(float now) {
    if (_boss == nullptr) return false;
    // Walks backwards because Free erases entry i, which shifts only the entries already handled.
    for (std::size_t i = _instances.size(); i-- > 0;) {
        ChainLightningInstance& chain = *_instances[i];
        if (now < chain.NextJumpTime) continue;
        // A chain that has run out of units to leap from would otherwise be kept for ever.
        if (Jump(chain) || chain.CurrentEntities.empty()) {
            Free(i);
        } else {
            // Counted from now and not from the missed due time, so a long frame gives one
            // generation of leaps, with no catching up.
            chain.NextJumpTime = now + _definition->JumpInterval / _attackSpeed;
        }
    }
    return !_instances.empty();
}

// Makes one generation of leaps and returns true once the hit limit is reached. Each source is
// removed before it leaps and new links go to the end, behind the falling index, so units reached
// in this pass wait for the next one: [A, B] becomes [A, C] after B leaps to C, then [C, D] after
// A leaps to D.
bool ChainLightningChains::Jump(ChainLightningInstance& chain) {
    for (std::size_t index = chain.CurrentEntities.size(); index-- > 0;) {
        // Copied, because the erase below would invalidate a reference into the vector.
        const Link link = chain.CurrentEntities[index];
        chain.CurrentEntities.erase(chain.CurrentEntities.begin() + static_cast<std::ptrdiff_t>(index));
        Components::WorldEntityComponent* source = link.World.Get();
        // Gone, or back in its pool as another unit: nothing to leap from.
        if (source == nullptr || source->Entity() == nullptr || source->Entity()->Id() != link.EntityId) continue;
        JumpFromEntity(*source, chain, _definition->JumpRange, 1);
        if (chain.VisitedEntities.Count() >= _definition->AlltimeMaxJumps) return true;
    }
    return false;
}

// Hits up to maxJump units around the source that the chain has not visited, in the order the
// query lists them. A source without an entity or a shooting point hits nobody.
void ChainLightningChains::JumpFromEntity(Components::WorldEntityComponent& source, ChainLightningInstance& chain, float range, int maxJump) {
    IEntity* sourceEntity = source.Entity();
    if (sourceEntity == nullptr || maxJump <= 0) return;
    const Platform::Transform* origin = MageSkillUtil::ProjectileHolder(*sourceEntity);
    if (origin == nullptr) return;
    const Platform::Vector3 from = origin->Position();
    CombatUtil::GetEnemiesInArea(*_boss, from, range, *_result);
    auto& services = IBossSkillServices::Current();
    const Platform::Vector3 scale = _boss->GetTransform() != nullptr ? _boss->GetTransform()->LocalScale() : Platform::Vector3(1, 1, 1);
    int hit = 0;
    for (int i = 0; i < _result->Data.Count && hit < maxJump; ++i) {
        IEntity* unit = _result->Data[i];
        if (unit == nullptr || chain.VisitedEntities.Contains(unit->Id())) continue;
        auto* alive = unit->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        auto* world = unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (alive == nullptr || world == nullptr) continue;
        const Platform::Transform* aim = MageSkillUtil::TransformToShootAt(*unit);
        // Without an aim point the line ends where it starts, but the hit still counts.
        const Platform::Vector3 to = aim != nullptr ? aim->Position() : from;
        services.PlayPooledLineGfxAtPosition(_definition->LightningId, from, to, _definition->StartWidth, _definition->EndWidth, scale, _attackSpeed);
        // A copy for this hit, so the damage and source set below leave the shared definition
        // unchanged.
        DamageOptions options = _definition->DamageSettings.DamageOptions;
        options.Damage = _definition->DamageSettings.Damage;
        options.DamageSource = from;
        chain.VisitedEntities.Add(unit->Id());
        chain.CurrentEntities.push_back({Placeables::UnitPart<Components::WorldEntityComponent>(world), unit->Id()});
        ++hit;
        // The hit may fire the boss's other trinkets; it comes last so nothing here depends on them.
        CombatUtil::DoDamage(_boss->CombatantComponent, *alive, options);
    }
    // The query result is shared, so no units are left in it for its next user.
    _result->Data.Clear();
}

// Moves the chain out before erasing its slot, since the erase would otherwise destroy it. Both
// lists are emptied so that a reused chain can hit every unit again; NextJumpTime may stay, as
// Start overwrites it.
void ChainLightningChains::Free(std::size_t index) {
    std::unique_ptr<ChainLightningInstance> chain = std::move(_instances[index]);
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
    chain->CurrentEntities.clear();
    chain->VisitedEntities.Clear();
    _instancePool.push_back(std::move(chain));
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
