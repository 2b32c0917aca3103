#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/net/CurlHttpTransport.h"

namespace TestSupport {

// Runs the development server as a child process on a free port of 127.0.0.1 with a database of
// its own, for one test. Stops it (and removes the database) when destroyed.
class DevServerProcess {
public:
    DevServerProcess() = default;
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // False, with Problem() saying why, when the server ended or spoke otherwise before it said that
    // it listens. The wait is for that line itself, however long a busy machine makes the server's
    // start: no clock decides; a server that hangs before listening is ended by the test's own limit.
    bool Start(const std::vector<std::string>& extraArgs = {});
    // Ends the server and starts it again on the same database (a new port).
    bool Restart(const std::vector<std::string>& extraArgs = {});
    // Asks it to end, then forces it after a bounded wait; always reaps it.
    void Stop();
    // Ends it at once with SIGKILL, as a crash would, keeping its database for a Restart.
    void Kill() { Reap(true); }

    bool IsRunning() const { return pid_ > 0; }
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>/", or https when it was started with a certificate ("--cert").
    std::string BaseUrl() const;
    const std::string& DbPath() const { return dbPath_; }
    const std::string& Problem() const { return problem_; }
    // The wait status of the last stop (exited with 0 after a clean stop).
    int WaitStatus() const { return waitStatus_; }

    struct ControlAnswer {
        int Status = 0;  // 0 when no answer came
        std::string Body;
    };
    // Started with the developer option ("api/dev/" routes), as tests arrange their players with it;
    // a test of the server without it clears this before Start.
    bool Developer = true;
    // The moment the server's clock starts at ("--clock-start", UTC), so that nothing a test reads
    // hangs on the day it runs. The default is a day of the shipped rotation's special shop, whose
    // event pays no bonus on the server; a test of another day names it (or clears this for real
    // time) before Start or Restart. Noon, a Saturday, so that no midnight or maintenance falls in a run.
    static constexpr const char* DefaultClockStart = "2026-01-10T12:00";
    std::string ClockStart = DefaultClockStart;

    // The arguments that start the server with its clock at `hour` o'clock of day `day` (0-9) of the
    // first round of the shipped rotation of timed events, which runs in rounds of 10 days from
    // 2026-01-05 00:00 UTC: double loot on days 0-2, gold +50% on days 3-4, the special shop on days
    // 5-6, experience on days 7-9. A test whose amounts a day's event would raise starts the server on
    // a day it names, never on the real date.
    static std::vector<std::string> ClockOnRotationDay(int day, int hour);

    // Stores the player record as a test arranges it, through the developer route; the answer's status.
    int StorePlayer(const POCO::PlayerModel& player);
    // The player's won level kept with these rewards, as the server's own data: the level's result
    // sent again is answered with them ("api/dev/store_level_result").
    int StoreLevelResult(const std::string& playerId, std::int32_t levelId, const POCO::RewardInfo& rewards);

    // Calls a control path ("next", "clear", "shutdown", ...) and waits for its answer.
    ControlAnswer Control(const std::string& action, const std::string& body = {});

private:
    void Reap(bool force);
    bool Launch(const std::vector<std::string>& extraArgs);
    void RemoveFiles();

    pid_t pid_ = -1;
    bool https_ = false;
    int port_ = 0;
    std::string dir_;
    std::string dbPath_;
    std::string problem_;
    int waitStatus_ = 0;
    Platform::CurlHttpTransport control_;
};

}  // namespace TestSupport
