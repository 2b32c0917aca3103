#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The road's readable log on standard output: one line per event, each headed by the frame and the
// simulated time. Values read from the wall clock are written inside "{wall ...}" and values the
// server's clock decides inside "{server ...}", so that two runs of the same seed and frame time
// compare equal once those marks are set aside.
class RoadLog {
public:
    explicit RoadLog(std::FILE* out = stdout);

    void SetFrame(int frame, double simulatedSeconds) {
        frame_ = frame;
        simulated_ = simulatedSeconds;
    }
    int Frame() const { return frame_; }

    // "[frame     12 |    0.200 s] kind: text"
    void Line(std::string_view kind, std::string_view text);
    // A summary line: a name column and a value column.
    void Row(std::string_view name, std::string_view value);
    // Progress on a terminal only, overwritten in place; nothing when the output is a file.
    void Progress(std::string_view text);
    void EndProgress();
    // Progress lines are shown only on a terminal.
    bool Interactive() const;

    static std::string Wall(double milliseconds);
    static std::string WallSeconds(double seconds, int decimals = 3);
    static std::string Server(std::string_view value);
    // Takes out the wall-clock and server-clock marks, for comparing two runs.
    static std::string WithoutClockMarks(std::string_view line);

    // The lines written so far, oldest first.
    std::span<const std::string> Lines() const { return {lines_.data(), count_}; }

private:
    // A run keeps every line it writes: the room for a whole road's lines is made with the log, each
    // line with room for a long line, so that writing one in a level's steady frames allocates nothing.
    static constexpr std::size_t LinesKept = 8192;
    static constexpr std::size_t LineRoom = 192;
    std::string& NextLine();

    std::FILE* out_;
    int frame_ = 0;
    double simulated_ = 0.0;
    bool progressShown_ = false;
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};
