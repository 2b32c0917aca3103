#pragma once

#include <functional>
#include <string>

// What a returning player's earlier session left on the server: the device's player, created if
// the server has none, with the initial tutorial finished. The runner plays it before the boot
// when asked for a returning player, stepping frames through `step` until it is done.
class EarlierSession {
public:
    static bool Prepare(const std::string& deviceId, const std::string& name, const std::function<void()>& step,
                        int maxFrames);
};
