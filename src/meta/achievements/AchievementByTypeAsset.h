#pragma once

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "net/records/quests_stats/AchievementType.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Achievements {

// The achievements of each type, authored beside the catalogue rather than built from it: a type may
// have no list although the catalogue holds entries of it, and every reader tests for the type first.
// Each list holds catalogue ids in authored order. The document is an object from the type's number
// to its list of ids: {"3": [31, 32], "4": [40]}.
class AchievementByTypeAsset {
public:
    std::map<POCO::Misc::AchievementType, std::vector<int>> Lists{};

    bool ContainsKey(POCO::Misc::AchievementType type) const { return Lists.find(type) != Lists.end(); }
    // The list of a type; an empty one for a type without a key.
    const std::vector<int>& ListOf(POCO::Misc::AchievementType type) const {
        static const std::vector<int> none;
        const auto it = Lists.find(type);
        return it != Lists.end() ? it->second : none;
    }
};

inline void from_json(const nlohmann::json& j, AchievementByTypeAsset& a) {
    Platform::Json::RequireObject(j, "AchievementByTypeAsset");
    a.Lists.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        std::size_t used = 0;
        int number = 0;
        try {
            number = std::stoi(key, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (key.empty() || used != key.size()) {
            throw nlohmann::json::type_error::create(302, "AchievementByTypeAsset: the key '" + key + "' is no type number", &j);
        }
        it.value().get_to(a.Lists[static_cast<POCO::Misc::AchievementType>(number)]);
    }
}

}  // namespace Corvane::Achievements
