/*
 * Names one player and one kind of notification, each bound to its own wire key.
 */
#pragma once

#include "net/records/base/Record.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"

namespace TO::OneSignal {

// Cancels the scheduled notifications of one kind.
struct CancelPushNotificationTO {
    Wire::Text PlayerId;
    // Fully qualified because a bare OneSignal in this namespace means TO::OneSignal; the empty
    // braces give 0, which is EnergyRefill.
    POCO::OneSignal::OneSignalNotificationType Type{};

    static constexpr auto WireKeys = Wire::Keys<CancelPushNotificationTO>(
        Wire::Key<0>(&CancelPushNotificationTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CancelPushNotificationTO::Type, "Type"));
};

using CancelPushNotificationTOFormatter = Wire::Formatter<CancelPushNotificationTO>;

}  // namespace TO::OneSignal
