/*
 * Runs a rewarded video request over static state shared by all callers. WatchVideo stores the
 * callbacks, mutes the sound and asks the ad network to show the video; the listener installed by
 * RegisterToEvents later picks the callback that fits the outcome. Both the outcome path and the
 * path with no video end in FinishShowingAd, which drops the callbacks and restores the volumes.
 * RegisterToEvents must have run before an outcome is reported, or the request stays open and the
 * sound muted.
 */
#include "player/platform/VideoAdUtil.h"

#include "player/PlayerTexts.h"

#include <utility>

#include "net/service/RequestServices.h"
#include "platform/audio/AudioManager.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/storage/PlayerPrefs.h"

namespace Corvane::Ads {
namespace {

using Network::Service::RequestServices;
using Platform::RewardedVideoNetwork;

// With no popup service installed nothing opens and closed is not called, so a flow cannot rely on
// it to continue.
void InformationPopup(const char* title, const char* text, VideoAdUtil::Action closed) {
    if (RequestServices::Popups == nullptr) return;
    RequestServices::Popups->OpenSimplePopup(
        [closed = std::move(closed)](bool, int popupId) {
            // The service is looked up again because it may have been removed while the popup was
            // open.
            if (RequestServices::Popups != nullptr) RequestServices::Popups->ClosePopup(popupId);
            if (closed) closed();
        },
        Players::PlayerTexts::Main(title), Players::PlayerTexts::Main(text), Players::PlayerTexts::Main("GenericOk"), "", false, true);
}

void Run(VideoAdUtil::Action action) {
    if (action) action();
}

}  // namespace

void VideoAdUtil::WatchVideo(Action success, Action failure, Action canceled, Action noVideo) {
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Show();
    _onVideoSuccess = std::move(success);
    _onVideoFailure = std::move(failure);
    _onVideoCanceled = std::move(canceled);
    _onNoVideoAvailable = std::move(noVideo);
    // Saving again during a video would lose the real level: with music at 0.8, a second request
    // would read the 0 set below and later restore silence.
    if (!_showing) {
        _previousMusicVolume = Platform::Audio::AudioManager::PlaylistMasterVolume();
        _previousSFXVolume = Platform::PlayerPrefs::GetFloat("sfxVolume", 1.0f);
    }
    _showing = true;
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(0.0f);
    Platform::Audio::AudioManager::SetBusVolume("SFX", 0.0f);
    if (RewardedVideoNetwork::IsAvailable(Placement)) {
        RewardedVideoNetwork::Show(Placement);
        return;
    }
    // This path finishes before WatchVideo returns, so the caller's callback runs inside its own
    // call.
    Run(std::exchange(_onNoVideoAvailable, nullptr));
    FinishShowingAd();
}

bool VideoAdUtil::IsVideoAvailable() { return RewardedVideoNetwork::IsAvailable(Placement); }

void VideoAdUtil::RegisterToEvents() {
    RewardedVideoNetwork::SetListener([](RewardedVideoNetwork::Outcome outcome, const std::string&) {
        switch (outcome) {
        case RewardedVideoNetwork::Outcome::Rewarded:
            // Outcomes that arrive once the request has finished are dropped here, which keeps a
            // late report from restoring stale volumes.
            if (!_showing) return;
            // The slot is emptied before the callback runs, so the same outcome reported from
            // inside it finds nothing to call.
            Run(std::exchange(_onVideoSuccess, nullptr));
            FinishShowingAd();
            return;
        case RewardedVideoNetwork::Outcome::ShowFailed:
            if (!_showing) return;
            Run(std::exchange(_onVideoFailure, nullptr));
            FinishShowingAd();
            return;
        case RewardedVideoNetwork::Outcome::Closed:
            // Closed after the reward: already finished. Closed before it: the player skipped.
            if (!_showing) return;
            Run(std::exchange(_onVideoCanceled, nullptr));
            FinishShowingAd();
            return;
        case RewardedVideoNetwork::Outcome::Available:
        case RewardedVideoNetwork::Outcome::Unavailable:
            // Availability is passed on whether or not a video is showing, as true for Available
            // and false for Unavailable.
            OnVideoAvailabilityChanged.Call(outcome == RewardedVideoNetwork::Outcome::Available);
            return;
        case RewardedVideoNetwork::Outcome::Opened:
            return;
        }
    });
}

void VideoAdUtil::UnregisterFromEvents() { RewardedVideoNetwork::SetListener(nullptr); }

void VideoAdUtil::FinishShowingAd() {
    _onVideoSuccess = nullptr;
    _onVideoFailure = nullptr;
    _onVideoCanceled = nullptr;
    _onNoVideoAvailable = nullptr;
    _showing = false;
    if (RequestServices::LoadingOverlay != nullptr) RequestServices::LoadingOverlay->Hide();
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(_previousMusicVolume);
    Platform::Audio::AudioManager::SetBusVolume("SFX", _previousSFXVolume);
}

void VideoAdUtil::ShowVideoFailPopup(Action closed) {
    InformationPopup("VideoSomethingWrongPopupTitle", "VideoSomethingWrongPopupDescription", std::move(closed));
}

void VideoAdUtil::ShowVideoSkippedPopup(Action closed) {
    InformationPopup("VideoSkippedPopupTitle", "VideoSkippedPopupDescription", std::move(closed));
}

void VideoAdUtil::ShowNoVideoAvailablePopu(Action closed) {
    InformationPopup("NoVideoAvailablePopupTitle", "NoVideoAvailablePopupDescription", std::move(closed));
}

// Detaches the listener first, then returns the static state to its initial values without running
// a pending callback.
void VideoAdUtil::Release() {
    UnregisterFromEvents();
    _onVideoSuccess = _onVideoFailure = _onVideoCanceled = _onNoVideoAvailable = nullptr;
    _showing = false;
    _previousMusicVolume = _previousSFXVolume = 1.0f;
    OnVideoAvailabilityChanged.Clear();
}

}  // namespace Corvane::Ads
