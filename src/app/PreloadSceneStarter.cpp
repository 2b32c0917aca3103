/*
 * Runs the boot as a chain in which each step starts the next: connection test, server address,
 * asset manager, fonts, texts, download profile, bundles, permissions, player, first panel. The
 * links are coroutines, popup answers and load callbacks, so they hold an ObjectRef to the starter
 * and check it before going on, since the boot scene may be gone by then. A step that fails or
 * lacks what it needs usually does not start its successor, and the boot rests there. Separately,
 * the first scene loaded after Start, or the starter's destruction, releases what the boot set up.
 */
#include "app/PreloadSceneStarter.h"

#include <functional>
#include <memory>

#include "app/Global.h"
#include "app/IPlayerLoader.h"
#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "platform/device/AndroidPermissions.h"
#include "platform/device/Application.h"
#include "platform/device/ApplicationMemory.h"
#include "net/NetworkConfiguration.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/RequestHandler.h"
#include "platform/render/Shader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "player/platform/CVSocial.h"
#include "player/platform/VideoAdUtil.h"

namespace Corvane::App {

using Network::Service::RequestHandler;

namespace {

// Set to 1 once the download profile popup is answered; a non-zero value makes later starts skip
// the question.
constexpr const char* HasAskedDownloadProfileKey = "hasAskedDownloadProfile";

UI::PopupHandler* Popups() { return UI::PopupHandler::Instance(); }

}  // namespace

void PreloadSceneStarter::InitTweenLibrary() {
    Platform::Tweening::TweenSettings settings;
    settings.RecycleAllByDefault = false;
    settings.UseSafeMode = true;
    settings.Logging = Platform::Tweening::LogBehaviour::ErrorsOnly;
    Platform::Tweening::Tweens::Init(settings, 200, 0);
}

void PreloadSceneStarter::RegisterMsgPackSerializers() { Network::RecordResolvers::Register(); }

// Shader keywords are global, so the other platforms' ones are switched off explicitly instead of
// being assumed absent.
void PreloadSceneStarter::SetShaderKeywords() {
    for (const char* off : {"WEBGL", "IOS", "EDITOR"}) Platform::Shader::DisableKeyword(off);
    Platform::Shader::EnableKeyword("ANDROID");
}

void PreloadSceneStarter::Log(const std::string& step) {
    _step = step;
    Platform::Debug::Log("boot: " + step);
}

// At creation the registry keeps the managers of the boot scene (the object holder, the player handler,
// the guild manager, the game manager).
void PreloadSceneStarter::Awake() {
    Util::Alias::InitCacheWithEssentialsSingletons();
    // The playlists' authored volumes are recorded before the stored volumes scale them.
    Gameplay::Sound::SoundUtil::SetupPlaylistDefaultVolumes();
    RegisterMsgPackSerializers();
    Gameplay::Sound::SoundUtil::SetupSoundVolumes();
    // Short of memory while the boot runs, the engine frees what nothing refers to any more.
    _lowMemorySubscription = Platform::ApplicationMemory::LowMemory.Subscribe([] { Assets::CVAssetManager::UnloadUnusedAssets(); });
}

void PreloadSceneStarter::Start() {
    Gameplay::GameLoop::GameLoopManager::Setup();
    if (VertexLightingConfig) {
        Gameplay::Lighting::VertexLightingUtil::Setup(*VertexLightingConfig);
        _lit = true;
    }
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    // Subscribed here, after the boot scene's own Awake, so that the next scene-loaded event can
    // be taken as the end of the boot. The handler goes through an ObjectRef because the event
    // source may outlive this component.
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([self](Platform::Scene&) {
        if (PreloadSceneStarter* s = self.Get()) s->SceneLoaded();
    });
    Log("frame loop set up");
    StartCoroutine(Init());
}

void PreloadSceneStarter::SceneLoaded() {
    // The flag is shared with OnDestroy, so Release runs once whichever of the two comes first.
    if (_released) return;
    _released = true;
    Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    // Zero means not subscribed; OnDestroy tests for it and so does not unsubscribe a second time.
    _sceneLoadedSubscription = 0;
    Release();
}

void PreloadSceneStarter::Release() {
    // Only lighting the boot set up itself goes: a boot gone before its first frame leaves another's alone.
    if (_lit) Gameplay::Lighting::VertexLightingUtil::Release();
    _lit = false;
    Gameplay::GameLoop::GameLoopManager::Release();
    // Dropped before the unload below, so that this reference does not keep the configuration in
    // use while unused assets are freed.
    VertexLightingConfig.reset();
    Assets::CVAssetManager::UnloadUnusedAssets();
}

void PreloadSceneStarter::OnDestroy() {
    if (_lowMemorySubscription != 0) Platform::ApplicationMemory::LowMemory.Unsubscribe(_lowMemorySubscription);
    _lowMemorySubscription = 0;
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    // Its scene went before a scene-loaded event reached it: the release runs now.
    if (!_released) Release();
    _released = true;
}

// Everything after the connection test runs only once it has passed. A retry can therefore start
// the whole task afresh: a failed run ends right after opening its popup and has set up nothing
// that would be set up twice.
Platform::Task PreloadSceneStarter::Init() {
    co_yield RequestHandler::PerformConnectionTest();
    if (!RequestHandler::IsConnected) {
        Log("connection test failed");
        Platform::ObjectRef<PreloadSceneStarter> self(this);
        if (UI::PopupHandler* popups = Popups()) {
            popups->OpenSimplePopup(
                [self](bool, UI::GenericConfirmationPopup* popup) {
                    if (UI::PopupHandler* h = Popups()) h->ClosePopup(popup);
                    if (PreloadSceneStarter* s = self.Get()) s->StartCoroutine(s->Init());
                },
                "Error",
                "It seems that you are not connected to the internet or our servers are offline. If your internet "
                "connection is working, please send the error code: 'ECT' to " + SupportEmail + ".",
                "Retry");
        }
        co_return;
    }
    Log("connection test passed");
    UI::CVUIStateHolder::Setup();
    co_yield nullptr;
    InitTweenLibrary();
    // The time scale is global and may have been left at another value, such as the 0 of a
    // declared maintenance, so the boot puts it back to normal speed.
    Platform::Time::timeScale = 1.0f;
    Platform::Time::targetFrameRate = 60;
    SetShaderKeywords();
    const auto* holder = Util::Alias::Holder.Get();
    const auto config = holder != nullptr ? holder->Get<Network::NetworkConfiguration>() : nullptr;
    // The proxy lookup is skipped only for a development server that does not force it. With no
    // holder or no configuration the condition is false and the lookup runs.
    if (config && config->UseDevelopmentServer && !config->ForceProxyCall) {
        Log("development server: no proxy lookup");
        const Platform::ObjectRef<PreloadSceneStarter> boot(this);
        co_yield InitAssetsAndContinue(boot);
        co_return;
    }
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    // A lambda made inside a co_yield expression is destroyed twice by g++ 12; name it first.
    std::function<void()> stored = [self] {
        if (PreloadSceneStarter* s = self.Get()) s->OnProxyFinished();
    };
    // This path continues in OnProxyFinished, which the request handler calls back; nothing after
    // this line carries the boot on.
    co_yield RequestHandler::UpdateProxyInfo(std::move(stored));
}

void PreloadSceneStarter::OnProxyFinished() {
    Log("server address found through the proxy");
    // The job manager runs this task, not the component, so it can outlive the starter. That is
    // why it is handed an ObjectRef and not a bare pointer.
    Jobs::JobManager::Instance()->StartCoroutine(InitAssetsAndContinue(Platform::ObjectRef<PreloadSceneStarter>(this)));
}

// Can be run from Init or by the job manager. The starter is looked up again after each wait,
// because it may have been destroyed during it, and self-> is used only after such a check.
Platform::Task PreloadSceneStarter::InitAssetsAndContinue(Platform::ObjectRef<PreloadSceneStarter> self) {
    co_yield Assets::CVAssetManager::Setup();
    if (self.Get() == nullptr) co_return;
    if (!Assets::CVAssetManager::LoadedCorrectly) {
        self->Log("asset manager failed; the boot stops");
        co_return;
    }
    self->Log("asset bundles set up (manifest, lookup table, localisation bundle)");
    // Cached on its own at this point because the wider asset caches are filled only in
    // OnFinishSetupBundles, which comes after the texts are loaded.
    Util::Alias::Cache<Configuration::LocalizationConfigurationAsset>();
    auto fonts = Assets::CVAssetManager::LoadAssetBundle(std::string(Assets::CVAssetManager::FontsBundleName),
                                                         [](Assets::LoadedBundle b) { Assets::CVAssetManager::FontsBundle = b; });
    while (!fonts->IsFinished) co_yield nullptr;
    // The fonts are required: an error here ends the boot before the texts are set up.
    if (fonts->ResultedInError || self.Get() == nullptr) co_return;
    self->Log("fonts loaded");
    Localization::LocalizationUtil::Setup([self] {
        if (PreloadSceneStarter* s = self.Get()) s->FinishBasicInitialization();
    });
}

void PreloadSceneStarter::SetUpRewardedVideos() {
    Platform::RewardedVideoNetwork::Init(RewardedVideoAppKey, RewardedVideoUnit);
    Ads::VideoAdUtil::RegisterToEvents();
}

// Reached only when the texts are set up, which the popup below needs for its title, description
// and button.
void PreloadSceneStarter::FinishBasicInitialization() {
    Log("texts loaded (" + Localization::ToString(Localization::LocalizationUtil::CurrentLanguage) + ")");
    SetUpRewardedVideos();
    Log("rewarded videos set up");
    if (Platform::PlayerPrefs::GetInt(HasAskedDownloadProfileKey, 0) != 0) {
        InitializeBundles();
        return;
    }
    UI::PopupHandler* popups = Popups();
    // Without a popup handler the boot goes on with the profile as it stands. The key is not
    // written, so a later start can still ask.
    if (popups == nullptr) {
        InitializeBundles();
        return;
    }
    using Localization::LocalizationUtil;
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    Log("asking for the download profile");
    popups->OpenDownloadProfilePopup(
        [self](bool, UI::GenericConfirmationPopup* popup) {
            // Written when the popup is answered, not when it opens, so a game closed with the
            // question still on screen asks again next time.
            Platform::PlayerPrefs::SetInt(HasAskedDownloadProfileKey, 1);
            if (UI::PopupHandler* h = Popups()) h->ClosePopup(popup);
            if (PreloadSceneStarter* s = self.Get()) s->InitializeBundles();
        },
        LocalizationUtil::GetLocalizedText("DownloadProfileTitle"),
        LocalizationUtil::GetLocalizedText("DownloadProfileDescription"),
        LocalizationUtil::GetLocalizedText("DownloadProfileButton"));
}

void PreloadSceneStarter::InitializeBundles() {
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    // The last part of both routes: called directly for the other profiles, or copied into the
    // callback that ends the full download. It holds only the ObjectRef, so it can be called late
    // without harm to a starter that is gone.
    auto main = [self] {
        if (PreloadSceneStarter* s = self.Get()) {
            s->Log("loading the main bundles");
            Assets::CVAssetManager::SetupMainBundles([self] {
                if (PreloadSceneStarter* again = self.Get()) again->OnFinishSetupBundles();
            });
        }
    };
    if (Assets::AssetBundleUtil::DownloadProfile != Assets::AssetDownloadProfile::FullAtStartup) {
        main();
        return;
    }
    Log("downloading every bundle");
    Assets::CVAssetManager::LoadAllBundles([main](const std::vector<Assets::LoadedBundle>& bundles) {
        // Only the device's bundle cache keeps them; memory is freed for the main bundles.
        for (auto it = bundles.rbegin(); it != bundles.rend(); ++it) {
            if (*it) Assets::AssetBundleUtil::UnloadAssetBundleOnMemory(*it);
        }
        main();
    });
}

void PreloadSceneStarter::OnFinishSetupBundles() {
    // The full cache is filled here only when every bundle was downloaded. Otherwise the
    // essentials are enough to go on, and OnPlayerLoaded fills the rest for a player who has
    // finished the tutorial.
    if (Assets::AssetBundleUtil::DownloadProfile == Assets::AssetDownloadProfile::FullAtStartup) {
        Util::Alias::InitCacheAllAssets();
    } else {
        Util::Alias::InitEssentialsAssetCache();
    }
    Log("configuration assets cached");
    CheckPermissions();
}

namespace {

// The members are localisation keys, not texts; Text() turns them into the player's language when
// a popup is opened.
struct PermissionTexts {
    const char* RefusedTitle;
    const char* RefusedMessage;
    const char* ForGoodTitle;
    const char* ForGoodMessage;
};

PermissionTexts TextsOf(const std::string& permission) {
    if (permission == "ACCESS_FINE_LOCATION") {
        return {"LocationPermissionDeniedTitle", "LocationPermissionDeniedMessage",
                "LocationPermissionPermanentlyDeniedTitle", "LocationPermissionPermanentlyDeniedMessage"};
    }
    if (permission == "WRITE_EXTERNAL_STORAGE") {
        return {"StoragePermissionDeniedTitle", "StoragePermissionDeniedMessage",
                "StoragePermissionPermanentlyDeniedTitle", "StoragePermissionPermanentlyDeniedMessage"};
    }
    // Any permission not named above gets the phone call texts, so a new required permission needs
    // its own branch to be described correctly.
    return {"PhoneCallPermissionDeniedTitle", "PhoneCallPermissionDeniedMessage",
            "PhoneCallPermissionPermanentlyDeniedTitle", "PhoneCallPermissionPermanentlyDeniedMessage"};
}

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

}  // namespace

// Sorts the required permissions that are not granted into those that can still be asked for and
// those refused for good. Both lists are rebuilt from empty, so a repeated call does not add
// duplicates.
void PreloadSceneStarter::CheckPermissions() {
    _missingPermissions.clear();
    _permanentlyDeniedPermissions.clear();
    // Runtime permissions exist from Android SDK level 23. On level 22 both lists stay empty and
    // the player is loaded straight away.
    if (Platform::AndroidPermissions::SdkLevel > 22) {
        for (const std::string& p : _requiredPermissions) {
            // Tested before the stored flags, so a permission once refused for good but granted
            // since in the system settings no longer holds up the boot.
            if (Platform::AndroidPermissions::IsGranted(p)) continue;
            if (Utils::LocalPrefsUtils::GetPermissionRequested(p) && Utils::LocalPrefsUtils::GetPermissionPermanentlyDenyed(p)) {
                _permanentlyDeniedPermissions.push_back(p);
            } else {
                _missingPermissions.push_back(p);
            }
        }
    }
    // One permission refused for good outweighs those that could still be asked for: no request is
    // made, and the popup names the last one found.
    if (!_permanentlyDeniedPermissions.empty()) {
        _currentPermission = _permanentlyDeniedPermissions.back();
        OnPermissionPermanentlyDenied();
        return;
    }
    if (_missingPermissions.empty()) {
        InitializePlayer();
        return;
    }
    Log("asking for the runtime permissions");
    UI::PopupHandler* popups = Popups();
    if (popups == nullptr) return;
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    popups->OpenConfirmPopup(
        [self](bool confirmed, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* h = Popups()) h->ClosePopup(popup);
            PreloadSceneStarter* s = self.Get();
            if (s == nullptr) return;
            if (confirmed) {
                s->RequestNextPermission();
            } else {
                s->OnAllPermissionsDenied();
            }
        },
        Text("RequestAllPermissionsTitle"), Text("RequestAllPermissionsMessage"), "GenericConfirm", "GenericCancel");
}

// Takes one permission per call from the back of the list and loads the player once it is empty.
// With A and B missing, B is asked for first, then A, and the third call goes on to the player.
void PreloadSceneStarter::RequestNextPermission() {
    if (_missingPermissions.empty()) {
        InitializePlayer();
        return;
    }
    _currentPermission = _missingPermissions.back();
    // Taken off before the answer is known; a plain refusal puts it back, so confirming the next
    // popup asks for the same permission again.
    _missingPermissions.pop_back();
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    Platform::AndroidPermissions::Request(_currentPermission, [self](Platform::PermissionOutcome outcome) {
        PreloadSceneStarter* s = self.Get();
        if (s == nullptr) return;
        // Saved for every outcome. CheckPermissions needs this flag together with the one for a
        // final refusal before it treats a permission as refused for good.
        Utils::LocalPrefsUtils::SavePermissionRequested(s->_currentPermission);
        switch (outcome) {
            case Platform::PermissionOutcome::Granted:
                // Only a grant moves on by itself, after half a second; the refusals wait for the
                // player's answer to a popup.
                Jobs::JobManager::Instance()->StartCoroutine(DelayedRequestNextPermission(self));
                break;
            case Platform::PermissionOutcome::Refused:
                s->_missingPermissions.push_back(s->_currentPermission);
                s->OnPermissionDenied();
                break;
            case Platform::PermissionOutcome::RefusedForGood:
                Utils::LocalPrefsUtils::SavePermissionPermanentlyDenyed(s->_currentPermission);
                s->_permanentlyDeniedPermissions.push_back(s->_currentPermission);
                s->OnPermissionPermanentlyDenied();
                break;
        }
    });
}

// Static and given an ObjectRef, because the job manager runs it and the starter may be destroyed
// during the wait.
Platform::Task PreloadSceneStarter::DelayedRequestNextPermission(Platform::ObjectRef<PreloadSceneStarter> boot) {
    co_yield Platform::WaitForSeconds{0.5f};
    if (PreloadSceneStarter* s = boot.Get()) s->RequestNextPermission();
}

// A question whose cancel quits the game and whose confirm asks for the next permission.
void PreloadSceneStarter::AskOrQuit(const std::string& title, const std::string& message, const char* confirmKey,
                                    const char* cancelKey) {
    UI::PopupHandler* popups = Popups();
    if (popups == nullptr) return;
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    popups->OpenConfirmPopup(
        [self](bool confirmed, UI::GenericConfirmationPopup* popup) {
            // On a cancel the popup is left open, as the game is quitting; only a confirm closes
            // it and carries on.
            if (!confirmed) {
                Platform::Application::Quit();
                return;
            }
            if (UI::PopupHandler* h = Popups()) h->ClosePopup(popup);
            if (PreloadSceneStarter* s = self.Get()) s->RequestNextPermission();
        },
        title, message, confirmKey, cancelKey);
}

void PreloadSceneStarter::OnPermissionDenied() {
    const PermissionTexts texts = TextsOf(_currentPermission);
    AskOrQuit(Text(texts.RefusedTitle), Text(texts.RefusedMessage), "PermissionsGrantButton", "PermissionsQuitButton");
}

void PreloadSceneStarter::OnPermissionPermanentlyDenied() {
    Log("a permission was refused for good; the game can only quit");
    UI::PopupHandler* popups = Popups();
    if (popups == nullptr) return;
    const PermissionTexts texts = TextsOf(_currentPermission);
    // The callback ignores the answer it is given, so however the popup is answered, the game
    // quits.
    popups->OpenSimplePopup([](bool, UI::GenericConfirmationPopup*) { Platform::Application::Quit(); },
                            Text(texts.ForGoodTitle), Text(texts.ForGoodMessage), Text("PermissionsQuitButton"));
}

// Follows a cancel of the first question, before any request was made. The list of missing
// permissions is still whole, so a confirm here starts asking from its last entry.
void PreloadSceneStarter::OnAllPermissionsDenied() {
    AskOrQuit(Text("AllPermissionsDeniedTitle"), Text("AllPermissionsDeniedMessage"), "GenericConfirm", "GenericCancel");
}

void PreloadSceneStarter::InitializePlayer() {
    // The loader is installed from outside; without one the social services are not started
    // either.
    if (PlayerLoader == nullptr) {
        Log("no player loader installed; the boot stops before the player");
        return;
    }
    Social::CVSocial::Init();
    Log("loading the player");
    Platform::ObjectRef<PreloadSceneStarter> self(this);
    PlayerLoader->LoadPlayer([self](bool finished) {
        if (PreloadSceneStarter* s = self.Get()) s->OnPlayerLoaded(finished);
    });
}

void PreloadSceneStarter::OnPlayerLoaded(bool finishedInitialTutorial) {
    // A player still in the tutorial goes on with what OnFinishSetupBundles cached; the full cache
    // is filled before the first panel opens for the others.
    if (finishedInitialTutorial) Util::Alias::InitCacheAllAssets();
    InnerOnPayerLoaded(finishedInitialTutorial);
}

void PreloadSceneStarter::InnerOnPayerLoaded(bool finishedInitialTutorial) {
    // Global::GraphicsQuality is a reference to the effects' own setting, so this write reaches
    // them directly and replaces any value set earlier in the boot. It comes before the watchers
    // start and the first panel opens, so both see the low setting.
    Global::GraphicsQuality = Gameplay::Gfx::GraphicsQuality::Low;
    // Optional hook: with none installed the boot simply goes on to the first panel.
    if (StartWatchers != nullptr) StartWatchers();
    const UI::CVUIPanelType first =
        finishedInitialTutorial ? UI::CVUIPanelType::CharSceneState : UI::CVUIPanelType::InitialTutorialSceneState;
    Log(std::string("player loaded; opening ") + UI::ToString(first));
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(first);
}

}  // namespace Corvane::App
