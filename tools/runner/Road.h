#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "RoadLog.h"
#include "platform/time/Stopwatch.h"

// One stage of a road: what a player does when it begins (taps, mostly) and what shows that it is
// done. A stage that is not done within its frame budget ends the run as a failure.
struct RoadStage {
    std::string Name;
    int FrameBudget = 600;
    // Runs once, on the first frame of the stage; returns an empty text, or why the stage cannot
    // begin (which fails the road).
    std::function<std::string()> Begin;
    // Polled every frame after the first; while it is not done it may say what it waits for, which
    // a failure line then names.
    std::function<bool(std::string& waitingFor)> Done;
    // The popups a player meets on this stage, by title; any other popup fails the road.
    std::vector<std::string> ExpectedPopups;
};

// A line the road writes to its log, its text built in the call's own arguments: the road's record,
// not the game's, so what its text allocates is left out of a level's figures (`road.Log().Line(...)`
// makes this before it evaluates its arguments).
class RoadLogLine {
public:
    explicit RoadLogLine(RoadLog& log) : log_(log) {}
    RoadLogLine(const RoadLogLine&) = delete;
    RoadLogLine& operator=(const RoadLogLine&) = delete;
    void Line(std::string_view kind, std::string_view text) { log_.Line(kind, text); }
    operator RoadLog&() const { return log_; }

private:
    RoadLog& log_;
    AllocationCount::RunnersOwn own_;
};

// A named road through the game: its stages in order, and where it ends. A road whose next part
// of the game is not built yet ends with a line saying so; reaching that end is a success.
class Road {
public:
    Road(std::string script, RoadLog& log) : script_(std::move(script)), log_(log) {}

    const std::string& Script() const { return script_; }
    RoadLogLine Log() { return RoadLogLine(log_); }
    void Add(RoadStage stage) { stages_.push_back(std::move(stage)); }
    // Why the road stops after its last stage, written when it gets there.
    void EndsWith(std::string line) { end_ = std::move(line); }
    // Looked at once a frame, whatever the stage: what the road reports of the game beside its stages.
    void Watch(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }
    // Where the interface is, for a failure line.
    std::function<std::string()> Where;

    // One frame; false once the road is over, reached or failed.
    bool Step();
    void Fail(const std::string& why);
    // A popup was answered: on a stage that does not expect it, the road fails naming it.
    void PopupAnswered(const std::string& title);

    bool Reached() const { return reached_; }
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    std::string CurrentStage() const;
    int StagesDone() const { return static_cast<int>(current_); }
    int StageCount() const { return static_cast<int>(stages_.size()); }

private:
    std::string script_;
    RoadLog& log_;
    std::vector<RoadStage> stages_;
    std::vector<std::function<void()>> watchers_;
    bool steppingOn_ = false;
    std::string end_;
    std::size_t current_ = 0;
    bool begun_ = false;
    int stageFrames_ = 0;
    std::string waitingFor_;
    Platform::Stopwatch wall_;
    bool reached_ = false;
    std::string failure_;
};
