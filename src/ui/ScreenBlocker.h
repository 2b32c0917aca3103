#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::UI {

// The full-screen input blocker (its object carries the toolkit's input blocker, so a blocked tap
// reaches nothing). It is held by Activate until the matching Deactivate, or up for half a second of
// scaled time by TemporaryActivate. Holds nest: two users that each hold it (a flying item and a craft)
// keep it up until both have let go, so the first to finish cannot open the screen under the other.
// The half-second wait runs on the persistent task host: it must outlive the blocker's own object,
// which it switches off.
class ScreenBlocker : public Platform::Component {
public:
    static ScreenBlocker* Instance() { return _instance.Get(); }

    void Activate();
    void Deactivate();
    void ActivateNow();
    void DeactivateNow();
    void TemporaryActivate();
    void DeactivateTemporaryActivation();
    bool IsActivated() const;
    bool IsHeld() const { return _holds > 0; }
    int Holds() const { return _holds; }

    void Awake() override;
    void OnDestroy() override;

private:
    int _holds = 0;
    Platform::TaskHandle _temporaryBlocker;
    static inline Platform::ObjectRef<ScreenBlocker> _instance;
};

// Static access to the registered blocker; every operation does nothing (IsActivated false) without one.
class ScreenBlockerUtil {
public:
    static void Activate();
    static void Deactivate();
    static void TemporaryActivate();
    static bool IsActivated();
};

}  // namespace Corvane::UI
