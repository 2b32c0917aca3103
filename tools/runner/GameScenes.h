#pragma once

#include <cstdint>

// The scenes of the headless run, built in code until the scene-template format carries them: the boot
// scene (start-up component, state machine, popup handler, warning line, loading overlay, screen blocker,
// the boot's UI tree), the loading scene, and the boss-selection and initial-tutorial scenes.
// With the autopilot the runner answers the popups it meets.
void RegisterGameScenes(std::int32_t seed, bool autopilot);
