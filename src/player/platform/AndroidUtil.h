#pragma once

namespace Corvane::Device {

// The Android device: its SDK level, as the platform reports it (0 off Android).
class AndroidUtil {
public:
    static int GetSDKLevel();
};

}  // namespace Corvane::Device
