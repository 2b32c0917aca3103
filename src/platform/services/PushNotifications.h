#pragma once

#include <string>

namespace Platform {

// Stand-in for the push-notification service: the game holds only its settings; nothing calls it.
struct PushNotifications {
    std::string ApplicationId;
    std::string SenderProjectNumber;
};

}  // namespace Platform
