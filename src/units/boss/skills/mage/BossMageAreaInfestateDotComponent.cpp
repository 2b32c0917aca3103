/*
 * Places infestations around an aimed point and turns each one into damage over time. The work has
 * two legs: the apply event gathers the enemies in the circle and forces the infestation on them,
 * then Infestate is called back for a unit taken hold of and gives it a damage over time. The
 * second leg runs apart from the cast, so it relies on the boss and the definition still being
 * held, not on the aim or the animation.
 */
#include "units/boss/skills/mage/BossMageAreaInfestateDotComponent.h"

#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/queries/QueryResult.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

bool BossMageAreaInfestateDotComponent::Setup() {
    if (!TakeBoss()) return false;
    // Reach and circle grow with the boss, once per set-up of this boss's own copy.
    const float scale = BossScaleX();
    // At a scale of 1.5 a reach of 10 becomes 15 and a circle of 4 becomes 6. Both must be final
    // before SetupGaugeOrApproach receives them.
    Definition.CastRage *= scale;
    Definition.InitialInfestateRange *= scale;
    SetupBasicWrapper(true, true, false);
    SetupGaugeOrApproach(Definition.CastRage, Definition.InitialInfestateRange);
    SetupTargetWrapper(5);
    SetAttackSpeed();
    return true;
}

void BossMageAreaInfestateDotComponent::Cast() { StartPreCasterAndCast(true); }

void BossMageAreaInfestateDotComponent::OnPreCasterComplete() { PlayAimedBody(); }

void BossMageAreaInfestateDotComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        PlayCastGfxReparented();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        if (_preCaster != nullptr) InfestateAround(_preCaster->TargetCastVector());
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMageAreaInfestateDotComponent::InfestateAround(Platform::Vector3 aim) {
    Platform::Transform* t = _boss->GetTransform();
    // The query result is owned by the target wrapper and borrowed here, so it is filled, walked
    // and emptied within one call.
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (t == nullptr || found == nullptr) return;
    IBossSkillServices::Current().PlayPooledGfxAtPosition(Definition.ExplosionGfxId, aim, t->LocalScale(), _attackSpeed);
    // The centre takes the boss's height, which keeps the turn level: with the boss at (0, 2, 0)
    // and the aim at (3, 5, 4), the centre is (3, 2, 4) and the facing (3, 0, 4). The gfx above
    // keeps the aim's own height.
    const Platform::Vector3 centre{aim.x, t->Position().y, aim.z};
    const Platform::Vector3 facing = centre - t->Position();
    // An aim right on the boss gives a zero vector, which has no direction to look in; the boss
    // then keeps its rotation.
    if (facing.sqrMagnitude() > 0.0f) t->SetRotation(Platform::Quaternion::LookRotation(facing));
    CombatUtil::GetEnemiesInArea(*_boss, centre, Definition.InitialInfestateRange, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        auto* effects = unit != nullptr ? unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)
                                        : nullptr;
        // The skill passes itself along as the infestater, which is how Infestate gets called.
        // Units without an effect component are skipped.
        if (effects != nullptr) ApplicableEffectManager::ForceApplyInfestate(*this, *effects, Definition.InfestateEffect);
        // An infestation may end the level's fight and release this skill: nothing more to do then.
        if (_boss == nullptr) return;
    }
    // No entity pointers stay behind in the reused result once the circle is dealt with.
    found->Data.Clear();
}

void BossMageAreaInfestateDotComponent::Infestate(InfestateInstance& effect, Components::ApplicableEffectComponent& entity) {
    if (_boss == nullptr) return;
    // An infestation ending at 12.5 that takes hold at 10 leaves 2.5 seconds of damage, so a unit
    // reached late suffers for less time.
    const float left = effect.EndTime - Platform::Time::time();
    // The effects run on the game clock. An infestation with no time left would make a damage over time of no (or negative) length.
    if (!(left > 0.0f)) return;
    // The one effect record serves all units, so its duration is rewritten right before each use.
    Definition.DotEffectToInfestate.Duration = left;
    ApplicableEffectManager::ApplyDoT(_boss, entity, Definition.DotEffectToInfestate);
}

void BossMageAreaInfestateDotComponent::CancelCast() {
    // Infestations already placed go on spreading.
    CancelKeepingPlaced();
}

void BossMageAreaInfestateDotComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    IBossSkillServices::Current().AddGFXToBeBaked(Definition.ExplosionGfxId, 1);
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.InfestateEffect.Gfx, 5);
    IBossSkillServices::Current().AddEffectGfxToBeBaked(Definition.DotEffectToInfestate.Gfx, 5);
}

void BossMageAreaInfestateDotComponent::Release() {
    // The infestations point back at this skill and its effect record: they end with it.
    ApplicableEffectManager::RemoveInfestationsOf(*this);
    // This has to follow the removal above, which still needs the skill and its effect record in
    // place.
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
