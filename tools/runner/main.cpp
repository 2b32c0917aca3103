#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BootScene.h"
#include "RunnerOptions.h"
#include "ServerConnection.h"
#include "game/CompositionRoot.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = RunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "tyrantfall: %s\n%s\n", error.c_str(), RunnerOptions::Usage());
        return 2;
    }
    Platform::LogSink::SetEcho(true);
    // Everything the game installs into the framework, before any of it runs.
    Corvane::Game::CompositionRoot::Install();
    Platform::Debug::Log("tyrantfall: " + std::to_string(options->Frames) + " frames of " + std::to_string(options->Dt) +
                         " s, seed " + std::to_string(options->Seed));

    if (!options->Content.empty()) Platform::AssetLoader::SetContentRoot(options->Content);
    Platform::Debug::Log("tyrantfall: content from " + Platform::AssetLoader::ContentRoot().string());

    Platform::Engine::Reset();
    RegisterBootScene(static_cast<std::int32_t>(options->Seed));
    Platform::SceneManager::LoadScene("Boot");

    // With a server, the run is the boot's connection: test, address lookup, one heartbeat.
    std::unique_ptr<ServerConnection> connection;
    if (!options->Server.empty()) {
        connection = std::make_unique<ServerConnection>(options->Server);
        connection->Start();
    }

    int frames = 0;
    while (frames < options->Frames && !Platform::Application::QuitRequested()) {
        if (connection && !connection->Running()) break;
        Platform::Engine::Step(options->Dt);
        ++frames;
        if (connection) connection->WaitForNetwork(10);
    }

    std::printf("frames run: %d\ntime simulated: %.3f s\nobjects alive: %zu\n", frames,
                static_cast<double>(Platform::Time::time()), Platform::Engine::GameObjectCount());
    int status = 0;
    if (connection) {
        const bool ok = connection->Succeeded();
        std::printf("server connection: %s\n", ok ? "ok" : "failed");
        status = ok ? 0 : 1;
    }
    Platform::Engine::Shutdown();
    return status;
}
