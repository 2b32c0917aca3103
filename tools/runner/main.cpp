#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BootScene.h"
#include "RunnerOptions.h"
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
    Platform::Debug::Log("tyrantfall: " + std::to_string(options->Frames) + " frames of " + std::to_string(options->Dt) +
                         " s, seed " + std::to_string(options->Seed));

    if (!options->Content.empty()) Platform::AssetLoader::SetContentRoot(options->Content);
    Platform::Debug::Log("tyrantfall: content from " + Platform::AssetLoader::ContentRoot().string());

    Platform::Engine::Reset();
    RegisterBootScene(static_cast<std::int32_t>(options->Seed));
    Platform::SceneManager::LoadScene("Boot");

    int frames = 0;
    while (frames < options->Frames && !Platform::Application::QuitRequested()) {
        Platform::Engine::Step(options->Dt);
        ++frames;
    }

    std::printf("frames run: %d\ntime simulated: %.3f s\nobjects alive: %zu\n", frames,
                static_cast<double>(Platform::Time::time()), Platform::Engine::GameObjectCount());
    Platform::Engine::Shutdown();
    return 0;
}
