/*
 * Answers a hit on the boss with a shield sized from its default health. Setup binds the handler,
 * and the base class's Cast puts it on the boss's damage event through RegisterTrigger. When the
 * event comes, the handler disarms the trinket and InnerCast starts the cooldown, works out the
 * strength and applies the shield. One Cast gives at most one shield.
 */
#include "units/boss/skills/trinkets/TrinketBossShieldComponent.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/effects/ApplicableEffectManager.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;

bool TrinketBossShieldComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(false, false, false);
    // The copy constructor passes on only the base, so a copied trinket has no bound handler until
    // its own Setup runs.
    _onTakeDamage = {this, &TrinketBossShieldComponent::OnTakeDamage};
    // Scaled in place: a range of 2 on a boss of scale 1.5 becomes 3 in Definition.
    Definition.ShieldEffect.Range *= BossScaleX();
    return true;
}

void TrinketBossShieldComponent::RegisterTrigger() { _boss->AliveComponent.OnTakeDamage.Register(_onTakeDamage); }

void TrinketBossShieldComponent::UnregisterTrigger() { _boss->AliveComponent.OnTakeDamage.Unregister(_onTakeDamage); }

void TrinketBossShieldComponent::OnTakeDamage(Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult) {
    if (_boss == nullptr) return;
    Fire();
    InnerCast();
}

std::int32_t TrinketBossShieldComponent::ShieldHealth(float percentageHealth, float defaultHealth) {
    // 25 percent of 800 gives 200. A percentage of 150 is held to 100 and gives 800, and a
    // negative one gives 0.
    const float percentage = std::clamp(percentageHealth, 0.0f, 100.0f);
    return Platform::Mathf::FloatToInt<std::int32_t>(percentage * defaultHealth / 100.0f);
}

void TrinketBossShieldComponent::InnerCast() {
    StartCooldown();
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayCastGfxReparented();
    Definition.ShieldEffect.BaseShieldHealth = ShieldHealth(Definition.ShieldEffect.PercentageHealth, _boss->AliveComponent.Health.DefaultValue);
    ApplicableEffectManager::ApplyShield(_boss->ApplicableEffectComponent, Definition.ShieldEffect);
    _cancelationType = BossSkillCancelationType::Anything;
}

void TrinketBossShieldComponent::Bake() {
    if (_boss == nullptr) return;
    IBossSkillServices& services = IBossSkillServices::Current();
    services.BakeSkillSettings(Settings(), *_boss);
    // One shield at a time: one copy of its look and of its blast.
    if (Platform::GameObject* blast = Definition.ShieldEffect.ExplodeGfx.Get()) services.AddGfxTemplateToBeBaked(*blast, 1);
    if (Platform::GameObject* look = Definition.ShieldEffect.ShieldGfx.Gfx.Get()) services.AddGfxTemplateToBeBaked(*look, 1);
}

void TrinketBossShieldComponent::Release() {
    // Disarm reaches the event list through _boss, so it comes before the common release.
    Disarm();
    ReleaseCommon();
    Definition.Release();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
