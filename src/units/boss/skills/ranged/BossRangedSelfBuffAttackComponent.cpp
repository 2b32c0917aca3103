/*
 * Puts a boss's own effects on it when the animation reaches its apply event, with one template
 * serving both the plain and the healing kind. Cast sends an AI boss through the pre-caster and
 * any other straight to InnerCast, which starts the animation; OnAnimationEvent then does the
 * rest. Base members are reached through this-> because the base depends on D, and an unqualified
 * name would not be looked up there.
 */
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackComponent.h"

#include <type_traits>

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/skills/SkillEventsIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;

template <class D, int BaseId>
bool BossRangedSelfBuffComponentOf<D, BaseId>::Setup() {
    if (!this->TakeBoss()) return false;
    this->SetupBasicWrapper(true, true, false);
    // The follow distance is the boss's own diameter, not a range taken from the definition.
    if (this->_bossType.Controller == Bosses::BossController::AI) this->SetupFindAndFollow(this->_boss->WorldEntityComponent.Diameter, true);
    this->SetAttackSpeed();
    return true;
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::Cast() {
    if (this->_boss == nullptr) return;
    if (this->_bossType.Controller == Bosses::BossController::AI) {
        if (this->_preCaster != nullptr) this->_preCaster->Start();
        return;
    }
    InnerCast();
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::InnerCast() {
    this->StartCast();
    this->PlayAnimatedBody();
    this->_cancelationType = BossSkillCancelationType::Nothing;
    this->PlayOnCastCameraEffects();
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::OnAnimationEvent(int eventId) {
    Bosses::Boss& boss = *this->_boss;
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        this->PlayCastGfxAtBoss();
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        this->PlayOnApplyCameraEffects();
        for (const AttributeEffect& effect : this->Definition.AttributeEffects) {
            ApplicableEffectManager::ApplyAttributeEffect(&boss, boss.ApplicableEffectComponent, effect);
        }
        // Only the healing definition needs a HotEffect: in the other instantiation this branch is
        // discarded at compile time, whereas a plain if would require the member to exist.
        if constexpr (std::is_same_v<D, BossRangedHotSelfBuffAttackDefinition>) {
            ApplicableEffectManager::ApplyHot(&boss, boss.ApplicableEffectComponent, this->Definition.HotEffect);
        }
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        this->_cancelationType = BossSkillCancelationType::Anything;
    }
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::CancelCast() {
    if (this->_boss == nullptr) return;
    this->CancelPreCaster();
    this->CancelTimeline(this->_attackSpeed);
    this->Finilize();
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::Bake() {
    if (this->_boss == nullptr) return;
    IBossSkillServices& services = IBossSkillServices::Current();
    services.BakeSkillSettings(this->Settings(), *this->_boss);
    // One is requested per list entry, so two effects with the same Gfx ask for it twice.
    for (const AttributeEffect& effect : this->Definition.AttributeEffects) services.AddEffectGfxToBeBaked(effect.Gfx, 1);
    if constexpr (std::is_same_v<D, BossRangedHotSelfBuffAttackDefinition>) services.AddEffectGfxToBeBaked(this->Definition.HotEffect.Gfx, 1);
}

template <class D, int BaseId>
void BossRangedSelfBuffComponentOf<D, BaseId>::Release() {
    this->ReleaseCommon();
    this->Definition.Release();
}

// The header declares both instantiations extern, so their members are emitted here. The member
// definitions are visible in this source only; a new pair of definition and id needs its own line
// here, or its members will not link.
template class BossRangedSelfBuffComponentOf<BossRangedSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedSelfBuffAttack>;
template class BossRangedSelfBuffComponentOf<BossRangedHotSelfBuffAttackDefinition, BossSkillComponentIds::BossRangedHotSelfBuff>;

}  // namespace Corvane::Gameplay::Unit::BossSkills
