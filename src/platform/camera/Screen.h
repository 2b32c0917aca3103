#pragma once

namespace Platform {

// The size of the game's screen in pixels. Headless, it is what the driver (or a test) says it is.
class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace Platform
