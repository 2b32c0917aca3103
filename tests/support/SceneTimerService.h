#pragma once

#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/GameObject.h"

namespace TestSupport {

// The game's frame loop placed as a scene places it (`common/GameLoop`), with the timer service on it:
// each engine frame walks the service once. Start after the engine's reset, Stop before the next.
struct SceneTimerService {
    static void Start() {
        Corvane::Gameplay::GameLoop::GameLoopManager::Setup();
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        Platform::GameObject::Create("GameLoop")->AddComponent<Corvane::Gameplay::GameLoop::GameLoopManager>();
    }
    static void Stop() {
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
        Corvane::Gameplay::GameLoop::GameLoopManager::Release();
    }
};

}  // namespace TestSupport
