#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ConsoleServices.h"
#include "GameScenes.h"
#include "RunnerOptions.h"
#include "EarlierSession.h"
#include "RunnerNamePanel.h"
#include "app/PlayerHandlerLoader.h"
#include "app/PreloadSceneStarter.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/RequestServices.h"
#include "game/CompositionRoot.h"
#include "net/HolderAssetRows.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/net/CurlHttpTransport.h"
#include "platform/net/Http.h"
#include "platform/net/HttpFrameService.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/MemorySecureKeyStore.h"
#include "player/handler/IPlayerNamePanel.h"
#include "player/handler/PlayerHandler.h"
#include "ui/CVUIStateMachine.h"

namespace {

// Writes the interface's state changes to the log.
struct StateLog {
    void operator()(Corvane::UI::CVUIPanelType type) const {
        Platform::Debug::Log("ui: entered " + Corvane::UI::ToString(type));
    }
};
StateLog stateLog;

// The shipped network configuration, pointed at the given server, in the object holder the boot reads.
void InstallNetworkConfiguration(const std::string& server) {
    auto loaded = Platform::AssetLoader::Load<Corvane::Network::NetworkConfiguration>("holder", "NetworkConfiguration");
    if (!loaded) Platform::Debug::LogWarning("runner: " + loaded.Error + "; using a plain network configuration");
    auto config = loaded ? loaded.Asset : std::make_shared<Corvane::Network::NetworkConfiguration>();
    config->Verbose = true;
    // The development server answers the proxy's lookup with its own address.
    config->UseDevelopmentServer = false;
    config->ProxyURI = server;
    auto* holderObject = Platform::GameObject::Create("StaticDataHolder");
    Platform::Object::DontDestroyOnLoad(holderObject);
    Corvane::Network::InstallNetworkConfiguration(*holderObject->AddComponent<Corvane::Utils::ConfigAssetHolder>(),
                                                  std::move(config));
    Corvane::Util::Alias::Cache<Corvane::Utils::ConfigAssetHolder>();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tyrantfall: %s\n%s\n", error.c_str(), RunnerOptions::Usage());
        return 2;
    }
    // Wall time is read here only, to report how long the run took.
    const auto started = std::chrono::steady_clock::now();
    Platform::LogSink::SetEcho(true);
    // Everything the game installs into the framework, before any of it runs.
    Corvane::Game::CompositionRoot::Install();
    Platform::Debug::Log("tyrantfall: " + std::to_string(options->Frames) + " frames of " + std::to_string(options->Dt) +
                         " s, seed " + std::to_string(options->Seed));
    if (!options->Content.empty()) Platform::AssetLoader::SetContentRoot(options->Content);
    Platform::Debug::Log("tyrantfall: content from " + Platform::AssetLoader::ContentRoot().string());

    // The run's own data folder (the bundles it downloads), so that runs side by side never share one.
    char dataTemplate[] = "/tmp/tyrantfall-run-XXXXXX";
    const char* dataFolder = ::mkdtemp(dataTemplate);
    if (dataFolder != nullptr) Platform::Application::SetPersistentDataPath(dataFolder);

    Platform::Engine::Reset();
    const bool online = !options->Server.empty();
    ConsoleServices services;
    std::shared_ptr<Platform::CurlHttpTransport> transport;
    std::unique_ptr<Platform::HttpFrameService> frameService;
    // The device's key store lives for the run: a new player is a fresh device identity, a
    // returning one the identity an earlier session stored.
    Platform::MemorySecureKeyStore keys;
    Corvane::Players::PlayerHandler::KeyStore = &keys;
    RunnerNamePanel namePanel("Tyrant" + std::to_string(options->Seed));
    Corvane::Players::IPlayerNamePanel::Current = &namePanel;
    // The runner has no social network: its initialisation answers at once, not initialised.
    Platform::SocialNetwork::AnswerInitAtOnce(false);
    Corvane::App::PlayerHandlerLoader players;
    if (online) {
        InstallNetworkConfiguration(options->Server);
        Corvane::Network::RecordResolvers::Register();
        services.Install();
        transport = std::make_shared<Platform::CurlHttpTransport>();
        Platform::Http::SetTransport(transport);
        frameService = std::make_unique<Platform::HttpFrameService>(*transport);
        if (!options->NewPlayer) {
            const std::string device = Platform::DeviceInfo::deviceUniqueIdentifier();
            const float dt = options->Dt;
            const auto step = [&transport, dt] {
                Platform::Engine::Step(dt);
                transport->WaitForActivity(5);
            };
            if (!EarlierSession::Prepare(device, "Returning" + std::to_string(options->Seed), step, 600)) {
                std::fprintf(stderr, "tyrantfall: the returning player could not be prepared\n");
                if (dataFolder != nullptr) std::filesystem::remove_all(dataFolder);
                return 1;
            }
            keys.Set(Corvane::Players::PlayerHandler::DeviceIdKey, device);
        }
    }
    Corvane::App::PreloadSceneStarter::PlayerLoader = &players;
    RegisterGameScenes(static_cast<std::int32_t>(options->Seed), online);
    Platform::SceneManager::LoadScene("Boot");
    if (auto* machine = Corvane::UI::CVUIStateMachine::Instance()) machine->OnEnterStateEnd.Register(&stateLog);

    const auto target = options->NewPlayer ? Corvane::UI::CVUIPanelType::InitialTutorialSceneState
                                           : Corvane::UI::CVUIPanelType::CharSceneState;
    bool arrived = false;
    int frames = 0;
    while (frames < options->Frames && !Platform::Application::QuitRequested()) {
        Platform::Engine::Step(options->Dt);
        namePanel.Step();
        ++frames;
        if (transport) transport->WaitForActivity(5);
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        if (online && machine != nullptr && machine->CurrentState && machine->CurrentState->State == target &&
            !machine->IsAnimating()) {
            arrived = true;
            Platform::Debug::Log("boot: entered " + Corvane::UI::ToString(target) + " after " + std::to_string(frames) +
                                 " frames");
            break;
        }
    }

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("frames run: %d\ntime simulated: %.3f s\nwall time: %.3f s\nobjects alive: %zu\n", frames,
                static_cast<double>(Platform::Time::time()), wall, Platform::Engine::GameObjectCount());
    int status = 0;
    if (online) {
        const bool ok = arrived && services.Popups() == 0;
        std::printf("boot: %s\n", ok ? ("reached " + Corvane::UI::ToString(target)).c_str() : "did not finish");
        status = ok ? 0 : 1;
    }
    if (auto* machine = Corvane::UI::CVUIStateMachine::Instance()) machine->OnEnterStateEnd.Unregister(&stateLog);
    Platform::Engine::Shutdown();
    Corvane::App::PreloadSceneStarter::PlayerLoader = nullptr;
    Corvane::Players::IPlayerNamePanel::Current = nullptr;
    Corvane::Players::PlayerHandler::KeyStore = nullptr;
    Platform::SocialNetwork::Release();
    if (online) {
        Corvane::Network::Service::RequestServices::Release();
        Platform::Http::Release();
    }
    if (dataFolder != nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }
    return status;
}
