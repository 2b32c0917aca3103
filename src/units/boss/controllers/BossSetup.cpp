/*
 * Connects a boss to the unit core's set-up and release by packing it into one BossSetupParts. The
 * pack mixes pointers into the boss, through which the core reaches its live data, with values
 * built at the time of the call: the skill links, the passive skills and the auto-fight flag.
 * Set-up first fills in a missing animator and transform, then hands the pack over; release packs
 * the boss again.
 */
#include "units/boss/controllers/BossSetup.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/boss/controllers/Boss.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/skills/PassiveSkillRuntime.h"

namespace Corvane::Gameplay::Unit::Bosses {

namespace {

std::vector<BossSkillAssetLink> Links(const std::vector<BossSkillLink>& links) {
    std::vector<BossSkillAssetLink> out;
    out.reserve(links.size());
    for (const BossSkillLink& link : links) out.push_back(BossSkillAssetLink{link.AssetName, link.BundlePath, link.SkillId});
    return out;
}

// The unit rules' copy of a learned passive skill.
Passives::PassiveSkillInstance InstanceOf(const Units::PassiveSkillInstance& learned) {
    return Units::PassiveSkillRuntime::InstanceOf(learned.SkillInfo, learned.SkillLevel, learned.SkillRank);
}

}  // namespace

// The pointers hold only while the boss lives. The values built here do not follow later changes
// to the boss, so a pack describes its links and passives as they were when it was made.
BossSetupParts BossSetup::PartsOf(Boss& boss) {
    BossSetupParts parts;
    parts.Boss = &boss;
    parts.Unit = &boss.UnitComponent;
    parts.Alive = &boss.AliveComponent;
    parts.Combatant = &boss.CombatantComponent;
    parts.Movement = &boss.MovementComponent;
    parts.Animation = &boss.AnimationComponent;
    parts.SkillCaster = &boss.SkillCasterComponent;
    parts.World = &boss.WorldEntityComponent;
    parts.Attributes = &boss.AttributeComponent;
    parts.Dummy = &boss.DummyReferencesComponent;
    parts.Status = &boss.StatusComponent;
    parts.Effects = &boss.ApplicableEffectComponent;
    parts.Carrier = &boss.CarrierComponent;
    parts.ActiveSkills = Links(boss.ActiveSkills);
    parts.TrinketActiveSkill = Links(boss.TrinketActiveSkill);
    parts.OwnedSkills = &boss.OwnedSkills;
    parts.PassiveSkills.reserve(boss.PassiveSkillInstances.size());
    for (const Units::PassiveSkillInstance& learned : boss.PassiveSkillInstances) parts.PassiveSkills.push_back(InstanceOf(learned));
    parts.OwnedPassiveSkills = &boss.OwnedPassiveSkills;
    // Read from the preferences on each call; only a stored 1 turns auto-fight on, any other
    // number leaves it off.
    parts.AutoFight = Platform::PlayerPrefs::GetInt(AutoFightKey) == 1;
    parts.AutoAttack = &boss.AutoAttack;
    parts.NextAutoAttackTime = &boss.NextAutoAttackTime;
    return parts;
}

// Both references are filled at the call itself, before the core's task is created, and only when
// null, so one assigned earlier is kept.
Platform::Task BossSetup::SetupBoss(Boss& boss) {
    // The animator and the transform the unit core reads are the boss object's own.
    if (boss.AnimationComponent.Animator == nullptr) boss.AnimationComponent.Animator = boss.GetGameObject()->GetComponent<Platform::Animator>();
    if (boss.WorldEntityComponent.Transform == nullptr) boss.WorldEntityComponent.Transform = boss.GetTransform();
    return BossControllerUtil::SetupBoss(PartsOf(boss));
}

void BossSetup::ReleaseBoss(Boss& boss) {
    // Packed anew rather than kept from set-up, so release works with the boss's present lists.
    BossSetupParts parts = PartsOf(boss);
    BossControllerUtil::ReleaseBoss(parts);
}

}  // namespace Corvane::Gameplay::Unit::Bosses
