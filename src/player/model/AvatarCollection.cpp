/*
 * Turns an avatar number or a guild ranking position into the asset name of its picture, and reads
 * from JSON the lists that decide which numbers exist. A ranking position is first mapped to a
 * frame number and then takes the same list lookup as an avatar, so a frame missing from its list
 * also gives an empty name.
 */
#include "player/model/AvatarCollection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetJson.h"

namespace Corvane::Players {

std::string AvatarCollection::AvatartPathByPath(int id, AvatarType type) const {
    switch (type) {
    case AvatarType::Player: return GetAvatarPathById(id, PlayerAvatars);
    case AvatarType::Guild: return GetAvatarPathById(id, GuildAvatars);
    case AvatarType::Frame: return GetAvatarPathById(GetRankingFrameIdByPosition(id), GuildRankingFrames);
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    return {};
}

std::string AvatarCollection::GetAvatarPathById(int id, const AvatarList& list) {
    if (std::find(list.Ids.begin(), list.Ids.end(), id) == list.Ids.end()) return {};
    // Widened before negating, since the smallest int has no positive counterpart. The sign goes
    // in front of the padding: 7 gives 07, -3 gives -03 and 123 stays as it is.
    std::string digits = std::to_string(id < 0 ? -static_cast<long long>(id) : id);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return list.BasePath + (id < 0 ? "-" : "") + digits;
}

int AvatarCollection::GetRankingFrameIdByPosition(int rankingPosition) {
    // A place below 1 is no place (the server sends 0 or -1 for an unranked guild): it has no frame,
    // rather than the first place's.
    if (rankingPosition < 1) return -1;
    struct Band {
        int UpTo, Frame;
    };
    // Must stay in rising order of UpTo, because the first band that reaches the position wins: 7
    // passes 1 and 3 and stops at 10, which gives frame 3.
    static constexpr Band bands[] = {{1, 5}, {3, 4}, {10, 3}, {50, 2}, {100, 1}};
    for (const Band& band : bands) {
        if (band.UpTo >= rankingPosition) return band.Frame;
    }
    return -1;
}

void from_json(const nlohmann::json& j, AvatarList& list) {
    Platform::Json::RequireObject(j, "AvatarList");
    Platform::Json::Read(j, "BasePath", list.BasePath);
    Platform::Json::Read(j, "Ids", list.Ids);
}

void from_json(const nlohmann::json& j, AvatarCollection& collection) {
    Platform::Json::RequireObject(j, "AvatarCollection");
    Platform::Json::Read(j, "PlayerIconsAssetBundleName", collection.PlayerIconsAssetBundleName);
    Platform::Json::Read(j, "GuildIconsAssetBundleName", collection.GuildIconsAssetBundleName);
    Platform::Json::Read(j, "PlayerAvatars", collection.PlayerAvatars);
    Platform::Json::Read(j, "GuildAvatars", collection.GuildAvatars);
    Platform::Json::Read(j, "GuildRankingFrames", collection.GuildRankingFrames);
}

}  // namespace Corvane::Players
