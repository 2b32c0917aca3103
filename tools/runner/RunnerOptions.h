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
    // Whether the player of this device has finished the initial tutorial ("returning") or not ("new").
    bool NewPlayer = false;

    // Parses the arguments after the program name; on a bad or unknown argument returns nothing and
    // sets error.
    static std::optional<RunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
