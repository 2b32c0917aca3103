#include "tutorial/engine/TutorialStepReport.h"

#include "core/util/TimeUtil.h"
#include "platform/engine/Time.h"
#include "platform/text/Format.h"
#include "player/platform/CVAnalytics.h"

namespace Corvane::Tutorials {

namespace {

using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;

}  // namespace

std::string TutorialStepReport::StepKey(int stepLeft) { return "Step" + Platform::Format::Padded(stepLeft + 1, 2) + "Completed"; }

void TutorialStepReport::StepLeft(const std::string& eventName, int stepLeft, float& stepTime) {
    if (stepLeft == -1) return;
    const float shown = Platform::Time::time() - stepTime;
    CVAnalytics::CustomEvent(eventName, StepKey(stepLeft), Utils::TimeUtil::GetTimeRangeString(shown, 20, 6), CVAnalyticsEventType::Design, true);
    stepTime = Platform::Time::time();
}

void TutorialStepReport::Completed(const std::string& eventName, float totalTime) {
    const float seconds = Platform::Time::time() - totalTime;
    CVAnalytics::CustomEvent(eventName, "Completed", Utils::TimeUtil::GetTimeRangeString(seconds, 60, 20), CVAnalyticsEventType::Design, true);
}

}  // namespace Corvane::Tutorials
