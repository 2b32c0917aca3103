#pragma once

#include "platform/engine/Component.h"

// Until the game's start-up component exists, the boot scene holds this: it counts frames and
// logs a line now and then so a run shows that the engine turns.
class FrameCounter : public Platform::Component {
public:
    void Start() override;
    void Update() override;
    int Frames() const { return frames_; }

private:
    int frames_ = 0;
};

// Registers the "Boot" scene with the scene manager.
void RegisterBootScene();
