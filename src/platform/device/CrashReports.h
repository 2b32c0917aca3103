#pragma once

#include <string>
#include <vector>

namespace Platform {

// The crash reports the engine kept from earlier runs. Headless, none are kept unless a test records
// one; each read of the list is counted (no crash service lies behind it).
class CrashReports {
public:
    static const std::vector<std::string>& Stored();
    static int Reads();
    static void Record(std::string report);
    static void Release();
};

}  // namespace Platform
