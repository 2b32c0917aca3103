/*
 * Deals one burst of damage around the caster and infests the enemies that survive it. While an
 * infestation spreads, Infestate is called for a unit it reaches and puts a poison on that unit
 * for the time the infestation has left. DotEffectToInfestate keeps the authored multiplier, and
 * _doTEffect is the working copy that Infestate rewrites. SubBake must have made that copy first,
 * or Infestate does nothing.
 */
#include "pvp/skills/PoisonFieldSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/InfestateInstance.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void PoisonFieldSkillComponent::SubBake(const MultiplayerModelInfo*) {
    // A clone, because Infestate overwrites Damage and Duration: writing them into
    // DotEffectToInfestate would replace the multiplier that the next call reads.
    _doTEffect = std::make_shared<DoTEffect>(DotEffectToInfestate.Clone());
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ExplosionGfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(InfestateEffect.Gfx.Gfx.Get(), SpreadGfxBaked);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(DotEffectToInfestate.Gfx.Gfx.Get(), SpreadGfxBaked);
    _baked = true;
}

void PoisonFieldSkillComponent::SubRelease() {
    // The infestations still spreading would tell a skill that is gone of the units they reach.
    if (ApplicableEffectManager::IsSetUp()) ApplicableEffectManager::RemoveInfestationsOf(*this);
    // The infestations are removed before this return, so that happens even for a copy that was
    // never baked. exchange also clears the flag, so a second release doesn't give the visuals
    // back twice.
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ExplosionGfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(InfestateEffect.Gfx.Gfx.Get(), SpreadGfxBaked);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(DotEffectToInfestate.Gfx.Gfx.Get(), SpreadGfxBaked);
}

void PoisonFieldSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    // Checked before the visual plays, so there is no burst on screen when no damage can follow.
    if (owner == nullptr || found == nullptr || _casterTransform == nullptr || _attribute == nullptr || _combatant == nullptr) return;
    const Platform::Vector3 point = _casterTransform->Position();
    // A missing visual or presentation skips only the effect on screen; the damage below still
    // lands.
    if (Platform::GameObject* burst = ExplosionGfx.Get(); burst != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*burst, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
    }
    found->Data.Clear();
    // The search reaches RadiusOffset beyond the authored radius, so the two must be added
    // wherever this area is to be matched.
    CombatUtil::GetEnemiesInArea(*owner, point, BasicDefinition.Attack.Radius + CombatUtil::RadiusOffset, *found);
    // Computed once before the loop, so every enemy of this burst takes the same options, with the
    // caster's position as the source.
    const DamageOptions hit = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, point);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* enemy = found->Data[i];
        auto* alive = enemy->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // The damage has to come before the death check below, which would otherwise miss the
        // units this very hit kills. A unit without an alive component takes no damage but still
        // goes through the check.
        if (alive != nullptr) CombatUtil::DoDamage(*_combatant, *alive, hit);
        // A unit the burst killed carries no infestation to spread from its corpse.
        if (AliveUtil::IsDead(*enemy)) continue;
        auto* effects = enemy->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
        if (effects != nullptr) ApplicableEffectManager::ForceApplyInfestate(*this, *effects, InfestateEffect);
    }
    // Leaves no entity pointers in the shared query list after the burst.
    found->Data.Clear();
}

void PoisonFieldSkillComponent::Infestate(InfestateInstance& effect, Components::ApplicableEffectComponent& entity) {
    if (_doTEffect == nullptr || _attribute == nullptr) return;
    // A poison as long as what is left of its infestation; none is left, none is applied (a poison of
    // no length would never end).
    const float left = effect.EndTime - Platform::Time::time();
    // With an EndTime of 12 and a time of 9.5 the poison lasts 2.5; at 12 or later nothing is
    // applied. Written as a negated comparison, the test turns away NaN too.
    if (!(left > 0.0f)) return;
    // The caster's attack is read at each spread, not at the burst, so a change of attack in
    // between shows in later poisons. With an attack of 100 and a multiplier of 0.5 the damage is
    // 50.
    _doTEffect->Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, DotEffectToInfestate.Damage));
    _doTEffect->Duration = left;
    // Damage and Duration must both be set by now, since the one working copy still holds the
    // values of the previous call until they are overwritten.
    ApplicableEffectManager::ApplyDoT(Entity(), entity, std::shared_ptr<const DoTEffect>(_doTEffect));
}

void PoisonFieldSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Comes after the base call so that the poison's multiplier replaces the one already in the
    // row. The list below is likewise assigned, not appended to, which drops any entries the base
    // put there.
    data.Multiplier = DotEffectToInfestate.Damage;
    data.ActiveSkillAditionalInformation = {
        ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, DotEffectToInfestate.Damage, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
