#pragma once

#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"

class RoadLog;

namespace Corvane::Followers::Dialogue {
class DialogueFollower;
}

// The lines of dialogue the game opened as bubbles during the frame (a boss's announcement, a
// conversation, the combat chatter), one line each with its text, read from the level's bubble
// handler once the frame has run.
struct DialogueLog {
    RoadLog* Log = nullptr;
    void FrameDone();

private:
    // The bubbles open after the last frame: a bubble not among them is a line opened since.
    std::vector<Platform::ObjectRef<Corvane::Followers::Dialogue::DialogueFollower>> _open;
    static constexpr std::size_t OpenRoom = 8;
    // Room for a line as long as the game's bubbles hold, kept from the boot on.
    static constexpr std::size_t LineRoom = 256;
    std::string _line;
};
