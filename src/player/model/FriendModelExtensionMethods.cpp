/*
 * Converts server records into a new Friend, with absent optional strings and lists becoming empty
 * values. Both overloads finish in the same helper, which converts the bosses and may also write
 * to the record it reads.
 */
#include "player/model/FriendModelExtensionMethods.h"

#include "player/model/BossModelExtensionMethods.h"

namespace Corvane::Players {
namespace {

void AddBosses(Wire::List<std::shared_ptr<POCO::BossModel>>& bosses, Friend& result) {
    if (!bosses) bosses.emplace();
    for (const auto& boss : *bosses) {
        // Null entries are skipped, so a boss's index here can be lower than its index in the
        // record.
        if (boss) result.Bosses.push_back(BossModelExtensionMethods::GetBossInformation(*boss, false));
    }
}

}  // namespace

std::shared_ptr<Friend> FriendModelExtensionMethods::GetFriend(const std::shared_ptr<POCO::PlayerModel>& friendModel) {
    if (!friendModel) return nullptr;
    POCO::PlayerModel& record = *friendModel;
    auto result = std::make_shared<Friend>();
    result->Id = record.Id.value_or("");
    result->SetExperience(record.Experience);
    result->FacebookId = record.FacebookId.value_or("");
    result->AvatarId = record.AvatarId;
    result->Name = record.Name.value_or("");
    result->Nickname = record.Nickname.value_or("");
    result->UnlockedTitles = record.UnlockedTitles.value_or(std::vector<std::int32_t>{});
    // Stands only for a player without a guild; a loaded guild's own ranking replaces it below.
    result->GuildRanking = record.LastGuildRaidRanking;
    if (record.Guild) {
        result->GuildRanking = record.Guild->GuildRanking;
        // A guild without a name gives an empty string, which still differs from the none of a
        // player outside a guild.
        result->GuildName = record.Guild->GuildName.value_or("");
    }
    AddBosses(record.Bosses, *result);
    return result;
}

// This record fills neither guild field, so the name stays none and the ranking 0.
std::shared_ptr<Friend> FriendModelExtensionMethods::GetFriend(POCO::FriendModel& record) {
    auto result = std::make_shared<Friend>();
    result->Id = record.Id.value_or("");
    result->SetExperience(record.Experience);
    result->FacebookId = record.FacebookId.value_or("");
    result->AvatarId = record.AvatarId;
    result->Name = record.Name.value_or("");
    result->Nickname = record.Nickname.value_or("");
    result->UnlockedTitles = record.UnlockedTitles.value_or(std::vector<std::int32_t>{});
    AddBosses(record.Bosses, *result);
    return result;
}

}  // namespace Corvane::Players
