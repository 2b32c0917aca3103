#include "player/platform/AndroidUtil.h"

#include "platform/device/DeviceInfo.h"

namespace Corvane::Device {

int AndroidUtil::GetSDKLevel() { return Platform::DeviceInfo::sdkLevel(); }

}  // namespace Corvane::Device
