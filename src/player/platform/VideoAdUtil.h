#pragma once

#include <functional>

#include "core/collections/Callback.h"

namespace Corvane::Ads {

// The rewarded videos: silences the music and sound effects, shows the video and routes its outcome
// (rewarded, failed to show, closed without the reward, none available) to the caller's callback,
// then restores the sound and hides the loading overlay. One video is tracked; a second request
// while one plays replaces the callbacks but keeps the volumes saved before the first, so the
// sound always comes back. Main thread only.
class VideoAdUtil {
public:
    using Action = std::function<void()>;
    static constexpr const char* Placement = "DefaultRewardedVideo";

    static inline Callback<bool> OnVideoAvailabilityChanged{4, false};

    static void WatchVideo(Action successCallback, Action failureCallback, Action canceledCallback,
                           Action noVideoAvailableCallback);
    static bool IsVideoAvailable();
    // Listens to the ad network's outcomes; calling it again keeps one listener.
    static void RegisterToEvents();
    static void UnregisterFromEvents();
    static void ShowVideoFailPopup(Action popupCloseCallback);
    static void ShowVideoSkippedPopup(Action popupCloseCallback);
    static void ShowNoVideoAvailablePopu(Action popupCloseCallback);

    static bool IsShowing() { return _showing; }
    static void Release();

private:
    static void FinishShowingAd();

    static inline Action _onVideoSuccess;
    static inline Action _onVideoFailure;
    static inline Action _onVideoCanceled;
    static inline Action _onNoVideoAvailable;
    static inline float _previousMusicVolume = 1.0f;
    static inline float _previousSFXVolume = 1.0f;
    static inline bool _showing = false;
};

}  // namespace Corvane::Ads
