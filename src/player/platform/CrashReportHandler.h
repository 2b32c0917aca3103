#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Players {
class PlayerHandler;
}

namespace Corvane::Device {

// Looks at the engine's stored crash reports (Platform::CrashReports) each time the player has
// loaded, while enabled. No crash service is part of this system, so the reports are read and nothing
// is sent. It stands in the boot's kept objects, which come up before the boot makes the player
// handler: one not there yet when the watcher is enabled is listened to from the first frame it is.
class CrashReportHandler : public Platform::Component {
public:
    // How often the stored reports were read.
    int ReportsSeen() const { return _reportsSeen; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Listen();
    void OnPlayerLoaded();

    Platform::ObjectRef<Players::PlayerHandler> _handler;
    bool _listening = false;
    int _reportsSeen = 0;
};

}  // namespace Corvane::Device
