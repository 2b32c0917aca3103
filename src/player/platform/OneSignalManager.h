#pragma once

#include "platform/services/PushNotifications.h"

namespace Corvane::Device {

// The player's push-notification consent, kept in the local preferences; the push service itself
// is only its settings (nothing calls it).
class OneSignalManager {
public:
    static constexpr const char* PrefsConfirmationFlags = "push_notification_confirmations";
    static constexpr const char* PrefsPromptsDenyed = "push_notification_denyed";
    enum ConfirmationPrompts { GenericPrompt = 1, OneSignalPromptFragmentRequest = 2, OneSignalPromptRefillEnergy = 4 };

    static inline Platform::PushNotifications Settings;
    static inline bool HasGlobalyDenied = false;

    static bool HasNotificationEnable();
    static void SetHasNotificationEnable(bool enabled);
    // Whether a prompt may open (nothing opens here).
    static bool OpenPromptPopup(ConfirmationPrompts prompt);

private:
    static inline bool _waitingPopupLoad = false;
};

}  // namespace Corvane::Device
