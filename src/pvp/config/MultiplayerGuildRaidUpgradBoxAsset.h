/*
 * Reads a list of groups, each with its own list of boxes, walking both levels by hand and
 * appending every group in authored order.
 */
#pragma once

#include <vector>

#include "net/records/pvp/GroupOfUpgradeBoxToGuildRaid.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The upgrade boxes of guild raid rewards: one group a week, the groups taken in turn.
class MultiplayerGuildRaidUpgradBoxAsset {
public:
    std::vector<POCO::Multiplayer::GroupOfUpgradeBoxToGuildRaid> GuildRaidRewards{};
};

inline void from_json(const nlohmann::json& j, MultiplayerGuildRaidUpgradBoxAsset& a) {
    Platform::Json::RequireObject(j, "MultiplayerGuildRaidUpgradBoxAsset");
    const auto groups = j.find("GuildRaidRewards");
    if (groups == j.end() || groups->is_null()) return;
    // get_ref throws if the value is not a list. Groups are appended, so reading into a filled
    // asset adds to it.
    for (const nlohmann::json& group : groups->get_ref<const nlohmann::json::array_t&>()) {
        Platform::Json::RequireObject(group, "GroupOfUpgradeBoxToGuildRaid");
        POCO::Multiplayer::GroupOfUpgradeBoxToGuildRaid read;
        const auto boxes = group.find("UpgradeBoxesToGuildRaid");
        if (boxes != group.end() && !boxes->is_null()) {
            for (const nlohmann::json& entry : boxes->get_ref<const nlohmann::json::array_t&>()) {
                Platform::Json::RequireObject(entry, "UpgradeBoxGuildRaidConfig");
                // A fresh box for each entry, so no value carries over from the one before.
                POCO::Multiplayer::UpgradeBoxGuildRaidConfig box;
                Platform::Json::Read(entry, "UpgradeBoxId", box.UpgradeBoxId);
                Platform::Json::Read(entry, "GuildPrizeMinimunLevel", box.GuildPrizeMinimunLevel);
                read.UpgradeBoxesToGuildRaid.push_back(box);
            }
        }
        // A group without boxes is still added, which keeps the later groups at their authored
        // positions.
        a.GuildRaidRewards.push_back(std::move(read));
    }
}

}  // namespace Corvane::Multiplayer
