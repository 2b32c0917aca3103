#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/collections/Callback.h"
#include "items/UnitType.h"
#include "items/bosses/AttributeIndexCache.h"
#include "units/core/attributes/Attribute.h"
#include "items/equipment/Equipments.h"
#include "items/equipment/InventoryItem.h"
#include "platform/time/DateTime.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units {
class SkillCollectionAsset;
}

namespace Corvane::Units::Items {

class HiredBossInformation;

// The client model of one of the player's bosses: who it is, how far it has grown (experience,
// level across prestige ranks, skill points), what it can do (skills), what it wears, and its
// attribute totals kept per source and summed. Attribute totals are recomputed by explicit calls
// (after loading, equipping, level-ups, power-up selection); nothing tracks changes by itself.
// Catalogue skill records are shared with the skill catalogue, which the registry holds for the run.
class BossInformation {
public:
    static constexpr int LevelsPerRank = 60;
    static constexpr int AttributeCount = 16;

    BossInformation();

    int Id{};
    Platform::DateTime CreationTime{};
    std::string Name;
    std::string Title;
    int ClassId = 1;
    int Rank{};
    Callback<int> BoostChange{1, true};
    Platform::DateTime LastXpBoostDate{};
    Platform::DateTime LastLootBoostDate{};
    std::vector<int> CompletedChaptersIds;
    Units::UnitType UnitType;
    bool DisplayRankingNotification{};
    // The boss's ranking positions of the last ranked season, as the server gave them.
    struct RankingPosition {
        int LevelId{};
        int Position{};
    };
    std::vector<RankingPosition> LastRanking;
    bool DisplayRankUp{};
    bool Deleted{};
    Callback<> OnStatusChange{1, true};
    int UsedPotions{};
    // The potion taken into the next level, or none.
    struct EquipedPotionInfo {
        int Id{};
        int Quantity{};
    };
    std::optional<EquipedPotionInfo> EquipedPotion;
    // The boss hired for the next or running level, or none; set before a level starts.
    std::shared_ptr<HiredBossInformation> HiredBoss;
    int UsedGoblins{};
    Items::Equipments Equipments;
    Items::Equipments SkinEquipments;
    std::vector<Attributes::Attribute> Attributes;
    std::vector<const ActiveSkillInfo*> BasicAttacks;
    // Skill bar slots; an empty slot holds null.
    std::vector<const ActiveSkillInfo*> EquippedActiveSkills;
    std::vector<const ActiveSkillInfo*> UnlockedActiveSkills;
    std::vector<PassiveSkillInstance> UnlockedPassiveSkills;
    std::vector<const GuildSkillInfo*> UnlockedGuildSkills;
    std::vector<const TrinketSkillInfo*> EquippedTrinketSkills;
    Callback<int> ExperienceChange{1, true};
    Callback<int> ExperienceLevelChange{1, true};
    Callback<int> LuckyCharmChange{1, true};

    int LuckyCharm() const { return _luckyCharm; }
    void SetLuckyCharm(int value);
    int DefeatedHeroes() const { return _defeatedHeroes; }
    void SetDefeatedHeroes(int value) { _defeatedHeroes = value; }

    int TotalItemLevel() const { return Equipments.TotalItemLevel(); }
    float Scale() const;
    int ClampedExperienceLevel() const { return (_experienceLevel - 1) % LevelsPerRank + 1; }
    int ExperienceLevel() const { return _experienceLevel; }
    void SetExperienceLevel(int value);
    int Experience() const { return _experience; }
    void SetExperience(int value);
    int ExperienceNeededToLevelUp() const;
    int ExperienceNeededToPriorLevelUp() const;
    int ExperienceNeededToNextLevelUp() const;
    int TotalExperience() const;
    int SkillPoints();
    int UsedSkillPoints();
    int NumberOfStages() const;
    // The accumulated-experience cap of this boss's own rank (the first rank's when the table is
    // shorter).
    int LevelCapOfRank() const;

    void InitializeBoss();
    void SetBasicAttacks();
    void SetUnlockedActiveSkills(const std::vector<int>* skillIDs, bool usePlayerPrefs);
    void SetEquippedActiveSkills();
    void SetUnlockedPassiveSkills(const std::vector<int>* skillIDs, const std::vector<int>* skillLevels);
    void SetUnlockedGuildSkills(const std::vector<int>* skillIDs);
    void InitializeExperiences(int xp);

    void SetAllAttributeValues();
    void SetAllBaseAttributes();
    void SetAllEquipmentAttributes();
    void SetAllPassiveSkillAttributes();
    void SetAllGuildSkillAtributes();
    void SetAllTotalAttributes();
    // A source's value per attribute, in the order of Attributes (for the stats screens and tests).
    const std::vector<float>& BaseAttributeValues() const { return _baseAttributeValues; }
    const std::vector<float>& EquipmentAttributeValues() const { return _equipmentAttributeValuesAdditive; }
    const std::vector<float>& PassiveAttributeValues() const { return _passiveAttributeValuesAdditive; }
    const std::vector<float>& GuildAttributePercentages() const { return _guildPassiveAttributesExtraPecentage; }
    // The total of one attribute; 0 when the boss has not that attribute.
    float AttributeTotal(Attributes::AttributeIndex index) const;

    float GetBaseSpeed() const;
    bool HaveGuildSkillUnlocked(int id) const;
    bool CanEquipStoredItem(const InventoryItem& item) const;
    void EquipStoredItem(const InventoryItem& item, int equippedPosition, bool isSkin);
    void EquipItemAt(Items::Equipments& equipments, const InventoryItem& item, int equippedPosition);
    bool HasAnySkinEquipped() const { return SkinEquipments.ContainsAnything(); }
    const std::vector<InventoryItem>& GetUIEquipsToDisplay(bool useSkin);
    const std::vector<InventoryItem>& GetModelEquipsToDisplay(bool useSkin);
    const std::vector<InventoryItem>& GetEquipmentsToDisplay(bool fixWeaponSkinDisplay);
    void ResetBarEventRegistrations() { ExperienceChange.Clear(); }
    void HandleSkillPointNotification();

    std::string ToString() const;

private:
    int AttributePosition(Attributes::AttributeIndex index);
    bool SourceReady(const std::vector<float>& values) const { return values.size() == Attributes.size(); }
    void AddDisplayed(EquipmentSlot slot, bool useSkin);

    std::vector<InventoryItem> _equipmentsToDisplay;
    std::vector<float> _baseAttributeValues;
    std::vector<float> _equipmentAttributeValuesAdditive;
    std::vector<float> _passiveAttributeValuesAdditive;
    std::vector<float> _guildPassiveAttributesExtraPecentage;
    AttributeIndexCache _attributeIndexCache;
    // The skill catalogue the skill lists point into: a later reload of the catalogues replaces it, and
    // a boss read before that must still reach its skills.
    void KeepSkillCatalogue();
    std::shared_ptr<const SkillCollectionAsset> _skillCatalogue;
    int _experience{};
    int _experienceLevel = 1;
    int _defeatedHeroes{};
    int _luckyCharm{};
};

}  // namespace Corvane::Units::Items
