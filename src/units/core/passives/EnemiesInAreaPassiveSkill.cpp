/*
 * Keeps attribute changes, and a visual if one is set, on the enemies within a radius of its
 * owner. Setup joins the frame loop; OnUpdate then queries the area at intervals, first undoing
 * the change on enemies that left and then applying it to those that came in. Each affected enemy
 * is remembered with the exact amounts added, so that the same amounts can be taken back. The
 * buffers for those amounts go back and forth between the affected list and a spare list, which
 * spares the steady state allocations.
 */
#include "units/core/passives/EnemiesInAreaPassiveSkill.h"

#include "core/loop/GameLoopManager.h"
#include "units/core/Entity.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

using GameLoop::GameLoopManager;

EnemiesInAreaPassiveSkill::EnemiesInAreaPassiveSkill(IEntity& entity, EnemiesInAreaPassiveSkillHolder holder)
    : _entity(&entity), _holder(std::move(holder)) {
    auto* engineObject = dynamic_cast<Entity*>(&entity);
    _weakEntity = Platform::ObjectRef<Entity>(engineObject);
    // Tells an owner that was never an engine object from one that has been destroyed: the weak
    // reference is null for both, and only the second must stop OnUpdate.
    _ownerIsEngineObject = engineObject != nullptr;
    // Room for the enemies an aura usually holds at once, so that a steady frame allocates nothing.
    constexpr std::size_t usualEnemies = 5;
    _affectedEnemies.reserve(usualEnemies);
    _spareAdded.resize(usualEnemies);
    // Sized for one amount per parameter, so that the assign in AddAttributes fits without
    // allocating.
    for (auto& spare : _spareAdded) spare.reserve(_holder.AttributeParameters.size());
}

EnemiesInAreaPassiveSkill::~EnemiesInAreaPassiveSkill() {
    // The frame loop must never call a skill that is gone.
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
}

bool EnemiesInAreaPassiveSkill::Setup() {
    // The guard keeps a repeated Setup from registering the skill twice with the frame loop.
    if (!_registeredOnUpdate) GameLoopManager::RegisterUpdate(this);
    _worldComponent = _entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    _statusComponent = _entity->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent);
    _damageInAreaResult.Data.Clear();
    // Room for as many units as the world lets in at once: the first query sizes the list for the
    // units alive then, and a unit that joins later (a summon, a clone) would grow it mid-fight.
    const int limit = UnitRegister::EnemiesCountLimit();
    // The capacity is only ever raised here, never cut down to the limit.
    if (_damageInAreaResult.Data.Capacity() < limit) _damageInAreaResult.Data.SetCapacity(limit);
    _affectedEnemies.clear();
    return _holder.Action == PassiveSkillAction::IncreaseAttribute;
}

// Without a world component, a later OnUpdate returns before it queries the area.
void EnemiesInAreaPassiveSkill::Release() {
    if (_registeredOnUpdate) GameLoopManager::UnregisterUpdate(this);
    _damageInAreaResult.Data.Clear();
    _affectedEnemies.clear();
    _worldComponent = nullptr;
    _statusComponent = nullptr;
}

void EnemiesInAreaPassiveSkill::AddAttributes(IEntity& enemy, std::vector<float>& added) const {
    // Overwrites whatever a reused buffer held and keeps one slot per parameter, in the same
    // order. Slots that are skipped stay 0, so taking them back changes nothing: with a second
    // parameter of None the result may be 15 and 0.
    added.assign(_holder.AttributeParameters.size(), 0.0f);
    auto* attributes = enemy.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    if (attributes == nullptr) return;
    for (std::size_t i = 0; i < _holder.AttributeParameters.size(); ++i) {
        const PassiveSkillParameters& parameter = _holder.AttributeParameters[i];
        if (parameter.ValueAttribute == AttributeType::None) continue;
        // Scaled with the enemy passed in, not the owner, so two enemies in the same area can
        // receive different amounts.
        added[i] = PassiveSkillUtil::GetScaledParameterValue(parameter, enemy, _holder.SkillLevel, _holder.SkillRank);
        AttributeUtil::AddAttributeModifierValue(*attributes, parameter.ValueAttribute, added[i]);
    }
}

void EnemiesInAreaPassiveSkill::TakeBackAttributes(IEntity& enemy, const std::vector<float>& added) const {
    auto* attributes = enemy.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    if (attributes == nullptr) return;
    // The amount added, not one scaled anew: the enemy's attack may have changed meanwhile, and taking
    // back another amount would leave its attribute drifting.
    for (std::size_t i = 0; i < _holder.AttributeParameters.size() && i < added.size(); ++i) {
        const PassiveSkillParameters& parameter = _holder.AttributeParameters[i];
        if (parameter.ValueAttribute == AttributeType::None) continue;
        AttributeUtil::AddAttributeModifierValue(*attributes, parameter.ValueAttribute, -added[i]);
    }
}

// Compares ids, as IsAffected does, so both lists are matched by the same key.
bool EnemiesInAreaPassiveSkill::InResult(int enemyId) const {
    for (int i = 0; i < _damageInAreaResult.Data.Count; ++i) {
        if (_damageInAreaResult.Data[i]->Id() == enemyId) return true;
    }
    return false;
}

bool EnemiesInAreaPassiveSkill::IsAffected(int enemyId) const {
    for (const AffectedEnemy& affected : _affectedEnemies) {
        if (affected.EnemyId == enemyId) return true;
    }
    return false;
}

void EnemiesInAreaPassiveSkill::OnUpdate() {
    // An owner that is gone asks nothing more of the grid.
    if (_ownerIsEngineObject && _weakEntity.Get() == nullptr) return;
    if (_worldComponent == nullptr || _worldComponent->Transform == nullptr) return;
    if (_statusComponent != nullptr && StatusUtil::HasStatus(*_statusComponent, EntityStatus::Paused)) return;
    // The early returns leave this frame number alone, so a check that came due during a pause
    // runs on the first frame after it. Until then the affected enemies keep their changes.
    if (GameLoopManager::FrameCount() < _frameToCheckEnemies) return;

    _damageInAreaResult.Data.Clear();
    CombatUtil::GetEnemiesInArea(*_entity, _worldComponent->Transform->Position(), _holder.Radius, _damageInAreaResult);

    // Walks backwards, so that erasing an entry shifts only those already visited. Enemies that
    // left are handled before new ones, which lets the loop below reuse their buffers.
    for (int i = static_cast<int>(_affectedEnemies.size()) - 1; i >= 0; --i) {
        AffectedEnemy& affected = _affectedEnemies[static_cast<std::size_t>(i)];
        Entity* enemy = affected.Enemy.Get();
        if (enemy != nullptr && InResult(affected.EnemyId)) continue;
        // A destroyed enemy has no attributes left to restore, but its visual still has to be
        // stopped, so the two steps are tested separately.
        if (enemy != nullptr) TakeBackAttributes(*enemy, affected.Added);
        if (affected.GfxInstance != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(affected.GfxInstance, false);
        // The buffer is moved out before the erase, which ends the life of the entry it belongs
        // to.
        _spareAdded.push_back(std::move(affected.Added));
        _affectedEnemies.erase(_affectedEnemies.begin() + i);
    }

    for (int i = 0; i < _damageInAreaResult.Data.Count; ++i) {
        IEntity* found = _damageInAreaResult.Data[i];
        Entity* enemy = found != nullptr ? found->AsEntity() : nullptr;
        // Only units the engine owns can be held across frames.
        if (enemy == nullptr || IsAffected(enemy->Id())) continue;
        std::vector<float> added;
        // With more enemies than spare buffers, the new one starts empty and allocates; it joins
        // the spares when its enemy leaves, so the pool grows to the largest number held.
        if (!_spareAdded.empty()) {
            added = std::move(_spareAdded.back());
            _spareAdded.pop_back();
        }
        AddAttributes(*enemy, added);
        // 0 stands for no visual, and the leaving step above does not try to stop it. The
        // attribute change does not depend on a visual being shown.
        int gfx = 0;
        Platform::GameObject* gfxTemplate = _holder.TargetGfx.Gfx.Get();
        auto* world = enemy->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (gfxTemplate != nullptr && IEffectVisuals::Current != nullptr && world != nullptr && world->Transform != nullptr) {
            gfx = IEffectVisuals::Current->PlayAttached(*gfxTemplate, *world->Transform, 1.0f);
        }
        // The weak reference notices when the enemy is destroyed, and the id is stored beside it
        // so that lookups need not reach the enemy.
        _affectedEnemies.push_back(AffectedEnemy{Platform::ObjectRef<Entity>(enemy), enemy->Id(), gfx, std::move(added)});
    }

    // The results are raw pointers, good for this check only, so none are kept until the next one.
    _damageInAreaResult.Data.Clear();
    // Counted from the frame of this check: one made at frame 100 allows the next at 100 plus the
    // interval.
    _frameToCheckEnemies = GameLoopManager::FrameCount() + FrameCheckInterval;
}

}  // namespace Corvane::Gameplay::Unit::Passives
