#pragma once

#include <cstdint>
#include <map>
#include <string>

class RoadLog;

// The look and sound of each level, one line when the level is released: the effects of its pools
// that came back to them (by unique id, with what is still out), the music and ambience it played.
// Read once a frame after the frame has run.
struct PresentationLog {
    RoadLog* Log = nullptr;
    void FrameDone();

private:
    struct PoolReading {
        int32_t Made = 0;
        int32_t Out = 0;
        int Returned = 0;
    };
    bool _inLevel = false;
    int _levelId = -1;
    std::map<int32_t, PoolReading> _pools;
    std::string _music;
    std::string _ambience;
};
