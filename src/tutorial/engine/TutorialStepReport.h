#pragma once

#include <string>

namespace Corvane::Tutorials {

// The step-by-step analytics some tutorials send: each step left reported under its number plus one
// in two digits ("Step03Completed") with the 20 s range it was shown, the end with the tutorial's
// 60 s range.
class TutorialStepReport {
public:
    static std::string StepKey(int stepLeft);
    // Reports the step left (none before the first) with the time since `stepTime`, and starts the
    // next step's time there.
    static void StepLeft(const std::string& eventName, int stepLeft, float& stepTime);
    static void Completed(const std::string& eventName, float totalTime);
};

}  // namespace Corvane::Tutorials
