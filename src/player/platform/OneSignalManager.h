#pragma once

#include <string>
#include <unordered_map>

#include "core/collections/Callback.h"
#include "core/registry/SingletonComponent.h"
#include "platform/services/PushNotifications.h"

namespace Corvane::Device {

// The player's push-notification consent, kept in the local preferences, on the boot's kept device
// services object; the push service itself is only its settings (nothing calls it, and nothing raises
// the two notification events).
class OneSignalManager : public Utils::SingletonComponent<OneSignalManager> {
public:
    static constexpr const char* PrefsConfirmationFlags = "push_notification_confirmations";
    static constexpr const char* PrefsPromptsDenyed = "push_notification_denyed";
    enum ConfirmationPrompts { GenericPrompt = 1, OneSignalPromptFragmentRequest = 2, OneSignalPromptRefillEnergy = 4 };

    static inline Platform::PushNotifications Settings;

    Callback<std::string, std::unordered_map<std::string, std::string>> OnNotificationReceived{1, false};
    Callback<std::string, std::unordered_map<std::string, std::string>> OnNotificationOpened{1, false};
    bool HasGlobalyDenied = false;

    static bool HasNotificationEnable();
    static void SetHasNotificationEnable(bool enabled);
    // Whether a prompt may open (nothing opens here, and the kind is not read).
    bool OpenPromptPopup(ConfirmationPrompts prompt) const;

private:
    bool _waitingPopupLoad = false;
};

}  // namespace Corvane::Device
