#pragma once

#include "platform/engine/EngineEvent.h"

namespace Platform {

// Whether the app is in the foreground, and the notice of each change: the driver (a test, the
// runner, a platform's lifecycle) says when the app lost or regained the focus; code that reacts
// to a return subscribes to Changed. Starts focused.
class ApplicationFocus {
public:
    static bool HasFocus() { return _hasFocus; }
    // Records the focus and raises Changed when it differs from the last one.
    static void Set(bool hasFocus) {
        if (hasFocus == _hasFocus) return;
        _hasFocus = hasFocus;
        Changed.Raise(hasFocus);
    }

    static inline EngineEvent<bool> Changed;

private:
    static inline bool _hasFocus = true;
};

}  // namespace Platform
