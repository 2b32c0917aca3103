#pragma once

class RoadLog;

// The boosters a level drops as its enemies fall, one line each with the level's count and its
// limit, read from the level's manager once the frame has run.
struct LootLog {
    RoadLog* Log = nullptr;
    void FrameDone();

private:
    int _dropped = 0;
};
