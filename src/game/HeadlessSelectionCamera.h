#pragma once

#include "platform/engine/Component.h"
#include "screens/lair/ISelectionCamera.h"

namespace Corvane::Game {

// The boss-selection scene's turning camera on a device without a renderer: it stands on the first
// slot when the scene opens and settles on a slot one frame after it is asked to turn, telling the
// selection panel as the ring camera does once its turn ends.
class HeadlessSelectionCamera final : public Platform::Component, public Lair::ISelectionCamera {
public:
    // The race camera of boss creation rather than the boss slots' (authored): it settles on the race
    // panel instead of the selection panel.
    bool Races = false;

    void TurnTo(int slot) override;
    void EnableTouch() override {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int pending_ = 0;
};

}  // namespace Corvane::Game
