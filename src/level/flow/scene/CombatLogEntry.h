#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/flow/scene/CombatLogSkillDamage.h"

namespace Corvane::Level {

// The balancing statistics of one boss in one play of a level: identity, attributes, skills, damage
// per skill, health gained and lost, times and kills. Reporting files the entry once.
class CombatLogEntry {
public:
    bool IsHiredBoss = false;
    std::string BossName;
    std::string LevelPlayed;
    std::string Race;
    std::string Class;
    std::string Spec;
    std::string Special;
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
    std::vector<std::string> SelectedActiveSkills;
    std::vector<std::string> SelectedPassiveSkills;
    float TotalDamageDone = 0.0f;
    int TotalHits = 0;
    std::vector<CombatLogSkillDamage> DamagePerSkill;
    float HealthRegenerated = 0.0f;
    float HealthDrained = 0.0f;
    float HealthApplicableEffects = 0.0f;
    float ReducedDamage = 0.0f;
    float AbsorbedHealth = 0.0f;
    float BlockedDamage = 0.0f;
    float TimeUntilDeath = 0.0f;
    float TimeUntilLevelComplete = 0.0f;
    float HealthPercentLevelComplete = 0.0f;
    int UnitsKilled = 0;
    bool HasBeenReported = false;

    // One damage event of a skill.
    void DealDamage(const std::string& skillName, float value);
    // Logs the entry (not a hired boss's, nor one without a boss name) and files it with the log
    // manager; an entry already reported is not filed again.
    void ReportStats();
    // The log line of the entry.
    std::string LogText() const;

private:
    // Skill name to its index in DamagePerSkill.
    std::unordered_map<std::string, std::size_t> _damageBySkill;
};

}  // namespace Corvane::Level
