// The whole "returning" road, headless, against a development server this program starts: wall
// time, frames, the wall time to boss selection and, once the road reaches a level, the level's
// simulated seconds over wall seconds. Both programs are the release build's, beside this one.
//
// Heap allocations per steady-state level frame are counted in-process by the level benchmarks
// (bench_level_flow and the others); this one reads the road from the runner's log.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "platform/time/Stopwatch.h"

namespace {

std::filesystem::path BinFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

}  // namespace

int main() {
    const std::filesystem::path bin = BinFolder();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("tyrantfall-bench-road-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::filesystem::path serverLog = scratch / "server.log";
    const std::string start = "'" + (bin / "tyrantfall-devserver").string() + "' --port 0 --db '" +
                              (scratch / "devserver.db").string() + "' --seed-player >'" + serverLog.string() +
                              "' 2>&1 & echo $!";
    FILE* started = ::popen(start.c_str(), "r");
    int serverPid = 0;
    if (started == nullptr || std::fscanf(started, "%d", &serverPid) != 1) {
        std::fprintf(stderr, "bench_road: the development server did not start\n");
        return 1;
    }
    ::pclose(started);
    std::string port;
    const Platform::Stopwatch waiting;
    while (port.empty() && waiting.ElapsedSeconds() < 10.0) {
        port = Find(ReadFile(serverLog), "listening on 127\\.0\\.0\\.1:(\\d+)");
        if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int status = 1;
    if (port.empty()) {
        std::fprintf(stderr, "bench_road: the development server did not listen\n%s", ReadFile(serverLog).c_str());
    } else {
        const std::string run = "'" + (bin / "tyrantfall").string() + "' --server http://127.0.0.1:" + port +
                                " --script returning --seed 1 --frames 100000 2>/dev/null";
        const Platform::Stopwatch wall;
        std::string log;
        if (FILE* client = ::popen(run.c_str(), "r")) {
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, client) != nullptr) log += buffer;
            status = WEXITSTATUS(::pclose(client));
        }
        const double seconds = wall.ElapsedSeconds();
        const std::string frames = Find(log, "\\n  frames +(\\d+)");
        const std::string simulated = Find(log, "\\n  simulated time +([0-9.]+) s");
        const std::string toSelection =
            Find(log, "stage 'boot to CharSceneState' done after \\d+ frames, \\{wall ([0-9.]+) s\\}");
        const std::string level = Find(log, "level: ended[^\\n]*simulated ([0-9.]+) s");
        std::printf("road 'returning': %s (exit %d)\n", status == 0 ? "reached its end" : "FAILED", status);
        std::printf("  wall time            %.3f s (the runner's process, server start excluded)\n", seconds);
        std::printf("  frames               %s\n", frames.empty() ? "?" : frames.c_str());
        std::printf("  simulated time       %s s\n", simulated.empty() ? "?" : simulated.c_str());
        std::printf("  boot to selection    %s s of wall time (goal: under 1 s)\n",
                    toSelection.empty() ? "?" : toSelection.c_str());
        if (level.empty()) {
            std::printf("  level                not on the road yet: no simulated-over-wall ratio to report\n");
        } else {
            std::printf("  level                %s s simulated\n", level.c_str());
        }
        if (status != 0) std::fputs(log.c_str(), stdout);
    }
    ::kill(serverPid, SIGTERM);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
