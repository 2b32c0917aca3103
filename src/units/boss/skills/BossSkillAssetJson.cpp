#include "units/boss/skills/BossSkillAssetJson.h"

#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Platform::Json::Read;
using Platform::Json::RequireObject;

void BossSkillAssetJson::Read(const nlohmann::json& j, BasicBossSkillSettings& s) {
    RequireObject(j, "BasicBossSkillSettings");
    Platform::Json::Read(j, "Cooldown", s.Cooldown);
    Platform::Json::Read(j, "DefaultPriority", s.DefaultPriority);
    Platform::Json::Read(j, "IsBasicAttack", s.IsBasicAttack);
    int chooser = static_cast<int>(s.PositionChooserType);
    Platform::Json::Read(j, "PositionChooserType", chooser);
    s.PositionChooserType = static_cast<Skills::SkillCastPositionChooserType>(chooser);
    Platform::Json::Read(j, "AditionalComponentId", s.AditionalComponentId);
    Platform::Json::Read(j, "HasAnimation", s.HasAnimation);
    Platform::Json::Read(j, "AnimationName", s.AnimationName);
    s.Animation.AnimationName = s.AnimationName;
    s.Animation.ClipName = s.AnimationName;
    Platform::Json::Read(j, "HasGfx", s.HasGfx);
    Platform::Json::Read(j, "GfxName", s.GfxName);
    Platform::Json::Read(j, "SpecIndependentGfx", s.SpecIndependentGfx);
    Platform::Json::Read(j, "GfxCastId", s.GfxCastId);
    Platform::Json::Read(j, "GfxCastPoolCapacity", s.GfxCastPoolCapacity);
    Platform::Json::Read(j, "SoundGroup", s.SoundGroup);
    Platform::Json::Read(j, "HasOnCastEffects", s.HasOnCastEffects);
    Platform::Json::Read(j, "HasOnApplyEffects", s.HasOnApplyEffects);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, BasicBossSkillDamageSettings& s) {
    RequireObject(j, "BasicBossSkillDamageSettings");
    Platform::Json::Read(j, "AttackRange", s.AttackRange);
    Platform::Json::Read(j, "Damage", s.Damage);
    Platform::Json::Read(j, "DamageRadius", s.DamageRadius);
    ReadObject(j, "DamageOptions", s.DamageOptions);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, DamageOptions& o) {
    RequireObject(j, "DamageOptions");
    Platform::Json::Read(j, "Damage", o.Damage);
    Platform::Json::Read(j, "AlwaysKnockback", o.AlwaysKnockback);
    Platform::Json::Read(j, "KnockbackDistance", o.KnockbackDistance);
    Platform::Json::Read(j, "KnockbackHeight", o.KnockbackHeight);
    Platform::Json::Read(j, "CanBeBlocked", o.CanBeBlocked);
    Platform::Json::Read(j, "CanCauseCriticalStrikes", o.CanCauseCriticalStrikes);
    Platform::Json::Read(j, "IgnoresArmor", o.IgnoresArmor);
    Platform::Json::Read(j, "CanKill", o.CanKill);
    int origin = static_cast<int>(o.DamageOrigin);
    Platform::Json::Read(j, "DamageOrigin", origin);
    o.DamageOrigin = origin == static_cast<int>(DamageOrigin::BASIC) ? DamageOrigin::BASIC : DamageOrigin::SKILL;
}

void BossSkillAssetJson::Read(const nlohmann::json& j, DoTEffect& d) {
    RequireObject(j, "DoTEffect");
    int trigger = static_cast<int>(d.Trigger);
    Platform::Json::Read(j, "Trigger", trigger);
    switch (trigger) {
        case static_cast<int>(ApplicableEffectTrigger::OnKillEnemy): d.Trigger = ApplicableEffectTrigger::OnKillEnemy; break;
        case static_cast<int>(ApplicableEffectTrigger::OnHitEnemy): d.Trigger = ApplicableEffectTrigger::OnHitEnemy; break;
        case static_cast<int>(ApplicableEffectTrigger::OnCast): d.Trigger = ApplicableEffectTrigger::OnCast; break;
        default: throw nlohmann::json::type_error::create(302, "DoTEffect Trigger " + std::to_string(trigger) + " is unknown", &j);
    }
    Platform::Json::Read(j, "Chance", d.Chance);
    Platform::Json::Read(j, "Damage", d.Damage);
    Platform::Json::Read(j, "Duration", d.Duration);
    Platform::Json::Read(j, "DamageInterval", d.DamageInterval);
    ReadObject(j, "Options", d.Options);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, TeamEffect& t) {
    RequireObject(j, "TeamEffect");
    Platform::Json::Read(j, "Chance", t.Chance);
    Platform::Json::Read(j, "Duration", t.Duration);
    int team = static_cast<int>(t.TeamToDefine);
    Platform::Json::Read(j, "TeamToDefine", team);
    switch (static_cast<Teams>(team)) {
        case Teams::PlayerTeam:
        case Teams::HeroesTeam:
        case Teams::GlobalEnemiesTeam:
        case Teams::GenericTeam1:
        case Teams::GenericTeam2:
        case Teams::GenericTeam3:
        case Teams::GenericTeam4: t.TeamToDefine = static_cast<Teams>(team); break;
        default: throw nlohmann::json::type_error::create(302, "TeamEffect TeamToDefine " + std::to_string(team) + " is not a side", &j);
    }
}

void BossSkillAssetJson::Read(const nlohmann::json& j, SlowEffect& s) {
    RequireObject(j, "SlowEffect");
    Platform::Json::Read(j, "Chance", s.Chance);
    Platform::Json::Read(j, "Duration", s.Duration);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, InfestateEffect& e) {
    RequireObject(j, "InfestateEffect");
    Platform::Json::Read(j, "Duration", e.Duration);
    Platform::Json::Read(j, "Radius", e.Radius);
    Platform::Json::Read(j, "Chance", e.Chance);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, AttributeEffect& a) {
    RequireObject(j, "AttributeEffect");
    Platform::Json::Read(j, "Chance", a.Chance);
    Platform::Json::Read(j, "Type", a.Type);
    Platform::Json::Read(j, "AdditiveModifier", a.AdditiveModifier);
    Platform::Json::Read(j, "MultiplicativeModifier", a.MultiplicativeModifier);
    Platform::Json::Read(j, "Duration", a.Duration);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, AttributePercentageWrapper& w) {
    RequireObject(j, "AttributePercentageWrapper");
    Platform::Json::Read(j, "AttributeType", w.Type);
    Platform::Json::Read(j, "Percentage", w.Percentage);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, BossSummonSpawnConfig& c) {
    RequireObject(j, "SpawnPointBaseConfig");
    Platform::Json::Read(j, "ToSpawn", c.ToSpawn);
    Platform::Json::Read(j, "Delay", c.Delay);
    Platform::Json::Read(j, "SpawnRadius", c.SpawnRadius);
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
