#include "BootScene.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

void FrameCounter::Start() { Platform::Debug::Log("boot: first frame"); }

void FrameCounter::Update() {
    ++frames_;
    if (frames_ % 60 == 0) {
        Platform::Debug::Log("boot: frame " + std::to_string(Platform::Time::frameCount()) + ", time " +
                             std::to_string(Platform::Time::time()) + " s");
    }
}

void RegisterBootScene() {
    Platform::SceneManager::RegisterSceneBuilder("Boot", [](Platform::Scene&) {
        Platform::GameObject::Create("Boot")->AddComponent<FrameCounter>();
    });
}
