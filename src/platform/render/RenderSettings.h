#pragma once

#include "platform/math/Color.h"

namespace Platform {

// Scene-wide render settings; only recorded (nothing is drawn).
class RenderSettings {
public:
    static inline Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    static void Reset() { ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f); }
};

}  // namespace Platform
