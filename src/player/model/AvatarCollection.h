#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Corvane::Players {

enum class AvatarType : int { Player = 0, Guild = 1, Frame = 2 };

// One set of pictures: the start of every asset name and the valid numbers.
struct AvatarList {
    std::string BasePath;
    std::vector<int> Ids;
};

// The avatar pictures of players and guilds and the guild-ranking frames: their bundles and numbers.
class AvatarCollection {
public:
    std::string PlayerIconsAssetBundleName;
    // Also holds the ranking frames.
    std::string GuildIconsAssetBundleName;
    AvatarList PlayerAvatars;
    AvatarList GuildAvatars;
    AvatarList GuildRankingFrames;

    // The asset name of an avatar, or of the frame of a ranking position for Frame; empty when the
    // number is not in its list.
    std::string AvatartPathByPath(int id, AvatarType type) const;
    // The base path and the number in at least two digits; empty when the list lacks the number.
    static std::string GetAvatarPathById(int id, const AvatarList& list);
    // The frame of a guild ranking position: 5 for 1, 4 for 2 to 3, 3 to 10, 2 to 50, 1 to 100;
    // -1 beyond and below 1 (no place).
    static int GetRankingFrameIdByPosition(int rankingPosition);
};

void from_json(const nlohmann::json& j, AvatarList& list);
void from_json(const nlohmann::json& j, AvatarCollection& collection);

}  // namespace Corvane::Players
