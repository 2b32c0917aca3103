#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoadLog.h"
#include "platform/net/IHttpTransport.h"
#include "platform/time/Stopwatch.h"

// The runner's transport: the real one underneath, with every exchange written to the road log
// when it is sent and when it is answered (action, status, size, frames waited, wall time). The
// first exchange that fails is kept as the road's failure.
class RoadTransport final : public Platform::IHttpTransport {
public:
    // `waitForActivity` blocks until the inner transport has something to do or the milliseconds
    // pass (the network's own pacing); without it, settling only steps.
    RoadTransport(std::shared_ptr<Platform::IHttpTransport> inner, RoadLog& log,
                  std::function<void(int)> waitForActivity = {});

    std::shared_ptr<Platform::HttpRequest> Send(Platform::HttpRequestData data) override;
    void Step() override;
    // Steps the exchanges in flight until each is done (answered, failed, timed out by its own
    // request time-out or dropped by its sender), so that an answer lands on the frame after its
    // request however slow the machine or the server is: no wall-clock budget decides the frame.
    void Settle();

    // "api/player/open_level" for "http://host:port/api/player/open_level".
    static std::string Action(const std::string& url);
    // FNV-1a of a body, as the log shows it: equal bodies have equal digests.
    static std::string Digest(const std::vector<std::uint8_t>& body);

    // Empty while every exchange succeeded; otherwise names the first that did not.
    const std::string& Failure() const { return failure_; }
    int Sent() const { return sent_; }
    int Answered() const { return answered_; }
    std::uint64_t BytesUp() const { return bytesUp_; }
    std::uint64_t BytesDown() const { return bytesDown_; }
    int InFlight() const { return static_cast<int>(pending_.size()); }

private:
    struct Pending {
        std::weak_ptr<Platform::HttpRequest> Request;
        std::string Action;
        int SentFrame = 0;
        Platform::Stopwatch Wall;
    };

    std::shared_ptr<Platform::IHttpTransport> inner_;
    std::function<void(int)> waitForActivity_;
    RoadLog& log_;
    std::vector<Pending> pending_;
    std::string failure_;
    int sent_ = 0;
    int answered_ = 0;
    std::uint64_t bytesUp_ = 0;
    std::uint64_t bytesDown_ = 0;
};
