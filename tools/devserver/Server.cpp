#include "Server.h"

#include "SeededFriends.h"
#include "SeededPlayer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

namespace DevServer {

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr std::string_view ControlPrefix = "__control/";
constexpr std::string_view DeveloperPrefix = "api/dev/";
// The game's developer actions set what only the server decides (experience, progression, whole
// players); like the developer's own routes they exist only on a server started with the option.
constexpr std::array<std::string_view, 5> DeveloperActions{"api/player/set_boss_experience", "api/player/set_player_progression",
                                                           "api/player/retrieve_bosses_for_pvp", "api/player/save_bots",
                                                           "api/player/clear_all_bosses"};
bool IsDeveloperPath(std::string_view path) {
    return path.rfind(DeveloperPrefix, 0) == 0 ||
           std::find(DeveloperActions.begin(), DeveloperActions.end(), path) != DeveloperActions.end();
}

bool IsLoopback(const std::string& address) {
    return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1";
}

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.Status;
    response.set_content(reinterpret_cast<const char*>(reply.Body.data()), reply.Body.size(),
                         reply.ContentType.c_str());
}

// The answer with its whole size declared, sent `bytesPerSecond` bytes at a time, a second apart,
// until it is sent, the client goes or the server stops.
void Trickle(httplib::Response& response, const Reply& reply, int bytesPerSecond) {
    response.status = reply.Status;
    auto body = std::make_shared<std::vector<std::uint8_t>>(reply.Body);
    const std::size_t step = static_cast<std::size_t>(std::max(bytesPerSecond, 1));
    response.set_content_provider(body->size(), reply.ContentType.c_str(),
                                  [body, step](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      if (offset > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
                                      if (!sink.is_writable()) return false;
                                      const std::size_t bytes = std::min({step, length, body->size() - offset});
                                      return sink.write(reinterpret_cast<const char*>(body->data() + offset), bytes);
                                  });
}

// HTTPS when the server is given a certificate and its key, plain HTTP otherwise.
std::unique_ptr<httplib::Server> MakeHttp(const Options& options) {
    if (!options.CertificatePath.empty()) {
        return std::make_unique<httplib::SSLServer>(options.CertificatePath.c_str(), options.PrivateKeyPath.c_str());
    }
    return std::make_unique<httplib::Server>();
}

}  // namespace

Server::Server(Options options)
    : options_(std::move(options)),
      clock_(options_.MaintenanceDay, options_.MaintenanceHour),
      http_(MakeHttp(options_)),
      faults_(options_.Faults.begin(), options_.Faults.end()) {
    ServerClock::Start(options_.ClockStartTicks, options_.ClockOffsetSeconds);
    AddProxyRoutes(router_);
    AddPlayerRoutes(router_);
    AddBundleRoutes(router_);
    AddGuildMembershipRoutes(router_);
    AddGuildRoutes(router_);
    AddGuildSearchRoutes(router_);
    AddMailRoutes(router_);
    AddAccountRoutes(router_);
    AddRankingRoutes(router_);
    AddItemRoutes(router_);
    AddLevelResultRoutes(router_);
    AddRaidResultRoutes(router_);
    AddSettingsRoutes(router_);
    AddGameplayStatisticsRoutes(router_);
    AddDailyRoutes(router_);
    AddShopRoutes(router_);
    AddMultiplayerChestRoutes(router_);
    AddMultiplayerInventoryRoutes(router_);
    AddLevelEntryRoutes(router_);
    AddLairProgressRoutes(router_);
    AddBossRankRoutes(router_);
    AddAchievementRoutes(router_);
    AddGoldShopRoutes(router_);
    AddFriendRoutes(router_);
    AddDeveloperRoutes(router_);
    AddMultiplayerRoutes(router_);
}

Server::~Server() = default;

bool Server::Start(std::string& problem) {
    if (!http_->is_valid()) {
        problem = "the certificate or its key cannot be read";
        return false;
    }
    if (!db_.Open(options_.DbPath, problem)) {
        return false;
    }
    if (options_.SeedPlayer && !SeededPlayer::Seed(db_, ServerClock::NowTicks(), options_.ContentDir, problem)) {
        return false;
    }
    if (options_.SeedPlayer &&
        !SeededFriends::Seed(db_, ServerClock::NowTicks(), SeededPlayer::PlayerIdFor(SeededPlayer::DeviceId), problem)) {
        return false;
    }
    http_->set_payload_max_length(MaxBodyBytes);
    // Small answers on a kept-alive connection go out at once instead of waiting for the
    // client's acknowledgement of the previous one.
    http_->set_tcp_nodelay(true);
    http_->set_socket_options([this](int socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = socket;
    });
    // A stop waits for idle kept-alive connections; keep that wait short.
    http_->set_keep_alive_timeout(1);
    http_->set_read_timeout(ReadTimeoutSeconds, 0);
    http_->new_task_queue = [] { return new httplib::ThreadPool(static_cast<std::size_t>(Workers)); };
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Dispatch(request, response);
    };
    http_->Get(".*", handler);
    http_->Post(".*", handler);
    if (options_.Port == 0) {
        port_ = http_->bind_to_any_port(Host);
    } else {
        port_ = http_->bind_to_port(Host, options_.Port) ? options_.Port : -1;
    }
    if (port_ <= 0) {
        problem = "cannot listen on " + std::string(Host) + ":" + std::to_string(options_.Port);
        return false;
    }
    // The library listens with a queue of five; listening again on the bound socket lengthens it.
    if (listenSocket_ < 0 || ::listen(listenSocket_, ListenBacklog) != 0) {
        problem = "cannot lengthen the listen queue on " + std::string(Host) + ":" + std::to_string(port_);
        return false;
    }
    return true;
}

void Server::Run() {
    // httplib can only be stopped once it runs; a stop asked for earlier waits for that.
    std::thread stopper([this] {
        std::unique_lock lock(stopMutex_);
        while (!finished_) {
            if (stopRequested_ && http_->is_running()) {
                http_->stop();
                return;
            }
            stopSignal_.wait_for(lock, std::chrono::milliseconds(20));
        }
    });
    bool stopFirst = false;
    {
        std::lock_guard lock(stopMutex_);
        stopFirst = stopRequested_;
    }
    if (!stopFirst) {
        http_->listen_after_bind();
    }
    {
        std::lock_guard lock(stopMutex_);
        finished_ = true;
    }
    stopSignal_.notify_all();
    stopper.join();
}

void Server::RequestStop() {
    {
        std::lock_guard lock(stopMutex_);
        stopRequested_ = true;
    }
    stopSignal_.notify_all();
}

std::optional<Fault> Server::TakeFault() {
    std::lock_guard lock(faultsMutex_);
    if (faults_.empty()) {
        return std::nullopt;
    }
    Fault fault = faults_.front();
    faults_.pop_front();
    return fault;
}

void Server::Log(const std::string& line) {
    if (!options_.Verbose) {
        return;
    }
    std::lock_guard lock(logMutex_);
    std::fprintf(stderr, "devserver: %s\n", line.c_str());
}

void Server::Dispatch(const httplib::Request& request, httplib::Response& response) {
    // A base address with a final slash doubles the slash before the path; both forms are served.
    std::string path = request.path;
    path.erase(0, path.find_first_not_of('/'));
    if (path.rfind(ControlPrefix, 0) == 0) {
        Control(path.substr(ControlPrefix.size()), request, response);
        return;
    }
    const std::optional<Fault> fault = TakeFault();
    const Reply reply = Answer(request, path, fault);
    Log(request.method + " /" + path + " -> " + std::to_string(reply.Status) + " (" +
        std::to_string(reply.Body.size()) + " bytes)");
    if (fault && fault->What == Fault::Kind::Trickle) {
        Trickle(response, reply, fault->BytesPerSecond);
        return;
    }
    Send(response, reply);
}

Reply Server::Answer(const httplib::Request& request, const std::string& path, const std::optional<Fault>& fault) {
    RequestContext context;
    if (fault) {
        switch (fault->What) {
        case Fault::Kind::Status: return Reply::Text(fault->Status, "fault injected");
        case Fault::Kind::EmptyBody: return Reply::Record({});
        case Fault::Kind::Garbage: return Reply::Record(Answers::Garbage());
        case Fault::Kind::Nil: return Reply::Record({0xc0});
        case Fault::Kind::Delay: std::this_thread::sleep_for(std::chrono::milliseconds(fault->DelayMs)); break;
        case Fault::Kind::Trickle: break;  // the normal answer, sent slowly by Dispatch
        case Fault::Kind::BusinessError: context.Answer.Error = fault->Error; break;
        case Fault::Kind::Maintenance: context.Maintenance = true; break;
        }
    }

    Router::Lookup lookup = Router::Lookup::NoSuchPath;
    const Router::Handler* handler = router_.Find(request.method, path, lookup);
    // The developer's routes write what only the server sets: a server started without the option
    // has none of them.
    if (lookup == Router::Lookup::NoSuchPath || (!options_.Developer && IsDeveloperPath(path))) {
        return Reply::Text(404, "no such action");
    }
    if (lookup == Router::Lookup::WrongMethod) {
        return Reply::Text(405, "wrong method");
    }

    context.Body = request.body;
    context.Answer.ServerTime = ServerClock::NowTicks();
    context.Answer.MaintenanceTime = clock_.NextMaintenanceTicks(context.Answer.ServerTime);
    if (context.Maintenance) {
        // Due now: the client enters its maintenance at once.
        context.Answer.MaintenanceTime = context.Answer.ServerTime;
        context.Answer.MaintenanceHappened = true;
    }
    context.BaseUrl = "http://" + std::string(Host) + ":" + std::to_string(port_) + "/";
    context.Db = &db_;
    context.Path = path;
    context.ContentDir = options_.ContentDir;
    context.DeviceCodeMinutes = options_.DeviceCodeMinutes;
    context.FixedDeviceCodes = options_.FixedDeviceCodes;
    return (*handler)(context);
}

void Server::Control(const std::string& action, const httplib::Request& request, httplib::Response& response) {
    if (!IsLoopback(request.remote_addr)) {
        Send(response, Reply::Text(403, "control is for this machine only"));
        return;
    }
    // What changes the server's answers or ends it is for the developer's runs only; the echo, the
    // limits and the proxy count only read.
    const bool changes = action == "next" || action == "clear" || action == "shutdown";
    if (changes && !options_.Developer) {
        Send(response, Reply::Text(404, "no such control"));
        return;
    }
    if (action == "next" && request.method == "POST") {
        std::string problem;
        const auto fault = Fault::Parse(request.body, problem);
        if (!fault) {
            Send(response, Reply::Text(400, problem));
            return;
        }
        std::lock_guard lock(faultsMutex_);
        faults_.push_back(*fault);
        Send(response, Reply::Text(200, "queued"));
    } else if (action == "clear" && request.method == "POST") {
        std::lock_guard lock(faultsMutex_);
        faults_.clear();
        Send(response, Reply::Text(200, "cleared"));
    } else if (action == "proxy_calls" && request.method == "POST") {
        Send(response, Reply::Text(200, std::to_string(db_.ProxyCalls(request.body))));
    } else if (action == "echo" && request.method == "POST") {
        // The exchange as the server saw it: the body back, each request header as "X-Echo-<name>".
        for (const auto& [name, value] : request.headers) {
            response.set_header("X-Echo-" + name, value);
        }
        response.status = 200;
        response.set_content(request.body, request.get_header_value("Content-Type").c_str());
    } else if (action == "limits" && request.method == "POST") {
        Send(response, Reply::Text(200, "workers " + std::to_string(Workers) + " read-timeout " +
                                            std::to_string(ReadTimeoutSeconds)));
    } else if (action == "shutdown" && request.method == "POST") {
        Send(response, Reply::Text(200, "stopping"));
        RequestStop();
    } else {
        Send(response, Reply::Text(404, "no such control"));
    }
}

}  // namespace DevServer
