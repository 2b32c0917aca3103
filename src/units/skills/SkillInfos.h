#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/core/attributes/AttributeType.h"
#include "units/skills/ISkillInfo.h"
#include "units/skills/BossClass.h"
#include "units/skills/GuildSkillTLineType.h"
#include "units/skills/PassiveSkillAction.h"
#include "units/skills/PassiveSkillTrigger.h"
#include "units/skills/SkillTier.h"

namespace Corvane::Units {

// An active boss skill of the catalogue.
struct ActiveSkillInfo : ISkillInfo {
    int Id{};
    int Position{};
    std::string Name;
    std::string Description;
    std::string SpriteName;
    BossClass Class = BossClass::Warrior;
    bool IsInitialSkill{};
    bool IsDynamicSkill{};
    bool IsBasicAttack{};
    std::string Path;

    int GetId() const override { return Id; }
    int GetPosition() const override { return Position; }
    std::string GetName() const override;
    std::string GetNameKey() const override { return Name; }
    // The text of Description, whatever the level and rank.
    std::string GetDescription(int currentSkillLevel, int rank) const override;
    std::string GetSpriteName() const override { return SpriteName; }
    BossClass GetBossClass() const override { return Class; }
    int GetMaxLevel() const override { return 1; }
    int GetSkillTier() const override { return SkillTier::OfPosition(Position); }
};

// One parameter of a passive skill: an amount of an attribute, scaled by another attribute and by
// the skill's level times a multiplier per prestige rank.
struct PassiveSkillParameters {
    float Value{};
    AttributeType ValueAttribute = AttributeType::None;
    float Multiplier{};
    std::vector<float> MultiplierByRank;
    AttributeType ScalingAttribute = AttributeType::None;
    std::string StringValue;
};

// A passive boss skill of the catalogue.
struct PassiveSkillInfo : ISkillInfo {
    int Id{};
    int Position{};
    std::string Name;
    std::string Description;
    std::string SpriteName;
    BossClass Class = BossClass::Warrior;
    int MaxLevel{};
    std::string Path;
    std::vector<PassiveSkillParameters> Params;
    bool ApplyOnSelf{};
    PassiveSkillTrigger Trigger = PassiveSkillTrigger::Constant;
    PassiveSkillAction Action = PassiveSkillAction::IncreaseAttribute;

    int GetId() const override { return Id; }
    int GetPosition() const override { return Position; }
    std::string GetName() const override;
    std::string GetNameKey() const override { return Name; }
    std::string GetDescriptionKey() const { return Description; }
    // The current and next level's texts for the current boss (Describe, which the composition root
    // installs); empty without it.
    std::string GetDescription(int currentSkillLevel, int rank) const override;
    std::string GetSpriteName() const override { return SpriteName; }
    BossClass GetBossClass() const override { return Class; }
    int GetMaxLevel() const override { return MaxLevel; }
    int GetSkillTier() const override { return SkillTier::OfPosition(Position); }

    using Describer = std::string (*)(const PassiveSkillInfo& skill, int currentSkillLevel, int rank);
    static inline Describer Describe = nullptr;
};

// A learned passive skill of one boss; it points to the shared catalogue entry.
struct PassiveSkillInstance {
    const PassiveSkillInfo* SkillInfo{};
    int SkillLevel{};
    int SkillRank{};
};

// A skill bound to levels.
struct DynamicSkillInfo {
    std::vector<int> LevelId;
    int SkillId{};
};

// The skill a trinket casts. It has no place in a tree, no tier and no icon of its own.
struct TrinketSkillInfo : ISkillInfo {
    int Id{};
    int TrinketId{};
    std::string NameKey;
    std::string DescriptionKey;
    BossClass Class = BossClass::Any;
    std::string Path;
    float ChanceToCast{};

    TrinketSkillInfo() = default;
    TrinketSkillInfo(int id, int trinketId, std::string nameKey, std::string descriptionKey, BossClass bossClass, std::string path,
                     float chanceToCast)
        : Id(id), TrinketId(trinketId), NameKey(std::move(nameKey)), DescriptionKey(std::move(descriptionKey)), Class(bossClass),
          Path(std::move(path)), ChanceToCast(chanceToCast) {}

    int GetId() const override { return Id; }
    int GetPosition() const override { return 0; }
    std::string GetName() const override;
    std::string GetNameKey() const override { return NameKey; }
    std::string GetDescription(int currentSkillLevel, int rank) const override;
    std::string GetSpriteName() const override { return {}; }
    BossClass GetBossClass() const override { return Class; }
    int GetMaxLevel() const override { return 1; }
    int GetSkillTier() const override { return 0; }
};

// A guild skill bought for a boss: it adds Multiplier percent to its scaling attribute. It has no
// name or text of its own (the guild screens name its attribute); its tree place, key, icon, class
// and tier are never asked and fail (std::logic_error).
struct GuildSkillInfo : ISkillInfo {
    int Id{};
    int Tier{};
    Units::GuildSkillTLineType GuildSkillTLineType = Units::GuildSkillTLineType::Powerful;
    int Price{};
    AttributeType ScalingAttribute = AttributeType::None;
    float Multiplier = 1.0f;

    int GetId() const override { return Id; }
    int GetPosition() const override;
    std::string GetName() const override { return {}; }
    std::string GetNameKey() const override;
    std::string GetDescription(int, int) const override { return {}; }
    std::string GetSpriteName() const override;
    BossClass GetBossClass() const override;
    int GetMaxLevel() const override { return 1; }
    int GetSkillTier() const override;
};

// The name and icon of a guild-skill attribute for the guild-skill screens.
struct GuildSkillConfigByAttribute {
    AttributeType Attribute = AttributeType::None;
    std::string NameKey;
    std::string SpriteName;
};

inline void from_json(const nlohmann::json& j, ActiveSkillInfo& a) {
    Platform::Json::RequireObject(j, "ActiveSkillInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Position", a.Position);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "IsInitialSkill", a.IsInitialSkill);
    Platform::Json::Read(j, "IsDynamicSkill", a.IsDynamicSkill);
    Platform::Json::Read(j, "IsBasicAttack", a.IsBasicAttack);
    Platform::Json::Read(j, "Path", a.Path);
}
inline void from_json(const nlohmann::json& j, PassiveSkillParameters& a) {
    Platform::Json::RequireObject(j, "PassiveSkillParameters");
    Platform::Json::Read(j, "Value", a.Value);
    Platform::Json::Read(j, "ValueAttribute", a.ValueAttribute);
    Platform::Json::Read(j, "Multiplier", a.Multiplier);
    Platform::Json::Read(j, "MultiplierByRank", a.MultiplierByRank);
    Platform::Json::Read(j, "ScalingAttribute", a.ScalingAttribute);
    Platform::Json::Read(j, "StringValue", a.StringValue);
}
inline void from_json(const nlohmann::json& j, PassiveSkillInfo& a) {
    Platform::Json::RequireObject(j, "PassiveSkillInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Position", a.Position);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "MaxLevel", a.MaxLevel);
    Platform::Json::Read(j, "Path", a.Path);
    Platform::Json::Read(j, "Params", a.Params);
    Platform::Json::Read(j, "ApplyOnSelf", a.ApplyOnSelf);
    Platform::Json::Read(j, "Trigger", a.Trigger);
    Platform::Json::Read(j, "Action", a.Action);
}
inline void from_json(const nlohmann::json& j, DynamicSkillInfo& a) {
    Platform::Json::RequireObject(j, "DynamicSkillInfo");
    Platform::Json::Read(j, "LevelId", a.LevelId);
    Platform::Json::Read(j, "SkillId", a.SkillId);
}
inline void from_json(const nlohmann::json& j, TrinketSkillInfo& a) {
    Platform::Json::RequireObject(j, "TrinketSkillInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "TrinketId", a.TrinketId);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "DescriptionKey", a.DescriptionKey);
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "Path", a.Path);
    Platform::Json::Read(j, "ChanceToCast", a.ChanceToCast);
}
inline void from_json(const nlohmann::json& j, GuildSkillInfo& a) {
    Platform::Json::RequireObject(j, "GuildSkillInfo");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "GuildSkillTLineType", a.GuildSkillTLineType);
    Platform::Json::Read(j, "Price", a.Price);
    Platform::Json::Read(j, "ScalingAttribute", a.ScalingAttribute);
    Platform::Json::Read(j, "Multiplier", a.Multiplier);
}
inline void from_json(const nlohmann::json& j, GuildSkillConfigByAttribute& a) {
    Platform::Json::RequireObject(j, "GuildSkillConfigByAttribute");
    Platform::Json::Read(j, "Attribute", a.Attribute);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "SpriteName", a.SpriteName);
}

}  // namespace Corvane::Units
