/*
 * Gathers who a boss was, how it was equipped and how it fared in one level into a flat record of
 * 37 keys. Identity comes first, then combat attributes, chosen skills, and the measured results
 * of the fight. The key numbers and names match those of GameplayStatisticsTO one for one, but the
 * two structs are unrelated types, so values have to be copied field by field. Only the damage
 * entries are records of their own.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/GameplayStatisticsSkillDamageModel.h"

namespace POCO::GameplayStatistics {

// The statistics of one boss in a played level, as the server keeps them; UnitsKilled is a float here.
struct GameplayStatisticsModel : Misc::ReturnPackage {
    // Tells a hired boss from one of the player's own; false until set.
    bool IsHiredBoss = false;
    // Boss, level, race, class and spec are held as text, not as numeric ids or enums.
    Wire::Text BossName;
    Wire::Text LevelPlayed;
    Wire::Text Race;
    Wire::Text Class;
    Wire::Text Spec;
    Wire::Text Special;
    // From here to ItemLevel the attributes are floats that start at 0, so a zero can mean either
    // no bonus or a value never filled in.
    float AttackPower = 0.0f;
    float DefensePower = 0.0f;
    float Health = 0.0f;
    float LifeSteal = 0.0f;
    float Speed = 0.0f;
    float AttackSpeed = 0.0f;
    float CriticalChance = 0.0f;
    float CriticalDamageMultiplier = 0.0f;
    float LifeRegen = 0.0f;
    float AbsorptionRegen = 0.0f;
    float DamageReflection = 0.0f;
    float BlockChance = 0.0f;
    float CooldownReduction = 0.0f;
    float QuadDamageChance = 0.0f;
    float ItemLevel = 0.0f;
    // Skills are listed by name only; the damage they did is kept apart in DamagePerSkill.
    Wire::List<Wire::Text> SelectedActiveSkills;
    Wire::List<Wire::Text> SelectedPassiveSkills;
    float TotalDamageDone = 0.0f;
    // The one integer among the numeric fields of this struct.
    std::int32_t TotalHits = 0;
    // Each entry pairs a skill name with its damage. Entries are shared pointers and can be null,
    // and nothing here keeps their sum equal to TotalDamageDone.
    Wire::List<std::shared_ptr<GameplayStatisticsSkillDamageModel>> DamagePerSkill;
    float HealthRegenerated = 0.0f;
    float HealthDrained = 0.0f;
    float HealthApplicableEffects = 0.0f;
    // Both this and TimeUntilLevelComplete start at 0, so a zero alone does not show which of the
    // two events took place.
    float TimeUntilDeath = 0.0f;
    float TimeUntilLevelComplete = 0.0f;
    float ReducedDamage = 0.0f;
    float AbsorbedHealth = 0.0f;
    float BlockedDamage = 0.0f;
    float HealthPercentLevelComplete = 0.0f;
    // GameplayStatisticsTO holds this count as a 32-bit integer. A float keeps whole numbers exact
    // up to 16777216, so a count of 16777217 would become 16777216 here.
    float UnitsKilled = 0.0f;

    // Keep numbers 0 to 36 and their names in step with GameplayStatisticsTO when adding or moving
    // a field.
    static constexpr auto WireKeys = Wire::Keys<GameplayStatisticsModel>(
        Wire::Key<0>(&GameplayStatisticsModel::IsHiredBoss, "IsHiredBoss"),
        Wire::Key<1>(&GameplayStatisticsModel::BossName, "BossName"),
        Wire::Key<2>(&GameplayStatisticsModel::LevelPlayed, "LevelPlayed"),
        Wire::Key<3>(&GameplayStatisticsModel::Race, "Race"),
        Wire::Key<4>(&GameplayStatisticsModel::Class, "Class"),
        Wire::Key<5>(&GameplayStatisticsModel::Spec, "Spec"),
        Wire::Key<6>(&GameplayStatisticsModel::Special, "Special"),
        Wire::Key<7>(&GameplayStatisticsModel::AttackPower, "AttackPower"),
        Wire::Key<8>(&GameplayStatisticsModel::DefensePower, "DefensePower"),
        Wire::Key<9>(&GameplayStatisticsModel::Health, "Health"),
        Wire::Key<10>(&GameplayStatisticsModel::LifeSteal, "LifeSteal"),
        Wire::Key<11>(&GameplayStatisticsModel::Speed, "Speed"),
        Wire::Key<12>(&GameplayStatisticsModel::AttackSpeed, "AttackSpeed"),
        Wire::Key<13>(&GameplayStatisticsModel::CriticalChance, "CriticalChance"),
        Wire::Key<14>(&GameplayStatisticsModel::CriticalDamageMultiplier, "CriticalDamageMultiplier"),
        Wire::Key<15>(&GameplayStatisticsModel::LifeRegen, "LifeRegen"),
        Wire::Key<16>(&GameplayStatisticsModel::AbsorptionRegen, "AbsorptionRegen"),
        Wire::Key<17>(&GameplayStatisticsModel::DamageReflection, "DamageReflection"),
        Wire::Key<18>(&GameplayStatisticsModel::BlockChance, "BlockChance"),
        Wire::Key<19>(&GameplayStatisticsModel::CooldownReduction, "CooldownReduction"),
        Wire::Key<20>(&GameplayStatisticsModel::QuadDamageChance, "QuadDamageChance"),
        Wire::Key<21>(&GameplayStatisticsModel::ItemLevel, "ItemLevel"),
        Wire::Key<22>(&GameplayStatisticsModel::SelectedActiveSkills, "SelectedActiveSkills"),
        Wire::Key<23>(&GameplayStatisticsModel::SelectedPassiveSkills, "SelectedPassiveSkills"),
        Wire::Key<24>(&GameplayStatisticsModel::TotalDamageDone, "TotalDamageDone"),
        Wire::Key<25>(&GameplayStatisticsModel::TotalHits, "TotalHits"),
        Wire::Key<26>(&GameplayStatisticsModel::DamagePerSkill, "DamagePerSkill"),
        Wire::Key<27>(&GameplayStatisticsModel::HealthRegenerated, "HealthRegenerated"),
        Wire::Key<28>(&GameplayStatisticsModel::HealthDrained, "HealthDrained"),
        Wire::Key<29>(&GameplayStatisticsModel::HealthApplicableEffects, "HealthApplicableEffects"),
        Wire::Key<30>(&GameplayStatisticsModel::TimeUntilDeath, "TimeUntilDeath"),
        Wire::Key<31>(&GameplayStatisticsModel::TimeUntilLevelComplete, "TimeUntilLevelComplete"),
        Wire::Key<32>(&GameplayStatisticsModel::ReducedDamage, "ReducedDamage"),
        Wire::Key<33>(&GameplayStatisticsModel::AbsorbedHealth, "AbsorbedHealth"),
        Wire::Key<34>(&GameplayStatisticsModel::BlockedDamage, "BlockedDamage"),
        Wire::Key<35>(&GameplayStatisticsModel::HealthPercentLevelComplete, "HealthPercentLevelComplete"),
        Wire::Key<36>(&GameplayStatisticsModel::UnitsKilled, "UnitsKilled"));
};

using GameplayStatisticsModelFormatter = Wire::Formatter<GameplayStatisticsModel>;

}  // namespace POCO::GameplayStatistics
