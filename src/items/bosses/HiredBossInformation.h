#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "items/UnitType.h"
#include "items/bosses/AttributeIndexCache.h"
#include "units/core/attributes/Attribute.h"
#include "items/equipment/Equipments.h"
#include "items/equipment/InventoryItem.h"
#include "units/skills/SkillInfos.h"

namespace Corvane::Units::Items {

// Another player's boss fighting beside the player's boss as an AI ally (a boss for hire, or a guild
// raid's boss): a reduced twin of the boss model with no events, no guild percentages, no level
// power-ups, no local skill-slot memory and no equipping. Its equipment is computed from the pieces'
// definitions rather than from crafted effect lists.
class HiredBossInformation {
public:
    int Id{};
    std::string Name;
    int ClassId = 1;
    Units::UnitType UnitType;
    int Rank{};
    Items::Equipments Equipments;
    Items::Equipments SkinEquipments;
    std::vector<Attributes::Attribute> Attributes;
    std::vector<const ActiveSkillInfo*> BasicAttacks;
    std::vector<const ActiveSkillInfo*> UnlockedActiveSkills;
    std::vector<PassiveSkillInstance> UnlockedPassiveSkills;
    std::vector<const GuildSkillInfo*> UnlockedGuildSkillInfo;
    std::vector<const TrinketSkillInfo*> EquippedTrinketSkills;

    int TotalItemLevel() const { return Equipments.TotalItemLevel(); }
    float Scale() const;
    int ClampedExperienceLevel() const { return (_experienceLevel - 1) % 60 + 1; }
    int NumberOfStages() const;
    int ExperienceNeededToLevelUp() const;
    int ExperienceLevel() const { return _experienceLevel; }
    void SetExperienceLevel(int value) { _experienceLevel = value; }
    int Experience() const { return _experience; }
    void SetExperience(int value) { _experience = value; }
    int TotalExperience() const;
    static int CalculateNeededExperience(int experienceLevel);

    void InitializeBoss();
    void SetSkills(const std::vector<int>* unlockedActiveSkills, const std::vector<int>* unlockedPassiveSkills,
                   const std::vector<int>* passiveSkillsLevels, const std::vector<int>* equipedRaceSkills,
                   const std::vector<int>* unlockedGuildSkills);
    void SetBasicAttacks();
    void InitializeExperiences(int xp);

    void SetAllAttributeValues();
    void SetAllBaseAttributes();
    void SetAllEquipmentAttributes();
    void SetAllPassiveSkillAttributes();
    void SetAllTotalAttributes();
    float AttributeTotal(Attributes::AttributeIndex index) const;

    float GetBaseSpeed() const;
    const std::vector<InventoryItem>& GetEquipmentsToDisplay();
    std::string ToString() const;

private:
    int AttributePosition(Attributes::AttributeIndex index);

    std::vector<InventoryItem> _equipmentsToDisplay;
    std::vector<float> _baseAttributeValues;
    std::vector<float> _equipmentAttributeValuesAdditive;
    std::vector<float> _passiveAttributeValuesAdditive;
    AttributeIndexCache _attributeIndexCache;
    int _experience{};
    int _experienceLevel = 1;
};

}  // namespace Corvane::Units::Items
