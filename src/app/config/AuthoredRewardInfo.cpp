/*
 * Turns one authored JSON reward into a RewardInfo record. Currencies are read straight into the
 * record, while the two lists are built in local vectors and assigned once complete. A list that
 * is missing or null leaves the record's field untouched; one of another kind throws, so the
 * caller gets no partly read reward. Minerals go through one reader, whether they belong to the
 * reward itself or to a chest.
 */
#include "app/config/AuthoredRewardInfo.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>
#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

namespace {

using Json = nlohmann::json;

[[noreturn]] void RefuseAuthoredReward(const Json& j, const std::string& owner, const std::string& why) {
    // 302 is the id nlohmann gives a value of the wrong type, so handlers of the library's own
    // type errors catch this one too.
    throw Json::type_error::create(302, owner + ": " + why, &j);
}

Wire::List<std::shared_ptr<POCO::Mineral>> ReadAuthoredMinerals(const Json& j, const std::string& owner) {
    if (!j.is_array()) RefuseAuthoredReward(j, owner, "\"Minerals\" must be a list");
    std::vector<std::shared_ptr<POCO::Mineral>> minerals;
    for (const Json& entry : j) {
        Platform::Json::RequireObject(entry, "a reward's mineral");
        auto mineral = std::make_shared<POCO::Mineral>();
        Platform::Json::Read(entry, "Id", mineral->Id);
        Platform::Json::Read(entry, "Quantity", mineral->Quantity);
        minerals.push_back(std::move(mineral));
    }
    // An empty array still assigns a list, one with no entries, unlike a field left out.
    return Wire::List<std::shared_ptr<POCO::Mineral>>(std::move(minerals));
}

}  // namespace

POCO::RewardInfo AuthoredRewardInfo::Read(const Json& j, const std::string& owner) {
    Platform::Json::RequireObject(j, "a reward");
    POCO::RewardInfo reward;
    Platform::Json::Read(j, "SoftCurrency", reward.SoftCurrency);
    Platform::Json::Read(j, "HardCurrency", reward.HardCurrency);
    Platform::Json::Read(j, "Experience", reward.Experience);
    if (auto it = j.find("Minerals"); it != j.end() && !it->is_null()) reward.Minerals = ReadAuthoredMinerals(*it, owner);
    if (auto it = j.find("BoosterReward"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) RefuseAuthoredReward(*it, owner, "\"BoosterReward\" must be a list");
        std::vector<std::shared_ptr<POCO::BoosterReward>> chests;
        for (const Json& entry : *it) {
            Platform::Json::RequireObject(entry, "a reward's chest");
            auto chest = std::make_shared<POCO::BoosterReward>();
            Platform::Json::Read(entry, "BoosterId", chest->BoosterId);
            // A chest's minerals follow the reward's rule: missing or null is accepted, another
            // kind refuses the whole reward.
            if (auto m = entry.find("Minerals"); m != entry.end() && !m->is_null()) chest->Minerals = ReadAuthoredMinerals(*m, owner);
            chests.push_back(std::move(chest));
        }
        reward.BoosterReward = Wire::List<std::shared_ptr<POCO::BoosterReward>>(std::move(chests));
    }
    return reward;
}

}  // namespace Corvane::Configuration
