#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame: its id, where it is (pixels, origin bottom left) and what it did.
struct ScreenTouch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen. Headless, they are scripted: the driver (or a test) says which fingers
// touch in the coming frames, and the game reads them as a device's touches.
class Touchscreen {
public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    // A finger that is not there reads as a default touch.
    static ScreenTouch GetTouch(int index) {
        return index >= 0 && index < touchCount() ? touches_[static_cast<std::size_t>(index)] : ScreenTouch{};
    }
    // The primary pointer (the first finger): held this frame, went down this frame, its position.
    static bool PrimaryHeld() { return !touches_.empty() && touches_[0].phase != TouchPhase::Ended && touches_[0].phase != TouchPhase::Canceled; }
    static bool PrimaryDown() { return !touches_.empty() && touches_[0].phase == TouchPhase::Began; }
    static Vector2 PrimaryPosition() { return touches_.empty() ? Vector2() : touches_[0].position; }

    static void SetTouches(std::vector<ScreenTouch> touches) { touches_ = std::move(touches); }
    // Written into the list's own room: a finger's touches mid-level ask the heap for nothing.
    static void SetTouches(std::initializer_list<ScreenTouch> touches) {
        // Room for every finger a screen follows, made at the first touch of the program (a boot
        // screen's tap), so that a frame with more fingers than the last does not grow the list.
        if (touches_.capacity() < MaxTouches) touches_.reserve(std::max(MaxTouches, touches.size()));
        touches_.assign(touches);
    }
    static constexpr std::size_t MaxTouches = 10;
    static void Reset() { touches_.clear(); }

private:
    static inline std::vector<ScreenTouch> touches_;
};

}  // namespace Platform
