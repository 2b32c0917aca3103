#pragma once

#include <string>
#include <string_view>

namespace Corvane::Tutorials {

// The analytics a tutorial sends. Its start and end go under "Tutorial - General" with its version id
// and under its own event, "Tutorial - " and the version id; some tutorials also report each step left
// under its number plus one in two digits ("Step03Completed") with the 20 s range it was shown, and
// their end with the tutorial's 60 s range.
class TutorialStepReport {
public:
    static std::string EventName(std::string_view versionId);
    // The general "Started" first, then the tutorial's own, valued 1.
    static void Started(std::string_view versionId);
    // The tutorial's own "Completed" first, valued 1, then the general one.
    static void Finished(std::string_view versionId);
    // The same with the tutorial's own "Completed" valued by the time range since `totalTime`.
    static void Finished(std::string_view versionId, float totalTime);

    static std::string StepKey(int stepLeft);
    // Reports the step left (none before the first) with the time since `stepTime`, and starts the
    // next step's time there.
    static void StepLeft(const std::string& eventName, int stepLeft, float& stepTime);
    static void Completed(const std::string& eventName, float totalTime);
};

}  // namespace Corvane::Tutorials
