/*
 * Supplies the behaviour boss skills get when no level services are installed, and which an
 * installed object inherits wherever it does not override. Pre-casters, carrying, walkable points
 * and clip events are forwarded to the unit core, while effects, gizmos, summons and weapons
 * answer with an empty value that callers can test. Skills reach all of it through Current, which
 * picks the installed object or a shared fallback. The only state held here is the player's input
 * point, kept separately by each services object.
 */
#include "units/boss/skills/IBossSkillServices.h"

#include "core/loop/JobManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/animation/Animator.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/IBossControllerServices.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/boss/skills/FindAndFollowTargetPreCaster.h"
#include "units/boss/skills/GizmoPreCaster.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/placeables/OrbHolder.h"
#include "units/core/movement/PathfindUtil.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<IBossSkillPreCaster> IBossSkillServices::CreateFindAndFollowPreCaster(Skills::IBossSkillComponent& skill,
                                                                                      std::function<void()> onComplete,
                                                                                      std::function<void()> onCancel, Bosses::Boss& boss,
                                                                                      float range, Skills::SkillCastPositionChooserType type) {
    // The pre-caster comes back set up but not started: the walk begins only when the caller calls
    // Start, and the caller owns it from here.
    auto preCaster = std::make_unique<FindAndFollowTargetPreCaster>();
    preCaster->Setup(skill, std::move(onComplete), std::move(onCancel), boss, range, type);
    return preCaster;
}
std::unique_ptr<IBossSkillPreCaster> IBossSkillServices::CreateGizmoPreCaster(Bosses::Boss& boss, std::function<void()> onComplete,
                                                                              GizmoType type, float range, float radius,
                                                                              bool createGizmoOnlyOnce) {
    // Held by unique_ptr so that its address stays the same when ownership passes to the caller;
    // the callback made in Setup points back at it.
    auto preCaster = std::make_unique<GizmoPreCaster>();
    preCaster->Setup(boss, std::move(onComplete), type, range, radius, createGizmoOnlyOnce);
    return preCaster;
}
bool IBossSkillServices::BakeSkillSettings(BasicBossSkillSettings& settings, Bosses::Boss& boss) {
    // The skill's events come from the boss's own clip of that name, at speed 1; a boss without the
    // clip keeps the events it has.
    if (settings.HasAnimation && boss.AnimationComponent.Animator != nullptr) {
        if (const auto* clip = boss.AnimationComponent.Animator->FindClip(settings.Animation.ClipName)) {
            Skills::SkillUtil::BakeAnimationEvents(settings.Animation, *clip, 1.0f);
        }
    }
    // Also true when there is no animation, animator or matching clip, so a skill without clip
    // events is still accepted.
    return true;
}
void IBossSkillServices::AddGFXToBeBaked(int, int) {}
void IBossSkillServices::AddGfxTemplateToBeBaked(Platform::GameObject&, int) {}
void IBossSkillServices::AddEffectGfxToBeBaked(const ReparentedGFX& effectGfx, int quantity) {
    // An effect without a visual is skipped. The call goes through the virtual method, so a
    // services object that overrides only the template version also receives these effects.
    if (Platform::GameObject* gfx = effectGfx.Gfx.Get()) AddGfxTemplateToBeBaked(*gfx, quantity);
}
Platform::GameObject* IBossSkillServices::EffectTemplate(const std::string&, const std::string&) { return nullptr; }
void IBossSkillServices::BakeSkillAnimation(const std::string& animationName, Skills::SkillAnimation& animation,
                                            const Bosses::BossType& type, std::weak_ptr<const int> lifetime) {
    // Without a job manager the animation is left as it was.
    if (Jobs::JobManager::Instance() == nullptr) return;
    Skills::SkillUtil::BakeAnimation(animationName, animation, type, false, std::move(lifetime));
}
// False tells the caller that no cast effect was queued.
bool IBossSkillServices::AddCastGfxToBeBaked(const std::string&, const std::string&, int, int) { return false; }
void IBossSkillServices::AddSoundGroupToBeBaked(const std::string&, const Bosses::BossType&) {}
// The empty use has Instance 0 and so tests false; handing it later to StopGfx or MoveGfx does
// nothing here.
GfxUse IBossSkillServices::PlayPooledGfxAt(int, const Platform::Transform&, Platform::Vector3, float) { return {}; }
GfxUse IBossSkillServices::PlayPooledGfxAtPosition(int, Platform::Vector3, Platform::Vector3, float) { return {}; }
GfxUse IBossSkillServices::PlayPooledGfxAndReparent(int, Platform::Transform&, float) { return {}; }
void IBossSkillServices::StopGfx(const GfxUse&, bool) {}
void IBossSkillServices::MoveGfx(const GfxUse&, Platform::Vector3) {}
GfxUse IBossSkillServices::PlayPooledLineGfxAtPosition(int, Platform::Vector3, Platform::Vector3, float, float, Platform::Vector3, float) {
    return {};
}

int IBossSkillServices::CreateFillingGaugeGizmo(Teams, Platform::Vector3, float, float) { return 0; }
void IBossSkillServices::CancelGizmo(int) {}
Platform::Vector3 IBossSkillServices::GetNearestWalkablePosition(Platform::Vector3 position) {
    // Before pathfinding is set up the point is returned unchanged, with no check that it can be
    // walked on.
    return Movement::PathfindUtil::IsSetUp() ? Movement::PathfindUtil::GetNearstPosition(position) : position;
}
Platform::Vector3 IBossSkillServices::GetMaxPointAtStraightLine(Platform::Vector3 from, Platform::Vector3 direction, float distance) {
    // Without pathfinding nothing shortens the line: from (1, 0, 2) along (0, 0, 1) for 5 gives
    // (1, 0, 7). The direction must have unit length for the distance to hold.
    return Movement::PathfindUtil::IsSetUp() ? Movement::PathfindUtil::GetMaxPointAtStraightLine(from, direction, distance) : from + direction * distance;
}
bool IBossSkillServices::IsRankedLevel() { return false; }
bool IBossSkillServices::IsCarrying(Bosses::Boss& boss) { return CarrierUtil::IsCarrying(boss.CarrierComponent); }
bool IBossSkillServices::CanCarryEntity(Bosses::Boss& boss, IEntity& entity) {
    // A boss carries one unit at a time, so a boss already carrying is refused before the entity
    // itself is looked at.
    return !CarrierUtil::IsCarrying(boss.CarrierComponent) && CarrierUtil::CanCarryEntity(boss.CarrierComponent, entity);
}
void IBossSkillServices::CarryUnit(Bosses::Boss& boss, IEntity&) {
    // The carry skill of the boss walks up to the unit (now its forced target) and lifts it.
    for (Skills::IBossSkillComponent* skill : boss.SkillCasterComponent.Skills) {
        // The carry skill is found by its active skill id, and the first match is cast. When no
        // skill matches, nothing is cast and the caller is not told.
        if (skill->GetDefinition()->ActiveSkillId != boss.CarrierComponent.CarrySkillId) continue;
        skill->Cast();
        return;
    }
}
void IBossSkillServices::StartCarryingEntity(Bosses::Boss& boss, IEntity& entity) { CarrierUtil::StartCarryingEntity(boss.CarrierComponent, entity); }
void IBossSkillServices::StopCarryingEntity(Bosses::Boss& boss, Platform::Vector3 target) {
    CarrierUtil::StopCarryingEntity(boss.CarrierComponent, target);
}
// The target is set before the carry ends, and either branch replaces just one of the two kinds of
// target. StopCarryingEntity is virtual, so an installed object's own way of ending the carry is
// used here too.
void IBossSkillServices::ThrowUnit(Bosses::Boss& boss, IEntity& target, bool setAsForcedTarget) {
    if (setAsForcedTarget) {
        CombatUtil::SetForcedTarget(boss.CombatantComponent, &target);
    } else {
        CombatUtil::SetCurrentTarget(boss.CombatantComponent, &target);
    }
    StopCarryingEntity(boss, Platform::Vector3::zero);
    Bosses::IBossControllerServices::Current().HideInputMarker();
}
int IBossSkillServices::ThrowSkillId(Bosses::Boss& boss) { return boss.CarrierComponent.ThrowSkillId; }
Entity* IBossSkillServices::SummonAtPosition(const BossSummonSpawnConfig&, Platform::Vector3, Platform::Quaternion) { return nullptr; }
void IBossSkillServices::SetToExpire(float, Components::IUnitComponent&, IEntity&) {}
bool IBossSkillServices::PlaceBaitTotem(int, Platform::Vector3, Components::CombatantComponent&, float, float) { return false; }
void IBossSkillServices::AddBaitTotemToBeBaked(int, int) {}
void IBossSkillServices::AddEntityToBeBaked(const std::string&, int) {}
// Reads back the last point stored through the same object, or the zero vector before the first.
// Installing another services object does not carry the point over.
Platform::Vector3 IBossSkillServices::PlayerInputPosition() { return _playerInput; }
void IBossSkillServices::SetPlayerInputPosition(Platform::Vector3 position) { _playerInput = position; }
Placeables::OrbHolder* IBossSkillServices::UseOrbHolder(int orbId) {
    // Either step can come up empty: no pools for orb holders at all, or none for this id. Both
    // give null, which the caller must check before setting the holder up.
    auto* table = Pool::Scene::ScenePool::Pools<Placeables::OrbHolder>();
    auto* pool = table != nullptr ? table->Item(orbId, nullptr) : nullptr;
    return pool != nullptr ? pool->UseInstance() : nullptr;
}

void IBossSkillServices::HideWeaponsInstant(Bosses::Boss&) {}
void IBossSkillServices::ShowWeaponsInstant(Bosses::Boss&) {}
Platform::Transform* IBossSkillServices::RightHandDummy(Bosses::Boss&) { return nullptr; }
Platform::GameObject* IBossSkillServices::CreateWeaponCopy(int, Bosses::Boss&) { return nullptr; }
void IBossSkillServices::AddBombToBeBaked(int, int) {}
void IBossSkillServices::AddOrbHolderToBeBaked(int, int) {}

IBossSkillServices& IBossSkillServices::Current() {
    // Built once, on the first call, and shared from then on, so callers always get a usable
    // reference. The slot is read again on each call, so installing null brings this fallback
    // back; a reference kept from earlier does not follow such a change.
    static IBossSkillServices none;
    return _installed != nullptr ? *_installed : none;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
