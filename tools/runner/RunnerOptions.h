#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command line of the runner.
struct RunnerOptions {
    int Frames = 600;
    std::uint64_t Seed = 1;
    float Dt = 1.0f / 60.0f;
    std::string Server;
    std::string Content;
    // The road the run plays: "returning" (a player who has finished the initial tutorial, from boot
    // through boss selection, the lair and the world map into a level) or "new" (a new device, up to
    // where the initial tutorial begins).
    std::string Script = "returning";
    // Whether the road is the one of a new device.
    bool NewPlayer = false;
    // "--notched-screen": the device reports a notched screen, so the screens and tutorials move their
    // edge widgets inwards.
    bool NotchedScreen = false;
    // "--help" (or "-h"): print the usage and run nothing.
    bool Help = false;

    // Parses the arguments after the program name; on a bad or unknown argument returns nothing and
    // sets error.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    // The roads a run may play, "new" last.
    static const std::vector<std::string>& Roads();
    static bool IsRoad(const std::string& name);
};
