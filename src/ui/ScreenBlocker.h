#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::UI {

// The full-screen input blocker (its object carries the toolkit's input blocker, so a blocked tap
// reaches nothing). It is held by Activate until Deactivate, or up for half a second of scaled time by
// TemporaryActivate. There is no nesting count: one Deactivate undoes any number of Activate calls.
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
    bool IsHeld() const { return _activatedOnPurpose; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool _activatedOnPurpose = false;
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
