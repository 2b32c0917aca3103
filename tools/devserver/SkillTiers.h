#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentConfiguration.h"
#include "screens/lair/ClassSkillRules.h"
#include "screens/lair/ClassSkillTier.h"

namespace DevServer {

// The tiers of the class skill tree as the lair's skill screen lays them out in the content's lair
// scene: each node names its tree position and its tier, and a tier asks the points of the tiers
// before it (the screen's own arithmetic). A content without the screen asks nothing.
class SkillTiers {
public:
    // The points a skill at that tree position asks to be reached before it.
    static int RequirementOf(const std::string& contentDir, int position) {
        const auto scene = ContentConfiguration::Read<nlohmann::json>(contentDir, std::filesystem::path("scenes") / "lair" / "UIStateHolder.json");
        if (!scene) return 0;
        std::vector<Corvane::Lair::ClassSkillTier> authored;
        std::map<int, int> tierOfPosition;
        Collect(*scene, authored, tierOfPosition);
        auto tiers = Corvane::Lair::ClassSkillRules::OrderTiers(authored);
        Corvane::Lair::ClassSkillRules::BakeRequirements(tiers);
        const auto node = tierOfPosition.find(position);
        if (node == tierOfPosition.end()) return 0;
        for (const auto& tier : tiers) {
            if (tier.TierIndex == node->second) return tier.TierRequirement;
        }
        return 0;
    }

private:
    static int Number(const nlohmann::json& fields, const char* key) {
        const auto found = fields.find(key);
        return found != fields.end() && found->is_number_integer() ? found->get<int>() : 0;
    }
    // The screen's tiers and its nodes' positions, wherever the scene holds them.
    static void Collect(const nlohmann::json& value, std::vector<Corvane::Lair::ClassSkillTier>& tiers, std::map<int, int>& tierOfPosition) {
        if (value.is_array()) {
            for (const auto& item : value) Collect(item, tiers, tierOfPosition);
            return;
        }
        if (!value.is_object()) return;
        const auto type = value.find("type");
        const auto fields = value.find("fields");
        if (type != value.end() && type->is_string() && fields != value.end() && fields->is_object()) {
            const std::string name = type->get<std::string>();
            if (name == "ClassSkillsPanel") {
                const auto list = fields->find("Tiers");
                for (const auto& row : list != fields->end() && list->is_array() ? *list : nlohmann::json::array()) {
                    if (!row.is_object()) continue;
                    Corvane::Lair::ClassSkillTier tier;
                    tier.TierIndex = Number(row, "TierIndex");
                    tier.TierMaxPoints = Number(row, "TierMaxPoints");
                    tiers.push_back(tier);
                }
            } else if (name == "ClassSkillItem" || name == "ClassSkillItemActive") {
                tierOfPosition.emplace(Number(*fields, "SlotId"), Number(*fields, "TierId"));
            }
        }
        for (const auto& [key, item] : value.items()) {
            if (item.is_structured()) Collect(item, tiers, tierOfPosition);
        }
    }
};

}  // namespace DevServer
