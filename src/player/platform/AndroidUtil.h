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

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenQuitPopup();

    bool _exitGamePopupOpen = false;
    static inline Platform::ObjectRef<AndroidUtil> _instance;
};

}  // namespace Corvane::Device
