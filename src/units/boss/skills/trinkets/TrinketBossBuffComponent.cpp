/*
 * Puts a list of attribute effects on the boss directly from Cast, without a pre-caster, an
 * animation event or a target. The cooldown starts first, then the cast effect plays and the
 * effects are applied in list order. Setup has to find the boss beforehand, since Cast, CancelCast
 * and Bake return at once while _boss is null.
 */
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"

#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/effects/ApplicableEffectManager.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;

bool TrinketBossBuffComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(false, false, false);
    return true;
}

void TrinketBossBuffComponent::Cast() {
    if (_boss == nullptr) return;
    StartCooldown();
    // Nothing holds only while this call runs; by its end the skill is back at Anything.
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayCastGfxAtBoss();
    // An empty list still costs the cooldown and plays the cast effect.
    for (const AttributeEffect& effect : Definition.AttributeEffects) {
        ApplicableEffectManager::ApplyAttributeEffect(_boss, _boss->ApplicableEffectComponent, effect);
    }
    // The caster's cast is left alone: finishing it here would end whatever skill the boss is casting.
    _cancelationType = BossSkillCancelationType::Anything;
}

void TrinketBossBuffComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelTimeline(1.0f);
    _cancelationType = BossSkillCancelationType::Anything;
}

void TrinketBossBuffComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
    for (const AttributeEffect& effect : Definition.AttributeEffects) IBossSkillServices::Current().AddEffectGfxToBeBaked(effect.Gfx, 1);
}

void TrinketBossBuffComponent::Release() {
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
