/*
 * Keeps push consent as an integer preference and tells whether a prompt may open.
 */
#include "player/platform/OneSignalManager.h"

#include "platform/storage/PlayerPrefs.h"

namespace Corvane::Device {

// An unset key reads as 0, so consent stays off until it is given.
bool OneSignalManager::HasNotificationEnable() { return Platform::PlayerPrefs::GetInt(PrefsConfirmationFlags, 0) > 0; }

void OneSignalManager::SetHasNotificationEnable(bool enabled) {
    Platform::PlayerPrefs::SetInt(PrefsConfirmationFlags, enabled ? 1 : 0);
}

bool OneSignalManager::OpenPromptPopup(ConfirmationPrompts) const {
    if (HasGlobalyDenied) return false;
    return !_waitingPopupLoad;
}

}  // namespace Corvane::Device
