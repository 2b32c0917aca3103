// Rewarded videos: the sound silenced and restored, each outcome to its callback, availability.

#include <gtest/gtest.h>

#include "net/service/RequestServices.h"
#include "platform/audio/AudioManager.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/platform/VideoAdUtil.h"
#include "support/RequestServicesRecorder.h"

using Corvane::Ads::VideoAdUtil;
using Platform::Audio::AudioManager;
using Platform::RewardedVideoNetwork;

namespace {

// Plays rewarded videos through a network whose outcomes the tests raise by hand, and watches the
// sound around them. WatchVideo mutes the music and the SFX bus and shows a video if one is
// available; the outcome then runs its callback, and the sound returns after that. Note builds
// callbacks that log the music volume at the moment they run, which is how this order is proved.
// SetUp initialises the network and then registers VideoAdUtil with it, so that outcomes find a
// listener.
class VideoAdUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        RewardedVideoNetwork::Release();
        VideoAdUtil::Release();
        // Clears the stored settings, so "sfxVolume" is absent unless a test writes it.
        Platform::PlayerPrefs::SetStore(nullptr);
        services.Install();
        RewardedVideoNetwork::Init("app-key", "unit");
        VideoAdUtil::RegisterToEvents();
        AudioManager::SetPlaylistMasterVolume(0.8f);
        // A playing volume with no stored setting behind it, so a test can tell which of the two
        // the sound was restored from.
        AudioManager::SetBusVolume("SFX", 0.3f);
    }
    void TearDown() override {
        // VideoAdUtil goes before the network it listens to.
        VideoAdUtil::Release();
        RewardedVideoNetwork::Release();
        Corvane::Network::Service::RequestServices::Release();
        Platform::PlayerPrefs::SetStore(nullptr);
    }
    std::vector<std::string> log;
    // The text is captured by value because the callback runs after this has returned.
    // std::to_string writes six decimals, so muted music is logged as "0.000000" and the tests can
    // compare whole lines.
    VideoAdUtil::Action Note(const char* what) {
        return [this, what] {
            log.push_back(std::string(what) + " music " + std::to_string(AudioManager::PlaylistMasterVolume()));
        };
    }
    TestSupport::RequestServicesRecorder services;
};

TEST_F(VideoAdUtilTest, ARewardedVideoSilencesTheGameAndRestoresTheStoredSoundAfterTheSuccess) {
    RewardedVideoNetwork::SetAvailable(true);
    VideoAdUtil::WatchVideo(Note("success"), Note("failure"), Note("cancel"), Note("none"));
    EXPECT_EQ(RewardedVideoNetwork::Shown(), std::vector<std::string>{"DefaultRewardedVideo"});
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 0.0f);
    EXPECT_TRUE(services.OverlayVisible);
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    // A watched video raises Closed after Rewarded. This second outcome must not add a cancel, so
    // the log keeps its one line.
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Closed);
    EXPECT_EQ(log, std::vector<std::string>{"success music 0.000000"});
    // The music returns to the volume SetUp gave it, the one that was playing before the mute.
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.8f);
    // The stored setting, 1 when never set, not the bus volume that was playing.
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 1.0f);
    EXPECT_FALSE(services.OverlayVisible);
}

TEST_F(VideoAdUtilTest, WithoutAVideoOnlyTheNoVideoCallbackRunsBeforeTheSoundReturns) {
    // Differs from the 0.3 that is playing, so the 0.5 found at the end can only come from the
    // preferences.
    Platform::PlayerPrefs::SetFloat("sfxVolume", 0.5f);
    // No video was made available, so muting, the callback and the return of the sound all happen
    // within this call, with no outcome raised.
    VideoAdUtil::WatchVideo(Note("success"), Note("failure"), Note("cancel"), Note("none"));
    EXPECT_EQ(log, std::vector<std::string>{"none music 0.000000"});
    EXPECT_TRUE(RewardedVideoNetwork::Shown().empty());
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume("SFX"), 0.5f);
    EXPECT_FALSE(VideoAdUtil::IsShowing());
}

TEST_F(VideoAdUtilTest, AFailedShowAndASkippedVideoReachTheirCallbacks) {
    RewardedVideoNetwork::SetAvailable(true);
    VideoAdUtil::WatchVideo(Note("success"), Note("failure"), Note("cancel"), Note("none"));
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::ShowFailed);
    VideoAdUtil::WatchVideo(Note("success"), Note("failure"), Note("cancel"), Note("none"));
    // Closed without a Rewarded before it means the video was skipped, so here it does run the
    // cancel callback.
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Closed);
    EXPECT_EQ(log, (std::vector<std::string>{"failure music 0.000000", "cancel music 0.000000"}));
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.8f);
}

// Mend: a second request while a video plays keeps the volumes from before the first.
TEST_F(VideoAdUtilTest, ASecondRequestDuringAVideoDoesNotMuteTheGameForGood) {
    RewardedVideoNetwork::SetAvailable(true);
    VideoAdUtil::WatchVideo(nullptr, nullptr, nullptr, nullptr);
    // The game is already muted when this request arrives. Saving the volume again would store 0
    // as the one to return to, and the music would stay silent after the video.
    VideoAdUtil::WatchVideo(Note("success"), nullptr, nullptr, nullptr);
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.8f);
}

// Mend: registering again keeps one listener, so an outcome is delivered once.
TEST_F(VideoAdUtilTest, AvailabilityIsRelayedOnceEvenAfterASecondRegistration) {
    // SetUp has registered once already, so this is the second registration.
    VideoAdUtil::RegisterToEvents();
    std::vector<bool> seen;
    struct Listener {
        std::vector<bool>* Seen;
        void operator()(bool available) const { Seen->push_back(available); }
    } listener{&seen};
    VideoAdUtil::OnVideoAvailabilityChanged.Register(&listener);
    RewardedVideoNetwork::SetAvailable(true);
    RewardedVideoNetwork::SetAvailable(false);
    // One entry for each change; a doubled listener would have produced four.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(VideoAdUtil::IsVideoAvailable());
}

TEST_F(VideoAdUtilTest, InformationPopupsCloseAndCallBack) {
    // Only these two keys have a text. A key without one is shown as it is, so the other popups
    // are checked by their keys.
    services.Texts = {{"VideoSkippedPopupTitle", "Skipped"}, {"GenericOk", "OK"}};
    int closed = 0;
    VideoAdUtil::ShowVideoSkippedPopup([&] { ++closed; });
    VideoAdUtil::ShowVideoFailPopup(nullptr);
    VideoAdUtil::ShowNoVideoAvailablePopu(nullptr);
    ASSERT_EQ(services.Popups.size(), 3u);
    EXPECT_EQ(services.Popups[0].Title, "Skipped");
    EXPECT_EQ(services.Popups[0].Button, "OK");
    EXPECT_EQ(services.Popups[1].Title, "VideoSomethingWrongPopupTitle");
    EXPECT_EQ(services.Popups[2].Text, "NoVideoAvailablePopupDescription");
    services.Press(0);
    // This popup was given no callback and still has to close. Only the third, which is not
    // pressed, remains open.
    services.Press(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(services.OpenPopups(), 1u);
}

}  // namespace
