/*
 * Fills the structs of boss skill assets from JSON. Each record has a constexpr table pairing JSON
 * keys with member pointers, and its Read overload passes that table to ReadFields, which insists
 * on an object and then goes through the entries. Some overloads do more after the table, such as
 * copying a name or checking a number against an enumeration. The templates in the header choose
 * an overload by the member's type, so nested records and array elements come back through these
 * same readers. Nothing is kept between calls.
 */
#include "units/boss/skills/BossSkillAssetJson.h"

#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Platform::Json::Read;

namespace {

using J = BossSkillAssetJson;

// The records of the skill assets, each by its fields; the readers below add what a table cannot
// say (a value checked against its enumeration, a name kept in two places).
constexpr auto GfxCastFields = J::Table<SkillGFXCast>("SkillGFXCast",
    J::F("Gfx", &SkillGFXCast::Gfx), J::F("SetAsChild", &SkillGFXCast::SetAsChild),
    J::F("CastOnSelf", &SkillGFXCast::CastOnSelf));

using Settings = BasicBossSkillSettings;
// GfxCast names its own reader because SkillGFXCast has no Read overload, and a plain entry for it
// would not compile. The bake's fields are left out, as they are made at run time. Keys are
// matched exactly, so AditionalComponentId has to keep its spelling.
constexpr auto SettingsFields = J::Table<Settings>("BasicBossSkillSettings",
    J::F("Cooldown", &Settings::Cooldown), J::F("DefaultPriority", &Settings::DefaultPriority),
    J::F("IsBasicAttack", &Settings::IsBasicAttack), J::F("PositionChooserType", &Settings::PositionChooserType),
    J::F("AditionalComponentId", &Settings::AditionalComponentId), J::F("HasAnimation", &Settings::HasAnimation),
    J::F("IsGenericAnimation", &Settings::IsGenericAnimation), J::F("IsGenericGfx", &Settings::IsGenericGfx),
    J::F("AnimationName", &Settings::AnimationName), J::F("HasGfx", &Settings::HasGfx),
    J::F("GfxName", &Settings::GfxName), J::F("SpecIndependentGfx", &Settings::SpecIndependentGfx),
    J::F("GfxCast", &Settings::GfxCast, &J::Nested<GfxCastFields>), J::F("GfxCastPoolCapacity", &Settings::GfxCastPoolCapacity),
    J::F("SoundGroup", &Settings::SoundGroup), J::F("HasOnCastEffects", &Settings::HasOnCastEffects),
    J::F("HasOnApplyEffects", &Settings::HasOnApplyEffects));

using DamageSettings = BasicBossSkillDamageSettings;
// DamageOptions deliberately goes without a reader here: it then passes through its Read overload,
// which also handles DamageOrigin. Nesting DamageOptionsFields instead would skip that step.
constexpr auto DamageSettingsFields = J::Table<DamageSettings>("BasicBossSkillDamageSettings",
    J::F("AttackRange", &DamageSettings::AttackRange), J::F("Damage", &DamageSettings::Damage),
    J::F("DamageRadius", &DamageSettings::DamageRadius), J::F("DamageOptions", &DamageSettings::DamageOptions));

// DamageOrigin is not listed, because its reader maps the number instead of storing it as it is.
constexpr auto DamageOptionsFields = J::Table<DamageOptions>("DamageOptions",
    J::F("Damage", &DamageOptions::Damage), J::F("AlwaysKnockback", &DamageOptions::AlwaysKnockback),
    J::F("KnockbackDistance", &DamageOptions::KnockbackDistance),
    J::F("KnockbackHeight", &DamageOptions::KnockbackHeight), J::F("CanBeBlocked", &DamageOptions::CanBeBlocked),
    J::F("CanCauseCriticalStrikes", &DamageOptions::CanCauseCriticalStrikes),
    J::F("IgnoresArmor", &DamageOptions::IgnoresArmor), J::F("CanKill", &DamageOptions::CanKill));

// Trigger is not listed, because its reader rejects unknown numbers.
constexpr auto DoTFields = J::Table<DoTEffect>("DoTEffect",
    J::F("Chance", &DoTEffect::Chance), J::F("Damage", &DoTEffect::Damage), J::F("Duration", &DoTEffect::Duration),
    J::F("DamageInterval", &DoTEffect::DamageInterval), J::F("Options", &DoTEffect::Options));

constexpr auto TeamFields = J::Table<TeamEffect>("TeamEffect",
    J::F("Chance", &TeamEffect::Chance), J::F("Duration", &TeamEffect::Duration));

constexpr auto SlowFields = J::Table<SlowEffect>("SlowEffect",
    J::F("Chance", &SlowEffect::Chance), J::F("Duration", &SlowEffect::Duration));

constexpr auto InfestateFields = J::Table<InfestateEffect>("InfestateEffect",
    J::F("Duration", &InfestateEffect::Duration), J::F("Radius", &InfestateEffect::Radius),
    J::F("Chance", &InfestateEffect::Chance));

constexpr auto AttributeFields = J::Table<AttributeEffect>("AttributeEffect",
    J::F("Chance", &AttributeEffect::Chance), J::F("Type", &AttributeEffect::Type),
    J::F("AdditiveModifier", &AttributeEffect::AdditiveModifier),
    J::F("MultiplicativeModifier", &AttributeEffect::MultiplicativeModifier),
    J::F("Duration", &AttributeEffect::Duration));

// The JSON key is AttributeType although the member is called Type.
constexpr auto PercentageFields = J::Table<AttributePercentageWrapper>("AttributePercentageWrapper",
    J::F("AttributeType", &AttributePercentageWrapper::Type),
    J::F("Percentage", &AttributePercentageWrapper::Percentage));

// The name given here only appears in the error for a value that is not an object, so it need not
// match the C++ type.
constexpr auto SpawnFields = J::Table<BossSummonSpawnConfig>("SpawnPointBaseConfig",
    J::F("ToSpawn", &BossSummonSpawnConfig::ToSpawn), J::F("Delay", &BossSummonSpawnConfig::Delay),
    J::F("SpawnRadius", &BossSummonSpawnConfig::SpawnRadius));

}  // namespace

void BossSkillAssetJson::Read(const nlohmann::json& j, BasicBossSkillSettings& s) {
    ReadFields(j, SettingsFields, s);
    // Both copies are made after the table is read, so the state name and the clip name always
    // equal the setting. When the key is absent, they take the value the settings already had.
    s.Animation.AnimationName = s.AnimationName;
    s.Animation.ClipName = s.AnimationName;
}

void BossSkillAssetJson::Read(const nlohmann::json& j, BasicBossSkillDamageSettings& s) {
    ReadFields(j, DamageSettingsFields, s);
}

void BossSkillAssetJson::Read(const nlohmann::json& j, DamageOptions& o) {
    ReadFields(j, DamageOptionsFields, o);
    // Anything but the basic origin counts as a skill's damage.
    int origin = static_cast<int>(o.DamageOrigin);
    // The call is qualified because inside this class a plain Read finds only the two-argument
    // overloads. With the key absent, origin keeps the struct's own value and still goes through
    // the mapping below.
    Platform::Json::Read(j, "DamageOrigin", origin);
    o.DamageOrigin = origin == static_cast<int>(DamageOrigin::BASIC) ? DamageOrigin::BASIC : DamageOrigin::SKILL;
}

void BossSkillAssetJson::Read(const nlohmann::json& j, DoTEffect& d) {
    ReadFields(j, DoTFields, d);
    // Starts from the current value, so an asset without the key keeps the default, which then has
    // to pass the switch like a value that was read.
    int trigger = static_cast<int>(d.Trigger);
    Platform::Json::Read(j, "Trigger", trigger);
    switch (trigger) {
        case static_cast<int>(ApplicableEffectTrigger::OnKillEnemy): d.Trigger = ApplicableEffectTrigger::OnKillEnemy; break;
        case static_cast<int>(ApplicableEffectTrigger::OnHitEnemy): d.Trigger = ApplicableEffectTrigger::OnHitEnemy; break;
        case static_cast<int>(ApplicableEffectTrigger::OnCast): d.Trigger = ApplicableEffectTrigger::OnCast; break;
        // Uses the JSON library's own type error, so callers handle a bad number like a field of
        // the wrong type. The table's fields are already written by now, so the half-read object
        // has to be discarded, as Make does when its unique_ptr unwinds.
        default: throw nlohmann::json::type_error::create(302, "DoTEffect Trigger " + std::to_string(trigger) + " is unknown", &j);
    }
}

void BossSkillAssetJson::Read(const nlohmann::json& j, TeamEffect& t) {
    ReadFields(j, TeamFields, t);
    int team = static_cast<int>(t.TeamToDefine);
    Platform::Json::Read(j, "TeamToDefine", team);
    // The case labels are the list of accepted sides. A value added to Teams is refused in assets
    // until it is listed here too.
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

// This reader and those below only apply a table, yet each must exist as an overload: ReadObject
// and ReadValue pick by type, and a record without one would not compile.
void BossSkillAssetJson::Read(const nlohmann::json& j, SlowEffect& s) { ReadFields(j, SlowFields, s); }

void BossSkillAssetJson::Read(const nlohmann::json& j, InfestateEffect& e) { ReadFields(j, InfestateFields, e); }

void BossSkillAssetJson::Read(const nlohmann::json& j, AttributeEffect& a) { ReadFields(j, AttributeFields, a); }

void BossSkillAssetJson::Read(const nlohmann::json& j, AttributePercentageWrapper& w) { ReadFields(j, PercentageFields, w); }

void BossSkillAssetJson::Read(const nlohmann::json& j, BossSummonSpawnConfig& c) { ReadFields(j, SpawnFields, c); }

}  // namespace Corvane::Gameplay::Unit::BossSkills
