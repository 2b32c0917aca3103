/*
 * Holds the reports and their read count in one lazily built store, so Release clears both
 * together.
 */
#include "platform/device/CrashReports.h"

#include <utility>

namespace Platform {

namespace {

struct CrashReportStore {
    std::vector<std::string> Reports;
    int Reads = 0;
};

CrashReportStore& StoredCrashReports() {
    static CrashReportStore store;
    return store;
}

}  // namespace

// The returned reference is to the live list, so reports recorded later show up in it without
// counting as another read.
const std::vector<std::string>& CrashReports::Stored() {
    ++StoredCrashReports().Reads;
    return StoredCrashReports().Reports;
}

int CrashReports::Reads() { return StoredCrashReports().Reads; }

void CrashReports::Record(std::string report) { StoredCrashReports().Reports.push_back(std::move(report)); }

void CrashReports::Release() { StoredCrashReports() = {}; }

}  // namespace Platform
