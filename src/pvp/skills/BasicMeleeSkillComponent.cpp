/*
 * Plays a swing when a cast animation starts and deals area damage when the cast applies.
 * SubStartAnimation matches the effect and the sound to the animation's index, and Apply builds
 * the circle and hands it to CombatUtil together with the hit effect. SubBake pools one of each of
 * the three visuals.
 */
#include "pvp/skills/BasicMeleeSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void BasicMeleeSkillComponent::SubBake(const MultiplayerModelInfo*) {
    PoolGfx(OnHitGFX.Gfx.Get(), 1);
    PoolGfx(BasicAttackGfxOne.Get(), 1);
    PoolGfx(BasicAttackGfxTwo.Get(), 1);
}

void BasicMeleeSkillComponent::SubStartAnimation() {
    if (_casterTransform == nullptr || Entity() == nullptr) return;
    Platform::GameObject* one = BasicAttackGfxOne.Get();
    Platform::GameObject* two = BasicAttackGfxTwo.Get();
    Platform::GameObject* swing = nullptr;
    int sound = 0;
    // Index 0 takes the first effect with sound 0. Other indexes, and index 0 when the first
    // effect is unset, take the second with sound 1; if that is unset too, the swing is neither
    // shown nor heard.
    if (BasicDefinition.Cast.GetLastSkillIndex() == 0 && one != nullptr) {
        swing = one;
    } else if (two != nullptr) {
        swing = two;
        sound = 1;
    }
    if (swing == nullptr) return;
    if (Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*swing, *_casterTransform, _casterTransform->LocalScale(), attackSpeed);
    }
    Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), sound, false, false);
}

void BasicMeleeSkillComponent::Apply() {
    if (_casterTransform == nullptr || _attribute == nullptr) return;
    const auto& attack = BasicDefinition.Attack;
    const Platform::Vector3 position = _casterTransform->Position();
    DamageInAreaWrapper area;
    area.Combatant = _basicSkillDataWrapper.Combatant;
    // The centre lies one radius ahead, so the circle starts at the caster and reaches two radii
    // forward: radius 2 covers 0 to 4 units in front.
    area.AreaCenter = position + _casterTransform->Forward() * attack.Radius;
    area.Radius = attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(attack, *_attribute, position);
    area.DamageOptions.DamageOrigin = IsBasicAttack() ? DamageOrigin::BASIC : DamageOrigin::SKILL;
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadiusAndAplyGFX(area, OnHitGFX.Gfx.Get());
}

}  // namespace Corvane::Multiplayer
