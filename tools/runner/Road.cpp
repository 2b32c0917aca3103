/*
 * Runs the stages in order, one Step a frame: a stage's first frame calls Begin, later frames poll
 * Done, and a stage that ends starts the next within the same frame. The first failure or the end
 * stops the road for good, which Step and Fail both check before anything else. Fail is called by
 * Step, by PopupAnswered and from inside a stage's Done.
 */
#include "Road.h"

#include <vector>

std::string Road::CurrentStage() const {
    return current_ < stages_.size() ? stages_[current_].Name : std::string("the end");
}

void Road::Fail(const std::string& why) {
    if (Failed() || reached_) return;
    failure_ = "stage '" + CurrentStage() + "': " + why;
    if (Where) failure_ += " (the interface is in " + Where() + ")";
    Log().Line("road", "FAILED in " + failure_);
}

void Road::PopupAnswered(const std::string& title) {
    if (current_ < stages_.size()) {
        for (const std::string& expected : stages_[current_].ExpectedPopups) {
            if (expected == title) return;
        }
    }
    Fail("the popup '" + title + "' opened, which nobody expected");
}

bool Road::Step() {
    if (Failed() || reached_) return false;
    // A stage that ends steps into the next one within the frame: the watchers have looked already.
    if (!steppingOn_) {
        for (const auto& watcher : watchers_) watcher();
    }
    if (current_ >= stages_.size()) {
        reached_ = true;
        Log().Line("road", "'" + script_ + "' reached its end" + (end_.empty() ? std::string() : ": " + end_));
        return false;
    }
    RoadStage& stage = stages_[current_];
    if (!begun_) {
        begun_ = true;
        stageFrames_ = 0;
        waitingFor_.clear();
        Log().Line("road", "stage '" + stage.Name + "' begins");
        if (stage.Begin) {
            if (const std::string problem = stage.Begin(); !problem.empty()) {
                Fail(problem);
                return false;
            }
        }
        return true;
    }
    ++stageFrames_;
    if (stage.Done && stage.Done(waitingFor_)) {
        Log().Line("road", "stage '" + stage.Name + "' done after " + std::to_string(stageFrames_) + " frames, " +
                              RoadLog::WallSeconds(wall_.ElapsedSeconds()) + " into the road");
        ++current_;
        begun_ = false;
        const bool outer = !steppingOn_;
        steppingOn_ = true;
        // The nested call begins the next stage, or logs the end and returns false.
        const bool going = Step();
        if (outer) steppingOn_ = false;
        return going;
    }
    // Done is polled before this test, so a budget of 60 still lets a stage end on poll 60. A Done
    // that called Fail itself also comes through here, and Fail keeps that first reason.
    if (stageFrames_ >= stage.FrameBudget) {
        Fail("not done within its budget of " + std::to_string(stage.FrameBudget) + " frames" +
             (waitingFor_.empty() ? std::string() : ", waiting for " + waitingFor_));
        return false;
    }
    return true;
}
