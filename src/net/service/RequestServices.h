#pragma once

#include "net/service/IAnalyticsEvents.h"
#include "net/service/IDeviceIdentity.h"
#include "net/service/IErrorPopups.h"
#include "net/service/ILoadingOverlay.h"
#include "net/service/ILocalizedTexts.h"
#include "net/service/IOfflineGame.h"
#include "net/service/IPopupOpener.h"
#include "net/service/IServerClock.h"

namespace Corvane::Network::Service {

// What the server connection reaches of the layers above it: the game manager's clock, the
// loading overlay, popups, analytics, texts and the device identity. Start-up installs them; a
// service not installed is skipped (an error popup that cannot open is logged as an error).
// The services are not owned and must stay alive while installed.
class RequestServices {
public:
    static inline IServerClock* ServerClock = nullptr;
    static inline ILoadingOverlay* LoadingOverlay = nullptr;
    static inline IPopupOpener* Popups = nullptr;
    static inline IErrorPopups* ErrorPopups = nullptr;
    static inline IAnalyticsEvents* Analytics = nullptr;
    static inline ILocalizedTexts* Texts = nullptr;
    static inline IDeviceIdentity* DeviceIdentity = nullptr;
    // Installed on its own by the game's composition root for the run (Release leaves it alone);
    // the offline mock does without it.
    static inline IOfflineGame* OfflineGame = nullptr;

    // Installs one object that implements every service (the runner's console, a test's recorder).
    template <class All>
    static void InstallAll(All* all) {
        ServerClock = all;
        LoadingOverlay = all;
        Popups = all;
        ErrorPopups = all;
        Analytics = all;
        Texts = all;
        DeviceIdentity = all;
    }

    static void Release() {
        ServerClock = nullptr;
        LoadingOverlay = nullptr;
        Popups = nullptr;
        ErrorPopups = nullptr;
        Analytics = nullptr;
        Texts = nullptr;
        DeviceIdentity = nullptr;
    }
};

}  // namespace Corvane::Network::Service
