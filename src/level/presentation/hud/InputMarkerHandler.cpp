/*
 * Keeps one marker object for the level and moves it each frame towards InputHandler's placeholder
 * object, while Show and Hide only switch it on and off. Setup clones the global pool's template
 * and registers the handler with the frame loop; Release takes the handler off the loop and drops
 * the reference to the marker.
 */
#include "level/presentation/hud/InputMarkerHandler.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/GlobalPool.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Quaternion.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Inputs {

InputMarkerHandler::State& InputMarkerHandler::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

using GameLoop::GameLoopManager;

void InputMarkerHandler::Setup() {
    Release();
    S()._instance = std::make_unique<InputMarkerHandler>();
    Platform::GameObject* templ = Pool::GlobalPool::InputMarker.Get();
    if (templ == nullptr) {
        Platform::Debug::LogError("InputMarkerHandler: the global pool has no input marker template");
    } else {
        Platform::GameObject* marker = Platform::Object::Instantiate(templ);
        marker->SetActive(false);
        S()._object = marker;
    }
    // Registered even when there is no marker; OnUpdate then returns at its null check.
    GameLoopManager::RegisterUpdate(S()._instance.get());
}

void InputMarkerHandler::Release() {
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(S()._instance.get());
    S()._instance.reset();
    S()._object.Reset();
}

void InputMarkerHandler::Show() {
    if (Platform::GameObject* marker = S()._object.Get(); marker != nullptr && !marker->ActiveSelf()) marker->SetActive(true);
}

void InputMarkerHandler::Hide() {
    if (Platform::GameObject* marker = S()._object.Get(); marker != nullptr && marker->ActiveSelf()) marker->SetActive(false);
}

void InputMarkerHandler::OnUpdate() {
    Platform::GameObject* marker = S()._object.Get();
    if (marker == nullptr) return;
    Platform::Transform& t = marker->GetTransform();
    const float dt = Platform::Time::deltaTime();
    if (Platform::GameObject* point = InputHandler::PlayerInputObject()) {
        // Each frame covers a share of the remaining distance, so the marker slows as it gets
        // near: at 60 frames a second the share is 18 / 60 = 0.3, and 10 units left become 7, then
        // 4.9.
        t.SetPosition(Platform::Vector3::Lerp(t.Position(), point->GetTransform().Position(), dt * Speed));
    }
    // Multiplying on the right turns the marker about its own up axis, and this goes on even when
    // there is no placeholder to follow.
    t.SetLocalRotation(t.LocalRotation() * Platform::Quaternion::AngleAxis(dt * TurnSpeed, Platform::Vector3::up));
}

}  // namespace Corvane::Gameplay::Inputs
