#pragma once

#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"
#include "platform/time/DateTime.h"

namespace POCO::OneSignal {

// A push notification that the server has scheduled for the player; the client carries it unread.
struct OneSignalNotificationModel : Misc::ReturnPackage {
    Wire::Text Id;
    OneSignalNotificationType Type{};
    Platform::DateTime DeliveryDate;

    static constexpr auto WireKeys = Wire::Keys<OneSignalNotificationModel>(
        Wire::Key<0>(&OneSignalNotificationModel::Id, "Id"),
        Wire::Key<1>(&OneSignalNotificationModel::Type, "Type"),
        Wire::Key<2>(&OneSignalNotificationModel::DeliveryDate, "DeliveryDate"));
};

using OneSignalNotificationModelFormatter = Wire::Formatter<OneSignalNotificationModel>;

}  // namespace POCO::OneSignal
