#include "support/DevServerProcess.h"

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "net/records/base/MessagePackSerializer.h"
#include "platform/time/DateTime.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "support/HttpStepping.h"
// The developer route's body, shared with the server that reads it.
#include "../../tools/devserver/PlantedLevelResult.h"

namespace TestSupport {

DevServerProcess::~DevServerProcess() {
    Stop();
}

std::string DevServerProcess::BaseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<std::string> DevServerProcess::ClockOnRotationDay(int day, int hour) {
    // The rotation's first round, 2026-01-05 to -14: a fixed moment, whatever day the test runs on.
    char moment[32];
    std::snprintf(moment, sizeof moment, "2026-01-%02dT%02d:00", 5 + day, hour);
    return {"--clock-start", moment};
}

bool DevServerProcess::Start(const std::vector<std::string>& extraArgs) {
    Stop();
    problem_.clear();
    char dirTemplate[] = "/tmp/tf-devserver-XXXXXX";
    if (mkdtemp(dirTemplate) == nullptr) {
        problem_ = std::string("mkdtemp: ") + std::strerror(errno);
        return false;
    }
    dir_ = dirTemplate;
    dbPath_ = dir_ + "/devserver.db";
    return Launch(extraArgs);
}

bool DevServerProcess::Restart(const std::vector<std::string>& extraArgs) {
    if (dir_.empty()) {
        return Start(extraArgs);
    }
    if (pid_ > 0) {
        Reap(false);
    }
    problem_.clear();
    return Launch(extraArgs);
}

bool DevServerProcess::Launch(const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args = {TF_DEVSERVER_PATH, "--port", "0", "--db", dbPath_};
    if (Developer) args.push_back("--developer");
    if (!ClockStart.empty() && std::find(extraArgs.begin(), extraArgs.end(), "--clock-start") == extraArgs.end()) {
        args.insert(args.end(), {"--clock-start", ClockStart});
    }
    https_ = std::find(extraArgs.begin(), extraArgs.end(), "--cert") != extraArgs.end();
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        problem_ = std::string("pipe: ") + std::strerror(errno);
        RemoveFiles();
        return false;
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        problem_ = std::string("fork: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        RemoveFiles();
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls until exec. The server dies with the test process.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) {
            _exit(126);
        }
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    pid_ = child;

    // The server's first line is its readiness: the read blocks until it comes, or until the pipe
    // closes because the server ended (which the test process outlives, so the read always ends).
    std::string line;
    bool gotLine = false;
    while (!gotLine) {
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            break;  // the server ended before it said anything
        }
        line.append(buffer, static_cast<std::size_t>(n));
        gotLine = line.find('\n') != std::string::npos;
    }
    close(out[0]);

    const std::string prefix = "listening on 127.0.0.1:";
    if (gotLine && line.rfind(prefix, 0) == 0) {
        port_ = std::atoi(line.c_str() + prefix.size());
    }
    if (port_ <= 0) {
        problem_ = "the development server did not start (" + std::string(TF_DEVSERVER_PATH) + "); it said: '" +
                   line + "'";
        Reap(true);
        RemoveFiles();
        return false;
    }
    return true;
}

void DevServerProcess::Stop() {
    if (pid_ > 0) {
        Reap(false);
    }
    RemoveFiles();
    port_ = 0;
}

void DevServerProcess::Reap(bool force) {
    if (pid_ <= 0) {
        return;
    }
    // Asked to stop, the server is waited for until it has ended, however long a busy machine makes
    // its exit (a sanitized one checks its heap first): a wall-clock budget ran out under load and
    // killed servers that were ending cleanly. One that never ends is the test program's own limit's.
    kill(pid_, force ? SIGKILL : SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    waitStatus_ = status;
    pid_ = -1;
}

void DevServerProcess::RemoveFiles() {
    if (dir_.empty()) {
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        unlink((dbPath_ + suffix).c_str());
    }
    rmdir(dir_.c_str());
    dir_.clear();
}

int DevServerProcess::StorePlayer(const POCO::PlayerModel& player) {
    if (port_ <= 0) return 0;
    auto data = Platform::HttpRequestData::Post(
        BaseUrl() + "api/dev/store_player",
        Wire::MessagePackSerializer::Serialize(player, Corvane::Network::RecordResolvers::Composite()),
        {{"Content-Type", "application/x-msgpack"}, {"Connection", "close"}});
    data.TimeoutSeconds = ServerAnswerSeconds;
    auto request = control_.Send(std::move(data));
    StepUntilDone(control_, *request);
    return request->Status();
}

int DevServerProcess::StoreLevelResult(const std::string& playerId, std::int32_t levelId, const POCO::RewardInfo& rewards) {
    if (port_ <= 0) return 0;
    DevServer::PlantedLevelResult planted;
    planted.PlayerId = playerId;
    planted.LevelId = levelId;
    planted.Rewards = std::make_shared<POCO::RewardInfo>(rewards);
    auto data = Platform::HttpRequestData::Post(
        BaseUrl() + "api/dev/store_level_result",
        Wire::MessagePackSerializer::Serialize(planted, Corvane::Network::RecordResolvers::Composite()),
        {{"Content-Type", "application/x-msgpack"}, {"Connection", "close"}});
    data.TimeoutSeconds = ServerAnswerSeconds;
    auto request = control_.Send(std::move(data));
    StepUntilDone(control_, *request);
    return request->Status();
}

DevServerProcess::ControlAnswer DevServerProcess::Control(const std::string& action, const std::string& body) {
    if (port_ <= 0) {
        return {};
    }
    auto data = Platform::HttpRequestData::Post(BaseUrl() + "__control/" + action,
                                                std::vector<std::uint8_t>(body.begin(), body.end()),
                                                {{"Content-Type", "text/plain"}, {"Connection", "close"}});
    data.TimeoutSeconds = ServerAnswerSeconds;
    auto request = control_.Send(std::move(data));
    StepUntilDone(control_, *request);
    return {request->Status(), request->BodyText()};
}

}  // namespace TestSupport
