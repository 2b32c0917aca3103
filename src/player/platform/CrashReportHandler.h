#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Players {
class PlayerHandler;
}

namespace Corvane::Device {

// Looks at the stored crash reports once the player has loaded, while enabled. No crash service
// is part of this system, so the reports are read and nothing is sent.
class CrashReportHandler : public Platform::Component {
public:
    int ReportsSeen() const { return _reportsSeen; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerLoaded();

    Platform::ObjectRef<Players::PlayerHandler> _handler;
    int _reportsSeen = 0;
};

}  // namespace Corvane::Device
