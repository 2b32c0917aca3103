#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Device {

// The Android device: its SDK level, and the back key mapped onto the interface every frame by the
// back-key rules. The quit popup it opens answers to it only while it lives.
class AndroidUtil : public Platform::Component {
public:
    static AndroidUtil* Instance() { return _instance.Get(); }
    // The device's SDK level, as the platform reports it (0 off Android).
    static int GetSDKLevel();

    bool ExitGamePopupOpen() const { return _exitGamePopupOpen; }
    // The store build's look at the Home and Menu keys and a drag under way, each frame the interface
    // is idle: read, and nothing follows from it (the system leaves those keys to the device).
    // True for a Home or Menu press met with no drag, the case the store build keeps from the device.
    static bool BlockHomeAndMenuButton(bool dragging);

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenQuitPopup();

    bool _exitGamePopupOpen = false;
    static inline Platform::ObjectRef<AndroidUtil> _instance;
};

}  // namespace Corvane::Device
