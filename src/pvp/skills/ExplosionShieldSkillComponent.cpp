/*
 * Keeps two shields: Shield holds the settings, and _shieldEffect is the clone that gets the
 * computed values and is applied. Setup has to come before the bake, because SubSetup overwrites
 * the clone and would wipe the health that SubBake wrote. Apply then fills in the damage and hands
 * the clone to the effect manager.
 */
#include "pvp/skills/ExplosionShieldSkillComponent.h"

#include <cstdint>
#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/math/Mathf.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void ExplosionShieldSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Shield.ExplodeGfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(Shield.ShieldGfx.Gfx.Get(), 1);
    _baked = true;
    SetShieldHealth();
}

void ExplosionShieldSkillComponent::SubRelease() {
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Shield.ExplodeGfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(Shield.ShieldGfx.Gfx.Get(), 1);
}

void ExplosionShieldSkillComponent::SetShieldHealth() {
    // Without a health attribute the clone keeps the health it already had.
    if (_attribute == nullptr || _attribute->Health == nullptr) return;
    // A percentage of the default health, not of what is left of it: 20 percent of 1500 gives 20 *
    // 1500 / 100 = 300.
    _shieldEffect.BaseShieldHealth = Platform::Mathf::FloatToInt<std::int32_t>(_shieldEffect.PercentageHealth * _attribute->Health->DefaultValue / 100.0f);
}

void ExplosionShieldSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* effects = owner != nullptr ? owner->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) : nullptr;
    if (effects == nullptr || _attribute == nullptr) return;
    // Computed at each apply, so a change in the caster's attributes since the last cast counts
    // here, while the shield's health stays as baked.
    _shieldEffect.BaseDamage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, Shield.BaseDamage));
    ApplicableEffectManager::ApplyShield(*effects, _shieldEffect);
}

void ExplosionShieldSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    // Fills the common fields itself instead of calling the base, whose entry would show the
    // attack's damage rather than the shield's.
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = Shield.BaseDamage;
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, Shield.BaseDamage, POCO::Multiplayer::MinionStat::ATTACK),
                                            ActiveSkillEffect(SkillExtraInformation::DURATION, Shield.Duration, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
