/*
 * Copies combat log entries into the transfer records the player service takes. Send is the way
 * in: it finds the service, has RecordsOf convert the entries and hands over the result. RecordsOf
 * touches no shared state, so it can be called without a service.
 */
#include "game/GameplayStatisticsUpload.h"

#include "net/service/PlayerService.h"

namespace Corvane::Game {

using ::TO::GameplayStatistics::GameplayStatisticsTO;

std::vector<std::shared_ptr<GameplayStatisticsTO>> GameplayStatisticsUpload::RecordsOf(
    const std::vector<Level::CombatLogEntry>& entries) {
    std::vector<std::shared_ptr<GameplayStatisticsTO>> records;
    for (const auto& entry : entries) {
        // Entries named "A", "" and "B" give two records, A then B, so a record's index need not
        // match its entry's index.
        if (entry.BossName.empty()) continue;
        auto r = std::make_shared<GameplayStatisticsTO>();
        // Engages the optional list before any skill is read, so an entry without skills carries
        // an empty list and not an absent one. The reference stays good as long as DamagePerSkill
        // is not emplaced again.
        auto& damage = r->DamagePerSkill.emplace();
        for (const auto& skill : entry.DamagePerSkill) {
            auto d = std::make_shared<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>();
            d->SkillName = skill.SkillName;
            d->Damage = skill.Damage;
            damage.push_back(std::move(d));
        }
        r->IsHiredBoss = entry.IsHiredBoss;
        r->BossName = entry.BossName;
        r->LevelPlayed = entry.LevelPlayed;
        r->Race = entry.Race;
        r->Class = entry.Class;
        r->Spec = entry.Spec;
        r->Special = entry.Special;
        r->AttackPower = entry.AttackPower;
        r->DefensePower = entry.DefensePower;
        r->Health = entry.Health;
        r->LifeSteal = entry.LifeSteal;
        r->Speed = entry.Speed;
        r->AttackSpeed = entry.AttackSpeed;
        r->CriticalChance = entry.CriticalChance;
        r->CriticalDamageMultiplier = entry.CriticalDamageMultiplier;
        r->LifeRegen = entry.LifeRegen;
        r->AbsorptionRegen = entry.AbsorptionRegen;
        r->DamageReflection = entry.DamageReflection;
        r->BlockChance = entry.BlockChance;
        r->CooldownReduction = entry.CooldownReduction;
        r->QuadDamageChance = entry.QuadDamageChance;
        r->ItemLevel = entry.ItemLevel;
        // Both skill lists are copied as iterator ranges into newly engaged optionals, so here too
        // an empty selection is sent as an empty list.
        r->SelectedActiveSkills.emplace(entry.SelectedActiveSkills.begin(), entry.SelectedActiveSkills.end());
        r->SelectedPassiveSkills.emplace(entry.SelectedPassiveSkills.begin(), entry.SelectedPassiveSkills.end());
        r->TotalDamageDone = entry.TotalDamageDone;
        r->TotalHits = entry.TotalHits;
        r->HealthRegenerated = entry.HealthRegenerated;
        r->HealthDrained = entry.HealthDrained;
        r->HealthApplicableEffects = entry.HealthApplicableEffects;
        r->TimeUntilDeath = entry.TimeUntilDeath;
        r->TimeUntilLevelComplete = entry.TimeUntilLevelComplete;
        r->ReducedDamage = entry.ReducedDamage;
        r->AbsorbedHealth = entry.AbsorbedHealth;
        r->BlockedDamage = entry.BlockedDamage;
        r->HealthPercentLevelComplete = entry.HealthPercentLevelComplete;
        r->UnitsKilled = entry.UnitsKilled;
        records.push_back(std::move(r));
    }
    return records;
}

void GameplayStatisticsUpload::Send(std::vector<Level::CombatLogEntry> entries) {
    auto* service = ::Assets::Scripts::Service::PlayerService::Instance();
    // Without a player service the entries are dropped; nothing is queued for a later attempt.
    if (service == nullptr) return;
    // The call is made even when every entry was skipped, in which case the list is empty.
    service->CreateGameplayStatistics(RecordsOf(entries), nullptr, nullptr);
}

}  // namespace Corvane::Game
