#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"

namespace Platform {

// The keyboard as the game reads it, frame by frame; the driver (a test, the runner) presses keys.
// A key pressed between frames is down from the next frame on; one pressed during a frame is down in
// that frame.
class Keyboard {
public:
    static bool GetKeyDown(KeyCode key);  // pressed in this frame
    static bool GetKey(KeyCode key);      // held in this frame
    static bool GetKeyUp(KeyCode key);    // let go in this frame

    static void Press(KeyCode key);
    static void Release(KeyCode key);
    // Pressed for exactly one frame.
    static void Tap(KeyCode key);
    // Characters typed (UTF-8), read in one frame as that frame's input string.
    static void Type(const std::string& text);
    // The characters typed in this frame.
    static std::string InputString();

    // Lets go of every key. Tests call it in tear-down.
    static void Reset();

private:
    struct KeyState {
        int downFrame = -1;
        int upFrame = -1;  // -1 while held
    };
    static int NextInputFrame();
    static inline std::unordered_map<KeyCode, KeyState> keys_;
    static inline std::vector<std::pair<int, std::string>> typed_;
};

}  // namespace Platform
