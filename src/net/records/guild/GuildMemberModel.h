/*
 * Describes one guild member as GuildModel::Members holds it: identity and rank, then activity,
 * donations and raid contributions. Counters sit beside the times that belong to them, so a stored
 * count has to be read together with its time.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildPrivilege.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// One member of a guild.
struct GuildMemberModel : Misc::ReturnPackage {
    Wire::Text PlayerId;
    std::int32_t AvatarId = 0;
    Wire::Text PlayerName;
    // Value-initialised to 0, which is none of the named ranks; GuildPrivilege::None is 4, so test
    // for both.
    GuildPrivilege Privilege{};
    Platform::DateTime EntryTime;
    std::int32_t Experience = 0;
    // Has no reset time of its own here; GuildModel keeps LastTimeResetWeaklyDonations for the
    // whole guild.
    std::int32_t WeaklyDonationToFragmentRequest = 0;
    Platform::DateTime LastLogin;
    std::int32_t DailyRaidCount = 0;
    // Goes with DailyRaidCount, and is held per member.
    Platform::DateTime LastTimeResetRaidCount;
    std::int32_t CurrentGuildRaidContribution = 0;
    // Kept apart from the current raid's figure, so both can be read at once.
    std::int32_t LastGuildRaidContribution = 0;

    static constexpr auto WireKeys = Wire::Keys<GuildMemberModel>(
        Wire::Key<0>(&GuildMemberModel::PlayerId, "PlayerId"),
        Wire::Key<1>(&GuildMemberModel::AvatarId, "AvatarId"),
        Wire::Key<2>(&GuildMemberModel::PlayerName, "PlayerName"),
        Wire::Key<3>(&GuildMemberModel::Privilege, "Privilege"),
        Wire::Key<4>(&GuildMemberModel::EntryTime, "EntryTime"),
        Wire::Key<5>(&GuildMemberModel::Experience, "Experience"),
        Wire::Key<6>(&GuildMemberModel::WeaklyDonationToFragmentRequest, "WeaklyDonationToFragmentRequest"),
        Wire::Key<7>(&GuildMemberModel::LastLogin, "LastLogin"),
        Wire::Key<8>(&GuildMemberModel::DailyRaidCount, "DailyRaidCount"),
        Wire::Key<9>(&GuildMemberModel::LastTimeResetRaidCount, "LastTimeResetRaidCount"),
        Wire::Key<10>(&GuildMemberModel::CurrentGuildRaidContribution, "CurrentGuildRaidContribution"),
        Wire::Key<11>(&GuildMemberModel::LastGuildRaidContribution, "LastGuildRaidContribution"));
};

using GuildMemberModelFormatter = Wire::Formatter<GuildMemberModel>;

}  // namespace POCO::Guild
