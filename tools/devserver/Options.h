#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Fault.h"
#include "platform/assets/AssetLoader.h"

namespace DevServer {

struct Options {
    int Port = 0;  // 0 picks a free one
    std::string DbPath = "devserver.db";
    std::vector<Fault> Faults;  // answered in order, one per request, before any normal answer
    int MaintenanceDay = 2;     // Tuesday
    int MaintenanceHour = 6;
    // Seconds the server clock runs ahead of real time (negative: behind).
    long long ClockOffsetSeconds = 0;
    // When set, the server clock starts at this moment (ticks, UTC) instead of real time and runs on
    // from there (the offset still added), so that what hangs on the date (the day's timed event, a
    // week's maintenance) is the same in every run.
    std::optional<std::int64_t> ClockStartTicks;
    bool Verbose = false;
    // Answers the "api/dev/" routes, which write what only the server sets; tests and the runner's
    // script ask for them, a server for players does not.
    bool Developer = false;
    // Minutes a device code offers its player before it lapses.
    int DeviceCodeMinutes = 10;
    // Device codes come from a counter, the same in every run, so that tests can name them; never
    // for a server others reach.
    bool FixedDeviceCodes = false;
    // Starts with the runner's returning player stored (see SeededPlayer).
    bool SeedPlayer = false;
    // The content folder, whose "bundles" sub-folders are served as bundles ("assets/<platform>/<name>").
    std::string ContentDir = Platform::AssetLoader::BuiltInContentRoot().string();
    // With both given the server speaks HTTPS with this certificate chain and private key (PEM).
    std::string CertificatePath;
    std::string PrivateKeyPath;

    // Returns false with `problem` set for anything it does not understand; `help` when asked.
    static bool Parse(int argc, char** argv, Options& options, std::string& problem, bool& help);
    static const char* Usage();
};

}  // namespace DevServer
