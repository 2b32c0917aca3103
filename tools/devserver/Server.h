#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Database.h"
#include "Fault.h"
#include "Options.h"
#include "Router.h"
#include "ServerClock.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace DevServer {

// The development game server on 127.0.0.1: the game's actions by path, plus control paths under
// "/__control/" for tests (queue a fault for the next answer, clear the queue, echo an exchange,
// count proxy calls of a device, report the limits below, shut down).
class Server {
public:
    // One worker serves one connection at a time. The integration tests run side by side and each
    // keeps a handful of connections open, so the pool is far larger than that: clients that stall
    // mid-request never hold up the others.
    static constexpr int Workers = 64;
    // A client that stops sending in the middle of a request is dropped after this many seconds.
    static constexpr int ReadTimeoutSeconds = 2;
    // The largest request body taken. The game's largest is the developer's list of 80 bots, about
    // 1.1 MB (every record of it is as long as its envelope's last key), a whole player far less.
    static constexpr std::size_t MaxBodyBytes = 7u << 18;
    // Connection attempts the kernel keeps waiting for an accept: a client asks for a dozen
    // bundles at once at start-up, and an attempt dropped from a short queue is retried only a
    // second later.
    static constexpr int ListenBacklog = 512;

    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the database and binds the port; connections queue from here on.
    bool Start(std::string& problem);
    int Port() const { return port_; }
    // Serves until a stop is asked for.
    void Run();
    // Safe from any thread, also before Run.
    void RequestStop();

private:
    void Dispatch(const httplib::Request& request, httplib::Response& response);
    void Control(const std::string& action, const httplib::Request& request, httplib::Response& response);
    Reply Answer(const httplib::Request& request, const std::string& path, const std::optional<Fault>& fault);
    std::optional<Fault> TakeFault();
    void Log(const std::string& line);

    Options options_;
    ServerClock clock_;
    Router router_;
    Database db_;
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
    // The listening socket, to give it the longer queue once bound.
    int listenSocket_ = -1;

    std::mutex faultsMutex_;
    std::deque<Fault> faults_;

    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopRequested_ = false;
    bool finished_ = false;

    std::mutex logMutex_;
};

}  // namespace DevServer
