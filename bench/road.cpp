// The whole "returning" road (boot to the rewards of the shipped first level, then the ranked level), headless, against a development server this
// program starts: wall time, frames, the wall time to boss selection and, once the road plays a level to its end, the
// first level's frames, simulated seconds and simulated seconds over wall seconds, read from the summary's first
// "level played" row (the summary lists each level in its order). Both programs are the release build's, beside this one.
//
// Heap allocations per steady-state level frame are the runner's own count (its release build
// counts every allocation), read from its summary like the rest.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The number after the first `marker` (spaces skipped), or after `marker` on the line where `line` stands
// when that is given; empty when absent.
std::string NumberAfter(const std::string& text, const std::string& marker, const std::string& line = {}) {
    std::size_t from = 0;
    std::size_t end = text.size();
    if (!line.empty()) {
        from = text.find(line);
        if (from == std::string::npos) return {};
        end = std::min(text.find('\n', from), text.size());
    }
    std::size_t at = text.find(marker, from);
    if (at == std::string::npos || at >= end) return {};
    at += marker.size();
    while (at < end && text[at] == ' ') ++at;
    std::size_t stop = at;
    while (stop < end && (std::isdigit(static_cast<unsigned char>(text[stop])) || text[stop] == '.')) ++stop;
    return text.substr(at, stop - at);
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
        port = NumberAfter(ReadFile(serverLog), "listening on 127.0.0.1:");
        if (port.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int status = 1;
    if (port.empty()) {
        std::fprintf(stderr, "bench_road: the development server did not listen\n%s", ReadFile(serverLog).c_str());
    } else {
        const std::string run = "'" + (bin / "tyrantfall").string() + "' --server http://127.0.0.1:" + port +
                                " --script returning --seed 1 --frames 40000 2>/dev/null";
        const Platform::Stopwatch wall;
        std::string log;
        if (FILE* client = ::popen(run.c_str(), "r")) {
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, client) != nullptr) log += buffer;
            status = WEXITSTATUS(::pclose(client));
        }
        const double seconds = wall.ElapsedSeconds();
        const std::string frames = NumberAfter(log, "\n  frames");
        const std::string simulated = NumberAfter(log, "\n  simulated time");
        const std::string toSelection = NumberAfter(log, "{wall ", "stage 'boot to CharSceneState' done after");
        // The first level's figures from the summary's first row: to its end, or to the end of the run while it plays.
        const std::string level = NumberAfter(log, "down, ", "  level played");
        const std::string levelFrames = NumberAfter(log, "simulated in ", "  level played");
        const std::string levelWall = NumberAfter(log, "{wall ", "  level played");
        const bool levelStarted = log.find("level: started") != std::string::npos;
        const bool levelEnded = log.find("level: ended") != std::string::npos;
        std::printf("road 'returning': %s (exit %d)\n", status == 0 ? "reached its end" : "FAILED", status);
        std::printf("  wall time            %.3f s (the runner's process, server start excluded)\n", seconds);
        std::printf("  frames               %s\n", frames.empty() ? "?" : frames.c_str());
        std::printf("  simulated time       %s s\n", simulated.empty() ? "?" : simulated.c_str());
        std::printf("  boot to selection    %s s of wall time (goal: under 1 s)\n",
                    toSelection.empty() ? "?" : toSelection.c_str());
        if (level.empty() || !levelStarted) {
            std::printf("  level                not on the road: no simulated-over-wall ratio to report\n");
        } else {
            if (!levelEnded) std::printf("  level                did not end by itself: the figures run to the end of the run\n");
            const double simulatedSeconds = std::atof(level.c_str());
            const double wallSeconds = std::atof(levelWall.c_str());
            std::printf("  level                %s s simulated in %s frames, %s s of wall time\n", level.c_str(),
                        levelFrames.empty() ? "?" : levelFrames.c_str(), levelWall.empty() ? "?" : levelWall.c_str());
            const std::string allocations = NumberAfter(log, "\n  level allocations");
            std::printf("  level allocations    %s per steady-state frame (goal: 0)\n",
                        allocations.empty() ? "?" : allocations.c_str());
            if (wallSeconds > 0.0) {
                std::printf("  level speed          %.0fx real time (goal: 1000x or better)\n", simulatedSeconds / wallSeconds);
            }
        }
        if (status != 0) {
            // The road's last lines say where it stopped.
            const std::size_t tail = log.rfind("road: ");
            std::fputs(log.substr(tail == std::string::npos ? 0 : tail).c_str(), stdout);
        }
    }
    ::kill(serverPid, SIGTERM);
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    return status;
}
