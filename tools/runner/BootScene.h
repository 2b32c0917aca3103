#pragma once

#include <cstdint>

#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"

// Until the game's start-up component exists, the boot scene holds the frame loop and this: on its
// first frame it sets the loop up and seeds the shared random generator, then it rides the loop
// and logs a line now and then so a run shows that the engine and the loop turn.
class BootStarter : public Platform::Component, public Corvane::Gameplay::GameLoop::IUpdatable {
public:
    explicit BootStarter(std::int32_t seed) : seed_(seed) {}

    void Start() override;
    void OnDestroy() override;

    bool RegisteredOnUpdate() const override { return registered_; }
    void SetRegisteredOnUpdate(bool registered) override { registered_ = registered; }
    void OnUpdate() override;

private:
    std::int32_t seed_;
    bool registered_ = false;
};

// Registers the "Boot" scene with the scene manager.
void RegisterBootScene(std::int32_t seed);
