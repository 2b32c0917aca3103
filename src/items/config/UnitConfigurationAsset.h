#pragma once

#include "units/core/attributes/Attribute.h"
#include "units/core/attributes/AttributeValueByAttributeIndexDictionary.h"
#include "items/config/HealthBarPath.h"
#include "items/config/RaceModelDictionary.h"
#include "items/config/TrackerTemplateByTrackerIndexDictionary.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

#include <vector>

namespace Corvane::Configuration {

// Base values of units: experience and inventory rules, the value of one point of each attribute, the
// base critical damage, speeds, and the base and per-level attributes of each kind of unit.
class UnitConfigurationAsset {
public:
    int BaseExperienceNeededMultiplier{};
    int MaximumClassSkillSlots{};
    int InventoryBaseSlots{};
    int InventorySlotsPerUpgrade{};
    int InventoryMaxSlots{};
    Units::Attributes::AttributeValueByAttributeIndexDictionary AttributeValues{};
    int UpgradeBoost{};
    float BaseCriticalDamage{};
    float WarriorBaseSpeed{};
    float MageBaseSpeed{};
    float ArcherBaseSpeed{};
    float EvilBossBaseSpeed{};
    float MinionBaseSpeed{};
    std::vector<Units::Attributes::Attribute> WarriorBaseAttributes{};
    std::vector<Units::Attributes::Attribute> MageBaseAttributes{};
    std::vector<Units::Attributes::Attribute> ArcherBaseAttributes{};
    std::vector<Units::Attributes::Attribute> WarriorLevelAttributes{};
    std::vector<Units::Attributes::Attribute> MageLevelAttributes{};
    std::vector<Units::Attributes::Attribute> ArcherLevelAttributes{};
    std::vector<Units::Attributes::Attribute> EvilBossBaseAttributes{};
    std::vector<Units::Attributes::Attribute> EvilBossLevelAttributes{};
    std::vector<Units::Attributes::Attribute> MinionBaseAttributes{};
    std::vector<Units::Attributes::Attribute> MinionLevelAttributes{};
    // The model asset a boss of each unit type is shown with, in its race and class's bundle.
    Units::Items::RaceModelDictionary Models{};
    // The template of each kind of health bar in the health bar bundle.
    std::vector<HealthBarPath> HealthBarPaths{};
    // The screen-edge tracker template of each kind of tracker.
    TrackerTemplateByTrackerIndexDictionary Trackers{};
    // The fill of a bar by its unit's side; bars show no neutral side, so only the asset holds it.
    Platform::Color HealthBarAlliedColor{};
    Platform::Color HealthBarNeutralColor{};
    Platform::Color HealthBarEnemyColor{};
};

inline void from_json(const nlohmann::json& j, UnitConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "UnitConfigurationAsset");
    Platform::Json::Read(j, "BaseExperienceNeededMultiplier", a.BaseExperienceNeededMultiplier);
    Platform::Json::Read(j, "MaximumClassSkillSlots", a.MaximumClassSkillSlots);
    Platform::Json::Read(j, "InventoryBaseSlots", a.InventoryBaseSlots);
    Platform::Json::Read(j, "InventorySlotsPerUpgrade", a.InventorySlotsPerUpgrade);
    Platform::Json::Read(j, "InventoryMaxSlots", a.InventoryMaxSlots);
    Platform::Json::Read(j, "AttributeValues", a.AttributeValues);
    Platform::Json::Read(j, "UpgradeBoost", a.UpgradeBoost);
    Platform::Json::Read(j, "BaseCriticalDamage", a.BaseCriticalDamage);
    Platform::Json::Read(j, "WarriorBaseSpeed", a.WarriorBaseSpeed);
    Platform::Json::Read(j, "MageBaseSpeed", a.MageBaseSpeed);
    Platform::Json::Read(j, "ArcherBaseSpeed", a.ArcherBaseSpeed);
    Platform::Json::Read(j, "EvilBossBaseSpeed", a.EvilBossBaseSpeed);
    Platform::Json::Read(j, "MinionBaseSpeed", a.MinionBaseSpeed);
    Platform::Json::Read(j, "WarriorBaseAttributes", a.WarriorBaseAttributes);
    Platform::Json::Read(j, "MageBaseAttributes", a.MageBaseAttributes);
    Platform::Json::Read(j, "ArcherBaseAttributes", a.ArcherBaseAttributes);
    Platform::Json::Read(j, "WarriorLevelAttributes", a.WarriorLevelAttributes);
    Platform::Json::Read(j, "MageLevelAttributes", a.MageLevelAttributes);
    Platform::Json::Read(j, "ArcherLevelAttributes", a.ArcherLevelAttributes);
    Platform::Json::Read(j, "EvilBossBaseAttributes", a.EvilBossBaseAttributes);
    Platform::Json::Read(j, "EvilBossLevelAttributes", a.EvilBossLevelAttributes);
    Platform::Json::Read(j, "MinionBaseAttributes", a.MinionBaseAttributes);
    Platform::Json::Read(j, "MinionLevelAttributes", a.MinionLevelAttributes);
    Platform::Json::Read(j, "Models", a.Models);
    Platform::Json::Read(j, "HealthBarPaths", a.HealthBarPaths);
    Platform::Json::Read(j, "Trackers", a.Trackers);
    Platform::Json::Read(j, "HealthBarAlliedColor", a.HealthBarAlliedColor);
    Platform::Json::Read(j, "HealthBarNeutralColor", a.HealthBarNeutralColor);
    Platform::Json::Read(j, "HealthBarEnemyColor", a.HealthBarEnemyColor);
}

}  // namespace Corvane::Configuration
