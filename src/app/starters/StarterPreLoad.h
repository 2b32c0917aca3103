#pragma once

#include "level/presentation/GraphicsQuality.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::App {

// Makes a scene runnable without the boot scene: the tween library as the boot sets it up, a UI
// state machine and a player handler from their templates when the loaded scenes have none, and on
// its first frame the scene's graphics quality.
class StarterPreLoad : public Platform::Component {
public:
    Gameplay::Gfx::GraphicsQuality GraphicsQuality = Gameplay::Gfx::GraphicsQuality::Low;
    Platform::ObjectRef<Platform::GameObject> GuiStateMachineTemplate;
    Platform::ObjectRef<Platform::GameObject> PlayerTemplate;

    void Awake() override;
    void Start() override;
    void SetupQuality();
};

}  // namespace Corvane::App
