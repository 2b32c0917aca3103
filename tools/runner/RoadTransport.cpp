#include "RoadTransport.h"

#include <cstdio>

RoadTransport::RoadTransport(std::shared_ptr<Platform::IHttpTransport> inner, RoadLog& log,
                             std::function<void(int)> waitForActivity)
    : inner_(std::move(inner)), waitForActivity_(std::move(waitForActivity)), log_(log) {}

std::string RoadTransport::Action(const std::string& url) {
    const std::size_t scheme = url.find("://");
    std::string path;
    if (scheme == std::string::npos) {
        path = url.starts_with('/') ? url.substr(1) : url;
    } else {
        const std::size_t start = url.find('/', scheme + 3);
        if (start == std::string::npos) return "/";
        path = url.substr(start + 1);
    }
    if (const std::size_t query = path.find('?'); query != std::string::npos) path.resize(query);
    return path;
}

std::string RoadTransport::Digest(const std::vector<std::uint8_t>& body) {
    std::uint32_t hash = 2166136261u;
    for (const std::uint8_t byte : body) {
        hash ^= byte;
        hash *= 16777619u;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

std::shared_ptr<Platform::HttpRequest> RoadTransport::Send(Platform::HttpRequestData data) {
    const std::string action = Action(data.Url);
    const std::size_t size = data.Body.size();
    // A news poll and a guild chat reading name the time of the server's last answer, which its
    // clock decides; an account look-up or move names a device code, which the server draws at random;
    // a player stored back on the development server is its own record, with its clock's dates in it.
    const bool serverChosen = action == "api/news/retrieve_news" || action == "api/guild/retrieve_messages" ||
                              action == "api/player/retrieve_account_player" || action == "api/player/transfer_account" ||
                              action == "api/dev/store_player";
    const std::string digest = serverChosen ? RoadLog::Server(Digest(data.Body)) : Digest(data.Body);
    const char* method = Platform::ToString(data.Method);
    auto request = inner_->Send(std::move(data));
    ++sent_;
    bytesUp_ += size;
    log_.Line("request", std::string("sent ") + method + " " + action + ", " + std::to_string(size) + " bytes, body " +
                             digest);
    pending_.push_back({request, action, log_.Frame(), Platform::Stopwatch()});
    return request;
}

void RoadTransport::Step() {
    inner_->Step();
    // Answers are written in the order their requests were sent, whatever order the network
    // finished them in, so that two runs write the same lines.
    std::size_t done = 0;
    for (; done < pending_.size(); ++done) {
        Pending& pending = pending_[done];
        const auto request = pending.Request.lock();
        if (request && !request->IsDone()) break;
        const std::string waited = std::to_string(log_.Frame() - pending.SentFrame) + " frames " +
                                   RoadLog::Wall(pending.Wall.ElapsedMilliseconds());
        if (!request) {
            log_.Line("request", "dropped " + pending.Action + " by its sender after " + waited);
        } else if (request->HasError()) {
            const std::string what = pending.Action + " " +
                                     (request->IsHttpError() ? "answered status " + std::to_string(request->Status())
                                                             : "failed: " + request->Error());
            log_.Line("request", what + ", " + std::to_string(request->Body().size()) + " bytes, after " + waited);
            if (failure_.empty()) failure_ = "the request " + what;
        } else {
            ++answered_;
            bytesDown_ += request->Body().size();
            log_.Line("request", "answered " + pending.Action + ": status " + std::to_string(request->Status()) + ", " +
                                     std::to_string(request->Body().size()) + " bytes, after " + waited);
        }
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
}

void RoadTransport::Settle() {
    while (!pending_.empty()) {
        if (waitForActivity_) waitForActivity_(5);
        Step();
    }
}
