/*
 * Gives line-shooting skills their baking, launching and hit handling. A derived skill calls
 * BakeLines in its bake and Shoot in its cast, then passes the positions it is called back with to
 * Pierce, along with that line's set of struck units. SubSetup looks up the launch point, and
 * SubRelease returns the baked hit effects.
 */
#include "pvp/skills/LineShotBase.h"

#include "core/collections/CVHash.h"
#include "core/pools/scene/ScenePool.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/skills/NpcSkillUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void LineShotBase::SubSetup() { _projectileHolder = Entity() != nullptr ? Npc::NpcSkillUtil::ProjectileHolder(*Entity()) : nullptr; }

void LineShotBase::SubRelease() {
    Npc::INpcProjectiles::ForgetIfAny(*this);
    // Returns the effect and count recorded by the bake, not the current OnHitGfx, so a later
    // change of that public field cannot unbalance the pool.
    if (_bakedEffects > 0) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(_bakedEffect.Get(), _bakedEffects);
    _bakedEffect.Reset();
    _bakedEffects = 0;
    _projectileHolder = nullptr;
}

void LineShotBase::BakeLines(int lines, int hitEffects) {
    // A count of zero skips baking the template, but the skill is still prepared with the
    // projectile service.
    if (lines > 0) Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Line, LineProjectile.Get(), lines);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Platform::GameObject* effect = OnHitGfx.Get();
    if (effect == nullptr || hitEffects <= 0) return;
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(effect, hitEffects);
    _bakedEffect = Platform::ObjectRef<Platform::GameObject>(effect);
    // Only the latest bake is recorded, so each bake with a hit effect needs its release before
    // the next.
    _bakedEffects = hitEffects;
}

Platform::Vector3 LineShotBase::ShotSource() const {
    if (_projectileHolder != nullptr) return _projectileHolder->Position();
    // Shoot checks the caster transform first, so it never launches from this zero fallback.
    return _casterTransform != nullptr ? _casterTransform->Position() : Platform::Vector3{};
}

void LineShotBase::Shoot(Platform::Vector3 direction, float range) {
    Platform::GameObject* line = LineProjectile.Get();
    if (line == nullptr || _casterTransform == nullptr || Npc::INpcProjectiles::Current == nullptr) return;
    Npc::INpcProjectiles::Current->LaunchLine(*line, *this, ShotSource(), direction, range, _casterTransform->LocalScale());
}

bool LineShotBase::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3) { return false; }

bool LineShotBase::Pierce(Platform::Vector3 centre, Platform::Vector3 source, Gameplay::Collections::CVHash& hitByThisLine) {
    if (_combatant == nullptr || _attribute == nullptr) return false;
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    area.AreaCenter = centre;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    // The centre decides who is struck, while the source is where the hit is said to come from;
    // the two may differ.
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, source);
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    // Skips units already in the line's set; the result goes back to the caller as the answer to
    // the collision check.
    return CombatUtil::DealDamageInRadiusExcept(area, hitByThisLine, OnHitGfx.Get(), attackSpeed);
}

}  // namespace Corvane::Multiplayer
