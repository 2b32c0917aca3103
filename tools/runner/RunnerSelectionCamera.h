#pragma once

#include "platform/engine/Component.h"
#include "screens/lair/ISelectionCamera.h"

// The boss-selection scene's turning camera as the headless scene has it: it stands on the first
// slot when the scene opens and settles on a slot one frame after it is asked to turn, telling the
// selection panel as the ring camera does.
class RunnerSelectionCamera final : public Platform::Component, public Corvane::Lair::ISelectionCamera {
public:
    void TurnTo(int slot) override;
    void EnableTouch() override {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int pending_ = 0;
};
