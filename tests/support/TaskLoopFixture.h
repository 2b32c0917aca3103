#pragma once

#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "support/EngineFixture.h"

namespace TestSupport {

// The game's frame pass with its task runner and nothing else, and routines that log each step,
// so a test reads which routine stepped in which frame.
class TaskLoopFixture : public EngineFixture {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::GameLoop::GameLoopManager::Setup();
        Corvane::Gameplay::Tasks::TaskUtil::Setup();
    }
    void TearDown() override {
        Corvane::Gameplay::Tasks::TaskUtil::Release();
        Corvane::Gameplay::GameLoop::GameLoopManager::Release();
        EngineFixture::TearDown();
    }

public:
    // One engine frame, then the game's frame pass; returns what the routines logged in it.
    Names Frame(float dt = 0.1f) {
        log.clear();
        Platform::Engine::Step(dt);
        Corvane::Gameplay::GameLoop::GameLoopManager::RunFramePass();
        return log;
    }

    // Logs "<name><i>" at each of its `yields` steps, then "<name> end".
    Platform::Task Steps(std::string name, int yields) {
        for (int i = 0; i < yields; ++i) {
            log.push_back(name + std::to_string(i));
            co_yield nullptr;
        }
        log.push_back(name + " end");
    }

    Names log;
};

}  // namespace TestSupport
