/*
 * Fires line projectiles through a channelled cast and resolves their hits when the projectile
 * service calls back. SubStartSkillCast reads the attack speed once; ApplyTick spaces the shots by
 * it and SubEndSkillCast starts the cooldown with it. ApplyTick also stores the launch point from
 * which CheckLineCollision works out which way to shift the damage circle.
 */
#include "pvp/skills/BulletStormSkillComponent.h"

#include <cmath>
#include <utility>

#include "core/collections/CVHash.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Skills::SkillUtil;

void BulletStormSkillComponent::SubSetup() {
    _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr;
}

int BulletStormSkillComponent::LinesToBake() const {
    // No gap between shots would ask for lines without end: one line a tick is the most it can use.
    if (!(ProjectileInterval > 0.0f)) return std::max(TickDefinition.Quantity, 0);
    // The channel's length divided by the gap between shots, rounded up: 5 ticks of 0.5 s with a
    // gap of 1 s give 2.5, so 3 lines. A negative quantity ends as 0, and SubBake then asks for no
    // lines.
    return std::max(Platform::Mathf::CeilToInt(TickDefinition.Interval * static_cast<float>(TickDefinition.Quantity) / ProjectileInterval), 0);
}

void BulletStormSkillComponent::SubBake(const MultiplayerModelInfo*) {
    if (LinesToBake() > 0) Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Line, LineProjectile.Get(), LinesToBake());
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(OnHitGfx.Get(), 1);
    _baked = true;
}

void BulletStormSkillComponent::SubRelease() {
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // Reading the flag also clears it, so a second release, or one with no bake before it, takes
    // nothing out of the pool.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(OnHitGfx.Get(), 1);
    _projectileHolder = nullptr;
}

void BulletStormSkillComponent::SubStartSkillCast() {
    int level = 1;
    if (IEntity* owner = Entity()) {
        if (auto* unit = owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)) level = unit->GetLevel();
    }
    // Fixed for the whole cast, so a speed change during the channel counts only from the next
    // one. Without a unit component the level is 1, and without attributes the speed is 1.
    _attackSpeed = SafeAttackSpeed(_attribute != nullptr ? CombatUtil::GetCurrentAttackSpeed(*_attribute, level, _status) : 1.0f);
}

void BulletStormSkillComponent::SubEndSkillCast() {
    auto& parts = _eventlessSkillDataWrapper;
    SkillUtil::CancelEventlessSkillDataWrapper(parts);
    if (parts.SkillCaster == nullptr) return;
    SkillUtil::FinilizeSkillCast(*this, *parts.SkillCaster);
    if (parts.Combatant != nullptr) SkillUtil::UnregisterFromTargetDeath(*parts.Combatant, parts.OnTargetChangeDelegate);
    SkillUtil::StartSkillCooldown(*parts.SkillCaster, _attackSpeed, *this);
}

void BulletStormSkillComponent::ApplyTick() {
    if (_casterTransform == nullptr) return;
    Platform::Transform& caster = *_casterTransform;
    // Turning comes before the check for a due shot, so the caster also spins on ticks that shoot
    // nothing. Multiplying from the left turns it about the world's up axis, whatever its own
    // tilt.
    if (SpinAnglePerTick != 0.0f) caster.SetRotation(Platform::Quaternion::AngleAxis(SpinAnglePerTick, Platform::Vector3::up) * caster.Rotation());
    const float now = Platform::Time::time();
    if (now < _nextShotTime) return;
    Platform::GameObject* line = LineProjectile.Get();
    if (line != nullptr && Npc::INpcProjectiles::Current != nullptr) {
        const Platform::Vector3 at = caster.Position();
        _lastSource = Platform::Vector3(at.x, _projectileHolder != nullptr ? _projectileHolder->Position().y : at.y, at.z);
        Npc::INpcProjectiles::Current->LaunchLine(*line, *this, _lastSource, caster.Forward(), ProjectileTravelDistance, caster.LocalScale());
    }
    // Counted from this tick, not from when the shot fell due, so a late tick is not made up for.
    // An interval of 0.5 s at attack speed 2 gives 0.25 s before the random factor.
    _nextShotTime = now + ProjectileInterval / _attackSpeed * Gameplay::Wrappers::CVRandom::GlobalRandom().One();
}

bool BulletStormSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3) { return false; }

bool BulletStormSkillComponent::CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) {
    if (_combatant == nullptr || _attribute == nullptr) return false;
    // A line flies straight from where it was shot: its facing is the way from there.
    Platform::Vector3 heading = projectilePosition - _lastSource;
    heading.y = 0.0f;
    // At the source itself there is no direction, so the circle stays on the projectile. Otherwise
    // a heading of (3, 0, 4) with an offset of 2 shifts it by (1.2, 0, 1.6).
    const Platform::Vector3 ahead = heading.sqrMagnitude() > 0.0f ? heading.normalized() * ForwardOffset : Platform::Vector3{};
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    area.AreaCenter = projectilePosition + ahead;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition);
    area.WorldEntity = nullptr;
    return CombatUtil::DealDamageInRadiusExcept(area, hitByThisLine, OnHitGfx.Get(), attackSpeed);
}

}  // namespace Corvane::Multiplayer
