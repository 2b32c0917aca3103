#pragma once

namespace Corvane::Gameplay::Gfx {

// One entry of a stage timeline.
struct CvBaseStage {
    float Duration = 1.0f;           // seconds of one pass
    float NextStageInterval = 0.0f;  // wait after the stage before the next one
    bool Repeat = false;
    float LoopInterval = 0.0f;       // wait between loops
};

}  // namespace Corvane::Gameplay::Gfx
