#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time/LocalTimeZone.h"

namespace TestSupport {

// The operating system's zone for one test, by its rules written out (no zone database needed), the
// platform following the device's zone; its end puts back the zone the process had and a UTC
// platform.
class DeviceZoneRules {
public:
    explicit DeviceZoneRules(const char* rules) {
        if (const char* before = std::getenv("TZ")) _before = before;
        ::setenv("TZ", rules, 1);
        Platform::LocalTimeZone::UseDeviceZone();
    }
    ~DeviceZoneRules() {
        Platform::LocalTimeZone::Release();
        if (_before) {
            ::setenv("TZ", _before->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    DeviceZoneRules(const DeviceZoneRules&) = delete;
    DeviceZoneRules& operator=(const DeviceZoneRules&) = delete;

private:
    std::optional<std::string> _before;
};

}  // namespace TestSupport
