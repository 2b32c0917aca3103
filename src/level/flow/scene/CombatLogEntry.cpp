/*
 * Adds up one boss's damage and hits during a play, in total and per skill, and turns the entry
 * into a log text. Damage events build the totals; reporting then logs the text and copies the
 * entry to the combat log manager's list.
 */
#include "level/flow/scene/CombatLogEntry.h"

#include "level/flow/scene/CombatLogManager.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/Format.h"

namespace Corvane::Level {

// Hits of fire 10, ice 5 and fire 7 give indices 0 and 1, DamagePerSkill values 17 and 5, a total
// of 22 and 3 hits.
void CombatLogEntry::DealDamage(const std::string& skillName, float value) {
    TotalDamageDone += value;
    TotalHits += 1;
    auto it = _damageBySkill.find(skillName);
    if (it == _damageBySkill.end()) {
        // The index is the list's size before the push, so these two lines must keep their order.
        _damageBySkill.emplace(skillName, DamagePerSkill.size());
        DamagePerSkill.push_back(CombatLogSkillDamage{skillName, value});
    } else {
        DamagePerSkill[it->second].Damage += value;
    }
}

std::string CombatLogEntry::LogText() const {
    using Platform::Format;
    using Platform::FormatArgument;
    // Names and values alternate, and LevelPlayed comes last as {16}; a new pair shifts the
    // numbers in the text below.
    const FormatArgument args[] = {
        FormatArgument::Of("TimeUntilLevelComplete"),  FormatArgument::Of(Format::Fixed(TimeUntilLevelComplete, 1)),
        FormatArgument::Of("HealthPercentLevelComplete"), FormatArgument::Of(Format::Fixed(HealthPercentLevelComplete, 2)),
        FormatArgument::Of("HealthRegenerated"),       FormatArgument::Of(Format::Fixed(HealthRegenerated, 1)),
        FormatArgument::Of("HealthDrained"),           FormatArgument::Of(Format::Fixed(HealthDrained, 1)),
        FormatArgument::Of("HealthApplicableEffects"), FormatArgument::Of(Format::Fixed(HealthApplicableEffects, 1)),
        FormatArgument::Of("ReducedDamage"),           FormatArgument::Of(Format::Fixed(ReducedDamage, 1)),
        FormatArgument::Of("AbsorbedHealth"),          FormatArgument::Of(Format::Fixed(AbsorbedHealth, 1)),
        FormatArgument::Of("BlockedDamage"),           FormatArgument::Of(Format::Fixed(BlockedDamage, 1)),
        FormatArgument::Of(LevelPlayed),
    };
    return Platform::CompositeFormat::Format(
        "<color=#66ff66ff>******COMBAT LOG ENTRY******</color>\n******{16}******\n{0}: {1}\n{2}: {3}\n{4}: {5}\n{6}: {7}\n{8}: {9}\n"
        "{10}: {11}\n{12}: {13}\n{14}: {15}\n****************************",
        args);
}

void CombatLogEntry::ReportStats() {
    // Each report adds the entry again; HasBeenReported tells a caller it has been reported.
    if (!IsHiredBoss && !BossName.empty()) Platform::Debug::Log(LogText());
    // Set before the copy, so the filed entry carries the flag too.
    HasBeenReported = true;
    CombatLogManager::Entries().push_back(*this);
}

}  // namespace Corvane::Level
