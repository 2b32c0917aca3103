#pragma once

#include "platform/engine/EngineEvent.h"

namespace Platform {

// The system's warning that the app is short of memory: the driver (a test, the runner, a platform's
// lifecycle) reports it; code that can free something subscribes to LowMemory.
class ApplicationMemory {
public:
    static void ReportLowMemory() { LowMemory.Raise(); }

    static inline EngineEvent<> LowMemory;
};

}  // namespace Platform
