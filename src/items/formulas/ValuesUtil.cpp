/*
 * Turns configuration tables and the current player's state into experience levels, energy
 * amounts, combat multipliers, boosted rewards and prices. Configuration arrives through
 * ItemsConfig and player state through Context(); either can be absent, so the methods test the
 * pointer and fall back to a neutral result such as 0, no bonus or an unchanged price. Nothing is
 * stored between calls. The combat methods mostly convert the level to float and hand over to the
 * unit rules. Reward methods add their bonuses up as shares and give the sum to ApplyBonus, while
 * VIP prices go through VipPrice; both round up once, at the end.
 */
#include "items/formulas/ValuesUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "core/collections/EnumCache.h"
#include "core/util/CVRandom.h"
#include "items/IItemsPlayerContext.h"
#include "items/ItemsConfig.h"
#include "items/bosses/BossInformation.h"
#include "items/formulas/ItemRounding.h"
#include "items/formulas/ShopCagePrice.h"
#include "core/registry/Alias.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/core/combat/ValuesUtil.h"

namespace Corvane::Units::Items {

using Attributes::Attribute;
using Attributes::AttributeIndex;
// The combat formulas live once, guarded, in the unit rules; this class gives them their item forms.
using Combat = Gameplay::Unit::ValuesUtil;

namespace {

// Without a configuration this yields a static empty table, so callers can loop over it or take
// its size with no null check. The result is a reference into the configuration, not a copy.
const std::vector<Configuration::ExperienceLevel>& Table() {
    static const std::vector<Configuration::ExperienceLevel> empty;
    const auto* config = ItemsConfig::PlayerAndBoss();
    return config != nullptr ? config->ExperienceLevels : empty;
}

// The row of a level; a level outside the table is an error of the caller, reported and read as an
// empty row rather than read past the table.
const Configuration::ExperienceLevel& Row(int level) {
    // Static because the function returns a reference, which has to outlive the call.
    static const Configuration::ExperienceLevel none;
    const auto& table = Table();
    // The lower bound is tested first, so the cast to size_t never sees a negative level, which
    // would wrap to a huge number.
    if (level < 1 || static_cast<std::size_t>(level) > table.size()) {
        Platform::Debug::LogError("The experience table has no level " + std::to_string(level));
        return none;
    }
    return table[static_cast<std::size_t>(level - 1)];
}

// The pointer is read afresh on each call and may be null, so callers test it before following it.
IItemsPlayerContext* Context() { return IItemsPlayerContext::Current; }

// Guards the attribute overloads that call it: a record of another attribute is logged and gives
// false, on which the overload returns 0. With withName set, the log also names the index that was
// received.
bool CheckIndex(const Attribute& attribute, AttributeIndex expected, const char* message, bool withName) {
    if (attribute.Index == expected) return true;
    std::string text = message;
    if (withName) text += Corvane::Utils::EnumCache<AttributeIndex>::String(attribute.Index);
    Platform::Debug::LogError(text);
    return false;
}

// The percent chosen by kind is signed and moves the price either way: 50 on a price of 5 gives
// 7.5, rounded up to 8, and -50 gives 2.5, rounded up to 3. Without a player context the percent
// is 0.
int VipPrice(int price, VipPercent kind) {
    const float percent = Context() != nullptr ? Context()->VipPercentage(kind) : 0.0f;
    return ItemRounding::Ceil(static_cast<float>(price) * (1.0f + percent / 100.0f));
}

float FriendBonus(bool experience) {
    auto* context = Context();
    if (context == nullptr) return 0.0f;
    const int friends = context->FriendCount();
    if (friends < 1) return 0.0f;
    float bonus = 0.0f;
    for (const auto& tier : context->FriendBonuses()) {
        // Reached tiers add up; a higher one does not replace the lower ones. With tiers at 1, 5
        // and 10 friends, a player with 7 friends collects the first two.
        if (tier.FriendsRequired <= friends) bonus += experience ? tier.ExperienceMultiplier : tier.SoftCurrencyMultiplier;
    }
    return bonus;
}

float EventBonus(TimedEventKind kind) {
    auto* context = Context();
    if (context == nullptr) return 0.0f;
    const auto event = context->TimedEvent();
    // The context reports at most one timed event, and it counts only for the kind asked about; an
    // event of another kind gives no bonus.
    return event.has_value() && event->EventType == kind ? event->Multiplier : 0.0f;
}

}  // namespace

// ---- experience ----

int ValuesUtil::GetExperienceLevel(int experience) {
    // Rows are half-open ranges, so an experience equal to a row's maximum belongs to the next
    // row. An experience that no row covers, such as one at or past the last maximum, gives 0,
    // which callers read as no level.
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].MinAccumulatedExperience <= experience && experience < table[i].MaxAccumulatedExperience) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int ValuesUtil::GetClampedExperienceLevel(int experience) {
    const int level = GetExperienceLevel(experience);
    // Levels run on across ranks, so this folds them back into 1..60. Taking 1 off before the
    // modulo and adding it after keeps level 60 at 60 instead of 0, and makes level 61 the first
    // level of the next rank.
    return level == 0 ? 0 : (level - 1) % LevelsPerRank + 1;
}

int ValuesUtil::CalculateNeededExperience(int experienceLevel) { return Row(experienceLevel).LevelExperience; }

// Spends experience level by level from baseLevel and leaves the remainder in the caller's
// variable. If levels 1 and 2 need 100 and 150, a start at level 1 with 300 ends at level 3 with
// 50 left, provided level 3 needs more than 50. Paying for the last row returns one level past the
// table, and a baseLevel outside the table comes back unchanged.
int ValuesUtil::GetExperienceLevelRemovingExperience(int& experience, int baseLevel) {
    int level = baseLevel;
    const int rows = static_cast<int>(Table().size());
    // A level of zero experience would never end the walk; the table's end ends it too.
    while (level >= 1 && level <= rows) {
        const int needed = CalculateNeededExperience(level);
        if (needed <= 0 || experience < needed) break;
        experience -= needed;
        ++level;
    }
    return level;
}

int ValuesUtil::GetTotalExperience(int experienceLevel) {
    int total = 0;
    // Adds the cost of the levels below experienceLevel, so this is the experience held on just
    // reaching it: level 3 costs levels 1 and 2, and level 1 or lower costs 0. Levels past the
    // table each log an error through Row.
    for (int level = 1; level < experienceLevel; ++level) total += CalculateNeededExperience(level);
    return total;
}

int ValuesUtil::LevelCap() {
    const auto* config = ItemsConfig::PlayerAndBoss();
    // This test comes before the boss is looked at, so an empty cap list gives 0 even when there
    // is a current boss.
    if (config == nullptr || config->LevelCapByRank.empty()) return 0;
    const BossInformation* boss = Context() != nullptr ? Context()->CurrentBoss() : nullptr;
    return boss != nullptr ? boss->LevelCapOfRank() : config->LevelCapByRank.front();
}

// ---- lucky charm ----

int ValuesUtil::CalculateMaxEnergy(int bossLevel) {
    const auto* config = ItemsConfig::PlayerAndBoss();
    return config != nullptr ? CalculateMaxEnergy(bossLevel, *config) : 0;
}

int ValuesUtil::CalculateMaxEnergy(int bossLevel, const Configuration::PlayerAndBossConfigurationAsset& config) {
    return CalculateMaxEnergy(bossLevel, config.LuckyCharmCalculationLogBase, config.LuckyCharmBase, config.LuckyCharmIncrementRatio);
}

int ValuesUtil::CalculateMaxEnergy(int bossLevel, float calculationLogBase, int luckyCharmBase, float incrementRatio) {
    // Level 1 would need the logarithm of 0 below, so levels under 2 take the base amount
    // directly.
    if (bossLevel < 2) return luckyCharmBase;
    const double base = calculationLogBase;
    // The difference of the two logarithms is the step from the previous level on a logarithmic
    // curve; it shrinks towards 0 as levels rise, so f falls towards 1 when the base is above 1.
    // With log base 2, charm base 10 and ratio 0.5, level 2 gives f = 1 - 0 + 1 = 2 and g = 20 x
    // 0.5 = 10, so the result is 20.
    const double f = std::log(static_cast<double>(bossLevel)) / std::log(base) -
                     std::log(static_cast<double>(bossLevel - 1)) / std::log(base) + 1.0;
    const float g = static_cast<float>(luckyCharmBase * bossLevel) * incrementRatio;
    return ItemRounding::HalfEven(f * static_cast<double>(g));
}

int ValuesUtil::CalculateEnergyPerTick(int bossLevel) {
    const auto* config = ItemsConfig::PlayerAndBoss();
    if (config == nullptr) return 0;
    // The divisor grows with the level, so energy per tick rises more slowly than the maximum
    // does. With a tick base of 10 and a ratio of 0.5, level 2 divides by 10 x (2 x 0.5 + 1) = 20,
    // and a maximum of 200 gives 10 per tick.
    const float divisor = config->LuckyCharmTickBase * (static_cast<float>(bossLevel) * config->LuckyCharmTickIncrementRatio + 1.0f);
    const float perTick = static_cast<float>(CalculateMaxEnergy(bossLevel)) / divisor;
    return ItemRounding::HalfEven(perTick);
}

int ValuesUtil::CalculateMinLevelEnergy(int energyNeeded) {
    // The cap is an accumulated experience, not a level: the walk ends at the cap's level (or at the
    // table's last level when the cap reads as none), so it visits levels only.
    int lastLevel = GetExperienceLevel(LevelCap());
    if (lastLevel <= 0) lastLevel = static_cast<int>(Table().size());
    for (int level = 0; level < lastLevel; ++level) {
        // Levels 0 and 1 both hold the base amount, so a need at or below it answers 0. The first
        // level that holds enough wins, and -1 means that no level below lastLevel does.
        if (CalculateMaxEnergy(level) >= energyNeeded) return level;
    }
    return -1;
}

void ValuesUtil::GetInitializedEnergyValues(int experienceLevel, int lastCurrentEnergy, Platform::DateTime lastTimeEnergyChanged,
                                            int& energyTickRemainingTime, int& currentEnergy) {
    const auto* config = ItemsConfig::PlayerAndBoss();
    const int tickTime = config != nullptr ? config->LuckyCharmTickTime : 0;
    const int minutes = tickTime / 60;
    // Without a player context the clock stands at the last change, so no time has passed and no
    // tick is gained.
    const Platform::DateTime now = Context() != nullptr ? Context()->ServerNow() : lastTimeEnergyChanged;
    if (minutes <= 0) {
        // A tick time below a minute has no minute grid; nothing accrues.
        energyTickRemainingTime = tickTime;
        currentEnergy = lastCurrentEnergy;
        return;
    }
    // Ticks fall on a grid counted from the start of the hour, not from the last change. With a
    // tick of 600 seconds at 12:34:20, this is 600 - 20 - 4 x 60 = 340 seconds, which leads to
    // 12:40:00.
    energyTickRemainingTime = tickTime - now.Second() - (now.Minute() % minutes) * 60;
    const double elapsed = (now - lastTimeEnergyChanged).TotalMinutes();
    // Adding the minutes already run in the tick of the last change moves the count onto the same
    // grid. From 12:07:00 to 12:34:20 with 10-minute ticks, (27.33 + 7) / 10 is floored to 3, for
    // the ticks at 12:10, 12:20 and 12:30.
    const double ticks = std::floor((elapsed + lastTimeEnergyChanged.Minute() % minutes) / minutes);
    const int gained = Platform::Mathf::FloorToInt(static_cast<float>(ticks)) * CalculateEnergyPerTick(experienceLevel);
    // The maximum bounds the whole sum, so a stored energy already above it is brought down as
    // well.
    currentEnergy = std::min(lastCurrentEnergy + gained, CalculateMaxEnergy(experienceLevel));
}

int ValuesUtil::GetEnergyCostForGuildRaidLevel(int bossLevel) {
    const auto* guild = ItemsConfig::Guild();
    // Covers a missing configuration and the division by zero that a setting of 0 matches would
    // cause.
    if (guild == nullptr || guild->GuildRaidDesiredMatches == 0) return 0;
    // Integer division drops the remainder: a maximum of 100 over 3 matches costs 33 each.
    return CalculateMaxEnergy(bossLevel) / guild->GuildRaidDesiredMatches;
}

GuildRankingReward ValuesUtil::GetGuildRaidRankingReward(int raidRanking) {
    GuildRankingReward reward;
    const auto* guild = ItemsConfig::Guild();
    if (guild == nullptr) return reward;
    // A ranking of 0 or below is no place in the ranking; it pays nothing instead of dividing by it.
    if (raidRanking <= 0) return reward;
    if (static_cast<float>(raidRanking) > static_cast<float>(guild->MaxGuildRankingToReceiveRubies)) return reward;
    // The top reward is divided by the place, so second place gets half of it. A maximum of 100 at
    // place 8 gives 12.5, which half-even rounding turns into 12. Only the hard currency is filled
    // in; the VIP points stay 0.
    const float amount = static_cast<float>(guild->MaxHardCurrencyToGiveOnGuildRaidReward) / static_cast<float>(raidRanking);
    reward.HardCurrencyAmmount = ItemRounding::HalfEven(amount);
    return reward;
}

// ---- combat ----

float ValuesUtil::GetAttackPowerMultiplier(float value) { return Combat::GetAttackPowerMultiplier(value); }
// There is no index check here; GetMultiplierByAttributeIndex matches the index itself before it
// calls this.
float ValuesUtil::GetAttackPowerMultiplier(const Attribute& attribute) { return GetAttackPowerMultiplier(attribute.CurrentValue); }

float ValuesUtil::GetDefensePowerMultiplier(float value, int attackerLevel) {
    // An amount of 1 makes the result a factor per unit, where CalculateDefense passes the real
    // amount through the same formula.
    return Combat::CalculateDefense(value, static_cast<float>(attackerLevel), 1.0f);
}
float ValuesUtil::GetDefensePowerMultiplier(const Attribute& attribute, int attackerLevel) {
    if (!CheckIndex(attribute, AttributeIndex::DefensePower, "Called GetDefensePowerMultiplier with wrong attribute! ", true)) return 0.0f;
    return GetDefensePowerMultiplier(attribute.CurrentValue, attackerLevel);
}
float ValuesUtil::CalculateDefense(float value, int attackerLevel, float amount) {
    return Combat::CalculateDefense(value, static_cast<float>(attackerLevel), amount);
}

float ValuesUtil::GetCriticalStrikeChance(float value, int level) { return Combat::GetCriticalStrikeChance(value, static_cast<float>(level)); }
float ValuesUtil::GetCriticalStrikeChance(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::CriticalChance, "Called GetCriticalStrikeMultiplier with wrong attribute!", false)) return 0.0f;
    return GetCriticalStrikeChance(attribute.CurrentValue, level);
}

float ValuesUtil::GetCriticalStrikeDamageMultiplier(float value, int level) {
    const auto* unit = ItemsConfig::Unit();
    // The base critical damage comes from the unit configuration, and without one the formula runs
    // with a base of 0.
    const float base = unit != nullptr ? unit->BaseCriticalDamage : 0.0f;
    return Combat::GetCriticalStrikeDamageMultiplier(value, static_cast<float>(level), base);
}
float ValuesUtil::GetCriticalStrikeDamageMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::CriticalDamageMultiplier, "Called GetCriticalStrikeDamageMultiplier with wrong attribute!", false)) return 0.0f;
    return GetCriticalStrikeDamageMultiplier(attribute.CurrentValue, level);
}

float ValuesUtil::GetQuadDamageChance(float value, int level) { return Combat::GetQuadDamageChance(value, static_cast<float>(level)); }
float ValuesUtil::GetQuadDamageChance(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::QuadDamageChance, "Called GetQuadDamageChance with wrong attribute!", false)) return 0.0f;
    return GetQuadDamageChance(attribute.CurrentValue, level);
}

float ValuesUtil::GetVampirismMultiplier(float value, int level) { return Combat::Ratio(value, static_cast<float>(level), 25.0f); }
float ValuesUtil::GetVampirismMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::LifeSteal, "Called GetVampirismMultiplier with wrong attribute!", false)) return 0.0f;
    return GetVampirismMultiplier(attribute.CurrentValue, level);
}
float ValuesUtil::CalculateVampirism(float value, int level, float damageDealt) {
    return Combat::CalculateVampirism(value, static_cast<float>(level), damageDealt);
}

float ValuesUtil::GetDamageReflectionMultiplier(float value, int level) { return Combat::Ratio(value, static_cast<float>(level), 4.0f); }
float ValuesUtil::GetDamageReflectionMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::DamageReflection, "Called GetDamageReflectionMultiplier with wrong attribute!", false)) return 0.0f;
    return GetDamageReflectionMultiplier(attribute.CurrentValue, level);
}
float ValuesUtil::CalculateDamageReflection(float value, int defenderLevel, float damageTaken) {
    return Combat::CalculateDamageReflection(value, static_cast<float>(defenderLevel), damageTaken);
}

bool ValuesUtil::CalculateBlock(float value, int level) {
    return Combat::CalculateBlock(value, static_cast<float>(level));
}

// The two overloads are not interchangeable: this one returns the factor from the unit rules, and
// the attribute form does not go through it, unlike the other pairs here.
float ValuesUtil::GetCooldownReductionMultiplier(float value, int level) {
    return Combat::GetCooldownReductionMultiplier(value, static_cast<float>(level));
}
float ValuesUtil::GetCooldownReductionMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::CooldownReduction, "Called CooldownReduction with wrong attribute!", false)) return 0.0f;
    // The attribute form gives the reduction share itself, not the countdown factor.
    return Combat::Ratio(attribute.CurrentValue, static_cast<float>(level), 3.0f);
}

float ValuesUtil::GetAttackSpeedMultiplier(float value, int level) {
    return Combat::GetAttackSpeedMultiplier(value, static_cast<float>(level));
}
float ValuesUtil::GetAttackSpeedMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::AttackSpeed, "Called AttackSpeed with wrong attribute!", false)) return 0.0f;
    return GetAttackSpeedMultiplier(attribute.CurrentValue, level);
}

float ValuesUtil::GetMoveSpeedMultiplier(float value, int level) { return Combat::GetMoveSpeedMultiplier(value, static_cast<float>(level)); }
float ValuesUtil::GetMoveSpeedMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::Speed, "Called Speed with wrong attribute!", false)) return 0.0f;
    return GetMoveSpeedMultiplier(attribute.CurrentValue, level);
}

float ValuesUtil::GetAbsorptionRegenMultiplier(float value, int level) { return Combat::Ratio(value, static_cast<float>(level), 3.0f); }
float ValuesUtil::GetAbsorptionRegenMultiplier(const Attribute& attribute, int level) {
    if (!CheckIndex(attribute, AttributeIndex::AbsorptionRegen, "Called GetAbsorptionRegenMultiplier with wrong attribute!", false)) return 0.0f;
    return GetAbsorptionRegenMultiplier(attribute.CurrentValue, level);
}
float ValuesUtil::CalculateAbsorptionRegen(float value, int defenderLevel, float absorbedAmount) {
    return GetAbsorptionRegenMultiplier(value, defenderLevel) * absorbedAmount;
}

// The value is a share on top of normal healing: 0.25 gives 1.25, and 0 leaves healing as it is.
// No level enters into it.
float ValuesUtil::GetTakeHealPowerMultiplier(float value) { return value + 1.0f; }
float ValuesUtil::GetTakeHealPowerMultiplier(const Attribute& attribute) {
    if (!CheckIndex(attribute, AttributeIndex::TakeHealPower, "Called GetTakeHealPowerMultiplier with wrong attribute!", false)) return 0.0f;
    return GetTakeHealPowerMultiplier(attribute.CurrentValue);
}

// ---- scaling ----

float ValuesUtil::GetMultiplierByAttributeIndex(AttributeType attributeType, const std::vector<Attribute>& attributes) {
    // 1 is the neutral factor, returned for types that do not scale and for a list without attack
    // power. If the list holds attack power twice, the first record decides.
    if (attributeType != AttributeType::AttackPower) return 1.0f;
    for (const auto& attribute : attributes) {
        if (attribute.Index == AttributeIndex::AttackPower) return GetAttackPowerMultiplier(attribute);
    }
    return 1.0f;
}

// Takes whole percents, not shares: 25 gives 1.25 and -100 gives 0.
float ValuesUtil::GetMultiplierByPercentage(float percentage) { return percentage / 100.0f + 1.0f; }

// The unit rules own these formulas; they are the same numbers on either side.
float ValuesUtil::GetMultiplierByAttributeValue(AttributeType type, const Gameplay::Unit::Components::AttributeComponent& component) {
    return Gameplay::Unit::ValuesUtil::GetMultiplierByAttributeValue(type, component);
}

float ValuesUtil::GetAttributeValueByPercentage(const Gameplay::Unit::Components::AttributeComponent& component, AttributeType type,
                                                float percentage) {
    return Gameplay::Unit::ValuesUtil::GetAttributeValueByPercentage(component, type, percentage);
}

float ValuesUtil::GetAccelerationVelocity(float velocity) { return Gameplay::Unit::ValuesUtil::GetAccelerationVelocity(velocity); }

// ---- rewards ----

int ValuesUtil::MaxDonationQuanityForLevel(int level) {
    // Rounding up before doubling keeps the limit even and raises it by 2 every ten levels: levels
    // 1 to 10 allow 2, and level 25 gives 2 x 3 = 6. Level 0, used when there is no player
    // context, allows none.
    return 2 * ItemRounding::Ceil(static_cast<float>(level) / 10.0f);
}

int ValuesUtil::MaxDonationQuanityForPlayer() {
    return MaxDonationQuanityForLevel(Context() != nullptr ? Context()->PlayerExperienceLevel() : 0);
}

int ValuesUtil::ApplyBonus(int value, float bonus) {
    // Returning early also keeps the amount out of float, which cannot hold every integer above
    // 16777216.
    if (bonus <= 0.0f) return value;
    return ItemRounding::Ceil(static_cast<float>(value) * (1.0f + bonus));
}

float ValuesUtil::GetPowerUpsBonus(int powerUpType) {
    const auto* powerUps = Context() != nullptr ? Context()->CurrentLevelPowerUps() : nullptr;
    if (powerUps == nullptr) return 0.0f;
    float bonus = 0.0f;
    for (const auto& powerUp : *powerUps) {
        // Several active power-ups of the same type add their multipliers together.
        if (static_cast<int>(powerUp.Type) == powerUpType) bonus += powerUp.Multiplier;
    }
    return bonus;
}

int ValuesUtil::GetSoftCurrencyWithBonus(int softCurrencyToAdd, bool withEvents) {
    float bonus = withEvents ? EventBonus(TimedEventKind::SoftCurrency) : 0.0f;
    // Bonuses are added before they are applied, so they do not compound: an event of 0.5 and
    // friends at 0.25 turn 100 into 175, and the rounding happens once.
    bonus += FriendBonus(false);
    return ApplyBonus(softCurrencyToAdd, bonus);
}

int ValuesUtil::GetExperienceWithBonus(int experience, bool usePowerUp) {
    // The event and friend bonuses count on every call; usePowerUp switches only the power-up
    // share.
    float bonus = EventBonus(TimedEventKind::Xp);
    bonus += FriendBonus(true);
    if (usePowerUp) bonus += GetPowerUpsBonus(static_cast<int>(LevelPowerUpKind::Xp));
    return ApplyBonus(experience, bonus);
}

float ValuesUtil::GetLootWithBonus(int loot, bool usePowerUp) {
    // Friends give no bonus on loot. The result is a whole number even though it is returned as a
    // float.
    float bonus = EventBonus(TimedEventKind::DoubleLoot);
    if (usePowerUp) bonus += GetPowerUpsBonus(static_cast<int>(LevelPowerUpKind::Loot));
    return static_cast<float>(ApplyBonus(loot, bonus));
}

bool ValuesUtil::XpPowerUpUsable(bool levelRewardsExperience, bool experienceBoostActive) {
    const BossInformation* boss = Context() != nullptr ? Context()->CurrentBoss() : nullptr;
    if (boss == nullptr) return false;
    // The cap is an accumulated experience, so it is compared with the boss's accumulated experience.
    const bool belowCap = boss->TotalExperience() < boss->LevelCapOfRank();
    return belowCap && levelRewardsExperience && !experienceBoostActive;
}

bool ValuesUtil::ValidateIfLevelConditionHasXP(const PowerUpLevelCondition& condition) {
    // A condition's own experience settles the answer at once; otherwise the nested conditions are
    // searched depth first, stopping at the first that rewards any.
    if (condition.Xp > 0) return true;
    if (!condition.HasChilds()) return false;
    return std::any_of(condition.Childs.begin(), condition.Childs.end(),
                       [](const PowerUpLevelCondition& child) { return ValidateIfLevelConditionHasXP(child); });
}

void ValuesUtil::ValidateIfLevelHasPowerUp(LevelPowerUpKind powerUp, bool& hasXpPowerUp, bool& hasLootPowerUp) {
    // Both flags are set before the kind is looked at, and only the flag of the requested kind is
    // worked out afterwards. A caller that needs both has to ask twice and keep the matching flag
    // from each call.
    hasXpPowerUp = true;
    hasLootPowerUp = true;
    IItemsPlayerContext* context = Context();
    const PowerUpLevel* level = context != nullptr ? context->CurrentLevel() : nullptr;
    const BossInformation* boss = context != nullptr ? context->CurrentBoss() : nullptr;
    const Platform::DateTime now = context != nullptr ? context->ServerNow() : Platform::DateTime{};
    if (powerUp == LevelPowerUpKind::Xp) {
        bool rewardsExperience = false;
        if (level != nullptr) {
            rewardsExperience = std::any_of(level->LevelConditions.begin(), level->LevelConditions.end(),
                                            [](const PowerUpLevelCondition& condition) { return ValidateIfLevelConditionHasXP(condition); });
        }
        // The comparison is strict, so a boost that ends exactly now no longer counts as running.
        const bool boostActive = boss != nullptr && boss->LastXpBoostDate > now;
        hasXpPowerUp = XpPowerUpUsable(rewardsExperience, boostActive);
    } else if (powerUp == LevelPowerUpKind::Loot) {
        // A level without a loot table, or no level at all, is judged by a default-constructed
        // table.
        const PowerUpLootTable table = level != nullptr && level->AnyLootTable.has_value() ? *level->AnyLootTable : PowerUpLootTable{};
        const int boosters = level != nullptr ? level->BoosterDropChance : 0;
        if (boosters == 0 && table.MineralsLootConfig == 0 && table.TrinketsLootConfig == 0 && table.FragmentLootConfig == 0) {
            hasLootPowerUp = false;
        } else {
            // Without a boss no boost can be running, so the loot power-up stays usable, whereas
            // the experience one is refused in that case.
            hasLootPowerUp = !(boss != nullptr && boss->LastLootBoostDate > now);
        }
    }
}

// ---- prices ----

int ValuesUtil::GetInvetoryUnlockPrice(int databaseInventoryUpgrades) {
    const auto* config = ItemsConfig::PlayerAndBoss();
    if (config == nullptr) return 0;
    // The price rises in a straight line with the upgrades already bought: a base of 100 and an
    // increment of 50 ask 250 after three upgrades.
    return config->InventorySlotBasePrice + databaseInventoryUpgrades * config->InventorySlotIncrementPerUpgrade;
}

int ValuesUtil::GetSoftCurrencyWithVipBonus(int price) { return VipPrice(price, VipPercent::SoftCurrencyPack); }
int ValuesUtil::GetHardCurrencyWithVipBonus(int price) { return VipPrice(price, VipPercent::HardCurrencyPack); }
int ValuesUtil::GetBossSlotWithVipBonus(int price) { return VipPrice(price, VipPercent::BossSlotPrice); }
int ValuesUtil::GetBossRenameWithVipBonus(int price) { return VipPrice(price, VipPercent::RenameBossPrice); }
int ValuesUtil::GetSwitchSkillPriceWithVipBonus(int price) { return VipPrice(price, VipPercent::SwitchSkillPrice); }
int ValuesUtil::GetResetSkillPriceWithVipBonus(int price) { return VipPrice(price, VipPercent::ResetSkillPrice); }
int ValuesUtil::GetPotionPriceWithVipBonus(int price) { return VipPrice(price, VipPercent::PotionPrice); }
int ValuesUtil::GetBoosterPriceWithVipBonus(int price) { return VipPrice(price, VipPercent::BoostersPrice); }
int ValuesUtil::GetInvetoryUnlockPriceWithVipBonus(int price) { return VipPrice(price, VipPercent::InventoryUpgradePrice); }

int ValuesUtil::GetBoostPriceWithoutVipBonus(int basePrice) {
    const BossInformation* boss = Context() != nullptr ? Context()->CurrentBoss() : nullptr;
    if (boss == nullptr) return basePrice;
    const int level = boss->ClampedExperienceLevel();
    // Levels are grouped in tens that end on the round number, hence the 1 taken off at multiples
    // of ten: levels 1 to 10 give tier 2, and 11 to 20 give tier 3.
    const int tier = level / 10 - (level % 10 == 0 ? 1 : 0) + 2;
    const float x = static_cast<float>(tier - 1) * static_cast<float>(boss->Rank + 1);
    // The fifth root flattens the growth over tiers and ranks. Level 5 at rank 0 has x = 1 and
    // pays 0.7 of the base price; level 35 at rank 7 has x = 4 x 8 = 32, whose fifth root is 2,
    // and pays about 1.7 times the base.
    return ItemRounding::Ceil(static_cast<float>(basePrice) * (std::pow(x, 0.2f) - 0.3f));
}

int ValuesUtil::GetCagePriceWithLeagueBonus(int hardCurrencyBasePrice, float priceGrowthByLeague, int league) {
    // league - 1 is taken in 64 bits so the lowest league does not run below the integer range; a
    // league so low that the growth would make the price negative pays nothing rather than being paid.
    const auto above = static_cast<float>(static_cast<std::int64_t>(league) - 1);
    // League 1 pays the base price and each league above adds one share of growth: base 100,
    // growth 0.5 and league 3 give (2 x 0.5 + 1) x 100 = 200.
    return std::max(0, ItemRounding::Ceil((above * priceGrowthByLeague + 1.0f) * static_cast<float>(hardCurrencyBasePrice)));
}

int ValuesUtil::GetCagePriceWithLeagueBonus(int id) {
    const auto cages = Corvane::Util::Alias::Get<Slots::ShopCagePrices>();
    if (cages == nullptr) return 0;
    for (const ShopCagePrice& cage : *cages) {
        if (cage.Id != id) continue;
        // Without a player context the price is worked out for NoMultiplayerLeague, and the bound
        // at 0 in the other overload still applies.
        const int league = Context() != nullptr ? Context()->MultiplayerLeague() : IItemsPlayerContext::NoMultiplayerLeague;
        return GetCagePriceWithLeagueBonus(cage.HardCurrencyBasePrice, cage.PriceGrowthByLeague, league);
    }
    return 0;
}

}  // namespace Corvane::Units::Items
