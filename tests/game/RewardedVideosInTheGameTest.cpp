// The rewarded videos as the game sets them up and offers them: the boot scene brings the ad network
// up, listens to its outcomes and plays at the volumes the device stored; the lair's lucky-charm
// refill by video is sent to the server only once a video was watched to its reward, and the daily
// quests' free chest offers its video once the network has one.

#include <gtest/gtest.h>

#include "net/service/PlayerService.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/CrashReports.h"
#include "player/platform/CrashReportHandler.h"
#include "player/platform/ObbDownloader.h"
#include "social/notifications/NotificationManager.h"
#include "core/pools/PoolHandler.h"
#include "core/util/DebugConsole.h"
#include "ui/CVUIStateMachine.h"
#include "player/platform/OneSignalManager.h"
#include "app/starters/MenuAISceneStarter.h"
#include "app/GameManager.h"
#include "app/PreloadSceneStarter.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "core/util/TimeUtil.h"
#include "game/GameScenes.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "meta/quests/DailyQuestPanel.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VipConfigSO.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioManager.h"
#include "platform/audio/PlaylistController.h"
#include "platform/assets/UnusedAssets.h"
#include "platform/device/Application.h"
#include "platform/device/ApplicationMemory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/platform/VideoAdUtil.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "support/MapScreenFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/render/Shader.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Ads::VideoAdUtil;
using Corvane::App::PreloadSceneStarter;
using Corvane::Game::GameScenes;
using Corvane::Gameplay::Sound::SoundUtil;
using Platform::RewardedVideoNetwork;
using Platform::Audio::AudioManager;
using TestSupport::Tap;

constexpr float StoredMusic = 0.25f;
constexpr float StoredSfx = 0.4f;

class RewardedVideosInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        RewardedVideoNetwork::Release();
        VideoAdUtil::Release();
        // The audio as a fresh start of the game finds it, whatever volumes an earlier test set.
        AudioManager::Release();
        ASSERT_TRUE(holder->LoadAuthored());
        // No asset server on this device: the bundles come from the content folder.
        auto network = holder->Get<Corvane::Network::NetworkConfiguration>();
        ASSERT_TRUE(network);
        network->AssetBundleDevServerBaseUrl.clear();
        // The server is up: every request the boot and the lair send before the test's own is answered,
        // with the server's date as every answer carries it.
        transport->SetResponder([](const Platform::HttpRequestData& data) -> std::optional<Platform::FakeHttpAnswer> {
            if (data.Url.find("refill_lucky_charm") != std::string::npos) return std::nullopt;
            POCO::Misc::ReturnPackage answer;
            answer.ServerTime = Platform::DateTime(2027, 1, 2, 12, 0, 0, Platform::DateTimeKind::Utc).Ticks();
            return Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer));
        });
        // The device asked its download profile in an earlier session.
        Platform::PlayerPrefs::SetInt("hasAskedDownloadProfile", 1);
    }
    void TearDown() override {
        VideoAdUtil::Release();
        RewardedVideoNetwork::Release();
        ShippedScenesOn::TearDown();
        AudioManager::Release();
    }

    // The boot scene as the game starts, run until it has set its rewarded videos up.
    void Boot() {
        ASSERT_TRUE(GameScenes::Build("boot"));
        ASSERT_NO_FATAL_FAILURE(AwaitTheVideos());
    }
    void AwaitTheVideos() {
        auto* starter = Platform::Object::FindObjectOfType<PreloadSceneStarter>();
        ASSERT_NE(starter, nullptr);
        const Platform::ObjectRef<PreloadSceneStarter> boot(starter);
        for (int frame = 0; frame < 600 && !RewardedVideoNetwork::HasListener(); ++frame) {
            Step();
            ASSERT_NE(boot.Get(), nullptr);
        }
        ASSERT_TRUE(RewardedVideoNetwork::HasListener()) << "the boot stopped at: " << boot->Step();
    }

};

// Volumes the player set in an earlier session are the ones the boot plays at; the ad network is
// brought up on the game's unit and its outcome reaches the game: a video mutes the music and the
// sound effects and gives back the stored volumes once rewarded, not full ones.
TEST_F(RewardedVideosInTheGameTest, TheBootSetsUpTheVideosAndPlaysAtTheStoredVolumesAVideoGivesBack) {
    Platform::PlayerPrefs::SetFloat("musicVolume", StoredMusic);
    Platform::PlayerPrefs::SetFloat("sfxVolume", StoredSfx);
    ASSERT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 1.0f);
    ASSERT_FALSE(RewardedVideoNetwork::IsInitialized());
    ASSERT_NO_FATAL_FAILURE(Boot());

    EXPECT_TRUE(RewardedVideoNetwork::IsInitialized());
    EXPECT_EQ(RewardedVideoNetwork::Unit(), PreloadSceneStarter::RewardedVideoUnit);
    EXPECT_EQ(RewardedVideoNetwork::InitCalls(), 1);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), StoredMusic);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), StoredSfx);
    // The menu music as a screen starts it plays at the stored volume, over its playlist's own.
    SoundUtil::PlayMusicIfDifferent(SoundUtil::MUSICS, Corvane::Sound::MusicList::Menu01);
    Step();
    Platform::Audio::PlaylistController* music = nullptr;
    for (auto* p : Platform::Audio::PlaylistController::Instances()) {
        if (p->ControllerName == SoundUtil::MUSICS) music = p;
    }
    ASSERT_NE(music, nullptr);
    EXPECT_FLOAT_EQ(SoundUtil::GetDefaultVolumeOfPlaylist(SoundUtil::MUSICS), music->PlaylistVolume());
    EXPECT_FLOAT_EQ(music->AudibleVolume(), music->PlaylistVolume() * StoredMusic);

    RewardedVideoNetwork::SetAvailable(true);
    EXPECT_TRUE(VideoAdUtil::IsVideoAvailable());
    int rewarded = 0;
    VideoAdUtil::WatchVideo([&rewarded] { ++rewarded; }, nullptr, nullptr, nullptr);
    EXPECT_EQ(RewardedVideoNetwork::Shown(), std::vector<std::string>{VideoAdUtil::Placement});
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), 0.0f);
    Step(3);
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(VideoAdUtil::IsShowing());
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), StoredMusic);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), StoredSfx);
}

// As it is created the boot makes the game's composite record resolver the default of every read and
// write, and with the connection up it switches the shader variants to Android's alone.
TEST_F(RewardedVideosInTheGameTest, TheBootMakesTheGamesResolverTheDefaultAndSetsTheAndroidShaderVariants) {
    Wire::MessagePackSerializer::Release();
    for (const char* keyword : {"WEBGL", "IOS", "EDITOR"}) Platform::Shader::EnableKeyword(keyword);
    ASSERT_NE(&Wire::MessagePackSerializer::DefaultResolver(), &Corvane::Network::RecordResolvers::Composite());
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_EQ(&Wire::MessagePackSerializer::DefaultResolver(), &Corvane::Network::RecordResolvers::Composite());
    for (const char* keyword : {"WEBGL", "IOS", "EDITOR"}) EXPECT_FALSE(Platform::Shader::IsKeywordEnabled(keyword)) << keyword;
    EXPECT_TRUE(Platform::Shader::IsKeywordEnabled("ANDROID"));
}

// The lair as the player finds it once the boot has run: a boss without lucky charms, the ad network
// as the boot leaves it, the VIP programme the boot starts with the player, and a video ready.
class LairVideosInTheGameTest : public RewardedVideosInTheGameTest {
protected:
    void SetUp() override {
        RewardedVideosInTheGameTest::SetUp();
        if (HasFatalFailure()) return;
        handler->Player->SetCurrentBoss(boss);
        boss->SetLuckyCharm(0);
        TestSupport::PlayTheLairsTutorials();
        Platform::PlayerPrefs::SetFloat("musicVolume", StoredMusic);
        Platform::PlayerPrefs::SetFloat("sfxVolume", StoredSfx);
        // The player's handler and the holder live across the scenes, as the boot scene's do.
        Platform::Object::DontDestroyOnLoad(handler->GetGameObject());
        Platform::Object::DontDestroyOnLoad(holder->GetGameObject());
        GameScenes::Register();
        ASSERT_TRUE(Platform::SceneManager::LoadScene(std::string(GameScenes::BootScene)));
        ASSERT_NO_FATAL_FAILURE(AwaitTheVideos());
        // The boot goes on through the main bundles and the configuration up to the player, whom this
        // device loads as a player past the first level's tutorial: every configuration asset cached,
        // then the VIP programme and its watchers.
        const Platform::ObjectRef<PreloadSceneStarter> boot(Platform::Object::FindObjectOfType<PreloadSceneStarter>());
        ASSERT_NE(boot.Get(), nullptr);
        for (int frame = 0; frame < 600 && boot->Step() != "no player loader installed; the boot stops before the player"; ++frame) Step();
        ASSERT_EQ(boot->Step(), "no player loader installed; the boot stops before the player");
        Corvane::Util::Alias::InitCacheAllAssets();
        ASSERT_NE(PreloadSceneStarter::StartWatchers, nullptr);
        PreloadSceneStarter::StartWatchers();
        ASSERT_TRUE(Corvane::Players::Player::VipProgramme);
        // The ad network has a video ready.
        RewardedVideoNetwork::SetAvailable(true);
    }

    void EnterTheLair() {
        ASSERT_TRUE(Platform::SceneManager::LoadScene(std::string(GameScenes::LairScene)));
        Step(30);
        ASSERT_NE(Corvane::UI::CVUIState::CurrentState(), nullptr);
        ASSERT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, Corvane::UI::CVUIPanelType::LairHub);
    }
    // The top bar's refill tapped and the video chosen on the offer; the amount the offer names.
    std::string ChooseTheVideoRefill() {
        Tap("LuckyCharmRefillButton");
        Step(30);
        auto* offer = dynamic_cast<Corvane::GUI::Panels::LuckyCharmRefillPopup*>(Top());
        EXPECT_NE(offer, nullptr) << "the refill opened from its bundle";
        if (offer == nullptr || offer->VideoRefillAmmountLabel.Get() == nullptr) return {};
        const std::string offered = offer->VideoRefillAmmountLabel->GetLabelValue();
        Tap("VideoButton");
        Step(30);
        EXPECT_EQ(dynamic_cast<Corvane::GUI::Panels::LuckyCharmRefillPopup*>(Top()), nullptr) << "the offer closes as it reports";
        return offered;
    }
    static Corvane::UI::GenericConfirmationPopup* Top() { return Corvane::UI::PopupHandler::Instance()->CurrentPopup(); }
    // The positions of the refills sent so far.
    std::vector<std::size_t> Refills() const {
        std::vector<std::size_t> sent;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url.ends_with("api/player/refill_lucky_charm")) sent.push_back(i);
        }
        return sent;
    }
};

// Watched to its reward, the video sends the refill, and the server's yes gives the boss the share of
// its cap the VIP programme sets; the sound is back at the player's volumes.
// Short of memory while it runs, the boot frees what nothing refers to; its release with the next
// scene frees the rest it leaves, and once it is gone a warning reaches it no more.
TEST_F(LairVideosInTheGameTest, TheBootFreesUnusedAssetsWhenShortOfMemoryAndAsItGoes) {
    const int before = Platform::UnusedAssets::Requests();
    Platform::ApplicationMemory::ReportLowMemory();
    EXPECT_EQ(Platform::UnusedAssets::Requests(), before + 1);
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    const int afterRelease = Platform::UnusedAssets::Requests();
    EXPECT_GE(afterRelease, before + 2) << "the boot's release with the lair's loading";
    ASSERT_EQ(Platform::Object::FindObjectOfType<PreloadSceneStarter>(), nullptr);
    Platform::ApplicationMemory::ReportLowMemory();
    EXPECT_EQ(Platform::UnusedAssets::Requests(), afterRelease);
}

// The boot scene is lit by its own authored lighting from its first frame; the lighting goes with the
// boot's release once the next scene has loaded, so the lair (which authors none) starts unlit.
TEST_F(LairVideosInTheGameTest, TheBootLightsItsSceneUntilTheNextSceneHasLoaded) {
    ASSERT_NE(Platform::Object::FindObjectOfType<PreloadSceneStarter>(), nullptr);
    EXPECT_TRUE(Corvane::Gameplay::Lighting::VertexLightingUtil::IsSetUp());
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    EXPECT_FALSE(Corvane::Gameplay::Lighting::VertexLightingUtil::IsSetUp());
}

// The boot's device services stand in its kept objects across the scenes: the push consent, and the
// crash reports read once the player's delayed load is told; the lair the boot leads to runs its
// starter's world and plays the menu music on the boot's playlists.
TEST_F(LairVideosInTheGameTest, TheBootsDeviceServicesLiveOnAndTheLairPlaysTheMenuMusic) {
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    auto* consent = Platform::Object::FindObjectOfType<Corvane::Device::OneSignalManager>();
    ASSERT_NE(consent, nullptr) << "the boot's kept device services";
    EXPECT_EQ(Corvane::Device::OneSignalManager::Instance(), consent);
    EXPECT_TRUE(consent->OpenPromptPopup(Corvane::Device::OneSignalManager::GenericPrompt));
    auto* crashes = Platform::Object::FindObjectOfType<Corvane::Device::CrashReportHandler>();
    ASSERT_NE(crashes, nullptr);
    const int reads = Platform::CrashReports::Reads();
    handler->OnPlayerLoadedDelayed.Call();
    EXPECT_EQ(Platform::CrashReports::Reads(), reads + 1) << "the watcher heard the player's handler";
    auto* expansion = Platform::Object::FindObjectOfType<Corvane::Device::ObbDownloader>();
    ASSERT_NE(expansion, nullptr) << "the expansion files' watcher, which does nothing";
    EXPECT_FALSE(expansion->_downloadStarted);
    EXPECT_EQ(expansion->AllObjects.Get(), crashes->GetGameObject());
    auto* badges = Platform::Object::FindObjectOfType<Corvane::Notifications::NotificationManager>();
    ASSERT_NE(badges, nullptr);
    EXPECT_EQ(badges->GetGameObject()->Name(), "Notifications") << "the boot's kept badge manager, not one made on demand";
    EXPECT_EQ(Corvane::Notifications::NotificationManager::Instance(), badges);
    auto* service = Platform::Object::FindObjectOfType<::Assets::Scripts::Service::PlayerService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetGameObject()->Name(), "PlayerService") << "the boot's kept player service, not one made on demand";
    EXPECT_EQ(::Assets::Scripts::Service::PlayerService::Instance(), service);
    auto* pools = Platform::Object::FindObjectOfType<Corvane::Gameplay::Pool::PoolHandler>();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->GetGameObject()->Name(), "Pools") << "the boot's kept pool handler, not one made on demand";
    EXPECT_EQ(Corvane::Gameplay::Pool::PoolHandler::Instance(), pools);
    auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(machine->OnSceneUnload.IsRegisterd(
        ::Callback<std::string>::ActionType(pools, &Corvane::Gameplay::Pool::PoolHandler::ClearUpPools)))
        << "the kept handler clears up each scene's pools as it unloads";
    // No shipped scene places the on-screen log: the first log call makes a hidden one.
    Corvane::Gameplay::Pool::PoolHandler::Log.Error("lair log line");
    auto* console = Platform::Object::FindObjectOfType<Corvane::Util::Logging::DebugConsole>();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->Visible);
    ASSERT_FALSE(console->Messages.empty());
    EXPECT_EQ(console->Messages.back(), "lair log line");
    EXPECT_EQ(console->Colors.back(), "warn");

    auto* starter = Platform::Object::FindObjectOfType<Corvane::App::MenuAISceneStarter>();
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->IsSetUp());
    Platform::Audio::PlaylistController* music = Platform::Audio::PlaylistController::InstanceByName(SoundUtil::MUSICS);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->CurrentClipName(), "Menu01");
}

TEST_F(LairVideosInTheGameTest, AWatchedVideoRefillsTheShareOfTheCapOnceTheServerAgrees) {
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    const int cap = Corvane::VIP::VIPClientUtil::CurrentBossMaxLuckyCharm();
    ASSERT_GT(cap, 0);
    const float share = Corvane::Players::Player::VipProgramme->LuckyCharmRefillMultiplier;
    const int expected = std::min(cap, Platform::Mathf::CeilToInt(static_cast<float>(cap) * share));
    ASSERT_GT(expected, 0) << "the shipped VIP programme gives a video a share of the cap";

    // The offer names that amount in the shipped wording.
    EXPECT_EQ(ChooseTheVideoRefill(), Corvane::Util::TextFormat::FormatValues(
                                          Corvane::Localization::LocalizationUtil::GetLocalizedText("VideoRefillLuckyCharmAmmountLabel"), expected));
    EXPECT_EQ(RewardedVideoNetwork::Shown(), std::vector<std::string>{"DefaultRewardedVideo"});
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), 0.0f);
    EXPECT_TRUE(Refills().empty()) << "nothing is sent before the video has played to its end";
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    Step(2);
    const auto refills = Refills();
    ASSERT_EQ(refills.size(), 1u);
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::VIP::RefillLuckyCharmTO>(transport->SentAt(refills[0]).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->BossId, boss->Id);
    EXPECT_EQ(sent->Mode, POCO::VIP::LuckyCharmRefillMode::Ad);
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), StoredMusic);
    EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), StoredSfx);
    EXPECT_EQ(boss->LuckyCharm(), 0) << "the charms wait for the server";
    transport->Answer(refills[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(5);
    EXPECT_EQ(boss->LuckyCharm(), expected);
}

// A video that fails to show, one closed before its reward, or none ready sends nothing and tells the
// player which it was; the game is no longer silenced.
TEST_F(LairVideosInTheGameTest, AFailedOrMissingVideoSendsNothingAndSaysWhy) {
    const struct {
        const char* name;
        bool available;
        RewardedVideoNetwork::Outcome outcome;
        const char* title;
    } rows[] = {
        {"failed to show", true, RewardedVideoNetwork::Outcome::ShowFailed, "VideoSomethingWrongPopupTitle"},
        {"closed before its reward", true, RewardedVideoNetwork::Outcome::Closed, "VideoSkippedPopupTitle"},
        {"none ready", false, RewardedVideoNetwork::Outcome::Opened, "NoVideoAvailablePopupTitle"},
    };
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RewardedVideoNetwork::SetAvailable(row.available);
        EXPECT_FALSE(ChooseTheVideoRefill().empty());
        if (row.available) {
            RewardedVideoNetwork::Raise(row.outcome);
            Step(30);
        }
        // The request pipeline's popups (the recorder in place of the game's) show which it was.
        ASSERT_EQ(env.Services.OpenPopups(), 1u);
        EXPECT_EQ(env.Services.Popups.back().Title, row.title);
        EXPECT_TRUE(env.Services.Popups.back().CheckCanOpen);
        EXPECT_TRUE(Refills().empty());
        EXPECT_EQ(boss->LuckyCharm(), 0);
        EXPECT_FALSE(VideoAdUtil::IsShowing());
        EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), StoredMusic);
        EXPECT_FLOAT_EQ(AudioManager::GetBusVolume(SoundUtil::SfxBus), StoredSfx);
        env.Services.Press(env.Services.Popups.size() - 1);
        EXPECT_EQ(env.Services.OpenPopups(), 0u);
        Step(30);
    }
}

// The player leaves the lair while the video plays: the refill earned is still sent and given, and
// nothing of the gone scene is reached by the video's outcome.
TEST_F(LairVideosInTheGameTest, ALairLeftWhileTheVideoPlaysStillGetsTheRefillItEarned) {
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    EXPECT_FALSE(ChooseTheVideoRefill().empty());
    ASSERT_TRUE(VideoAdUtil::IsShowing());
    Platform::SceneManager::RegisterSceneBuilder("RewardedVideosElsewhere", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("RewardedVideosElsewhere"));
    Step(5);
    ASSERT_EQ(Platform::GameObject::Find("LuckyCharmRefillButton"), nullptr) << "the lair is gone";
    RewardedVideoNetwork::Raise(RewardedVideoNetwork::Outcome::Rewarded);
    Step(2);
    const auto refills = Refills();
    ASSERT_EQ(refills.size(), 1u);
    transport->Answer(refills[0], Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(5);
    EXPECT_GT(boss->LuckyCharm(), 0);
    EXPECT_FALSE(VideoAdUtil::IsShowing());
    EXPECT_FLOAT_EQ(AudioManager::PlaylistMasterVolume(), StoredMusic);
}

// The daily quests' free chest, less than an hour from ready: without a video its watch button
// says so and takes no press; once the ad network has one, the boot's listener tells the open page,
// which offers the video that ends the wait and collects the chest.
TEST_F(LairVideosInTheGameTest, TheFreeChestsVideoIsOfferedOnceTheNetworkHasOne) {
    using Corvane::Localization::LocalizationUtil;
    RewardedVideoNetwork::SetAvailable(false);
    ASSERT_NO_FATAL_FAILURE(EnterTheLair());
    const auto misc = Corvane::Util::Alias::Get<Corvane::Configuration::MiscConfiguration>();
    ASSERT_TRUE(misc);
    ASSERT_GT(misc->VideoRewardCooldownInMinutes, 10);
    // The server's date, as an answer of the player's load sets the boot's game manager's clock.
    auto* clock = Platform::Object::FindObjectOfType<Corvane::App::GameManager>();
    ASSERT_NE(clock, nullptr);
    clock->UpdateFromAnswer(Platform::DateTime(2027, 1, 2, 12, 0, 0, Platform::DateTimeKind::Utc).Ticks(), 0, false);
    auto& player = *handler->Player;
    player.VideoRewardReducedCount = 0;
    player.VideoRewardReducedCountToday = 0;
    player.LastTimeCollectVideoReward =
        clock->ServerDateSkewed() - Platform::TimeSpan::FromMinutes(misc->VideoRewardCooldownInMinutes - 10);
    Tap("QuestsButton");
    Step(30);
    Tap("DailyMissionsButton");
    Step(30);
    const auto* page = Corvane::DailyQuests::DailyQuestPanel::Instance();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->ButtonReduceCooldown.Get(), nullptr);
    ASSERT_NE(page->LabelReduceCooldownButton.Get(), nullptr);
    EXPECT_FALSE(page->ButtonReduceCooldown->IsActive());
    EXPECT_EQ(page->LabelReduceCooldownButton->Text(), LocalizationUtil::GetLocalizedText("QuestDailyMissionWatchVideoNoVideo"));

    RewardedVideoNetwork::SetAvailable(true);
    Step();
    EXPECT_TRUE(page->ButtonReduceCooldown->IsActive());
    EXPECT_EQ(page->LabelReduceCooldownButton->Text(), LocalizationUtil::GetLocalizedText("QuestDailyMissionWatchVideoAndCollect"));
}

}  // namespace
