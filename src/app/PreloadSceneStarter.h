#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Corvane::App {

class IPlayerLoader;

// The boot scene's start-up: from nothing to the first interface state. Connection test (a failure
// asks to retry, without limit), the state holder, the tween library, the server address (skipped on the
// development server), the asset manager, the localisation configuration, the fonts and the texts, the
// download-profile question on a first start, the main bundles and the essential configuration, the
// player, and then the scene state of boss selection, or of the initial tutorial for a player who has
// not finished it. Every step that waits is a task or a callback; each is written to the log.
class PreloadSceneStarter : public Platform::Component {
public:
    // The support address named in the connection error (a setting).
    static inline std::string SupportEmail = "support@tyrantfall.example";
    // The ad network's app key and rewarded-video unit (settings).
    static inline std::string RewardedVideoAppKey = "tyrantfall-rewarded";
    static inline std::string RewardedVideoUnit = "rewardedVideo";
    static inline IPlayerLoader* PlayerLoader = nullptr;
    // The watchers of the run (VIP reward, lucky-charm refill), started once the player is loaded;
    // installed by the composition root, none until then.
    static inline void (*StartWatchers)() = nullptr;
    // The tween library as the game runs it: no recycling, safe mode, errors only, 200 tweens and no
    // sequences.
    static void InitTweenLibrary();
    // Makes the game's composite record resolver the default of every MessagePack read and write.
    static void RegisterMsgPackSerializers();
    // The shader variants of the platform the game runs on: Android's, none of the web, iOS or editor.
    static void SetShaderKeywords();
    // The ad network set up with the settings above and its outcomes heard, as the boot does once the
    // texts are loaded.
    static void SetUpRewardedVideos();
    // The runtime permissions the game needs, asked at SDK levels above 22 (authored with the boot scene).
    std::vector<std::string> _requiredPermissions;
    // The boot scene's lighting (authored): set up on the first frame, cleared with the release.
    std::optional<Gameplay::Lighting::VertexLightingSceneConfig> VertexLightingConfig;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // At SDK levels above 22 the required permissions that are not granted: one refused for good ends the
    // game (its popup quits); the others are asked one by one after a request-all popup. Then the player.
    void CheckPermissions();

    // The step the boot has reached, for the runner and the tests.
    const std::string& Step() const { return _step; }

private:
    Platform::Task Init();
    // The proxy stored the server addresses: the asset set-up runs on the job manager from here.
    void OnProxyFinished();
    // Holds the boot weakly, since after a proxy lookup it runs on the job manager: a boot gone meanwhile
    // ends it at its next step.
    static Platform::Task InitAssetsAndContinue(Platform::ObjectRef<PreloadSceneStarter> boot);
    void FinishBasicInitialization();
    void InitializeBundles();
    void OnFinishSetupBundles();
    void RequestNextPermission();
    // Half a second after a granted permission, the next question; a boot gone by then is not reached.
    static Platform::Task DelayedRequestNextPermission(Platform::ObjectRef<PreloadSceneStarter> boot);
    void OnPermissionDenied();
    void OnPermissionPermanentlyDenied();
    void OnAllPermissionsDenied();
    void AskOrQuit(const std::string& title, const std::string& message, const char* confirmKey,
                   const char* cancelKey);
    void InitializePlayer();
    void OnPlayerLoaded(bool finishedInitialTutorial);
    void InnerOnPayerLoaded(bool finishedInitialTutorial);
    void Log(const std::string& step);
    void SceneLoaded();
    void Release();

    std::vector<std::string> _missingPermissions;
    std::vector<std::string> _permanentlyDeniedPermissions;
    std::string _currentPermission;
    std::string _step;
    int _sceneLoadedSubscription = 0;
    int _lowMemorySubscription = 0;
    bool _released = false;
    bool _lit = false;
};

}  // namespace Corvane::App
