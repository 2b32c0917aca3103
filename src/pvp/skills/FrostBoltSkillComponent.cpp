/*
 * Shoots a line forward from the caster and resolves its hits one check at a time. Apply stores
 * the starting point and fires; the collision checks then look around the projectile's position,
 * pick one enemy this line has not hit, and damage and slow it. The set of ids passed in carries
 * the memory from one check to the next, while the stored starting point decides when the burst is
 * shown.
 */
#include "pvp/skills/FrostBoltSkillComponent.h"

#include <utility>

#include "core/collections/CVHash.h"
#include "core/pools/scene/ScenePool.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void FrostBoltSkillComponent::SubBake(const MultiplayerModelInfo*) {
    BakeLines(2, 0);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(SlowEffect.Gfx.Gfx.Get(), SlowGfxBaked);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ExplosionEffect.Get(), 1);
    _baked = true;
}

// The base's release always runs, but the pooled effects are given back only if they were baked,
// and in the same numbers.
void FrostBoltSkillComponent::SubRelease() {
    LineShotBase::SubRelease();
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(SlowEffect.Gfx.Gfx.Get(), SlowGfxBaked);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ExplosionEffect.Get(), 1);
}

// The starting point is stored before the shot because the checks measure the distance flown from
// it.
void FrostBoltSkillComponent::Apply() {
    if (_casterTransform == nullptr) return;
    _startPos = ShotSource();
    Shoot(_casterTransform->Forward(), BasicDefinition.Attack.Range);
}

bool FrostBoltSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    // A line that does not tell its scale flies at the caster's, which it was shot with.
    const Platform::Vector3 scale = _casterTransform != nullptr ? _casterTransform->LocalScale() : Platform::Vector3::one;
    return CheckScaledLineCollision(projectilePosition, scale, hitByThisLine);
}

// Returns true only when an enemy was struck. With three enemies in the radius, three successive
// checks at that spot strike one each and a fourth returns false.
bool FrostBoltSkillComponent::CheckScaledLineCollision(Platform::Vector3 projectilePosition, Platform::Vector3 projectileScale,
                                                       Gameplay::Collections::CVHash& hitByThisLine) {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _combatant == nullptr || _attribute == nullptr) return false;
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, projectilePosition, BasicDefinition.Attack.Radius, *found);
    Platform::GameObject* burst = ExplosionEffect.Get();
    // Comes before the search for an enemy, so the burst does not depend on a hit. With a range of
    // 10, a check at 9.9 shows nothing and one at 10 shows it.
    if (burst != nullptr && Platform::Vector3::Distance(_startPos, projectilePosition) >= BasicDefinition.Attack.Range && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAt(*burst, projectilePosition, projectileScale, 1.0f);
    }
    IEntity* struck = nullptr;
    for (int i = 0; i < found->Data.Count && struck == nullptr; ++i) {
        if (!hitByThisLine.Contains(found->Data[i]->Id())) struck = found->Data[i];
    }
    // The chosen enemy is already held in its own pointer, so the shared result list can be
    // emptied here for both ways out.
    found->Data.Clear();
    if (struck == nullptr) return false;
    // Noted even if the enemy has no health component; otherwise it would be picked again at each
    // check and keep the others from their turn.
    hitByThisLine.Add(struck->Id());
    if (auto* alive = struck->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
        CombatUtil::DoDamage(*_combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition));
    }
    // The slow is decided apart from the damage: a unit that refuses debuffs is still hurt and
    // still counts as struck.
    if (MultiplayerUtils::CanApplyDebuff(struck)) {
        if (auto* effects = struck->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
            ApplicableEffectManager::ApplySlow(*effects, SlowEffect);
        }
    }
    return true;
}

void FrostBoltSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, SlowEffect.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
