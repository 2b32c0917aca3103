/*
 * Numbers the occasions for a notification, for use in OneSignalNotificationModel and
 * CancelPushNotificationTO.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::OneSignal {

// The game event that a scheduled push notification announces.
enum class OneSignalNotificationType : std::int32_t {
    // Also what an empty-brace initialiser yields, so an unset Type reads as this.
    EnergyRefill = 0,
    FragmentRequest = 1,
    InviteToLogin = 2,
    GuildKick = 3,
    GuildPromoted = 4,
    GuildDemoted = 5,
    // From 6 to 19 the events come in pairs, the even number for the start and the next odd one
    // for the finish: 8 starts the energy event, 9 ends it.
    LootEventStarted = 6,
    LootEventFinished = 7,
    EnergyEventStarted = 8,
    EnergyEventFinished = 9,
    ExperienceEventStarted = 10,
    ExperienceEventFinished = 11,
    SoftEventStarted = 12,
    SoftEventFinished = 13,
    HardEventStarted = 14,
    HardEventFinished = 15,
    GuildRaidPointsStarted = 16,
    GuildRaidPointsFinished = 17,
    DonationTicketsStarted = 18,
    DonationTicketsFinished = 19,
    // The pairing stops here: 20 is even but marks a finish.
    GuildRaidFinished = 20,
    FreeChestReady = 21,
    MessageFromDevTeam = 22,
    MessageFromDevTeamWithRewards = 23,
    EndOfMaintenance = 24,
    EndOfMaintenanceGuildMember = 25,
    LevelAvailable = 26,
};

using OneSignalNotificationTypeFormatter = Wire::Formatter<OneSignalNotificationType>;

}  // namespace POCO::OneSignal
