#pragma once

#include <vector>

#include "screens/lair/ISelectionCamera.h"

namespace TestSupport {

// The boss-selection camera, recording the slots it is asked to turn to.
class RecordingSelectionCamera : public Corvane::Lair::ISelectionCamera {
public:
    std::vector<int> Turns;
    int TouchEnabled = 0;
    void TurnTo(int slot) override { Turns.push_back(slot); }
    void EnableTouch() override { ++TouchEnabled; }
};

}  // namespace TestSupport
