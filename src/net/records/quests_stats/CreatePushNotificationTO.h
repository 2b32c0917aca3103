/*
 * Binds a player, a delay and two texts to wire keys 0 to 3.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::OneSignal {

// Schedules a notification; nothing in the game sends it.
struct CreatePushNotificationTO {
    Wire::Text PlayerId;
    std::int32_t Delay = 0;
    Wire::Text Title;
    Wire::Text Message;

    // Title and Message are both Wire::Text, so exchanging their keys would compile and put each
    // text in the other's place.
    static constexpr auto WireKeys = Wire::Keys<CreatePushNotificationTO>(
        Wire::Key<0>(&CreatePushNotificationTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CreatePushNotificationTO::Delay, "Delay"),
        Wire::Key<2>(&CreatePushNotificationTO::Title, "Title"),
        Wire::Key<3>(&CreatePushNotificationTO::Message, "Message"));
};

using CreatePushNotificationTOFormatter = Wire::Formatter<CreatePushNotificationTO>;

}  // namespace TO::OneSignal
