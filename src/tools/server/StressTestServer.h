#pragma once

#include <string>

#include "net/records/player/PlayerModel.h"
#include "platform/engine/Component.h"

namespace Corvane::Tools {

// Placed in a scene: on its first frame it fires `times` look-ups of one device's player at once,
// each its own request, and writes every answer to standard output with the device identity masked.
class StressTestServer : public Platform::Component {
public:
    // The most look-ups one run sends, whatever the scene asks.
    static inline int MaxTimes = 1000;

    int times = 0;
    std::string playerId;

    void Start() override;
    int Sent() const { return _sent; }
    // The answer's text as written: its identity and standing, never its device.
    static std::string TextOf(const POCO::PlayerModel& player);

private:
    int _sent = 0;
};

}  // namespace Corvane::Tools
