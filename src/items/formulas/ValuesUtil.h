#pragma once

#include <vector>

#include "units/core/attributes/Attribute.h"
#include "platform/time/DateTime.h"
#include "units/core/attributes/AttributeType.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Configuration {
class PlayerAndBossConfigurationAsset;
}

namespace Corvane::Units::Items {

struct PowerUpLevelCondition;
enum class LevelPowerUpKind : int;

// The reward of a guild-raid ranking.
struct GuildRankingReward {
    int HardCurrencyAmmount{};
    int VipPointsAmmount{};
};

// The game's numeric rules on the client: experience levels, lucky-charm energy, the combat attribute
// formulas, scaling, rewards with bonuses and prices. Everything is a pure read of configuration and
// player state; results come back as values or out-parameters. "Ceil" rounds up in single precision,
// "half-even" rounds to the nearest integer with ties to even.
class ValuesUtil {
public:
    static constexpr int LevelsPerRank = 60;

    // Experience (levels count across ranks; the table is indexed by level - 1).
    static int GetExperienceLevel(int experience);
    static int GetClampedExperienceLevel(int experience);
    static int GetExperienceLevelRemovingExperience(int& experience, int baseLevel);
    static int GetTotalExperience(int experienceLevel);
    static int CalculateNeededExperience(int experienceLevel);
    // The accumulated-experience cap of the current boss's rank, or of the first rank without a boss.
    static int LevelCap();

    // Lucky-charm energy and guild raids.
    static int CalculateMaxEnergy(int bossLevel);
    // The same cap by a configuration the caller holds (the development server reads its own).
    static int CalculateMaxEnergy(int bossLevel, const Configuration::PlayerAndBossConfigurationAsset& config);
    // The same cap by the three settings of the curve.
    static int CalculateMaxEnergy(int bossLevel, float calculationLogBase, int luckyCharmBase, float incrementRatio);
    static int CalculateEnergyPerTick(int bossLevel);
    static int CalculateMinLevelEnergy(int energyNeeded);
    static void GetInitializedEnergyValues(int experienceLevel, int lastCurrentEnergy, Platform::DateTime lastTimeEnergyChanged,
                                           int& energyTickRemainingTime, int& currentEnergy);
    static int GetEnergyCostForGuildRaidLevel(int bossLevel);
    static GuildRankingReward GetGuildRaidRankingReward(int raidRanking);

    // Combat attribute formulas: value forms take (v, L), attribute forms read CurrentValue and
    // return 0 with an error logged for a record of another attribute.
    static float GetAttackPowerMultiplier(float value);
    static float GetAttackPowerMultiplier(const Attributes::Attribute& attribute);
    static float GetDefensePowerMultiplier(float value, int attackerLevel);
    static float GetDefensePowerMultiplier(const Attributes::Attribute& attribute, int attackerLevel);
    static float CalculateDefense(float value, int attackerLevel, float amount);
    static float GetCriticalStrikeChance(float value, int level);
    static float GetCriticalStrikeChance(const Attributes::Attribute& attribute, int level);
    static float GetCriticalStrikeDamageMultiplier(float value, int level);
    static float GetCriticalStrikeDamageMultiplier(const Attributes::Attribute& attribute, int level);
    static float GetQuadDamageChance(float value, int level);
    static float GetQuadDamageChance(const Attributes::Attribute& attribute, int level);
    static float GetVampirismMultiplier(float value, int level);
    static float GetVampirismMultiplier(const Attributes::Attribute& attribute, int level);
    static float CalculateVampirism(float value, int level, float damageDealt);
    static float GetDamageReflectionMultiplier(float value, int level);
    static float GetDamageReflectionMultiplier(const Attributes::Attribute& attribute, int level);
    static float CalculateDamageReflection(float value, int defenderLevel, float damageTaken);
    static bool CalculateBlock(float value, int level);
    static float GetCooldownReductionMultiplier(float value, int level);
    static float GetCooldownReductionMultiplier(const Attributes::Attribute& attribute, int level);
    static float GetAttackSpeedMultiplier(float value, int level);
    static float GetAttackSpeedMultiplier(const Attributes::Attribute& attribute, int level);
    static float GetMoveSpeedMultiplier(float value, int level);
    static float GetMoveSpeedMultiplier(const Attributes::Attribute& attribute, int level);
    static float GetAbsorptionRegenMultiplier(float value, int level);
    static float GetAbsorptionRegenMultiplier(const Attributes::Attribute& attribute, int level);
    static float CalculateAbsorptionRegen(float value, int defenderLevel, float absorbedAmount);
    static float GetTakeHealPowerMultiplier(float value);
    static float GetTakeHealPowerMultiplier(const Attributes::Attribute& attribute);

    // Scaling.
    static float GetMultiplierByAttributeIndex(AttributeType attributeType, const std::vector<Attributes::Attribute>& attributes);
    static float GetMultiplierByPercentage(float percentage);
    // On a unit in a level: the attack-power multiplier of its current attack power for AttackPower
    // when it has that attribute, else 1.
    static float GetMultiplierByAttributeValue(AttributeType type, const Gameplay::Unit::Components::AttributeComponent& component);
    // The percentage (held to 0..100) of the unit's default health; 0 for any other type.
    static float GetAttributeValueByPercentage(const Gameplay::Unit::Components::AttributeComponent& component, AttributeType type,
                                               float percentage);
    // One frame's change of a speed: the scaled frame time x velocity x 4.
    static float GetAccelerationVelocity(float velocity);

    // Rewards with bonuses.
    static int MaxDonationQuanityForPlayer();
    static int MaxDonationQuanityForLevel(int level);
    static int GetHardCurrencyWithBonus(int amount) { return amount; }
    static int GetVipPointsWithBonus(int amount) { return amount; }
    static int GetTicketsWithBonus(int amount) { return amount; }
    static int GetSoftCurrencyWithBonus(int softCurrencyToAdd, bool withEvents);
    static float GetLootWithBonus(int loot, bool usePowerUp);
    static int GetExperienceWithBonus(int experience, bool usePowerUp);
    static float GetPowerUpsBonus(int powerUpType);

    // Whether the experience power-up may be taken into a level: the boss has room left below its
    // rank's cap, the level rewards experience and no experience boost runs.
    static bool XpPowerUpUsable(bool levelRewardsExperience, bool experienceBoostActive);

    // Which power-ups the pre-level popup keeps enabled for the current level: the experience one
    // while XpPowerUpUsable holds for it, the loot one while the level can drop boosters, minerals,
    // trinkets or fragments and no loot boost runs. Both start true; other kinds leave them so.
    static void ValidateIfLevelHasPowerUp(LevelPowerUpKind powerUp, bool& hasXpPowerUp, bool& hasLootPowerUp);
    // Whether the condition or any condition nested under it rewards experience.
    static bool ValidateIfLevelConditionHasXP(const PowerUpLevelCondition& condition);

    // Prices.
    static int GetInvetoryUnlockPrice(int databaseInventoryUpgrades);
    static int GetSoftCurrencyWithVipBonus(int price);
    static int GetHardCurrencyWithVipBonus(int price);
    static int GetBossSlotWithVipBonus(int price);
    static int GetBossRenameWithVipBonus(int price);
    static int GetSwitchSkillPriceWithVipBonus(int price);
    static int GetResetSkillPriceWithVipBonus(int price);
    static int GetPotionPriceWithVipBonus(int price);
    static int GetBoosterPriceWithVipBonus(int price);
    static int GetInvetoryUnlockPriceWithVipBonus(int price);
    static int GetBoostPriceWithoutVipBonus(int basePrice);
    // A cage price of the player-against-player shop at a league.
    static int GetCagePriceWithLeagueBonus(int hardCurrencyBasePrice, float priceGrowthByLeague, int league);
    // The price of the shop's cage of that id at the player's league (the first cage of the id in the
    // catalogue); 0 for an id no cage has, or before the catalogue has loaded.
    static int GetCagePriceWithLeagueBonus(int id);

    // value x (1 + bonus), rounded up, when the bonus is above 0; the value itself otherwise.
    static int ApplyBonus(int value, float bonus);
};

}  // namespace Corvane::Units::Items
