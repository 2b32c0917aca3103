/*
 * Turns a tutorial's start, steps and end into analytics events. The caller keeps the clocks: it
 * passes the moments at which the tutorial and the current step began, and durations are worked
 * out here when an event is sent.
 */
#include "tutorial/engine/TutorialStepReport.h"

#include "core/util/TimeUtil.h"
#include "platform/engine/Time.h"
#include "platform/text/Format.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/CVAnalyticsCustomEvents.h"

namespace Corvane::Tutorials {

namespace {

using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using Analytics::CVAnalyticsCustomEvents;

}  // namespace

std::string TutorialStepReport::EventName(std::string_view versionId) { return std::string(CVAnalyticsCustomEvents::TutorialSpecificEvent) + std::string(versionId); }

void TutorialStepReport::Started(std::string_view versionId) {
    CVAnalytics::CustomEvent(CVAnalyticsCustomEvents::TutorialGeneralEvent, "Started", versionId, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(EventName(versionId), "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void TutorialStepReport::Finished(std::string_view versionId) {
    CVAnalytics::CustomEvent(EventName(versionId), "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(CVAnalyticsCustomEvents::TutorialGeneralEvent, "Completed", versionId, CVAnalyticsEventType::Design, true);
}

// Completed sends just the tutorial's own event, so the general one is added here.
void TutorialStepReport::Finished(std::string_view versionId, float totalTime) {
    Completed(EventName(versionId), totalTime);
    CVAnalytics::CustomEvent(CVAnalyticsCustomEvents::TutorialGeneralEvent, "Completed", versionId, CVAnalyticsEventType::Design, true);
}

std::string TutorialStepReport::StepKey(int stepLeft) { return "Step" + Platform::Format::Padded(stepLeft + 1, 2) + "Completed"; }

// At -1 nothing is sent and stepTime is left untouched, so the caller must have set it by the time
// the first step shows.
void TutorialStepReport::StepLeft(const std::string& eventName, int stepLeft, float& stepTime) {
    if (stepLeft == -1) return;
    const float shown = Platform::Time::time() - stepTime;
    CVAnalytics::CustomEvent(eventName, StepKey(stepLeft), Utils::TimeUtil::GetTimeRangeString(shown, 20, 6), CVAnalyticsEventType::Design, true);
    // Written back through the reference, so the next step's time leaves out this one's.
    stepTime = Platform::Time::time();
}

// totalTime is the start moment, not a length: a start at 100 reported at 175 gives 75 seconds.
void TutorialStepReport::Completed(const std::string& eventName, float totalTime) {
    const float seconds = Platform::Time::time() - totalTime;
    CVAnalytics::CustomEvent(eventName, "Completed", Utils::TimeUtil::GetTimeRangeString(seconds, 60, 20), CVAnalyticsEventType::Design, true);
}

}  // namespace Corvane::Tutorials
