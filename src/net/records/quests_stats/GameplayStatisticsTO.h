/*
 * Collects a boss's identity, attributes, chosen skills and fight results into one entry of 37
 * keys. CreateGameplayStatisticsTO holds a list of shared pointers to such entries, so one request
 * can cover several bosses. Keys and names mirror GameplayStatisticsModel, with UnitsKilled as the
 * one field whose type differs. Unlike that model, this struct does not derive from ReturnPackage.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/quests_stats/GameplayStatisticsSkillDamageModel.h"

namespace TO::GameplayStatistics {

// The statistics of one boss in a played level.
struct GameplayStatisticsTO {
    // Separates a hired boss's entry from the others in the same list, and has to be set
    // explicitly because it starts as false.
    bool IsHiredBoss = false;
    Wire::Text BossName;
    Wire::Text LevelPlayed;
    // Race, Class, Spec and Special share one type, so a mix-up while filling them in would
    // compile unnoticed.
    Wire::Text Race;
    Wire::Text Class;
    Wire::Text Spec;
    Wire::Text Special;
    // The attributes up to ItemLevel start at 0, and the record has no way to tell an attribute
    // left out from one that is truly 0.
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
    // Active and passive skills go in separate lists under keys 22 and 23, both made of plain
    // names.
    Wire::List<Wire::Text> SelectedActiveSkills;
    Wire::List<Wire::Text> SelectedPassiveSkills;
    // Filled in separately from DamagePerSkill; the record does not derive one from the other.
    float TotalDamageDone = 0.0f;
    std::int32_t TotalHits = 0;
    // The element type is borrowed from POCO and needs its full name, because a bare
    // GameplayStatistics here means TO::GameplayStatistics.
    Wire::List<std::shared_ptr<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>> DamagePerSkill;
    float HealthRegenerated = 0.0f;
    float HealthDrained = 0.0f;
    float HealthApplicableEffects = 0.0f;
    // The two times sit side by side as floats, with no flag to say whether the boss died or
    // finished the level.
    float TimeUntilDeath = 0.0f;
    float TimeUntilLevelComplete = 0.0f;
    float ReducedDamage = 0.0f;
    float AbsorbedHealth = 0.0f;
    float BlockedDamage = 0.0f;
    float HealthPercentLevelComplete = 0.0f;
    // An integer here and a float in GameplayStatisticsModel, so copying between the two needs a
    // conversion.
    std::int32_t UnitsKilled = 0;

    // Numbers follow declaration order from 0 to 36. Inserting a field in the middle would shift
    // every later number away from GameplayStatisticsModel, while appending one as 37 to both
    // keeps them aligned.
    static constexpr auto WireKeys = Wire::Keys<GameplayStatisticsTO>(
        Wire::Key<0>(&GameplayStatisticsTO::IsHiredBoss, "IsHiredBoss"),
        Wire::Key<1>(&GameplayStatisticsTO::BossName, "BossName"),
        Wire::Key<2>(&GameplayStatisticsTO::LevelPlayed, "LevelPlayed"),
        Wire::Key<3>(&GameplayStatisticsTO::Race, "Race"),
        Wire::Key<4>(&GameplayStatisticsTO::Class, "Class"),
        Wire::Key<5>(&GameplayStatisticsTO::Spec, "Spec"),
        Wire::Key<6>(&GameplayStatisticsTO::Special, "Special"),
        Wire::Key<7>(&GameplayStatisticsTO::AttackPower, "AttackPower"),
        Wire::Key<8>(&GameplayStatisticsTO::DefensePower, "DefensePower"),
        Wire::Key<9>(&GameplayStatisticsTO::Health, "Health"),
        Wire::Key<10>(&GameplayStatisticsTO::LifeSteal, "LifeSteal"),
        Wire::Key<11>(&GameplayStatisticsTO::Speed, "Speed"),
        Wire::Key<12>(&GameplayStatisticsTO::AttackSpeed, "AttackSpeed"),
        Wire::Key<13>(&GameplayStatisticsTO::CriticalChance, "CriticalChance"),
        Wire::Key<14>(&GameplayStatisticsTO::CriticalDamageMultiplier, "CriticalDamageMultiplier"),
        Wire::Key<15>(&GameplayStatisticsTO::LifeRegen, "LifeRegen"),
        Wire::Key<16>(&GameplayStatisticsTO::AbsorptionRegen, "AbsorptionRegen"),
        Wire::Key<17>(&GameplayStatisticsTO::DamageReflection, "DamageReflection"),
        Wire::Key<18>(&GameplayStatisticsTO::BlockChance, "BlockChance"),
        Wire::Key<19>(&GameplayStatisticsTO::CooldownReduction, "CooldownReduction"),
        Wire::Key<20>(&GameplayStatisticsTO::QuadDamageChance, "QuadDamageChance"),
        Wire::Key<21>(&GameplayStatisticsTO::ItemLevel, "ItemLevel"),
        Wire::Key<22>(&GameplayStatisticsTO::SelectedActiveSkills, "SelectedActiveSkills"),
        Wire::Key<23>(&GameplayStatisticsTO::SelectedPassiveSkills, "SelectedPassiveSkills"),
        Wire::Key<24>(&GameplayStatisticsTO::TotalDamageDone, "TotalDamageDone"),
        Wire::Key<25>(&GameplayStatisticsTO::TotalHits, "TotalHits"),
        Wire::Key<26>(&GameplayStatisticsTO::DamagePerSkill, "DamagePerSkill"),
        Wire::Key<27>(&GameplayStatisticsTO::HealthRegenerated, "HealthRegenerated"),
        Wire::Key<28>(&GameplayStatisticsTO::HealthDrained, "HealthDrained"),
        Wire::Key<29>(&GameplayStatisticsTO::HealthApplicableEffects, "HealthApplicableEffects"),
        Wire::Key<30>(&GameplayStatisticsTO::TimeUntilDeath, "TimeUntilDeath"),
        Wire::Key<31>(&GameplayStatisticsTO::TimeUntilLevelComplete, "TimeUntilLevelComplete"),
        Wire::Key<32>(&GameplayStatisticsTO::ReducedDamage, "ReducedDamage"),
        Wire::Key<33>(&GameplayStatisticsTO::AbsorbedHealth, "AbsorbedHealth"),
        Wire::Key<34>(&GameplayStatisticsTO::BlockedDamage, "BlockedDamage"),
        Wire::Key<35>(&GameplayStatisticsTO::HealthPercentLevelComplete, "HealthPercentLevelComplete"),
        Wire::Key<36>(&GameplayStatisticsTO::UnitsKilled, "UnitsKilled"));
};

using GameplayStatisticsTOFormatter = Wire::Formatter<GameplayStatisticsTO>;

}  // namespace TO::GameplayStatistics
