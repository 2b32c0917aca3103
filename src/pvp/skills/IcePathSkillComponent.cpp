/*
 * Throws one line projectile along the caster's facing and deals its damage and stun when the
 * projectile service calls back with a position. Apply only launches: it hands this skill to the
 * service, and CheckLineCollision does the striking while the line flies. The current target
 * merely gates the cast, since the direction is read from the caster's transform when Apply runs.
 * What the bake adds to the effect pool is given back on release.
 */
#include "pvp/skills/IcePathSkillComponent.h"

#include <utility>

#include "core/collections/CVHash.h"
#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void IcePathSkillComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
}

void IcePathSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Line, Projectile.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(StunEffect.Gfx.Gfx.Get(), 1);
    _baked = true;
}

void IcePathSkillComponent::SubRelease() {
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // The exchange reads and clears the flag in one step, so a second release, or the release of a
    // copy that was never baked, takes nothing from the pool.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(StunEffect.Gfx.Gfx.Get(), 1);
    _projectileHolder = nullptr;
    _targetTransform.Reset();
}

void IcePathSkillComponent::SubStartSkillCast() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    _targetTransform = Platform::ObjectRef<Platform::Transform>(Npc::NpcSkillUtil::TransformToShootAt(*target));
}

void IcePathSkillComponent::Apply() {
    Platform::GameObject* line = Projectile.Get();
    // Without a template, a caster transform or a projectile service, Apply launches nothing.
    if (line == nullptr || _casterTransform == nullptr || Npc::INpcProjectiles::Current == nullptr) return;
    const Platform::Vector3 from = _projectileHolder != nullptr ? _projectileHolder->Position() : _casterTransform->Position();
    // The reach is the authored range plus ExtraRange: a Range of 8 launches a line of 11. It
    // starts at the projectile holder if the unit has one, otherwise at the caster's own position.
    Npc::INpcProjectiles::Current->LaunchLine(*line, *this, from, _casterTransform->Forward(), BasicDefinition.Attack.Range + ExtraRange,
                                              _casterTransform->LocalScale());
}

bool IcePathSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3) { return false; }

bool IcePathSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _attribute == nullptr || _combatant == nullptr) return false;
    // The result list belongs to the skill and is reused by each call, so it is emptied before the
    // query, to walk no leftovers, and again after the loop, to keep no entity pointers.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, projectilePosition, BasicDefinition.Attack.Radius, *found);
    const DamageOptions hit = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* enemy = found->Data[i];
        // Search areas of successive positions can overlap. If unit 7 is found at two of them, the
        // first call strikes it and adds 7, and the second skips it here.
        if (hitByThisLine.Contains(enemy->Id())) continue;
        // An attack with zero damage skips only the damage call; the enemy can still be stunned
        // below.
        if (BasicDefinition.Attack.Damage > 0.0f) {
            if (auto* alive = enemy->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
                CombatUtil::DoDamage(*_combatant, *alive, hit);
            }
        }
        auto* effects = enemy->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        if (effects != nullptr && effects->CurrentStun == nullptr && MultiplayerUtils::CanApplyDebuff(enemy)) {
            ApplicableEffectManager::ApplyStun(*effects, StunEffect);
        }
        // Recorded whether or not damage or stun went through, so an enemy that could not be
        // stunned now is not tried again by the same line.
        hitByThisLine.Add(enemy->Id());
    }
    found->Data.Clear();
    // The ice never stops on a hit: it ends at the end of its range.
    return false;
}

void IcePathSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, StunEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
