/*
 * Registers a scene that puts the frame loop and its starter on one object. The starter sets the
 * loop up, seeds the shared random generator and only then joins the loop's updates, which it
 * leaves again on destruction.
 */
#include "BootScene.h"

#include <string>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;

void BootStarter::Start() {
    GameLoopManager::Setup();
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(seed_);
    GameLoopManager::RegisterUpdate(this);
    Platform::Debug::Log("boot: frame loop set up, random seed " + std::to_string(seed_));
}

void BootStarter::OnDestroy() {
    // The loop's lists hold raw pointers: leave them before this object goes.
    if (registered_) GameLoopManager::UnregisterUpdate(this);
    GameLoopManager::Release();
}

void BootStarter::OnUpdate() {
    const auto frame = GameLoopManager::FrameCount();
    // Logs on frames that are multiples of 60, such as 60 and 120.
    if (frame % 60 == 0) {
        Platform::Debug::Log("boot: loop frame " + std::to_string(frame) + ", time " +
                             std::to_string(Platform::Time::time()) + " s");
    }
}

void RegisterBootScene(std::int32_t seed) {
    // The seed is captured by value, so the builder can run after this function has returned.
    Platform::SceneManager::RegisterSceneBuilder("Boot", [seed](Platform::Scene&) {
        auto* boot = Platform::GameObject::Create("Boot");
        boot->AddComponent<GameLoopManager>();
        boot->AddComponent<BootStarter>(seed);
    });
}
